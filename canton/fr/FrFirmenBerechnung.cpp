/*
 * Fits the shared company window to Fribourg and carries values between its boxes and the tax
 * arithmetic, which touches no widget itself. Einrichten has to run first, since it creates the
 * two gross-receipts boxes and their labels that the other steps look up. Kalk_LESEN fills the
 * inputs from the main return's record; Kalk gathers the boxes into FrFirmenEingaben, lets
 * fr::Kalk compute and writes the resulting texts back. The class holds no data of its own: the
 * window carries everything, and the print-out later reads the same boxes, labels and rate texts.
 */
#include "canton/fr/FrFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/fr/FrFirmenSteuer.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

namespace canton::fr {
namespace {

// The list's columns: name, municipal multiplier, id and an empty one.
constexpr int kListColumns = 4;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The frame's inputs VN(0) to VN(7) and the window's VN(8) and VN(9).
std::array<QLineEdit*, kFrEingaben> eingaben(const frmBerechnung& w) {
  // Entries 8 and 9 are null until Einrichten has created those boxes, so users of this array test
  // each pointer. The index is the same as in FrFirmenEingaben::VN.
  std::array<QLineEdit*, kFrEingaben> boxes{};
  for (std::size_t i = 0; i < w.VN.size(); ++i) boxes[i] = w.VN[i];
  boxes[8] = Bruttoeinnahmen(w, 8);
  boxes[9] = Bruttoeinnahmen(w, 9);
  return boxes;
}

// The rows below the capital tax: the church multiplier beside the church tax, the total
// ordinary tax, the gross receipts with the minimum tax on them, the burdens and the boxes.
void anordnen(frmBerechnung& w, QGridLayout& grid) {
  QLineEdit* grosshandel = Bruttoeinnahmen(w, 8);
  QLineEdit* sonstige = Bruttoeinnahmen(w, 9);
  QWidget* moved[] = {w.Label1[19], w.VN[7], w.Label1[11], w.VR[7], w.Label1[12], w.VR[8], w.VR[9], w.Label1[13], w.VR[10],
                      w.SSCheck1, w.SSCheck2, w.SSOption1, w.SSOption2, w.Label20, w.VR11};
  // removeWidget ends only the layout's hold on a widget, which keeps its parent and its
  // visibility. SSOption1 and SSOption2 get no new cell below, so they depend on Einrichten hiding
  // them.
  for (QWidget* widget : moved) grid.removeWidget(widget);
  grid.addWidget(w.Label1[11], 14, 0);
  grid.addWidget(w.VR[7], 14, 1);
  grid.addWidget(w.VN[7], 14, 2);
  grid.addWidget(w.Label1[19], 15, 0);
  grid.addWidget(w.VR[3], 15, 1);
  grid.addWidget(ZusatzLabel(w, 23), 16, 0);
  grid.addWidget(ZusatzLabel(w, 21), 17, 0);
  grid.addWidget(grosshandel, 17, 1);
  grid.addWidget(ZusatzLabel(w, 22), 18, 0);
  grid.addWidget(sonstige, 18, 1);
  grid.addWidget(w.Label20, 19, 0);
  grid.addWidget(w.VR11, 19, 1);
  // Row 20 has the larger of ordinary and minimum tax in column 1 and the federal profit tax in
  // column 2; row 21 has their sum.
  grid.addWidget(w.Label1[12], 20, 0);
  grid.addWidget(w.VR[8], 20, 1);
  grid.addWidget(w.VR[9], 20, 2);
  grid.addWidget(w.Label1[13], 21, 0);
  grid.addWidget(w.VR[10], 21, 2);
  grid.addWidget(w.SSCheck1, 22, 0, 1, 3);
  grid.addWidget(w.SSCheck2, 23, 0, 1, 3);
}

}  // namespace

QLineEdit* Bruttoeinnahmen(const frmBerechnung& w, int vn) { return w.ZusatzEingabe(vn); }
QLabel* ZusatzLabel(const frmBerechnung& w, int label) { return w.ZusatzLabel(label); }

void FrFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  QWidget* personal = w.SSActiveTabs1->widget(0);
  auto* grid = qobject_cast<QGridLayout*>(personal->layout());
  // The order matters: anordnen places the boxes and labels that ZusatzEingabenAnlegen makes.
  if (grid && w.ZusatzEingabenAnlegen({21, 22, 23})) anordnen(w, *grid);
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.Label1[18], w.VN[6], w.VN[7], w.Label1[11],
                                                        w.VR[7], w.Label1[19], w.VR[3], w.Label20, w.VR11, w.SSCheck1, w.SSCheck2})
    shown->show();
  // No participation reduction on the capital, no kind of company to choose.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.VN[5], w.Label1[17], w.SSOption1, w.SSOption2}) hidden->hide();
  w.SSCheck1->setText(text("Holdinggesellschaft"));
  w.SSCheck2->setText(text("Domizil- oder Verwaltungsgesellschaft"));
  // The captions of Label1[9] to Label1[11] are starting values: a completed Kalk replaces them
  // with texts that add the multiplier and, for the municipal tax, the municipality's name.
  w.Label1[9]->setText(text("Staatssteuer"));
  w.Label1[10]->setText(text("Gemeindesteuer"));
  w.Label1[11]->setText(text("Kirchensteuer"));
  w.Label1[19]->setText(text("Total ordentliche Steuer"));
  w.Label20->setText(text("MinimalsteueraufBruttoertrag"));
  ZusatzLabel(w, 21)->setText(text("Grosshandel und Fabrikation"));
  ZusatzLabel(w, 22)->setText(text("Sonstige Erträge"));
  ZusatzLabel(w, 23)->setText(text("Bruttoeinnahmen"));
}

void FrFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void FrFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  // clear() drops the columns and headers along with the rows, so both are set again on each load,
  // before the two inner columns are hidden. Kalk reads the chosen row by position: cell 0 is the
  // name, cell 1 the multiplier.
  w.CmboModel->clear();
  w.CmboModel->setColumnCount(kListColumns);
  w.CmboModel->setHorizontalHeaderLabels({text("Gemeinde"), QString(), QString(), QString()});
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view())) {
    view->hideColumn(2);
    view->hideColumn(3);
  }
  // The loader's cantonal multiplier is the associations' one: this window computes with 1.
  FillCompanyMunicipalities(w, u"FR", QStringLiteral("Sub GemeindenLadenFR"));
}

std::optional<QString> FrFirmenBerechnung::BoxSpalte(int box) const {
  if (box == 1) return QStringLiteral("Mitarbeit");
  if (box == 2) return QStringLiteral("Einelternfam");
  return std::nullopt;
}

void FrFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, kFrEingaben> vn = fr::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  const std::array<QLineEdit*, kFrEingaben> boxes = eingaben(w);
  // Boxes 5 and 7 are left out because the record supplies nothing for them; writing their empty
  // entries would wipe the church multiplier in box 7.
  for (const std::size_t i : {0, 1, 2, 3, 4, 6, 8, 9})
    if (boxes[i]) boxes[i]->setText(vn[i]);
  w.BoxenLaden();
}

ErtragTabelle FrFirmenBerechnung::Ertrag_LESEN() const { return {}; }

bool FrFirmenBerechnung::Kalk(frmBerechnung& w) const {
  const std::array<QLineEdit*, kFrEingaben> boxes = eingaben(w);
  FrFirmenEingaben ein;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    // Rewritten only when an apostrophe is present, because setText also moves the cursor to the
    // end of the box.
    if (boxes[i]->text().contains(QLatin1Char('\''))) boxes[i]->setText(ohneApostroph(boxes[i]->text()));
    ein.VN[i] = boxes[i]->text();
  }
  for (QLabel* result : w.VR) result->setText(ohneApostroph(result->text()));
  w.VR11->setText(ohneApostroph(w.VR11->text()));
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.domizil = w.SSCheck2->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.steuerfussGemeinde = chosenMunicipalityCell(w, 1);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  // The namespace is needed here: a plain Kalk would find this member function instead of the
  // computation.
  const FrFirmenRechnung rechnung = fr::Kalk(ein);
  if (const auto* zuGross = std::get_if<FrBetragZuGross>(&rechnung)) {
    QString name;
    // The gross-receipts boxes take their names from their own labels, field 8 from label 21 and
    // field 9 from label 22, hence the 13.
    if (zuGross->feld == 8 || zuGross->feld == 9)
      name = ZusatzLabel(w, zuGross->feld + 13)->text();
    else if (zuGross->feld == 7)
      name = w.Label1[11]->text();
    else
      name = w.EingabeName(zuGross->feld);
    w.BetragZuGrossMelden(name);
    return false;
  }
  const FrFirmenErgebnis& e = std::get<FrFirmenErgebnis>(rechnung);
  // A canton other than FR is not an error: the method reports success and leaves the results and
  // captions without new values.
  if (!e.berechnet) return true;
  // Boxes are overwritten only after a complete computation, so an amount that is too large leaves
  // the user's entries in place. Box 5 is hidden in this window and is not written.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i] && i != 5) boxes[i]->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  w.VR11->setText(e.VR[11]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  // Kept on the window because the print-out shows both rates and does not compute them again.
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton::fr
