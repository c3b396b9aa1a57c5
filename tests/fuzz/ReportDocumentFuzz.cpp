// The report engine fed from outside: a stored page set-up, header and footer texts, a column
// format and body lines (plain or rich text) give a document, never a fault.
#include "printing/BerichtForm.h"
#include "printing/ReportDocument.h"
#include "printing/frmSeiteEinrichten.h"
#include "tests/fuzz/FuzzInput.h"

#include <QApplication>

// Rich text names any font face; the font system keeps what it found for each face until the
// end, which the leak check would take for leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

printing::BerichtForm& window() {
  static printing::BerichtForm form;
  return form;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  // The font system fills its caches once, before the first input.
  printing::ReportDocument& doc = window().VSPrinter1();
  doc.StartDoc();
  for (const char* face : {"Arial", "Times New Roman", "Courier New", "MS SansSerif", "no such face"}) {
    doc.font.name = QLatin1String(face);
    for (const bool bold : {false, true}) {
      doc.font.bold = bold;
      doc.Paragraph(QStringLiteral("Wort 123 \u00e4\u20ac"));
    }
  }
  doc.EndDoc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  printing::BerichtForm& form = window();
  form.VSPrinter1().font = printing::ReportFont();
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
