/*
 * Prints or previews one page made from the texts the company window shows at that moment. Nothing
 * is recomputed, so Kalk must have run for the current inputs, or captions, rates and amounts
 * won't belong together. Drucken loads the report form, sets up its document, writes the rows
 * between StartDoc and EndDoc, then prints or previews and unloads the form. Each row is a single
 * string whose cells are parted by bars and laid out by one of four column formats.
 */
#include "canton/common/frmBerechnung.h"
#include "canton/so/SoFirmenBerechnung.h"

#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// The one-page provisional computation of the Solothurn company window, printed or previewed.
namespace canton::so {
namespace {

constexpr int kCritical = 16;
// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
// Twips, 1440 to the inch: 2.0 / 2.54 * 1440 is about 1134, and 0.7 / 2.54 * 1440 about 397.
constexpr std::int32_t kMarginRight = 397;

// The column widths of each format add up to 10000, as in 4000 + 4 * 1500 for kF4, so that all
// tables are equally wide.
const QString kF1 = QStringLiteral("+8000|+>2000");
const QString kF2 = QStringLiteral("+5000|+5000");
const QString kF3 = QStringLiteral("+4000|>+3000|>+3000");
const QString kF4 = QStringLiteral("+4000|>+1500|>+1500|>+1500|>+1500");

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The apostrophes that group thousands are removed first, so 1'000 is read as 1000. A text that
// isn't a number counts as not positive and does not stop the printing.
bool positiv(const QString& shown) {
  try {
    return core::numericValue(QString(shown).remove(QLatin1Char('\''))) > 0;
  } catch (const core::Error&) {
    return false;
  }
}

}  // namespace

// Returns true only when the page was printed without failure; a preview returns false.
bool SoFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  const core::Projekt& p = core::gProjekt();
  printing::SelectPrinter(printing::StandardPrinterName());
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    platform::dialogs().msgBoxVLM(error, kCritical, p.Caption);
    return false;
  }
  printing::ReportDocument& doc = report->VSPrinter1();
  doc.Copies = printing::GetCopies();
  report->SetPaperbin1(printing::GetPaperBin0());
  doc.setup.orientation = printing::ReportOrientation::Portrait;
  doc.setup.marginLeft = kMarginLeft;
  doc.setup.marginRight = kMarginRight;
  doc.Header.clear();
  doc.Footer = text("Provisorische Rechnung unter Vorbehalt");
  // Set although the header is empty, because the footer uses this font.
  doc.headerFont = printing::ReportFont{QStringLiteral("Arial"), 8, false, false};
  doc.FooterUsesHeaderFont = true;
  doc.font = printing::ReportFont{QStringLiteral("MS SansSerif"), 14, false, false};

  auto row = [&doc](const QString& format, const QString& cells) { doc.AddTable(format, QString(), QStringList{cells}); };
  auto blank = [&doc](int lines) {
    for (int i = 0; i < lines; ++i) doc.Paragraph(QString());
  };
  auto bold = [&doc](bool on) { doc.font.bold = on; };
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  doc.StartDoc();
  // The heading shows the year before the project's year, 2023 for 2024. The title is a button
  // caption, hence the removal of the ampersand.
  row(kF1, core::PullAmpersand(text("btnSteuerberechnung")) + QStringLiteral("  ") + QString::number(p.Year() - 1) + bar +
               text("Kanton") + QLatin1Char(' ') + p.Kanton());
  doc.font.size = 11;
  blank(1);
  row(kF1, w.SSCheck1->isChecked() ? QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften")
                                   : QStringLiteral("Kapitalgesellschaften und Genossenschaften"));
  doc.font.size = 10;
  bold(false);
  blank(5);
  for (const std::size_t i : {6, 7, 8, 9, 1}) row(kF2, w.txt[i]->text());
  blank(2);
  // The leading bar leaves the first cell empty and moves these texts to the right half.
  for (std::size_t i = 10; i <= 14; ++i) row(kF2, bar + w.txt[i]->text());
  bold(true);
  blank(5);
  bold(false);
  row(kF1, text("Steuerpflicht") + QStringLiteral(": ") + w.txt[0]->text() + QLatin1Char(' ') + text("Tage"));
  blank(2);
  bold(true);
  row(kF3, bar + label(2) + bar + label(3));
  blank(1);
  bold(false);
  // The row appears only if at least one of the two participation deductions is above zero.
  if (positiv(vn(3)) || positiv(vn(4)))
    row(kF4, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  blank(2);
  bold(false);
  // The five cells are caption, cantonal base or rate, cantonal tax, federal base or rate, federal
  // tax; the empty ones keep the later values in their columns.
  row(kF4, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  row(kF4, label(18) + bar + vn(6) + QStringLiteral("||||"));
  // The federal rate is a fixed text here and has to agree with kSatzBund in SoFirmenSteuer.cpp.
  row(kF4, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  blank(1);
  row(kF4, label(6) + bar + vn(2) + QStringLiteral("||||"));
  row(kF4, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("|||"));
  blank(1);
  bold(true);
  row(kF4, label(8) + QStringLiteral("||") + vr(4) + QStringLiteral("|||"));
  blank(1);
  bold(false);
  // Captions 9 to 11 belong to VR 5 to 7, hence i - 4.
  for (const std::size_t i : {9, 10, 11}) row(kF4, label(i) + QStringLiteral("||") + vr(i - 4) + QStringLiteral("|||"));
  blank(1);
  bold(true);
  row(kF4, label(12) + QStringLiteral("||") + vr(8) + QStringLiteral("||") + vr(9) + bar);
  blank(1);
  // The federal tax is repeated in the cantonal tax column, so that VR 8 + VR 9 = VR 10 can be
  // followed downwards.
  row(kF4, text("Steuerbelastung Bund") + QStringLiteral("||") + vr(9) + QStringLiteral("|||"));
  blank(1);
  row(kF4, label(13) + QStringLiteral("||") + vr(10) + QStringLiteral("|||"));
  doc.EndDoc();

  bool printed = false;
  if (printOnly) {
    const std::optional<QString> failure = report->PrintDoc();
    printed = !failure;
    // A failure with an empty text brings no message but still counts as not printed.
    if (failure && !failure->isEmpty()) platform::dialogs().msgBoxVLM(*failure, kCritical, QStringLiteral("Printer-Error"));
  } else {
    report->ShowPreview();
  }
  // report and doc must not be used after this; every path that loaded the form comes through
  // here.
  printing::UnloadBerichtForm();
  return printed;
}

}  // namespace canton::so
