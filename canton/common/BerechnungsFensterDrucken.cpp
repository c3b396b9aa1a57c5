/*
 * Registers the callback through which the print run prints a calculation window. Each form is a
 * local object, loaded before it prints and destroyed when its branch ends; a request that matches
 * no available window does nothing.
 */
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
    // Read on each call rather than at installation, so the parent is the main window of that
    // moment.
    QWidget* main = core::gProjekt().hwnd.data();
    if (window == printing::BerechnungsFenster::frmBerechnungVerein) {
      frmBerechnungVerein verein(main);
      verein.Form_Load();
      verein.Drucken(printOnly);
    } else if (window == printing::BerechnungsFenster::frmBerechnung && firmenBerechnung()) {
      frmBerechnung firma(main);
      firma.Form_Load();
      firma.Drucken(printOnly);
    } else if (window == printing::BerechnungsFenster::frmBerechnungKorp) {
      if (const KorporationsFenster* korporation = korporationsFenster()) korporation->Drucken(main, printOnly);
    }
  });
}

}  // namespace canton
