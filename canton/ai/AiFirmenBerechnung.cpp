/*
 * Joins the shared company window to the pure computation in AiFirmenSteuer. Kalk_LESEN fills the
 * window from the main return's hand-over record, Kalk collects the window's texts and shows what
 * ai::Kalk returns, and Drucken prints the texts then standing in the window. The class holds no
 * data of its own: all state lives in the frmBerechnung passed in, so a print-out is only as
 * current as the last computation shown there.
 */
#include "canton/ai/AiFirmenBerechnung.h"

#include "canton/ai/AiFirmenSteuer.h"
#include "canton/common/CompanyWindowLoad.h"
#include "canton/common/ComputationPrintout.h"
#include "canton/common/WindowFeed.h"
#include "canton/common/frmBerechnung.h"
#include "core/DelimitedFields.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>
#include <initializer_list>

namespace canton::ai {
namespace {

// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
constexpr std::int32_t kMarginRight = 397;

// Computes nothing: labels, amounts and rates are taken from the window as text, with bars
// separating the cells of a row. Returns false when the print-out cannot be opened.
bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, std::nullopt, kMarginRight});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  PrintCompanyHead(*out, w);
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  out->blank(2);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  // The canton rate comes from the computation, but 8.5% is fixed text here and has to change
  // together with kSatzBund in AiFirmenSteuer.cpp.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("|||"));
  out->blank(2);
  PrintBurdens(*out, w);
  return out->finish(printOnly);
}

}  // namespace

// Item numbers count from 1 in the order in which MainReturn::run in AiMainReturn.cpp writes the
// record: 4 is B.VN047, 6 is B.VN046, 7 is C.VN045. An item inserted there shifts the numbers used
// here.
std::array<QString, 5> AiKalkLesen(const QString& uebergabe) {
  auto item = [&uebergabe](int n) { return core::Parse_Out_Direct(uebergabe, n); };
  return {NichtNegativLesen(item(4)), NichtNegativLesen(item(6)), NichtNegativLesen(item(7)), item(2), item(3)};
}

void AiFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  w.SSCheck1->setText(QStringLiteral("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  // No municipality list, no multipliers and their shares, no second box, no deduction on
  // capital and no rate-determining figures in this build.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Cmbo, w.Label1[0], w.SSCheck2, w.Label1[8], w.VR[4], w.Label1[9],
                                                         w.VR[5], w.Label1[10], w.VR[6], w.Label1[11], w.VR[7], w.Label1[17],
                                                         w.VN[5], w.Label1[18], w.VN[6], w.Label1[19], w.VN[7]})
    hidden->hide();
}

// Only the first box has a column; the second is hidden by Einrichten and so has none.
std::optional<QString> AiFirmenBerechnung::BoxSpalte(int box) const {
  if (box == 1) return QStringLiteral("Mitarbeit");
  return std::nullopt;
}

// Reads the stored record without recalculating the main return. VN(5) is left alone, since the
// array ends at VN(4).
void AiFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 5> vn = AiKalkLesen(core::Ueb_Read(0, QStringLiteral("GHS")));
  for (std::size_t i = 0; i < vn.size(); ++i) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

bool AiFirmenBerechnung::Kalk(frmBerechnung& w) const {
  AiFirmenEingaben ein;
  takeWindowInputs(w, ein.VN);
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.kanton = core::gProjekt().Kanton();

  // The ai:: prefix is needed: inside this member the plain name would find the member Kalk and
  // hide the free function.
  return showComputation(w, ai::Kalk(ein));
}

bool AiFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::ai
