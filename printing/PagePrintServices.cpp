#include "printing/PagePrintServices.h"

#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"

namespace printing {

bool PagePrintServices::DrInitShow(bool&, bool) {
  core::Drucker* drucker = core::gDrucker();
  if (!drucker) return false;
  const core::Projekt& p = core::gProjekt();
  const core::TaxForm& form = core::gTaxForm();
  try {
    drucker->sethDC(platform::currentPrinter().hDC());
  } catch (const platform::PrinterError&) {
  }
  QString page = form.Name + form.page;
  float x = 3.0f;
  float y = 0.0f;
  bool colored = form.Colored;
  try {
    drucker->ReadIniInfos(page, x, y, colored);
  } catch (const platform::PrinterError&) {
  }
  if (p.VerschGrp == 1) {
    drucker->VerschX = drucker->VerschX2;
    drucker->VerschY = drucker->VerschY2();
  }
  float vx = p.VXAll;
  float vy = p.VYAll;
  try {
    drucker->CalcRand(vx, vy);
  } catch (const platform::PrinterError&) {
  }
  return true;
}

void PagePrintServices::PrintOnForm(forms::PageContent&, forms::ScreenDrawState&, double, double) {}
void PagePrintServices::BarcodePDF417() {
  forms::PageGlobals& g = forms::pageGlobals();
  try {
    g.gSymbolOffset = 0;
    if (g.gBarcodeFile.isEmpty()) g.gBarcodeFile = core::cantonLayer().WriteBarcodeXml(false);
    forms::barcodeRoutines().EncodeStart(g.gBarcodeFile);
    // The page's values again, as the symbols' continuation sheets may have changed them.
    const core::TaxForm& form = core::gTaxForm();
    core::valueArrays(false).clear();
    core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(QString::number(error.number()) + QLatin1Char(' ') + error.description() +
                                      QStringLiteral(" in Prozedur: BarcodePDF417"),
                                  0, QString());
  }
}
QString PagePrintServices::StandardPrinterName() { return printing::StandardPrinterName(); }
void PagePrintServices::SelectPrinter(const QString& name) { printing::SelectPrinter(name); }
void PagePrintServices::frmDrucken() { shell::printTargets().frmDrucken(); }

}  // namespace printing
