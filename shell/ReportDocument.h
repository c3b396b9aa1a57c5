#pragma once

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

// A list printed through the report window: paper, copies and bin, header paragraphs, a footer
// with the page number at the right, and a table of rows. The report window installs its
// implementation; until then the stand-in lays the list out as a text document.
namespace shell {

struct ReportDocument {
  bool a3 = false;
  std::int16_t copies = 1;
  QString bin;  // empty: the printer's default
  QStringList header;
  QString footerPrefix;  // shown before the page number at the right
  QList<double> columnWidths;  // shares of the printable width
  QList<Qt::Alignment> columnAlignments;
  QList<QStringList> rows;
};

class ReportWindow {
 public:
  virtual ~ReportWindow() = default;
  // Whether the paper size can be set on the printer.
  virtual bool setPaper(bool a3);
  // Prints or previews the document; an error description when it failed.
  virtual std::optional<QString> print(const ReportDocument& document, bool preview);
  // The page set-up dialog for the list type: 1 print, 2 preview, 0 or 3 cancel. Stand-in: 1.
  virtual int frmSeiteEinrichten(const QString& type);
  // The number of copies and the paper bin of the print settings (the printing installs
  // them; without it 1 and the printer's default).
  virtual std::int16_t GetCopies();
  virtual QString GetPaperBin0();
};

ReportWindow& reportWindow();
// The printer the stand-in prints on (output to a PDF file, for instance).
QPrinter& reportPrinter();
// Installs the report window (none: the stand-in); returns the previous one.
std::unique_ptr<ReportWindow> setReportWindow(std::unique_ptr<ReportWindow> window);

// The document as rich text: header paragraphs and the table.
QString ReportHtml(const ReportDocument& document);

}  // namespace shell
