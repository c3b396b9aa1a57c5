#pragma once

#include "forms/PagePrinting.h"

namespace printing {

// The printing services of the page print: the calibration step and the barcode page of the
// page print; the data-only print prints nothing yet, and the printer dialog closes at once.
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
