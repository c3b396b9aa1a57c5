/*
 * Holds the one replaceable printer of the sheet list; the default one prints nothing and reports
 * no failure.
 */
#include "shell/SheetListPrint.h"

namespace shell {
namespace {

std::unique_ptr<SheetListPrinter>& installed() {
  static auto printer = std::make_unique<SheetListPrinter>();
  return printer;
}

}  // namespace

std::optional<SheetPrintFailure> SheetListPrinter::PrintSheetList(const SheetList&, const QString&) { return std::nullopt; }

SheetListPrinter& sheetListPrinter() { return *installed(); }

std::unique_ptr<SheetListPrinter> setSheetListPrinter(std::unique_ptr<SheetListPrinter> printer) {
  auto previous = std::move(installed());
  // Null becomes a new default printer, so the slot is never empty and sheetListPrinter() can
  // dereference it.
  installed() = printer ? std::move(printer) : std::make_unique<SheetListPrinter>();
  return previous;
}

}  // namespace shell
