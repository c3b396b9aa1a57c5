#include "canton/common/BerechnungsFensterDrucken.h"

#include "canton/common/frmBerechnungVerein.h"
#include "core/Projekt.h"
#include "printing/BerechnungsFormular.h"

#include <QMainWindow>

namespace canton {

void installBerechnungDrucken() {
  printing::setBerechnungDrucken([](printing::BerechnungsFenster window, bool printOnly) {
    // The companies' windows come with their builds.
    if (window != printing::BerechnungsFenster::frmBerechnungVerein) return;
    frmBerechnungVerein verein(core::gProjekt().hwnd.data());
    verein.Form_Load();
    verein.Drucken(printOnly);
  });
}

}  // namespace canton
