#pragma once

#include "shell/CommandTargets.h"

namespace printing {

// The printer commands of the menus and the print dialogs they open by name.
class PrintTargetsImpl final : public shell::PrintTargets {
 public:
  void ShowPrintDialog(const QString& dialog) override;
  void PrintModeClick(const QString& command) override;
  QString StandardPrinterName() override;
  void SelectPrinter(const QString& name) override;
  void frmDrucken() override;
  void DruckSchacht() override;
};

}  // namespace printing
