/*
 * Builds the controls of the tax window and passes reading, computing and printing on to a
 * FirmenBerechnung object: the one given to the constructor or, failing that, the one installed
 * for the whole program. The object gets the window itself as argument and works on its public
 * controls. Kalk, tageGetippt and BetragZuGrossMelden record in verweigert_ whether the inputs
 * were refused, and Drucken prints nothing while that flag is set. Without a computation object
 * these calls have no effect, and Kalk still returns true.
 */
#include "canton/common/frmBerechnung.h"

#include "canton/common/BerechnungFelder.h"
#include "core/SkinnedButton.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>
#include <memory>
#include <utility>

namespace canton {
namespace {

// Name, three multipliers and id: 1 + 3 + 1 = 5, the width of the rows GemeindenLaden appends.
constexpr int kListColumns = 5;

// A static inside the function is made on first use, so an installation works even while other
// static objects are still being set up.
std::unique_ptr<FirmenBerechnung>& installed() {
  static std::unique_ptr<FirmenBerechnung> berechnung;
  return berechnung;
}

}  // namespace

const FirmenBerechnung* firmenBerechnung() { return installed().get(); }

// The swap leaves the previous object in the parameter, so the caller receives it and can put it
// back later; ignoring the result destroys it. A null argument uninstalls. Open windows without an
// object of their own use the new one from their next call on.
std::unique_ptr<FirmenBerechnung> setFirmenBerechnung(std::unique_ptr<FirmenBerechnung> berechnung) {
  std::swap(installed(), berechnung);
  return berechnung;
}

void FirmenBerechnung::Einrichten(frmBerechnung&) const {}
void FirmenBerechnung::VertreterAnzeigen(frmBerechnung& w) const { w.VertreterAnzeigen(); }
void FirmenBerechnung::GemeindenLaden(frmBerechnung&) const {}
void FirmenBerechnung::Entladen(frmBerechnung&) const {}
void FirmenBerechnung::ZusatzLeeren(frmBerechnung&) const {}
// Box 1 maps to "Mitarbeit" and box 2 to "MitarbeitVoll"; no value means that the box mirrors no
// column and a click on it only computes.
std::optional<QString> FirmenBerechnung::BoxSpalte(int box) const {
  if (box == 1) return QStringLiteral("Mitarbeit");
  if (box == 2) return QStringLiteral("MitarbeitVoll");
  return std::nullopt;
}

frmBerechnung::frmBerechnung(QWidget* parent, const FirmenBerechnung* berechnung) : QDialog(parent), eigene_(berechnung) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* outer = new QVBoxLayout(this);
  SSActiveTabs1 = new QTabWidget(this);
  outer->addWidget(SSActiveTabs1);
  auto* personal = new QWidget;
  auto* address = new QWidget;
  SSActiveTabs1->addTab(personal, QString());
  SSActiveTabs1->addTab(address, QString());

  for (auto& label : Label1) label = new QLabel(personal);
  for (auto& edit : txt) edit = new QLineEdit(address);
  for (auto& edit : VN) {
    edit = new QLineEdit(personal);
    edit->setAlignment(Qt::AlignRight);
  }
  for (auto& result : VR) {
    result = new QLabel(personal);
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result->setMinimumWidth(110);
  }
  VR11 = new QLabel(personal);
  VR11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label20 = new QLabel(personal);
  HinweisEinfacheSteuer = new QLabel(personal);
  HinweisEinfacheSteuer->setStyleSheet(QStringLiteral("color: #555555; font-style: italic; font-size: 8pt;"));
  txt[0]->setParent(personal);
  // Three characters hold the upper limit 731 but also 732 to 999, so the length does not replace
  // the check in Kalk.
  txt[0]->setMaxLength(3);
  txt[0]->setAlignment(Qt::AlignRight);
  SSCheck1 = new QCheckBox(QStringLiteral("Holdinggesellschaft"), personal);
  SSCheck2 = new QCheckBox(QStringLiteral("Domizil- oder Gemischte Gesellschaft"), personal);
  SSOption1 = new QRadioButton(QStringLiteral("Kapitalgesellschaft"), personal);
  SSOption2 = new QRadioButton(QStringLiteral("Genossenschaft"), personal);
  SSOption1->setChecked(true);
  Label1[19]->setText(QStringLiteral("Satzbestimmendes Kapital"));

  // The municipality list: name, the cantonal and the two municipal multipliers, the id.
  Cmbo = new QComboBox(personal);
  CmboModel = new QStandardItemModel(0, kListColumns, this);
  auto* list = new QTableView(Cmbo);
  list->verticalHeader()->hide();
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  Cmbo->setModel(CmboModel);
  Cmbo->setView(list);

