#include "printing/PagePrintServices.h"

#include "core/Drucker.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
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
void PagePrintServices::BarcodePDF417() {}
QString PagePrintServices::StandardPrinterName() { return printing::StandardPrinterName(); }
void PagePrintServices::SelectPrinter(const QString& name) { printing::SelectPrinter(name); }
void PagePrintServices::frmDrucken() { shell::printTargets().frmDrucken(); }

}  // namespace printing
