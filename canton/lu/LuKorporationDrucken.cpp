/*
 * Puts the corporations' computation on one page, row by row, from the texts the window shows. No
 * tax is computed here, so the window has to be filled by Kalk before printing. Each row is a
 * single string whose cells are divided by "|", laid out by the row format passed with it; the
 * number of bars decides the column in which a value lands. At the end printOnly goes to the
 * print-out's finish, whose result is returned.
 */
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "canton/lu/LuFensterAufbau.h"
#include "canton/lu/LuKorporationBerechnung.h"

#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "printing/Printers.h"
#include "printing/ReportDocument.h"

#include <QLabel>
#include <QLineEdit>

// The one-page provisional computation of the Lucerne corporations' window, printed or
// previewed: the company print-out's page with its own title and rows.
namespace canton::lu {
namespace {

constexpr std::int32_t kMarginLeft = 1134;
constexpr std::int32_t kMarginTop = 397;
const QString kTitel = QStringLiteral("+8500|+>2000");

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

bool LuKorporationBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, std::nullopt});
  // Without an open print-out nothing has been written yet, and the caller gets false.
  if (!out) return false;
  const core::Projekt& p = core::gProjekt();
  const LuZusatz x = luZusatz(w);
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');
  // Two bars leave one cell empty, which moves the next value one column further to the right.
  const QString zwei = QStringLiteral("||");

  out->row(kTitel, core::PullAmpersand(text("btnSteuerberechnung")) + QStringLiteral(" für Korporationen ") +
                       QString::number(p.Year() - 1) + bar + text("Kanton") + QLatin1Char(' ') + p.Kanton());
  out->doc().font.size = 10;
  out->bold(false);
  out->blank(5);
  for (const std::size_t i : {6, 7, 8, 9, 1}) out->row(ComputationPrintout::kAddress, w.txt[i]->text());
  out->blank(2);
  // The leading bar leaves the first cell empty, so these lines start in the second one.
  for (std::size_t i = 10; i <= 14; ++i) out->row(ComputationPrintout::kAddress, bar + w.txt[i]->text());
  out->bold(true);
  out->blank(5);
  out->bold(false);
  out->row(kTitel, text("Steuerpflicht") + QStringLiteral(": ") + w.txt[0]->text() + QLatin1Char(' ') + text("Tage"));
  out->blank(2);
  out->bold(true);
  out->row(ComputationPrintout::kCaptions, bar + label(2) + bar + label(3));
  out->blank(1);
  out->bold(false);

  out->blank(2);
  out->row(f, label(4) + bar + vn(0) + zwei + vn(1) + bar);
  out->bold(true);
  // The profit rate comes from the computation, but the federal rate is fixed text here and has to
  // change together with kSatzBund.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + QStringLiteral("|4.25%|") + vr(1));
  out->blank(1);
  out->bold(false);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("|||"));
  out->bold(true);
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + zwei);
  out->blank(1);
  out->row(f, label(8) + zwei + vr(4));
  out->blank(1);
  out->bold(false);
  // Captions 9 to 11 belong to results 5 to 7, the shares of canton, municipality and church,
  // hence the offset of 4.
  for (const std::size_t i : {9, 10, 11}) out->row(f, label(i) + zwei + vr(i - 4));
  // The maximum or the minimum applied.
  if (vr(3) != vr(8)) {
    out->bold(true);
    // vr(3) is the sum of the shares before the limits and vr(8) the amount after them. Both
    // limits are printed, whichever one applied: a sum of 1,500 with a maximum of 1,200 appears
    // here as 1,500, and 1,200 follows as vr(8) below.
    out->row(f, label(17) + zwei + vr(3));
    out->blank(1);
    out->bold(false);
    out->row(f, label(18) + zwei + x.VR11->text());
    out->row(f, label(19) + zwei + x.VR12->text());
  }
  out->blank(1);
  out->bold(true);
  out->row(f, label(12) + zwei + vr(8) + zwei + vr(9));
  out->blank(1);
  out->row(f, text("Steuerbelastung Bund") + zwei + vr(9));
  out->blank(1);
  // The total of the limited tax and the federal tax.
  out->row(f, label(13) + zwei + vr(10));
  return out->finish(printOnly);
}

}  // namespace canton::lu