  // Tab 1: the days, then per row an input or a tax with the state column left and the
  // federal column right.
  auto* grid = new QGridLayout(personal);
  // Kept because GrundstueckeUndGesellschaftsartEinrichten rearranges rows of this grid later.
  grid_ = grid;
  vn7Label_ = Label1[19];
  // A null left widget leaves the state column empty, as in row 16, which has only a federal
  // value.
  auto row = [grid](int r, QLabel* label, QWidget* left, QWidget* right = nullptr) {
    grid->addWidget(label, r, 0);
    if (left) grid->addWidget(left, r, 1);
    if (right) grid->addWidget(right, r, 2);
  };
  grid->addWidget(Label1[0], 0, 0);
  grid->addWidget(Cmbo, 0, 1, 1, 2);
  row(1, Label1[1], txt[0]);
  grid->addWidget(Label1[2], 2, 1, Qt::AlignRight);
  grid->addWidget(Label1[3], 2, 2, Qt::AlignRight);
  row(3, Label1[4], VN[0], VN[1]);
  row(4, Label1[18], VN[6]);
  row(5, Label1[16], VN[3], VN[4]);
  row(6, Label1[17], VN[5]);
  row(7, Label1[5], VR[0], VR[1]);
  row(8, Label1[6], VN[2]);
  row(9, Label1[19], VN[7]);
  // VR[3] gets no row here; it stays hidden until GrundstueckeUndGesellschaftsartEinrichten places
  // it in row 14.
  row(10, Label1[7], VR[2]);
  row(11, Label1[8], VR[4], HinweisEinfacheSteuer);
  HinweisEinfacheSteuer->hide();
  row(12, Label1[9], VR[5]);
  row(13, Label1[10], VR[6]);
  row(14, Label1[11], VR[7]);
  row(15, Label1[12], VR[8], VR[9]);
  row(16, Label1[13], nullptr, VR[10]);
  grid->addWidget(SSCheck1, 17, 0, 1, 3);
  grid->addWidget(SSCheck2, 18, 0, 1, 3);
  grid->addWidget(SSOption1, 19, 0, 1, 3);
  grid->addWidget(SSOption2, 20, 0, 1, 3);
  row(21, Label20, VR11);
  grid->setColumnStretch(0, 1);

  // Tab 2: the representative on the left, the client's letter address on the right.
  auto* people = new QGridLayout(address);
  Label1[14]->setParent(address);
  Label1[15]->setParent(address);
  people->addWidget(Label1[14], 0, 0);
  people->addWidget(Label1[15], 0, 1);
  // Indexes into txt from top to bottom: row 1 pairs txt[6] with txt[10], row 5 pairs txt[1] with
  // txt[14].
  const int left[] = {6, 7, 8, 9, 1};
  for (int i = 0; i < 5; ++i) {
    people->addWidget(txt[static_cast<std::size_t>(left[i])], i + 1, 0);
    people->addWidget(txt[static_cast<std::size_t>(10 + i)], i + 1, 1);
  }
  people->setRowStretch(6, 1);
  // These four have no place in the layout and would otherwise appear in the corner of the tab.
  for (std::size_t i = 2; i <= 5; ++i) txt[i]->hide();

  auto* buttons = new QHBoxLayout;
  for (auto& button : Command1) {
    button = new core::SkinnedButton(this);
    buttons->addWidget(button);
  }
  outer->addLayout(buttons);

  // The list, the hidden inputs and their labels show only where a build uses them.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1[0], Cmbo, VN[5], VN[6], Label1[17], Label1[18], VR[3], SSOption1,
                                                    SSOption2, Label20, VR11})
    w->hide();
  // Comes last because it copies the pointers of txt, VN and Cmbo, which must all exist by then.
  connectEvents();
}

// A window destroyed while shown loses the focus as its widgets go: the field handling goes
// first, so that no computation runs on a half-destroyed window.
frmBerechnung::~frmBerechnung() { delete felder_; }

// Looked up at each call, not stored, so the result can change between calls and each caller tests
// it for null.
const FirmenBerechnung* frmBerechnung::berechnung() const { return eigene_ ? eigene_ : firmenBerechnung(); }

void frmBerechnung::done(int result) {
  // However the window closes; a failed write is reported and the window closes all the same.
  try {
    if (const FirmenBerechnung* b = berechnung()) b->Entladen(*this);
  } catch (const std::exception&) {
    platform::dialogs().msgBoxVLM(QStringLiteral("Error while writing to client-database!"), 16, QStringLiteral("Database-Error"));
  }
  QDialog::done(result);
}

void frmBerechnung::Kalk_LESEN() {
  if (const FirmenBerechnung* b = berechnung()) b->Kalk_LESEN(*this);
}

