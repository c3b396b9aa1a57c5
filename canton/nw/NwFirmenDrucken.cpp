// The one-page provisional computation of the Nidwalden company window, printed or previewed.
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "canton/nw/NwFirmenBerechnung.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace canton::nw {
namespace {

// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
// Margins are in twips, about 567 to the centimetre: 0.7 × 567 is roughly 397.
constexpr std::int32_t kMarginRight = 397;

// Prints the texts the window currently shows and computes nothing, so Kalk must have run before.
// Returns false if the print-out can't be opened.
bool print(const frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, std::nullopt, kMarginRight});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  // Each row below has five cells closed by a bar: caption, then two cantonal and two federal
  // ones. An empty cell keeps its bar, otherwise the later values would slip into the wrong
  // column.
  const QChar bar = QLatin1Char('|');

  PrintComputationHead(*out, w, NwArtUeberschrift(gewaehlteArt(w), core::gProjekt().Korporation));
  PrintColumnCaptions(*out, w);
  // Both deductions share one row, so either being positive prints the two.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  if (positiveAmount(vn(5))) out->row(f, QStringLiteral("Beteiligungsabzug Kapitalsteuer: ||") + vn(5) + QStringLiteral("%|||"));
  out->blank(1);
  // The licence part of the profit is not printed.
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  // The federal rate is a literal here and must stay equal to kSatzBund (0.085) in the
  // computation.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  // Per mille, as the computation delivers it: a rate of 0.00025 arrives as "0.25".
  out->row(f, label(7) + bar + w.mstrSatzKapital + QString::fromUtf8("‰|") + vr(2) + QStringLiteral("|||"));
  PrintCompanyTotals(*out, w);
  return out->finish(printOnly);
}

}  // namespace

bool NwFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::nw
