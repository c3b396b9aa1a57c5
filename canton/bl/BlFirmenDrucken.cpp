/*
 * Builds the sheet from texts already in the window and computes no tax itself, so a figure can
 * only be as recent as the last Kalk. Each row call takes a column format and one text whose cells
 * are divided by "|"; empty cells keep later figures in their columns. Bold stays on until it is
 * switched off, which makes the order of the calls the layout of the page. Drucken runs print
 * inside printShowingErrors, so print lets exceptions pass through.
 */
#include "canton/bl/BlFirmenBerechnung.h"
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"

#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>

// The one-page provisional computation of the Basel-Landschaft company window, printed or
// previewed; a failure of the printer or the report window is shown and never ends the program.
namespace canton::bl {
namespace {

// 2.0 cm on the left, 0.7 cm at the top.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins count 567 units to the centimetre: 2.0 × 567 = 1134, and 0.7 × 567 = 396.9, rounded
// to 397.
constexpr std::int32_t kMarginTop = 397;
// The shares of the simple state tax, their amount under the amounts of the rows above.
const QString kShare = QStringLiteral("+5500|>+1500|>+1500|>+1500");

// With both boxes ticked the domicile text wins, the same precedence SatzKapital uses for the
// capital rate.
QString artText(const frmBerechnung& w) {
  if (w.SSCheck2->isChecked()) return QStringLiteral("Domizilgesellschaften");
  if (w.SSCheck1->isChecked()) return QStringLiteral("Holdinggesellschaften");
  return QStringLiteral("Kapitalgesellschaften und Genossenschaften");
}

bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, std::nullopt});
  // Without an opened print-out nothing has been written yet, and false is handed back to the
  // caller.
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  PrintComputationHead(*out, w, artText(w));
  PrintColumnCaptions(*out, w);
  // The deduction row appears as soon as one of the two percentages is positive; the other is then
  // printed as it stands.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  out->blank(1);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + bar);
  out->row(f, label(18) + bar + vn(6) + QStringLiteral("|||"));
  out->bold(true);
  // The 8.5% is fixed text and must be kept equal to kSatzBund in BlFirmenSteuer.cpp, which the
  // amount in vr(1) is computed with.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1));
  out->blank(1);
  out->bold(false);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("|||"));
  out->bold(true);
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("||"));
  out->blank(1);
  out->row(f, label(8) + QStringLiteral("||") + vr(4) + QStringLiteral("||"));
  out->blank(1);
  out->bold(false);
  // Captions 9, 10 and 11 belong to results 5, 6 and 7, hence i - 4. Kalk has put the rates into
  // these captions.
  for (const std::size_t i : {9, 10, 11}) out->row(kShare, label(i) + bar + vr(i - 4) + QStringLiteral("||"));
  out->blank(1);
  out->bold(true);
  out->row(f, label(12) + QStringLiteral("||") + vr(8) + QStringLiteral("||") + vr(9));
  out->blank(1);
  out->row(f, core::GetSprachText(QStringLiteral("Steuerbelastung Bund")) + QStringLiteral("||") + vr(9) + QStringLiteral("||"));
  out->blank(1);
  out->row(f, label(13) + QStringLiteral("||") + vr(10) + QStringLiteral("||"));
  return out->finish(printOnly);
}

}  // namespace

bool BlFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::bl
