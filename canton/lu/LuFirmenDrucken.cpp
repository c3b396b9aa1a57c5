/*
 * Prints the computation from the texts the window shows and computes no tax itself, so a
 * calculation has to have run before. Each row is one text whose cells are divided by bars. The
 * rows for deductions, minimum tax and prepayments appear only when their amounts are positive.
 */
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "canton/lu/LuFensterAufbau.h"
#include "canton/lu/LuFirmenBerechnung.h"

#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/Texts.h"
#include "printing/Printers.h"

#include <QLabel>
#include <QLineEdit>

// The one-page provisional computation of the Lucerne company window, printed or previewed.
namespace canton::lu {
namespace {

// 2.0 cm on the left, 0.7 cm at the top.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins count 567 units to the centimetre: 2.0 cm gives 1134, and 0.7 cm gives 396.9,
// rounded to 397.
constexpr std::int32_t kMarginTop = 397;

// The canton's burden with its decimals only: "#,###.00".
QString belastung(const QString& shown) {
  // Apostrophes have to go before the conversion. A text that still can't be converted is printed
  // as shown instead of ending the print-out.
  try {
    return core::formatPattern(core::amountOf(QString(shown).remove(QLatin1Char('\''))), u"#,###.00");
  } catch (const core::Error&) {
    return shown;
  }
}

}  // namespace

bool LuFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, std::nullopt});
  if (!out) return false;
  const LuZusatz x = luZusatz(w);
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');
  // Ends one cell and leaves the next one empty. The full rows have five cells: caption, cantonal
  // base or rate, cantonal tax, federal base or rate, federal tax.
  const QString zwei = QStringLiteral("||");

  PrintCompanyHead(*out, w);
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QLatin1Char('%'));
  if (positiveAmount(vn(5))) out->row(f, QStringLiteral("Beteiligungsabzug Kapitalsteuer: ||") + vn(5) + QStringLiteral("%||"));
  out->blank(1);
  out->row(f, label(4) + bar + vn(0) + zwei + vn(1) + bar);
  // The federal rate is fixed text here and has to agree with the rate used in the computation,
  // whereas the cantonal rate comes from the window.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1));
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("|||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + zwei);
  out->blank(1);
  out->bold(true);
  out->row(f, label(8) + zwei + vr(4) + zwei);
  out->blank(1);
  out->bold(false);
  for (const std::size_t i : {9, 10, 11}) out->row(f, label(i) + zwei + vr(i - 4));
  out->bold(true);
  out->blank(1);
  out->row(f, x.Label22->text() + zwei + x.VR11->text());
  if (positiveAmount(vr(3))) {
    out->blank(1);
    out->bold(false);
    out->row(f, label(18) + bar + vn(6));
    // The 1‰ is fixed text as well and matches the factor 0.001 of the minimum tax.
    out->row(f, label(19) + QStringLiteral("|1‰|") + vr(3));
  }
  if (positiveAmount(x.VN9->text()) || positiveAmount(x.VN8->text())) {
    out->bold(false);
    out->row(f, x.Label21->text() + zwei + x.VN9->text() + zwei + x.VN8->text());
  }
  // The optional blocks above may have switched bold off, so it is set again for the burdens.
  out->bold(true);
  out->blank(1);
  out->row(f, label(12) + zwei + belastung(vr(8)) + zwei + vr(9));
  out->blank(1);
  out->row(f, core::GetSprachText(QStringLiteral("Steuerbelastung Bund")) + zwei + vr(9));
  out->blank(1);
  out->row(f, label(13) + zwei + vr(10));
  return out->finish(printOnly);
}

}  // namespace canton::lu
