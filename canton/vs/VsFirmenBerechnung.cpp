/*
 * Fits the shared company tax window to Valais and links it to the Valais tax calculation.
 * Einrichten adds and arranges the extra inputs and sets the captions, Kalk_LESEN fills the inputs
 * from the saved records, Kalk passes the boxes to vs::Kalk and writes the answer back, and
 * Drucken prints what the window shows. The methods keep no state of their own: inputs, results
 * and rate texts live in the window. Printing does not calculate, so its figures are those of the
 * last successful Kalk, and it needs the extra inputs that Einrichten sets up.
 */
#include "canton/vs/VsFirmenBerechnung.h"

#include "canton/common/ComputationPrintout.h"
#include "canton/common/CompanyWindowLoad.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/vs/VsFirmenSteuer.h"
#include "core/DelimitedFields.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace canton::vs {
namespace {

// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
// Both margins are in twips, about 567 to the centimetre: 0.7 × 567 gives 397.
constexpr std::int32_t kMarginRight = 397;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The frame's inputs VN(0) to VN(7) and the window's VN(8) and VN(9).
std::array<QLineEdit*, kVsEingaben> eingaben(const frmBerechnung& w) {
  std::array<QLineEdit*, kVsEingaben> boxes{};
  // Relies on the frame holding no more than eight inputs; slots 8 and 9 belong to the extra
  // boxes.
  for (std::size_t i = 0; i < w.VN.size(); ++i) boxes[i] = w.VN[i];
  boxes[8] = VsEingabe(w, 8);
  boxes[9] = VsEingabe(w, 9);
  return boxes;
}

// The rate-determining capital in place of VN(7), the real estate below it, then the taxes one
// row lower, the church percentage beside the church tax.
void anordnen(frmBerechnung& w, QGridLayout& grid) {
  QWidget* moved[] = {w.VN[7],     w.Label1[7],  w.VR[2],  w.Label1[8], w.VR[4],   w.Label1[9], w.VR[5],
                      w.Label1[10], w.VR[6],     w.Label1[11], w.VR[7], w.Label1[12], w.VR[8],  w.VR[9],
                      w.Label1[13], w.VR[10],    w.SSCheck1, w.SSCheck2, w.SSOption1, w.SSOption2, w.Label20, w.VR11};
  // Taken out of the grid first, so that no old cell is still occupied when the rows shift.
  // Removing a widget from a layout neither deletes nor hides it, and every widget of the list
  // gets a new cell below; one added here needs one too.
  for (QWidget* widget : moved) grid.removeWidget(widget);
  grid.addWidget(VsEingabe(w, 8), 9, 1);
  grid.addWidget(VsGrundstueckeLabel(w), 10, 0);
  grid.addWidget(VsEingabe(w, 9), 10, 1);
  const std::pair<QLabel*, QWidget*> rows[] = {{w.Label1[7], w.VR[2]},  {w.Label1[8], w.VR[4]},   {w.Label1[9], w.VR[5]},
                                               {w.Label1[10], w.VR[6]}, {w.Label1[11], w.VR[7]}};
  // The five pairs fill rows 11 to 15, which puts VN(7) in row 15 beside the church tax. Another
  // pair would mean moving the fixed rows from 15 on as well.
  int row = 11;
  for (const auto& [label, value] : rows) {
    grid.addWidget(label, row, 0);
    grid.addWidget(value, row++, 1);
  }
  grid.addWidget(w.VN[7], 15, 2);
  grid.addWidget(w.Label1[12], 16, 0);
  grid.addWidget(w.VR[8], 16, 1);
  grid.addWidget(w.VR[9], 16, 2);
  grid.addWidget(w.Label1[13], 17, 0);
  grid.addWidget(w.VR[10], 17, 2);
  grid.addWidget(w.SSCheck1, 18, 0, 1, 3);
  grid.addWidget(w.SSCheck2, 19, 0, 1, 3);
  grid.addWidget(w.SSOption1, 20, 0, 1, 3);
  grid.addWidget(w.SSOption2, 21, 0, 1, 3);
  grid.addWidget(w.Label20, 22, 0);
  grid.addWidget(w.VR11, 22, 1);
}

bool print(frmBerechnung& w, bool printOnly) {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, std::nullopt, kMarginRight});
  if (!out) return false;
  // A row of kRow carries five bars and one of kWideRow four, empty cells included; leaving one
  // out would move the following amounts into the wrong column.
  const QString& f = ComputationPrintout::kRow;
  const QString& e = ComputationPrintout::kWideRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  // With both boxes ticked, the holding company wins.
  const QString art = w.SSCheck1->isChecked()   ? text("Holdinggesellschaft")
                      : w.SSCheck2->isChecked() ? text("Domizilgesellschaft")
                                                : text("Kapitalgesellschaften und Genossenschaften");
  PrintComputationHead(*out, w, art);
  PrintColumnCaptions(*out, w);
  // The line appears as soon as one of the two percentages is positive and then shows both.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, text("Beteiligungsabzug Gewinnsteuer") + QStringLiteral(": ||") + vn(3) + QStringLiteral("%||") + vn(4) +
                    QStringLiteral("%|"));
  out->blank(1);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  out->row(f, label(18) + bar + vn(6) + QStringLiteral("||||"));
  out->bold(true);
  // The first rate is the text Kalk left in the window, whereas the second is fixed in this row
  // and does not follow the calculation.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->bold(false);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  out->row(f, label(19) + bar + VsEingabe(w, 8)->text() + QStringLiteral("||||"));
  out->row(f, VsGrundstueckeLabel(w)->text() + bar + VsEingabe(w, 9)->text() + QStringLiteral("||||"));
  out->bold(true);
  out->row(f, label(7) + bar + w.mstrSatzKapital + QString::fromUtf8("‰|") + vr(2) + QStringLiteral("|||"));
  out->blank(1);
  out->row(f, label(8) + QStringLiteral("||") + vr(4) + QStringLiteral("|||"));
  out->blank(1);
  out->bold(false);
  out->row(e, label(9) + bar + vr(5) + QStringLiteral("|||"));
  out->row(e, label(10) + bar + vr(6) + QStringLiteral("|||"));
  out->row(f, label(11) + QStringLiteral("||") + vr(7) + QStringLiteral("|||"));
  out->blank(1);
  PrintBurdens(*out, w);
  return out->finish(printOnly);
}

}  // namespace

