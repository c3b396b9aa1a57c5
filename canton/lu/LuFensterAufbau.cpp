/*
 * Lays out the first tab of the shared computation window with the Lucerne rows, once for
 * companies and once for corporations. Both ways make sure the extra controls exist, set the
 * captions, hide what they don't show, replace the tab's grid and then add the rows from top to
 * bottom through a running row counter. The extra controls are children of the tab and are found
 * again by object name, so no pointer to them is kept between calls. The list captions are set
 * apart from the rows and also fix the width of the drop-down.
 */
#include "canton/lu/LuFensterAufbau.h"

#include "canton/common/frmBerechnung.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include <QAbstractItemView>

#include <initializer_list>

namespace canton::lu {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Searches the window's children on each call and gives null as long as no control of that name
// and type exists.
template <typename T>
T* named(const frmBerechnung& w, const char* name) {
  return w.findChild<T*>(QLatin1String(name));
}

// The tab's rows laid out anew; the controls stay the tab's, those left out hidden.
QGridLayout* neuesRaster(frmBerechnung& w) {
  QWidget* personal = w.SSActiveTabs1->widget(0);
  // A widget holds one layout at a time, so the old one has to go before the new grid can be
  // installed. Deleting a layout leaves the widgets it arranged alive, and they are placed again
  // afterwards.
  delete personal->layout();
  auto* grid = new QGridLayout(personal);
  // The caption column takes the spare width, which keeps the two value columns together on the
  // right.
  grid->setColumnStretch(0, 1);
  return grid;
}

// Row cursor over the grid: captions in column 0, values in columns 1 and 2. The label must not be
// null, while a null left or right leaves its cell empty without moving the other one.
struct Zeilen {
  QGridLayout* grid;
  int r = 0;
  void add(QWidget* label, QWidget* left, QWidget* right = nullptr) {
    grid->addWidget(label, r, 0);
    if (left) grid->addWidget(left, r, 1);
    if (right) grid->addWidget(right, r, 2);
    // The extra controls are created hidden and others may have been hidden by an earlier layout,
    // so placing them in the grid alone would not make them visible.
    for (QWidget* w : {label, left, right})
      if (w) w->show();
    ++r;
  }
};

// Fills the first three rows: the municipality list across both value columns, the days, and the
// two column heads above the value columns.
void kopf(frmBerechnung& w, Zeilen& z) {
  z.grid->addWidget(w.Label1[0], z.r, 0);
  z.grid->addWidget(w.Cmbo, z.r, 1, 1, 2);
  w.Label1[0]->show();
  w.Cmbo->show();
  ++z.r;
  z.add(w.Label1[1], w.txt[0]);
  z.grid->addWidget(w.Label1[2], z.r, 1, Qt::AlignRight);
  z.grid->addWidget(w.Label1[3], z.r, 2, Qt::AlignRight);
  ++z.r;
}

// Makes the Lucerne controls once; the two prepayments are entered and left as the frame's
// inputs are.
void zusatzAnlegen(frmBerechnung& w) {
  // VN8 stands for the whole set. Without this test a second layout would create controls of the
  // same names, and the lookup by name could no longer tell them apart.
  if (named<QLineEdit>(w, "VN8")) return;
  QWidget* personal = w.SSActiveTabs1->widget(0);
  for (const char* name : {"VN8", "VN9"}) {
    auto* edit = new QLineEdit(personal);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    // The control has no place in a grid yet, so it stays hidden until a row takes it up.
    edit->hide();
  }
  for (const char* name : {"VR11", "VR12"}) {
    auto* result = new QLabel(personal);
    result->setObjectName(QLatin1String(name));
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result->setMinimumWidth(110);
    result->hide();
  }
  for (const char* name : {"Label21", "Label22"}) {
    auto* label = new QLabel(personal);
    label->setObjectName(QLatin1String(name));
    label->hide();
  }
  // Both inputs have to exist by now. Canton comes before federal, the order in which their row
  // shows them from left to right.
  w.ZusatzEingaben({named<QLineEdit>(w, "VN9"), named<QLineEdit>(w, "VN8")});
}

}  // namespace

// The values follow the order of the struct's members, so a member moved there has to be moved
// here as well.
LuZusatz luZusatz(const frmBerechnung& w) {
  return {named<QLineEdit>(w, "VN8"), named<QLineEdit>(w, "VN9"), named<QLabel>(w, "VR11"),
          named<QLabel>(w, "VR12"),   named<QLabel>(w, "Label21"), named<QLabel>(w, "Label22")};
}

