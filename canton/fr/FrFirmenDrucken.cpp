/*
 * Builds the provisional computation page from the texts the company window shows at that moment;
 * nothing is recalculated, so the page is only as current as the last Kalk. Drucken passes print
 * to printShowingErrors, and print opens the page, writes head, profit, capital, tax and burden
 * rows in order and finishes it as print or preview. The extra boxes and labels must exist, so
 * Einrichten has to have run before.
 */
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "canton/fr/FrFirmenBerechnung.h"

#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>

// The one-page provisional computation of the Fribourg company window, printed or previewed, in
// the user's language.
namespace canton::fr {
namespace {

// 2.0 cm on the left, 0.7 cm at the top.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins count 567 units to the centimetre (twips): 0.7 × 567 = 396.9, rounded to 397.
constexpr std::int32_t kMarginTop = 397;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, std::nullopt});
  if (!out) return false;
  // Each row text below holds exactly five bars, with unused columns left empty between them. A
  // new row needs the same number to stay aligned with the others.
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto zusatz = [&w](int i) { return ZusatzLabel(w, i)->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto brutto = [&w](int i) { return Bruttoeinnahmen(w, i)->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  const QString art = w.SSCheck1->isChecked() ? text("Holding-, Domizil- oder Verwaltungsgesellschaft")
                                              : text("Kapitalgesellschaften und Genossenschaften");
  PrintComputationHead(*out, w, art);
  PrintColumnCaptions(*out, w);
  // The deduction row appears as soon as one of the two percentages is positive; the other is then
  // printed as it stands.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, text("Beteiligungsabzug Gewinnsteuer") + QStringLiteral(": ||") + vn(3) + QStringLiteral("%||") + vn(4) +
                    QStringLiteral("%|"));
  out->blank(1);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  out->row(f, label(18) + bar + vn(6) + QStringLiteral("||||"));
  // The 8.5% is fixed text and has to be changed together with kSatzBund in the computation.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("|||"));
  out->blank(1);
  out->bold(true);
  out->row(f, label(8) + QStringLiteral("||") + vr(4) + QStringLiteral("|||"));
  out->blank(1);
  out->bold(false);
  // Labels 9, 10 and 11 pair with results 5, 6 and 7: cantonal, municipal and church tax.
  for (const std::size_t i : {9, 10, 11}) out->row(f, label(i) + QStringLiteral("||") + vr(i - 4) + QStringLiteral("|||"));
  // The minimum tax on gross receipts, where there is one; the wholesale line shows the rate it
  // is computed with.
  if (positiveAmount(w.VR11->text())) {
    out->bold(true);
    out->row(f, label(19) + QStringLiteral("||") + vr(3) + QStringLiteral("|||"));
    out->blank(1);
    out->bold(false);
    out->row(f, zusatz(23) + QStringLiteral("|||||"));
    // This rate and the one in the next row are fixed text too, matching kSatzGrosshandel (0.0005)
    // and kSatzSonstige (0.0014).
    out->row(f, zusatz(21) + QStringLiteral(" (0.5‰)|") + brutto(8) + QStringLiteral("||||"));
    out->row(f, zusatz(22) + QStringLiteral(" (1.4‰)|") + brutto(9) + QStringLiteral("||||"));
    out->bold(true);
    out->row(f, w.Label20->text() + QStringLiteral("||") + w.VR11->text() + QStringLiteral("|||"));
  }
  // Bold stays on until it is switched off, so this call makes the burdens bold also when the
  // minimum-tax block was skipped.
  out->bold(true);
  out->blank(1);
  PrintBurdens(*out, w);
  return out->finish(printOnly);
}

}  // namespace

bool FrFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::fr