QLineEdit* VsEingabe(const frmBerechnung& w, int vn) { return w.ZusatzEingabe(vn); }
// 20 is the label number Einrichten hands to ZusatzEingabenAnlegen; the two have to agree.
QLabel* VsGrundstueckeLabel(const frmBerechnung& w) { return w.ZusatzLabel(20); }

void VsFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  QWidget* personal = w.SSActiveTabs1->widget(0);
  auto* grid = qobject_cast<QGridLayout*>(personal->layout());
  // The rows are rearranged only if the first tab has a grid layout and the extra inputs were
  // created in this call.
  if (grid && w.ZusatzEingabenAnlegen({20})) anordnen(w, *grid);
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[18], w.VN[6], w.VN[7], w.SSCheck1, w.SSCheck2})
    shown->show();
  // No municipality list and no participation deduction on the capital.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.VN[5], w.Label1[17], w.SSOption1, w.SSOption2})
    hidden->hide();
  w.SSCheck1->setText(text("Holdinggesellschaft"));
  w.SSCheck2->setText(text("Domizilgesellschaft"));
  // The rate is exchanged after the lookup because the text with 0.1% is the language key;
  // changing the key itself would miss the entry. A translation that does not contain "0.1%" stays
  // as it is.
  w.Label1[9]->setText(text("Staatssteuer (inkl. 0.1% Grundstücksteuer)").replace(QStringLiteral("0.1%"), QStringLiteral("0.08%")));
  w.Label1[10]->setText(text("Gemeindesteuer (inkl. 0.125% Grundstücksteuer)"));
  w.Label1[11]->setText(text("Kirchensteuer"));
  w.Label1[18]->setText(text("Satzbestimmender Reingewinn"));
  w.Label1[19]->setText(text("Satzbestimmendes Kapital"));
  VsGrundstueckeLabel(w)->setText(text("Steuerwert d. Grundstücke"));
}

void VsFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void VsFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const QString record = core::Ueb_Read(0, QStringLiteral("GHS"));
  auto item = [&record](std::int16_t n) { return NichtNegativLesen(core::Parse_Out_Direct(record, n, QString(QChar(0xFF)))); };
  const std::array<QLineEdit*, kVsEingaben> boxes = eingaben(w);
  // Pairs of input number and position in the record: VN(6), for instance, comes from position 4.
  // The order differs between the two, so a change to the record's layout has to be followed here.
  const std::pair<std::size_t, std::int16_t> fields[] = {{0, 2}, {6, 4}, {1, 3}, {2, 5}, {8, 6}};
  for (const auto& [vn, n] : fields)
    if (boxes[vn]) boxes[vn]->setText(item(n));
  // One stored percentage serves both inputs, VN(3) and VN(4).
  const QString deduction = core::POD(QStringLiteral("ABA"), 1, 1);
  w.VN[3]->setText(deduction);
  w.VN[4]->setText(deduction);
  w.BoxenLaden();
}

ErtragTabelle VsFirmenBerechnung::Ertrag_LESEN() const { return {}; }

// Answers false only when an amount is too large, after reporting it. An answer without a
// calculation still counts as success and leaves the inputs, results and rates in the window as
// they are.
bool VsFirmenBerechnung::Kalk(frmBerechnung& w) const {
  const std::array<QLineEdit*, kVsEingaben> boxes = eingaben(w);
  VsFirmenEingaben ein;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    // The cleaned text goes back into the box as well, so the boxes stay without apostrophes even
    // when the calculation ends early.
    boxes[i]->setText(ohneApostroph(boxes[i]->text()));
    ein.VN[i] = boxes[i]->text();
  }
  for (QLabel* result : w.VR) result->setText(ohneApostroph(result->text()));
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.domizil = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.jahr = core::gProjekt().Year();
  ein.textKirchensteuer = text("Kirchensteuer");

  const VsFirmenRechnung rechnung = vs::Kalk(ein);
  // The message names the field as the user sees it. Inputs 7, 8 and 9 have captions particular to
  // this window, so their names come from the labels; the others use the frame's own names.
  if (const auto* zuGross = std::get_if<VsBetragZuGross>(&rechnung)) {
    QString name;
    if (zuGross->feld == 8) name = w.Label1[19]->text();
    else if (zuGross->feld == 9) name = VsGrundstueckeLabel(w)->text();
    else if (zuGross->feld == 7) name = w.Label1[11]->text();
    else name = w.EingabeName(zuGross->feld);
    w.BetragZuGrossMelden(name);
    return false;
  }
  const VsFirmenErgebnis& e = std::get<VsFirmenErgebnis>(rechnung);
  if (!e.berechnet) return true;
  // VN(5) is skipped: Einrichten hides it, and its box is not overwritten with a result.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i] && i != 5) boxes[i]->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  // The calculation supplies this caption, built with the church tax text passed in, so the label
  // can differ from what Einrichten set.
  w.Label1[11]->setText(e.label11);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

bool VsFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  return printShowingErrors([&] { return print(w, printOnly); });
}

}  // namespace canton::vs
