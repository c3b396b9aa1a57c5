/*
 * Fits the shared company window to Zurich and moves values between its boxes, the stored return
 * data and the tax computation. Einrichten has to run first, since it creates the box for the
 * canton's advance payments; the later steps find that box by its object name and pass over it
 * while it is absent. Kalk_LESEN fills the inputs, Kalk packs them for zh::Kalk and shows the
 * answer, and Entladen stores the two advance payments. Inputs and results live in the window
 * itself, which is also where the print-out picks them up.
 */
#include "canton/zh/ZhFirmenBerechnung.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"
#include "canton/zh/ZhFirmenSteuer.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/ReturnServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include <initializer_list>

namespace canton::zh {
namespace {

constexpr const char* kVN8 = "VN8";

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString master(const char* column) { return core::feldTextIn(core::gFelder(), QString::fromLatin1(column)).trimmed(); }

// The boxes by the computation's index: the frame's eight and the canton's advance payments.
std::array<QLineEdit*, kZhEingaben> eingaben(const frmBerechnung& w) {
  // The array starts out with null pointers, and index 8 stays null until the window has been laid
  // out, so callers test each pointer before using it.
  std::array<QLineEdit*, kZhEingaben> boxes{};
  for (std::size_t i = 0; i < w.VN.size(); ++i) boxes[i] = w.VN[i];
  boxes[8] = VorauszahlungKanton(w);
  return boxes;
}

// The caption of an input as the message of an amount too large names it.
QString eingabeName(const frmBerechnung& w, int feld) {
  // Inputs 7 and 8 share the row caption Label1[19], so the column heading is appended to tell
  // them apart: Label1[3] for input 7, Label1[2] for input 8.
  auto spalte = [&w](std::size_t s) { return w.Label1[19]->text() + QStringLiteral(" (") + w.Label1[s]->text() + QLatin1Char(')'); };
  switch (feld) {
    case 7: return spalte(3);
    case 8: return spalte(2);
    default: return w.EingabeName(feld);
  }
}

// Places one label with up to two boxes per grid row and moves on to the next row. Showing the
// widgets is part of the job, because Einrichten hides every direct child of the page before it
// refills the grid.
struct Zeilen {
  QGridLayout* grid;
  int r = 0;
  void add(QWidget* label, QWidget* left, QWidget* right = nullptr) {
    grid->addWidget(label, r, 0);
    if (left) grid->addWidget(left, r, 1);
    if (right) grid->addWidget(right, r, 2);
    for (QWidget* shown : {label, left, right})
      if (shown) shown->show();
    ++r;
  }
};

}  // namespace

// Finds the box by object name among the window's descendants, so the name given in Einrichten
// must stay the same as kVN8; the result is null if the box was not created yet.
QLineEdit* VorauszahlungKanton(const frmBerechnung& w) { return w.findChild<QLineEdit*>(QLatin1String(kVN8)); }

void ZhFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  QWidget* personal = w.SSActiveTabs1->widget(0);
  // A repeated call finds the existing box and does not create a second one under the same name.
  if (!VorauszahlungKanton(w)) {
    auto* vn8 = new QLineEdit(personal);
    vn8->setObjectName(QLatin1String(kVN8));
    vn8->setAlignment(Qt::AlignRight);
    w.ZusatzEingaben({vn8});
  }
  // The rows laid out anew; what they leave out stays hidden.
  delete personal->layout();
  // Deleting a layout leaves its widgets alive and a widget can carry only one layout, so the old
  // one goes first. Hiding all direct children then makes visibility depend on the rows added
  // below.
  for (QWidget* child : personal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->hide();
  auto* grid = new QGridLayout(personal);
  grid->setColumnStretch(0, 1);
  Zeilen z{grid};
  w.SSCheck1->setText(text("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  w.Label1[19]->setText(QStringLiteral("Vorrauszahlungen (Kanton/DBSt)"));
  grid->addWidget(w.Label1[0], z.r, 0);
  grid->addWidget(w.Cmbo, z.r, 1, 1, 2);
  w.Label1[0]->show();
  w.Cmbo->show();
  ++z.r;
  z.add(w.Label1[1], w.txt[0]);
  grid->addWidget(w.Label1[2], z.r, 1, Qt::AlignRight);
  grid->addWidget(w.Label1[3], z.r, 2, Qt::AlignRight);
  w.Label1[2]->show();
  w.Label1[3]->show();
  ++z.r;
  z.add(w.Label1[4], w.VN[0], w.VN[1]);
  z.add(w.Label1[16], w.VN[3], w.VN[4]);
  z.add(w.Label1[5], w.VR[0], w.VR[1]);
  z.add(w.Label1[6], w.VN[2]);
  z.add(w.Label1[7], w.VR[2]);
  z.add(w.Label1[8], w.VR[4]);
  for (std::size_t i = 9; i <= 11; ++i) z.add(w.Label1[i], w.VR[i - 4]);
  z.add(w.Label1[19], VorauszahlungKanton(w), w.VN[7]);
  z.add(w.Label1[12], w.VR[8], w.VR[9]);
  z.add(w.Label1[13], nullptr, w.VR[10]);
  grid->addWidget(w.SSCheck1, z.r, 0, 1, 3);
  w.SSCheck1->show();
  // The deduction on capital and the rate-determining profit keep their places, hidden.
  grid->addWidget(w.Label1[17], ++z.r, 0);
  grid->addWidget(w.VN[5], z.r, 1);
  grid->addWidget(w.Label1[18], ++z.r, 0);
  grid->addWidget(w.VN[6], z.r, 1);
  grid->setRowStretch(++z.r, 1);
  // Enter and Tab go down the rows.
  QWidget* const order[] = {w.Cmbo, w.txt[0], w.VN[0], w.VN[1], w.VN[3], w.VN[4], w.VN[2], VorauszahlungKanton(w), w.VN[7],
                            w.SSCheck1};
  // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs and its
  // sequence is that of the array.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void ZhFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void ZhFirmenBerechnung::GemeindenLaden(frmBerechnung& w) const {
  // The list has to be loaded before the headings are set and the columns measured. Kalk reads the
  // same columns by number: 0 the municipality, 1 to 3 the multipliers of canton, municipality and
  // church.
  w.GemeindenLaden();
  w.CmboModel->setHorizontalHeaderLabels({QString(), text("Staat"), text("Gemeinde"), text("Kirche"), QString()});
  // The list drops down wide enough for its columns: each as wide as its longest text, measured
  // once per column rather than cell by cell through the view.
  auto* table = qobject_cast<QTableView*>(w.Cmbo->view());
  if (!table) return;
  const QFontMetrics metrics(w.Cmbo->font());
  const int padding = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + metrics.averageCharWidth() * 2;
  int total = 0;
  for (int c = 0; c < w.CmboModel->columnCount(); ++c) {
    QString longest = w.CmboModel->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < w.CmboModel->rowCount(); ++r)
      if (const QStandardItem* item = w.CmboModel->item(r, c); item && item->text().size() > longest.size()) longest = item->text();
    const int width = metrics.horizontalAdvance(longest) + padding;
    table->setColumnWidth(c, width);
    total += width;
  }
  // The scroll bar's width is added as well, so that it does not cover the last column when the
  // list is long.
  table->setMinimumWidth(total + table->frameWidth() * 2 + table->verticalScrollBar()->sizeHint().width());
}

void ZhFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  // The GHS hand-over record supplies profit, capital and deductions, while WerteStbGE supplies
  // the two advance payments. An index that zh::Kalk_LESEN leaves empty, such as 5, clears its
  // box.
  const std::array<QString, kZhEingaben> vn = zh::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")), master("WerteStbGE"));
  const std::array<QLineEdit*, kZhEingaben> boxes = eingaben(w);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) boxes[i]->setText(vn[i]);
  const QString column = QStringLiteral("Mitarbeit");
  w.SSCheck1->setChecked(core::gFelder().Contains(column) && core::feldIsTrue(column));
}

