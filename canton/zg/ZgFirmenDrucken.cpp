/*
 * Puts the texts already standing in the company window on one page, so the amounts and the two
 * rate texts must be filled before Drucken is called. Drucken runs print, which opens the report,
 * writes head, rows and totals from top to bottom and finishes it.
 */
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "canton/zg/ZgFirmenBerechnung.h"

#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <exception>

// The one-page provisional computation of the Zug company window, printed or previewed; a
// failure of the printer or the report window is shown and never ends the program.
namespace canton::zg {
namespace {

// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins are in twips, 567 to the centimetre: 1134 / 567 = 2.0 and 397 / 567 = 0.7.
constexpr std::int32_t kMarginRight = 397;

QString artText(const frmBerechnung& w) {
  auto chosen = [&w](int index) {
    const QRadioButton* option = gesellschaftsOption(w, index);
    return option != nullptr && option->isChecked();
  };
  if (chosen(1)) return QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften");
  if (chosen(2)) return QStringLiteral("Gemischte Gesellschaften");
  return QStringLiteral("Kapitalgesellschaften und Genossenschaften");
}

bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, std::nullopt, kMarginRight});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  PrintComputationHead(*out, w, artText(w));
  PrintColumnCaptions(*out, w);
  // Printed when at least one of the two percentages is above 0; the row then shows both.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  out->blank(2);
  out->bold(false);
  // Each row built here carries five bars: the caption, two cells for the canton and two for the
  // federal tax. Empty cells keep their bar, or later values would slide into the wrong column.
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  out->row(f, label(18) + bar + vn(6) + QStringLiteral("||||"));
  // The federal rate is fixed text and has to change together with kSatzBund in the computation.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("|||"));
  PrintCompanyTotals(*out, w);
  return out->finish(printOnly);
}

}  // namespace

bool ZgFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::zg
