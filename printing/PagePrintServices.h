#pragma once

#include "forms/PagePrinting.h"

namespace printing {

// The printing services of the page print. The calibration step only reads the page's
// offsets and computes the margins; the data-only print prints nothing yet, and the printer
// dialog closes at once. The barcode page encodes the return's barcode data through the
// barcode routines and reads the page's values again.
class PagePrintServices final : public forms::PrintServices {
 public:
  bool DrInitShow(bool& headFlag, bool fromForm) override;
  void PrintOnForm(forms::PageContent& content, forms::ScreenDrawState& state, double shiftX, double shiftY) override;
  void BarcodePDF417() override;
  QString StandardPrinterName() override;
  void SelectPrinter(const QString& name) override;
  void frmDrucken() override;
};

}  // namespace printing
