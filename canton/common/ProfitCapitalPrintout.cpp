/*
 * Prints a company's profit and capital tax computation row by row from the texts the window's
 * controls show. Nothing is calculated here, so the window must hold its results before the call.
 * The inner function opens the print-out, writes head, captions, tax rows and burdens in order,
 * and finishes to printer or preview; the public function wraps it so that errors are shown.
 */
#include "canton/common/ProfitCapitalPrintout.h"

#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace canton {
namespace {

// 2.0 cm on the left, 0.7 cm on the right or at the top.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins are in twips, 567 to the centimetre: 2.0 x 567 = 1134, and 0.7 x 567 is 397
// rounded.
constexpr std::int32_t kMarginSecond = 397;

bool print(const frmBerechnung& w, const ProfitCapitalPrintTexts& texts, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  const ComputationPrintout::Margins margins = texts.topMargin
                                                   ? ComputationPrintout::Margins{kMarginLeft, kMarginSecond, std::nullopt}
                                                   : ComputationPrintout::Margins{kMarginLeft, std::nullopt, kMarginSecond};
  std::optional<ComputationPrintout> out = ComputationPrintout::open(margins);
  // No print-out was opened, so nothing is printed and the caller gets false.
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  // Any statusBox value other than 2 means the first box. The box is needed even when `heading`
  // supplies the text, because it also decides about the share rows below.
  const QCheckBox* status = texts.statusBox == 2 ? w.SSCheck2 : w.SSCheck1;
  PrintComputationHead(*out, w, texts.heading ? texts.heading(w) : texts.statusHeadings[status->isChecked() ? 1 : 0]);
  PrintColumnCaptions(*out, w);
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  out->blank(2);
  // Each bar ends a cell, so doubled bars leave one empty and keep the amounts under their
  // captions; here the rate cells stay blank.
  out->row(f, label(4) + bar + vn(0) + bar + bar + vn(1) + bar);
  out->row(f, label(5) + bar + texts.profitRate + QStringLiteral("%|") + vr(0) + bar + texts.federalRate + QStringLiteral("%|") +
                  vr(1));
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("|||"));
  out->row(f, label(7) + bar + texts.capitalRate + QStringLiteral("‰|") + vr(2) + QStringLiteral("||"));
  // The rows are dropped only when the build asks for it and the box is ticked.
  if (!texts.sharesOnlyWithoutStatus || !status->isChecked()) {
    out->blank(1);
    out->bold(true);
    out->row(f, label(8) + bar + bar + vr(4) + QStringLiteral("||"));
    out->blank(1);
    out->bold(false);
    out->row(f, label(9) + bar + bar + vr(5));
    out->row(f, label(10) + bar + bar + vr(6));
  }
  // The first number picks the label and the second the result, as the two are indexed separately.
  if (texts.churchRow) out->row(f, label(texts.churchRow->first) + bar + bar + vr(texts.churchRow->second));
  out->blank(1);
  PrintBurdens(*out, w);
  return out->finish(printOnly);
}

}  // namespace

bool PrintProfitCapitalComputation(const frmBerechnung& w, const ProfitCapitalPrintTexts& texts, bool printOnly) {
  return printShowingErrors([&] { return print(w, texts, printOnly); });
}

}  // namespace canton
