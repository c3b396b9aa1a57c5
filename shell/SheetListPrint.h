#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The printing of the supplementary-sheet list through the report window. The printing
// installs it at start-up; until then nothing is printed.
namespace shell {

// The list as printed: header paragraphs, the footer text ("%d" the page number), the
// widths of the grid's columns (their shares give the printed widths) and the rows.
struct SheetList {
  bool a3 = false;
  QStringList header;
  QString footer;
  QList<int> columnWidths;
  QList<QStringList> rows;
};

// Why a printout failed: the printer has no such paper, or the text of the failure (empty
// when the user has already been told).
struct SheetPrintFailure {
  bool paper = false;
  QString text;
};

class SheetListPrinter {
 public:
  virtual ~SheetListPrinter() = default;
  // Asks print, preview or cancel with the page set-up of the kind of printout (only applied
  // during a print run) and prints or previews; after a preview it asks again.
  virtual std::optional<SheetPrintFailure> PrintSheetList(const SheetList& list, const QString& typ);
};

SheetListPrinter& sheetListPrinter();
// Installs the printing (none: nothing is printed); returns the previous one.
std::unique_ptr<SheetListPrinter> setSheetListPrinter(std::unique_ptr<SheetListPrinter> printer);

}  // namespace shell
