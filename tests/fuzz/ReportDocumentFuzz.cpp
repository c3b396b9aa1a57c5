// The report engine fed from outside: a stored page set-up, header and footer texts, a column
// format and body lines (plain or rich text) give a document, never a fault.
#include "printing/BerichtForm.h"
#include "printing/ReportDocument.h"
#include "printing/frmSeiteEinrichten.h"
#include "tests/fuzz/FuzzInput.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static printing::BerichtForm form;
  const QStringList lines = fuzz::text(data, size).split(QLatin1Char('\n'));
  const auto line = [&lines](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };
  printing::ReportDocument& doc = form.VSPrinter1();
  doc.setup = printing::ReportPageSetup();
  printing::ApplyGridPageSetup(form, line(0));
  printing::FitScheduleGrid(doc, line(1).left(6).toInt());
  doc.Header = line(2);
  doc.Footer = line(3);
  doc.StartDoc();
  doc.AddTable(line(4), line(5), lines.mid(6, 20));
  for (const QString& text : lines.mid(6)) doc.Paragraph(text);
  doc.EndDoc();
  (void)printing::GridPageSetupText(doc);
  for (std::int32_t page = 0; page < doc.PageCount(); ++page) (void)doc.pageTexts(page);
  return 0;
}
