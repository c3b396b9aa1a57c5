#pragma once

#include "shell/SheetListPrint.h"

namespace printing {

// The supplementary-sheet list laid out in the report window: the header as rich text, the
// footer, the four columns in the shares of the grid's widths of the printable width.
class SheetListPrinting final : public shell::SheetListPrinter {
 public:
  std::optional<shell::SheetPrintFailure> PrintSheetList(const shell::SheetList& list, const QString& typ) override;
};

}  // namespace printing
