/*
 * Prints the company computation from the texts the window shows, without calculating anything
 * anew, so Kalk must have run for the page to carry current results. Rows are built as cells
 * parted by bars: caption, canton rate, canton amount, federal rate, federal amount.
 */
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "canton/zh/ZhFirmenBerechnung.h"

#include "core/Texts.h"
#include "printing/Printers.h"

#include <QLabel>
#include <QLineEdit>

// The one-page provisional computation of the Zurich company window, printed or previewed.
namespace canton::zh {
namespace {

// 2.0 cm on the left, 0.7 cm at the top.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins are in twips, 1440 to the inch: 0.7 / 2.54 × 1440 gives 397.
constexpr std::int32_t kMarginTop = 397;

}  // namespace

bool ZhFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, std::nullopt});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');
  // Two bars in a row leave a rate cell empty, which keeps the amounts in their columns.
  const QString zwei = QStringLiteral("||");
  const QLineEdit* kanton = VorauszahlungKanton(w);
  const QString vn8 = kanton ? kanton->text() : QString();

  // Representative and client side by side, the captions straight above the deductions.
  ComputationHeadLayout head;
  head.addressFormat = QStringLiteral("+5500|+4500");
  head.addressPairs = true;
  head.blanksBeforeAddress = 4;
  head.blanksBeforeDays = 6;
  head.blanksAfterCaptions = 0;
  PrintCompanyHead(*out, w, head);
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QLatin1Char('%'));
  out->blank(2);
  out->row(f, label(4) + bar + vn(0) + zwei + vn(1) + bar);
  // The federal rate is a fixed text here and must be changed together with kSatzBund in the
  // computation.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1));
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("|||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + zwei);
  // The advance payments go in as a callback; the row is dropped unless at least one of them is
  // above 0.
  PrintCompanyTotals(*out, w, [&] {
    if (!positiveAmount(vn8) && !positiveAmount(vn(7))) return;
    out->row(f, label(19) + zwei + vn8 + zwei + vn(7));
    out->blank(1);
  });
  return out->finish(printOnly);
}

}  // namespace canton::zh
