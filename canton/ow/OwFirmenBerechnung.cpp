/*
 * Drives the shared company window for Obwalden: it trims the controls, fills the inputs from the
 * hand-over record of GHS, passes the typed texts to ow::Kalk and prints the outcome. The class
 * holds no state of its own; the window carries all values from one step to the next. The
 * print-out therefore repeats the texts the window holds at that moment and computes nothing
 * itself.
 */
#include "canton/ow/OwFirmenBerechnung.h"

#include "canton/common/ComputationPrintout.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/ow/OwFirmenSteuer.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace canton::ow {
namespace {

// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins count 567 units to the centimetre: 2.0 × 567 = 1134, and 0.7 × 567 = 396.9, rounded
// to 397.
constexpr std::int32_t kMarginRight = 397;

bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, std::nullopt, kMarginRight});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  ComputationHeadLayout layout;
  layout.blanksBeforeDays = 6;
  PrintCompanyHead(*out, w, layout);
  // One positive percentage is enough to print the row, which then shows both.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  out->blank(2);
  out->bold(false);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  // The federal rate is fixed text here and has to match kSatzBund (0.085) in OwFirmenSteuer.cpp;
  // the cantonal rate comes from the computation.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("|||"));
  out->blank(1);
  PrintBurdens(*out, w);
  return out->finish(printOnly);
}

}  // namespace

void OwFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  w.SSCheck1->setText(QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  // No second box, no simple tax with its shares and no minimum tax on real estate.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck2, w.Label1[8], w.Label1[9], w.Label1[10], w.Label1[11],
                                                         w.VR[4], w.VR[5], w.VR[6], w.VR[7], w.Label1[19], w.VN[7]})
    hidden->hide();
}

void OwFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void OwFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // The ow:: prefix is needed, since the member of the same name hides the free function.
  const std::array<QString, 6> vn = ow::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  for (const std::size_t i : {0, 1, 2, 3, 4}) w.VN[i]->setText(vn[i]);
  const QString column = QStringLiteral("Mitarbeit");
  // The box stays unticked when the master data lack the column; the test comes before the read.
  w.SSCheck1->setChecked(core::gFelder().Contains(column) && core::feldIsTrue(column));
}

ErtragTabelle OwFirmenBerechnung::Ertrag_LESEN() const { return {}; }

bool OwFirmenBerechnung::Kalk(frmBerechnung& w) const {
  OwFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  // The days prorate only the capital tax: 2000.00 for a year becomes 1000.00 at 180 of 360 days.
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.kanton = core::gProjekt().Kanton();

  // The result is either the finished texts or the index of an input too large to compute.
  return showComputation(w, ow::Kalk(ein));
}

bool OwFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::ow
