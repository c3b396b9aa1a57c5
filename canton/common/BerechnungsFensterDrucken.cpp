#include "canton/common/BerechnungsFensterDrucken.h"

#include "canton/common/FirmenBerechnung.h"
#include "canton/common/KorporationsFenster.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "core/Projekt.h"
#include "printing/BerechnungsFormular.h"

#include <QMainWindow>

namespace canton {

void installBerechnungDrucken() {
  printing::setBerechnungDrucken([](printing::BerechnungsFenster window, bool printOnly) {
    QWidget* main = core::gProjekt().hwnd.data();
    if (window == printing::BerechnungsFenster::frmBerechnungVerein) {
      frmBerechnungVerein verein(main);
      verein.Form_Load();
      return verein.Drucken(printOnly);
    }
    if (window == printing::BerechnungsFenster::frmBerechnung && firmenBerechnung()) {
      frmBerechnung firma(main);
      firma.Form_Load();
      return firma.Drucken(printOnly);
    }
    if (window == printing::BerechnungsFenster::frmBerechnungKorp) {
      if (const KorporationsFenster* korporation = korporationsFenster()) return korporation->Drucken(main, printOnly);
    }
    return false;
  });
}

}  // namespace canton