// Returns false only when an amount is too large, after the box has been named to the user. A
// computation that does not apply to the canton counts as success and leaves the window as it is.
bool ZhFirmenBerechnung::Kalk(frmBerechnung& w) const {
  const std::array<QLineEdit*, kZhEingaben> boxes = eingaben(w);
  ZhFirmenEingaben ein;
  // Apostrophes are the thousands marks of the shown amounts and are taken out before the texts
  // are handed over.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) ein.VN[i] = ohneApostroph(boxes[i]->text());
  ein.tage = w.txt[0]->text();
  ein.holding = w.SSCheck1->isChecked();
  ein.kanton = core::gProjekt().Kanton();
  ein.gemeinde = chosenMunicipalityCell(w, 0);
  ein.fussKanton = chosenMunicipalityCell(w, 1);
  ein.fussGemeinde = chosenMunicipalityCell(w, 2);
  ein.fussKirche = chosenMunicipalityCell(w, 3);
  ein.textStaatssteuer = text("Staatssteuer");
  ein.textGemeindesteuer = text("Gemeindesteuer");
  ein.textKirchensteuer = text("Kirchensteuer");

  const ZhFirmenRechnung rechnung = zh::Kalk(ein);
  // An amount too large: named, and the results stay as they were.
  if (const auto* zuGross = std::get_if<ZhBetragZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(eingabeName(w, zuGross->feld));
    return false;
  }
  const ZhFirmenErgebnis& e = std::get<ZhFirmenErgebnis>(rechnung);
  if (!e.berechnet) return true;
  // The inputs are written back too, in the form the computation used, for example with a
  // deduction filled in for a holding company.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) boxes[i]->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
  w.Label1[11]->setText(e.label11);
  // The rates are kept as texts on the window because Drucken prints them beside the taxes.
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

// Without the canton's box the window was never laid out, so nothing is stored and the saved
// advance payments stay untouched.
void ZhFirmenBerechnung::Entladen(frmBerechnung& w) const {
  QLineEdit* kanton = VorauszahlungKanton(w);
  if (!kanton) return;
  const QString column = QStringLiteral("WerteStbGE");
  // The canton's payment comes first and the federal one second, the order in which zh::Kalk_LESEN
  // takes them apart again.
  const QString value = Vorauszahlungen(kanton->text(), w.VN[7]->text());
  core::Felder& felder = core::gFelder();
  if (felder.Contains(column)) felder.Item(column).Wert = core::Variant(value);
  else felder.Add(column, core::Variant(value));
  // Saving comes last, once the field holds the new value.
  shell::returnServices().StammdatenSpeichern(QString());
}

}  // namespace canton::zh
