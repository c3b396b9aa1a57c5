#pragma once

#include "shell/CommandTargets.h"

namespace printing {

// The printer commands of the menus; the print dialogs are still the shell's stand-ins.
class PrintTargetsImpl final : public shell::PrintTargets {
 public:
  QString StandardPrinterName() override;
  void SelectPrinter(const QString& name) override;
};

}  // namespace printing