void FirmenZeilen(frmBerechnung& w) {
  // Has to come before the lookup on the next line, which would otherwise return null pointers
  // that the captions below dereference.
  zusatzAnlegen(w);
  const LuZusatz x = luZusatz(w);
  w.SSCheck1->setText(QStringLiteral("Holdinggesellschaft"));
  w.Label1[18]->setText(QStringLiteral("Steuerwert Grundstücke"));
  w.Label1[19]->setText(QStringLiteral("Minimalsteuer auf Grundstücken"));
  x.Label21->setText(QStringLiteral("Vorrauszahlungen (Kanton/DBSt)"));
  x.Label22->setText(QStringLiteral("Total Staats-und Gemeindesteuer"));
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck2, w.VN[7], x.VR12})
    hidden->hide();
  Zeilen z{neuesRaster(w)};
  kopf(w, z);
  z.add(w.Label1[4], w.VN[0], w.VN[1]);
  z.add(w.Label1[16], w.VN[3], w.VN[4]);
  z.add(w.Label1[17], w.VN[5]);
  z.add(w.Label1[5], w.VR[0], w.VR[1]);
  z.add(w.Label1[6], w.VN[2]);
  z.add(w.Label1[7], w.VR[2]);
  z.add(w.Label1[8], w.VR[4]);
  // Captions 9 to 11 belong to results 5 to 7, hence the offset of 4: caption 9 stands beside
  // VR[5].
  for (std::size_t i = 9; i <= 11; ++i) z.add(w.Label1[i], w.VR[i - 4]);
  z.add(x.Label22, x.VR11);
  z.add(w.Label1[18], w.VN[6]);
  z.add(w.Label1[19], w.VR[3]);
  z.add(x.Label21, x.VN9, x.VN8);
  z.add(w.Label1[12], w.VR[8], w.VR[9]);
  // The null keeps the left cell empty, so the overall total stands under the right-hand column.
  z.add(w.Label1[13], nullptr, w.VR[10]);
  z.grid->addWidget(w.SSCheck1, z.r, 0, 1, 3);
  w.SSCheck1->show();
}

// Uses captions 17 to 19 and the results VR[3], VR11 and VR12 with other meanings than the company
// rows: VR[3] is the minimum tax there and the state tax here.
void KorporationZeilen(frmBerechnung& w) {
  zusatzAnlegen(w);
  const LuZusatz x = luZusatz(w);
  w.Label1[17]->setText(text("Staatssteuer"));
  w.Label1[18]->setText(QStringLiteral("Höchstbelastung von 12% des Reingewinns (§100 StG)"));
  w.Label1[19]->setText(QStringLiteral("Mindeststeuer von 1 Prom. des Eigenkapitals"));
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck1, w.SSCheck2, w.VN[3], w.VN[4], w.VN[5], w.VN[6], w.VN[7],
                                                         w.Label1[16], x.VN8, x.VN9, x.Label21, x.Label22})
    hidden->hide();
  Zeilen z{neuesRaster(w)};
  kopf(w, z);
  z.add(w.Label1[4], w.VN[0], w.VN[1]);
  z.add(w.Label1[5], w.VR[0], w.VR[1]);
  z.add(w.Label1[6], w.VN[2]);
  z.add(w.Label1[7], w.VR[2]);
  z.add(w.Label1[8], w.VR[4]);
  for (std::size_t i = 9; i <= 11; ++i) z.add(w.Label1[i], w.VR[i - 4]);
  z.add(w.Label1[17], w.VR[3]);
  z.add(w.Label1[18], x.VR11);
  z.add(w.Label1[19], x.VR12);
  z.add(w.Label1[12], w.VR[8], w.VR[9]);
  z.add(w.Label1[13], nullptr, w.VR[10]);
}

// Expects the list to be loaded already, since the column widths are measured from its rows as
// well as its captions.
void ListenKoepfe(frmBerechnung& w, bool korporation) {
  const QStringList koepfe = korporation ? QStringList{QString(), text("Staat"), text("Gemeinde"), text("Kirche"), QString()}
                                         : QStringList{QStringLiteral("Gemeinde"), QStringLiteral("Staat"), QStringLiteral("Gmd"),
                                                       QStringLiteral("Kirche"), QStringLiteral("ID")};
  w.CmboModel->setHorizontalHeaderLabels(koepfe);
  // The list drops down wide enough for its five columns.
  if (auto* table = qobject_cast<QTableView*>(w.Cmbo->view())) {
    table->resizeColumnsToContents();
    // The header's length is the sum of the column widths, and the frame is added for both sides:
    // columns of 300 with a frame of 1 need 302.
    table->setMinimumWidth(table->horizontalHeader()->length() + table->frameWidth() * 2);
  }
  // Works on a copy of the box's font and sets it on the drop-down only, so the closed box keeps
  // its own.
  if (korporation) {
    QFont font = w.Cmbo->font();
    font.setBold(true);
    font.setPointSize(8);
    if (QAbstractItemView* view = w.Cmbo->view()) view->setFont(font);
  }
}

}  // namespace canton::lu
