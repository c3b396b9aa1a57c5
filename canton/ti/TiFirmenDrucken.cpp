/*
 * Lays out the window's current texts as report rows and computes nothing itself, so amounts,
 * captions and rates are those the last computation left there. Each row is one string whose cells
 * are parted by bars, and bold type stays on until it is switched off.
 */
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ti/TiFirmenBerechnung.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>

// The one-page provisional computation of the Ticino company window, printed or previewed; a
// failure of the printer or the report window is shown and never ends the program.
namespace canton::ti {
namespace {

// 2.0 cm on the left, 0.7 cm at the top.
constexpr std::int32_t kMarginLeft = 1134;
// At about 567 twips to the centimetre, 0.7 cm gives 396.9, rounded to 397.
constexpr std::int32_t kMarginTop = 397;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The holding box is tested first, so a branch with the box ticked is printed as a holding.
QString artText(const frmBerechnung& w) {
  if (w.SSCheck1->isChecked()) return text("Holding-, Domizil- oder Verwaltungsgesellschaft");
  if (core::gProjekt().Ausser)
    return QStringLiteral("per le succursali di società con sede in Svizzera e per le aziende municipalizzate");
  return text("Kapitalgesellschaften und Genossenschaften");
}

bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, std::nullopt});
  if (!out) return false;
  // The property tax's note above the reservation.
  out->doc().Footer = QStringLiteral("* imposte immobiliari: imposte comunali 1‰, imposte cantonali 2‰ inclusa\r\n") +
                      text("Provisorische Rechnung unter Vorbehalt");
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  ComputationHeadLayout layout;
  layout.blanksBeforeArt = 0;
  PrintComputationHead(*out, w, artText(w), layout);
  PrintColumnCaptions(*out, w);
  // One positive deduction is enough for the row, which then shows both percentages.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, text("Beteiligungsabzug Gewinnsteuer") + QStringLiteral(": ||") + vn(3) + QStringLiteral("%||") + vn(4) +
                    QStringLiteral("%|"));
  out->blank(1);
  // Four bars make five cells: caption, cantonal base or rate, cantonal tax, federal base or rate,
  // federal tax. Cells without a value stay empty so that later amounts keep their column.
  out->row(f, label(18) + bar + vn(6) + QStringLiteral("|||"));
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + bar);
  out->bold(true);
  // The cantonal rate comes from the window, but the federal 8.5 is fixed text and must be changed
  // together with kSatzBund in the computation.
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
  // Captions 9, 10 and 11 belong to VR 5, 6 and 7, hence the offset of 4; caption 10 stands beside
  // a blank amount when the municipality has no multiplier.
  for (const std::size_t i : {9, 10, 11}) out->row(f, label(i) + QStringLiteral("||") + vr(i - 4) + QStringLiteral("||"));
  out->blank(1);
  PrintBurdens(*out, w);
  return out->finish(printOnly);
}

}  // namespace

bool TiFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::ti
