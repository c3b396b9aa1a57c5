/*
 * Turns the texts now standing in the window into a report, without computing anything itself.
 * Each row is one string whose cells are parted by bars and laid out by a column format. The rates
 * are not read from widgets but from the strings the last Kalk stored, so the print buttons run
 * Kalk first. The finished report is printed or previewed, depending on printOnly.
 */
#include "canton/common/frmBerechnungVerein.h"

#include "canton/common/ComputationPrintout.h"

#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "printing/BerichtForm.h"

#include <QLabel>
#include <QLineEdit>

// The print-out of the association window: its captions and amounts as a report, printed
// or previewed.
namespace canton {
namespace {

// 2.0 cm and 0.7 cm in twips.
constexpr std::int32_t kMarginLeft = 1134;
// One centimetre is 1440 / 2.54, about 566.93 twips, so 0.7 cm gives 396.85, rounded to 397.
constexpr std::int32_t kMarginTop = 397;

const QString kTitel = QStringLiteral("+8500|+>2000");
const QString kAdresse = QStringLiteral("+5000|+5000");
const QString kKopf = QStringLiteral("+4000|>+3000|>+3000");
// The five cells are the caption, a pair for the canton and a pair for the federal tax. Inputs and
// rates stand in the first cell of a pair, taxes in the second.
const QString kZeile = QStringLiteral("+4000|>+1500|>+1500|>+1500|>+1500");

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

bool frmBerechnungVerein::Drucken(bool printOnly) {
  // Kalk raises this flag on entry and lowers it only on success, and tageGetippt raises it too,
  // so emptied results never reach the report.
  if (verweigert_) return false;
  const core::Projekt& p = core::gProjekt();
  const QString canton = p.Kanton();
  // Loading the report window makes the standard printer current and binds the report to it.
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, std::nullopt});
  if (!out) return false;
  // The reference and the helpers below work on the object in out and are valid only as long as it
  // lives.
  printing::ReportDocument& doc = out->doc();
  auto row = [&out](const QString& format, const QString& cells) { out->row(format, cells); };
  auto blank = [&out](int lines) { out->blank(lines); };
  auto bold = [&out](bool on) { out->bold(on); };
  auto caption = [this](int label) { return Label1[static_cast<std::size_t>(label)]->text(); };
  // Accepts a line edit or a label only; anything else would be cast wrongly. The calls pass VN
  // and VR members.
  auto amount = [](const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
    return static_cast<const QLabel*>(field)->text();
  };
  const QChar bar = QLatin1Char('|');

  // The heading shows the project year less one, so 2024 prints as 2023.
  row(kTitel, core::PullAmpersand(text("btnSteuerberechnung")) + QLatin1Char(' ') +
                  text(p.Korporation ? "für Körperschaften und Anstalten" : "für Vereine und Stiftungen") +
                  QLatin1Char(' ') + QString::number(p.Year() - 1) + bar + text("Kanton") + QLatin1Char(' ') + canton);
  doc.font.size = 10;
  bold(false);
  blank(5);
  for (const int i : {6, 7, 8, 9, 1}) row(kAdresse, txt[static_cast<std::size_t>(i)]->text());
  blank(2);
  // The leading bar leaves the first cell empty and moves the client's address to the right half.
  for (std::size_t i = 10; i <= 14; ++i) row(kAdresse, bar + txt[i]->text());
  bold(true);
  blank(5);
  doc.font.size = 10;
  bold(false);
  row(kTitel, text("Steuerpflicht") + QStringLiteral(": ") + txt[0]->text() + QLatin1Char(' ') + text("Tage"));
  blank(2);
  bold(true);
  // Each heading cell is 3000 wide, the width of one pair of 1500 cells in the rows below.
  row(kKopf, bar + caption(2) + bar + caption(3));
  blank(2);
  bold(false);

  row(kZeile, caption(4) + bar + amount(VN[0]) + QStringLiteral("||") + amount(VN[1]) + QStringLiteral("||"));
  if (!amount(VN[5]).trimmed().isEmpty()) row(kZeile, caption(17) + bar + amount(VN[5]) + QStringLiteral("||||"));
  bold(true);
  row(kZeile, caption(5) + bar + SatzGewinnText + QStringLiteral("%|") + amount(VR[0]) + bar + SatzBundText +
                  QStringLiteral("%|") + amount(VR[1]) + bar);
  blank(1);
  bold(false);
  row(kZeile, caption(6) + bar + amount(VN[2]) + QStringLiteral("||||"));
  if (!amount(VN[4]).trimmed().isEmpty()) row(kZeile, caption(16) + bar + amount(VN[4]) + QStringLiteral("||||"));
  bold(true);
  row(kZeile, caption(7) + bar + SatzKapitalText + QStringLiteral("‰|") + amount(VR[2]) + QStringLiteral("|||"));

  const bool bs = canton == QLatin1String("BS");
  // OW skips the whole breakdown and goes straight to the totals.
  if (canton != QLatin1String("OW")) {
    // A tax with an empty result gets no row, so cantons without it show no gap.
    auto result = [&](int label, const QWidget* field) {
      if (!amount(field).trimmed().isEmpty()) row(kZeile, caption(label) + QStringLiteral("||") + amount(field) + QStringLiteral("|||"));
    };
    blank(1);
    bold(true);
    row(kZeile, caption(8) + QStringLiteral("||") + amount(VR[4]) + QStringLiteral("|||"));
    blank(1);
    bold(false);
    if (!bs) result(9, VR[5]);
    result(10, VR[6]);
    result(11, VR[7]);
    // BS prints the input VN[3] under caption 11, in the input cell rather than the tax cell.
    if (bs && !amount(VN[3]).trimmed().isEmpty()) row(kZeile, caption(11) + bar + amount(VN[3]) + QStringLiteral("||||"));
    // The 2‰ is fixed text printed for BS alone; it is not taken from the computation.
    if (!amount(VR[3]).trimmed().isEmpty())
      row(kZeile, caption(18) + (bs ? QStringLiteral("|2‰|") : QStringLiteral("||")) + amount(VR[3]) + QStringLiteral("|||"));
  }
  blank(1);
  bold(true);
  row(kZeile, caption(12) + QStringLiteral("||") + amount(VR[8]) + QStringLiteral("||") + amount(VR[9]) + bar);
  blank(1);
  // Repeats VR[9] in the canton's tax cell, so the federal burden stands in the same column as the
  // total below it.
  row(kZeile, text("Steuerbelastung Bund") + QStringLiteral("||") + amount(VR[9]) + QStringLiteral("|||"));
  blank(1);
  row(kZeile, caption(13) + QStringLiteral("||") + amount(VR[10]) + QStringLiteral("|||"));
  return out->finish(printOnly);
}

}  // namespace canton
