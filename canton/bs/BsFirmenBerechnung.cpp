/*
 * Connects the shared company window with the tax functions of BsFirmenSteuer.cpp: it lays out the
 * rows, fills the boxes from the hand-over records and shows the results. Einrichten comes first,
 * because it creates the ninth input box, which the frame lacks. Kalk_LESEN then writes texts into
 * the boxes, and Kalk sends the box texts through Kalk_Kap and writes inputs and results back. The
 * class has no state of its own: whatever passes between the steps, including the two rates for
 * the print-out, stays in the window.
 */
#include "canton/bs/BsFirmenBerechnung.h"

#include "canton/bs/BsFirmenSteuer.h"
#include "canton/common/BerechnungFelder.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/WindowNumbers.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace canton::bs {
namespace {

constexpr const char* kVN8 = "VN8";
constexpr const char* kPromille = "promille";

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The boxes by the computation's index, the frame's eight and the rate-determining profit.
std::array<QLineEdit*, kEingaben> eingaben(const frmBerechnung& w) {
  // Box 8 is null until Einrichten has created it, so callers test each pointer before using it.
  std::array<QLineEdit*, kEingaben> boxes{};
  for (std::size_t i = 0; i < w.VN.size(); ++i) boxes[i] = w.VN[i];
  boxes[8] = SatzbestimmenderGewinn(w);
  return boxes;
}

// The caption of an input as the message of an amount too large names it.
QString eingabeName(const frmBerechnung& w, int feld) {
  // Boxes 6 to 8 take their names from the captions Einrichten sets, so a message shows the same
  // words as the row.
  switch (feld) {
    case 6: return w.Label1[10]->text();
    case 7: return w.Label1[19]->text();
    case 8: return w.Label1[18]->text();
    default: return w.EingabeName(feld);
  }
}

// A cursor over the grid's rows. A null widget leaves its cell empty, and what is added is shown
// again, because Einrichten hides the page's children first.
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

QLineEdit* SatzbestimmenderGewinn(const frmBerechnung& w) { return w.findChild<QLineEdit*>(QLatin1String(kVN8)); }

void BsFirmenBerechnung::Einrichten(frmBerechnung& w) const {
  QWidget* personal = w.SSActiveTabs1->widget(0);
  // A repeated call finds the box by its object name and does not create a second one. Both added
  // widgets are children of the page, which deletes them.
  if (!SatzbestimmenderGewinn(w)) {
    auto* vn8 = new QLineEdit(personal);
    vn8->setObjectName(QLatin1String(kVN8));
    vn8->setAlignment(Qt::AlignRight);
    // Beside the property tax, hidden: nothing fills it in this build.
    auto* promille = new QComboBox(personal);
    promille->setObjectName(QLatin1String(kPromille));
    promille->setToolTip(QStringLiteral("promille"));
    promille->hide();
    w.ZusatzEingaben({vn8});
  }
  // The rows laid out anew; what they leave out stays hidden.
  delete personal->layout();
  for (QWidget* child : personal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->hide();
  // Qt refuses a second layout on a widget that still has one, hence the delete above. The boxes
  // belong to the page, not to the layout, and survive it.
  auto* grid = new QGridLayout(personal);
  grid->setColumnStretch(0, 1);
  Zeilen z{grid};
  z.add(w.Label1[1], w.txt[0]);
  // The two column captions need right alignment, which add() does not offer, so they are placed
  // and shown by hand and the row is advanced afterwards.
  grid->addWidget(w.Label1[2], z.r, 1, Qt::AlignRight);
  grid->addWidget(w.Label1[3], z.r, 2, Qt::AlignRight);
  w.Label1[2]->show();
  w.Label1[3]->show();
  ++z.r;
  // These texts are read back later: eingabeName uses labels 10, 18 and 19 in its message, and the
  // print-out labels 8, 9, 10 and 19. A changed wording appears there too.
  w.Label1[18]->setText(QStringLiteral("Satzbestimmender Reingewinn"));
  w.Label1[19]->setText(QStringLiteral("Verhältniskapital"));
  w.Label1[9]->setText(QStringLiteral("Total Staatssteuer"));
  w.Label1[10]->setText(QStringLiteral("Grundstück-Bewertung"));
  w.Label1[8]->setText(QStringLiteral("Grundstücksteuer"));
  w.SSCheck1->setText(text("Holding-, Domizil- oder Verwaltungsgesellschaft"));
  z.add(w.Label1[4], w.VN[0], w.VN[1]);
  z.add(w.Label1[18], SatzbestimmenderGewinn(w));
  z.add(w.Label1[19], w.VN[7]);
  z.add(w.Label1[16], w.VN[3], w.VN[4]);
  z.add(w.Label1[5], w.VR[0], w.VR[1]);
  z.add(w.Label1[6], w.VN[2]);
  z.add(w.Label1[7], w.VR[2]);
  z.add(w.Label1[9], w.VR[3]);
  z.add(w.Label1[10], w.VN[6]);
  z.add(w.Label1[8], w.VR[4]);
  z.add(w.Label1[12], w.VR[8], w.VR[9]);
  z.add(w.Label1[13], nullptr, w.VR[10]);
  // The check box spans all three columns. The row counter has not moved on yet; the next
  // placement does that with ++z.r.
  grid->addWidget(w.SSCheck1, z.r, 0, 1, 3);
  w.SSCheck1->show();
  // The municipality list, the capital deduction and the promille list keep their places,
  // hidden.
  grid->addWidget(w.Label1[0], ++z.r, 0);
  grid->addWidget(w.Cmbo, z.r, 1);
  grid->addWidget(w.Label1[17], ++z.r, 0);
  grid->addWidget(w.VN[5], z.r, 1);
  // Looked up by name because the local pointer exists only in the call that created the list.
  grid->addWidget(personal->findChild<QComboBox*>(QLatin1String(kPromille)), z.r, 2);
  grid->setRowStretch(++z.r, 1);
  // Enter and Tab go down the rows.
  QWidget* const order[] = {w.txt[0], w.VN[0], w.VN[1], SatzbestimmenderGewinn(w), w.VN[7],
                            w.VN[3],  w.VN[4], w.VN[2], w.VN[6],                   w.SSCheck1};
  // Each call links one pair, so the ten widgets take nine calls, made from first to last to form
  // one chain.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// The namespace is needed: the bare name would find this method itself and recurse without end.
void BsFirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void BsFirmenBerechnung::Kalk_LESEN(frmBerechnung& w) const {
  const QString ghs = QStringLiteral("GHS");
  const std::array<std::optional<QString>, kEingaben> gelesen =
      bs::Kalk_LESEN(core::Ueb_Read(0, ghs), core::Ueb_Read(0, QStringLiteral("ABA")), core::Ueb_Read(0, QStringLiteral("HJA")),
                     core::gProjekt().Kapital);
  const std::array<QLineEdit*, kEingaben> boxes = eingaben(w);
  // An absent value leaves its box alone, while an empty text clears it. Box 5 never gets a value
  // from the reader.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (gelesen[i] && boxes[i]) boxes[i]->setText(*gelesen[i]);
  // The column is looked for before it is read; without it the box is unchecked.
  const QString column = QStringLiteral("Mitarbeit");
  w.SSCheck1->setChecked(core::gFelder().Contains(column) && core::feldIsTrue(column));
}

ErtragTabelle BsFirmenBerechnung::Ertrag_LESEN() const { return {}; }

bool BsFirmenBerechnung::Kalk(frmBerechnung& w) const {
  const std::array<QLineEdit*, kEingaben> boxes = eingaben(w);
  BsFirmenEingaben ein;
  // The shown thousands separators go; a refused computation leaves every box as it was.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) ein.VN[i] = ohneApostroph(boxes[i]->text());
  ein.tage = w.txt[0]->text();
  ein.jahr = core::gProjekt().Year();

  const BsFirmenRechnung rechnung = Kalk_Kap(ein, SatzKapital(w.SSCheck1->isChecked()));
  // An amount too large: named, and the results stay as they were.
  if (const auto* zuGross = std::get_if<BsBetragZuGross>(&rechnung)) {
    BetragZuGrossMeldung(eingabeName(w, zuGross->feld));
    return false;
  }
  const BsFirmenErgebnis& e = std::get<BsFirmenErgebnis>(rechnung);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) boxes[i]->setText(e.VN[i]);
  // VR 5 to 7 are never filled in the result, so any such boxes are emptied here.
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
  // Kept on the window because Drucken prints these rates beside the taxes; they change only with
  // a computation that succeeded.
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton::bs