// The table may have at most five steps, the length of both member arrays. Without a computation
// they keep their values, which are zero at first.
void frmBerechnung::Ertrag_LESEN() {
  const FirmenBerechnung* b = berechnung();
  if (!b) return;
  const ErtragTabelle table = b->Ertrag_LESEN();
  for (std::size_t i = 0; i < table.size(); ++i) {
    mdblErtragSatz[i] = table[i].satz;
    mcurErtragGrenze[i] = table[i].grenze;
  }
}

bool frmBerechnung::Kalk() {
  const FirmenBerechnung* b = berechnung();
  if (!b) return true;
  if (!GanzeTage(txt[0]->text())) {
    // Results are emptied and the refusal recorded before the message, so it never stands beside
    // figures of an earlier computation.
    ErgebnisseLeeren();
    verweigert_ = true;
    TageUngueltigMelden(Label1[1]->text());
    return false;
  }
  // The build returns false when it refuses the inputs. The next computation it accepts clears the
  // flag and so permits printing again.
  verweigert_ = !b->Kalk(*this);
  return !verweigert_;
}

// On the way to 360 the entries 3 and 36 are valid too, so each is computed in turn. Kalk tests
// the same text again and passes it, so its message about the days cannot appear from here.
void frmBerechnung::tageGetippt() {
  if (GanzeTage(txt[0]->text())) {
    Kalk();
    return;
  }
  ErgebnisseLeeren();
  verweigert_ = true;
}

// Does not compute by itself: it relies on the caller having run Kalk on the current inputs. False
// stands both for a missing computation and for refused inputs.
bool frmBerechnung::Drucken(bool printOnly) {
  const FirmenBerechnung* b = berechnung();
  return b && !verweigert_ ? b->Drucken(*this, printOnly) : false;
}

// Texts are read from the labels at each call, so names follow the captions shown. Field 1, for
// example, gives the text of Label1[4] followed by that of Label1[3] in brackets.
QString frmBerechnung::EingabeName(int feld) const {
  auto label = [this](std::size_t i) { return Label1[i]->text(); };
  auto inSpalte = [&label](std::size_t zeile, std::size_t spalte) {
    return label(zeile) + QStringLiteral(" (") + label(spalte) + QLatin1Char(')');
  };
  switch (feld) {
    case 0: return inSpalte(4, 2);
    case 1: return inSpalte(4, 3);
    case 2: return label(6);
    case 3: return inSpalte(16, 2);
    case 4: return inSpalte(16, 3);
    case 5: return label(17);
    case 6: return label(18);
    // Goes through the pointer because the label beside VN[7] is Label1[19] at first and
    // Label1[11] after GrundstueckeUndGesellschaftsartEinrichten.
    case 7: return vn7Label_->text();
    case kFeldGemeinde: return label(0);
    default: return QString();
  }
}

void frmBerechnung::GrundstueckeUndGesellschaftsartEinrichten() {
  // Taken out of the grid first, as a widget must not be placed in it twice. Rows 9 and 14 then
  // exchange their labels, with VN[7] staying in row 9 and VR[3] replacing VR[7] in row 14.
  for (QWidget* moved : std::initializer_list<QWidget*>{Label1[11], VR[7], Label1[19], VN[7]}) grid_->removeWidget(moved);
  grid_->addWidget(Label1[11], 9, 0);
  grid_->addWidget(VN[7], 9, 1);
  grid_->addWidget(Label1[19], 14, 0);
  grid_->addWidget(VR[3], 14, 1);
  Label1[11]->setText(QStringLiteral("Steuerwert Grundstücke"));
  Label1[19]->setText(QStringLiteral("Minimalsteuer auf Grundstücken"));
  vn7Label_ = Label1[11];
  // No longer in the grid but still a child of the tab, so it has to be hidden explicitly.
  VR[7]->hide();
  for (QWidget* shown : std::initializer_list<QWidget*>{Label1[11], VN[7], Label1[19], VR[3], SSOption1, SSOption2}) shown->show();
  SSOption1->setChecked(true);
}

// Leaves verweigert_ alone; a caller that empties the results because of a refusal sets the flag
// itself.
void frmBerechnung::ErgebnisseLeeren() {
  for (QLabel* result : VR) result->clear();
  VR11->clear();
  mstrSatzGewinn.clear();
  mstrSatzKapital.clear();
  if (const FirmenBerechnung* b = berechnung()) b->ZusatzLeeren(*this);
}

void frmBerechnung::BetragZuGrossMelden(const QString& eingabe) {
  ErgebnisseLeeren();
  // When this is called from inside the build's Kalk, the frame sets the flag again from that
  // call's return value, so the build must return false as well.
  verweigert_ = true;
  BetragZuGrossMeldung(eingabe);
}

}  // namespace canton
