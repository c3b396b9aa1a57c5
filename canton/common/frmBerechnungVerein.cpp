/*
 * Builds the window and prepares it for use. The constructor creates the widgets, sorts them onto
 * two tabs and wires them, but sets no captions; Form_Load then supplies days, captions and skin
 * and starts the first computation. The widgets hold the working data: the reading step writes
 * amounts into the VN boxes, and Kalk parses those boxes and writes the VR labels. Form_Load
 * therefore sets captions first, then the canton's controls, then the amounts, and computes last.
 */
#include "canton/common/frmBerechnungVerein.h"

#include "core/Currency.h"
#include "core/DayCounts.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace canton {
namespace {

// Keys are read as UTF-8 because some contain umlauts, such as "für Vereine und Stiftungen".
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// A column that raises core::Error comes back as empty text, so Form_Load treats it like a date
// that was never entered and falls back to the day basis.
QString masterText(const char* column) {
  try {
    return core::feldText(QString::fromLatin1(column)).trimmed();
  } catch (const core::Error&) {
    return {};
  }
}

// The hourglass while the window computes; the pointer comes back however the load ends.
struct WaitPointer {
  WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
  // Qt stacks override cursors, and a copy's destructor would take one off that this object never
  // set.
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
};

// Kalk reads columns 0 to 3 by number, so reordering the columns changes the computation and not
// only the list.
constexpr int kListColumns = 5;

}  // namespace

frmBerechnungVerein::frmBerechnungVerein(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* outer = new QVBoxLayout(this);
  SSActiveTabs1 = new QTabWidget(this);
  outer->addWidget(SSActiveTabs1);
  auto* personal = new QWidget;
  auto* address = new QWidget;
  SSActiveTabs1->addTab(personal, QString());
  SSActiveTabs1->addTab(address, QString());

  // All labels start on the first tab; 14 and 15 are moved to the address tab further down.
  for (auto& label : Label1) label = new QLabel(personal);
  // These boxes start without a parent. Each gets one below: 0 on the first tab, 1 to 14 on the
  // second. A box left without one would have no owner to delete it.
  for (auto& edit : txt) edit = new QLineEdit;
  for (auto& edit : VN) {
    edit = new QLineEdit(personal);
    edit->setAlignment(Qt::AlignRight);
  }
  for (auto& result : VR) {
    result = new QLabel(personal);
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result->setMinimumWidth(90);
  }
  // Three characters suffice for the largest day count Kalk accepts, 731.
  txt[0]->setMaxLength(3);
  HinweisEinfacheSteuer = new QLabel(personal);
  HinweisEinfacheSteuer->setStyleSheet(QStringLiteral("color: #555555; font-style: italic; font-size: 8pt;"));

  Cmbo = new QComboBox(personal);
  CmboModel = new QStandardItemModel(0, kListColumns, this);
  CmboList = new QTableView(Cmbo);
  CmboList->verticalHeader()->hide();
  CmboList->setSelectionBehavior(QAbstractItemView::SelectRows);
  Cmbo->setModel(CmboModel);
  // The combo hands its own model to the view, so the rows in the list are the ones Kalk addresses
  // by the combo's current index. The model is therefore set first.
  Cmbo->setView(CmboList);
  SSDBCombo1 = new QComboBox(personal);

  // Tab 1: the municipality and the days above the table of inputs and taxes.
  auto* grid = new QGridLayout(personal);
  grid->addWidget(Label1[0], 0, 0);
  grid->addWidget(Cmbo, 0, 1, 1, 3);
  grid->addWidget(Label1[1], 1, 0);
  txt[0]->setParent(personal);
  grid->addWidget(txt[0], 1, 1);
  grid->addWidget(Label1[2], 2, 1);
  grid->addWidget(Label1[3], 2, 2);
  // From here on grid column 1 holds the state and municipal side and column 2 the federal side.
  grid->addWidget(Label1[4], 3, 0);
  grid->addWidget(VN[0], 3, 1);
  grid->addWidget(VN[1], 3, 2);
  grid->addWidget(Label1[5], 4, 0);
  grid->addWidget(VR[0], 4, 1);
  grid->addWidget(VR[1], 4, 2);
  grid->addWidget(Label1[6], 5, 0);
  grid->addWidget(VN[2], 5, 1);
  grid->addWidget(Label1[7], 6, 0);
  grid->addWidget(VR[2], 6, 1);
  grid->addWidget(Label1[16], 7, 0);
  grid->addWidget(VN[4], 7, 1);
  grid->addWidget(Label1[17], 8, 0);
  grid->addWidget(VN[5], 8, 1);
  grid->addWidget(Label1[8], 9, 0);
  grid->addWidget(VR[4], 9, 1);
  grid->addWidget(HinweisEinfacheSteuer, 9, 2);
  HinweisEinfacheSteuer->hide();
  grid->addWidget(Label1[9], 10, 0);
  grid->addWidget(VR[5], 10, 1);
  grid->addWidget(Label1[10], 11, 0);
  grid->addWidget(VR[6], 11, 1);
  // The church tax in the canton column, below the state and municipal taxes.
  grid->addWidget(Label1[11], 12, 0);
  // VN[3] and VR[7] share this cell, as Label1[11] and Label1[18] share the one to its left. Only
  // one of each pair can be visible without overlapping, so VN[3] and Label1[18] start hidden.
  grid->addWidget(VN[3], 12, 1);
  grid->addWidget(VR[7], 12, 1);
  // The land-tax row of BS takes the church row's place.
  grid->addWidget(Label1[18], 12, 0);
  grid->addWidget(VR[3], 12, 2);
  grid->addWidget(Label1[19], 13, 0);
  grid->addWidget(SSDBCombo1, 13, 1);
  grid->addWidget(Label1[12], 15, 0);
  grid->addWidget(VR[8], 15, 1);
  grid->addWidget(VR[9], 15, 2);
  grid->addWidget(Label1[13], 16, 0);
  grid->addWidget(VR[10], 16, 2);

  // Tab 2: the representative and the client.
  auto* people = new QGridLayout(address);
  people->addWidget(Label1[14], 0, 0);
  Label1[14]->setParent(address);
  // Boxes 6 to 9 fill rows 0 to 3; after the client's box in row 4, boxes 10 to 14 fill rows 5 to
  // 9, for example 10 - 5 = 5.
  for (int i = 6; i <= 9; ++i) {
    txt[i]->setParent(address);
    people->addWidget(txt[i], i - 6, 1);
  }
  Label1[15]->setParent(address);
  people->addWidget(Label1[15], 4, 0);
  txt[1]->setParent(address);
  people->addWidget(txt[1], 4, 1);
  for (int i = 10; i <= 14; ++i) {
    txt[i]->setParent(address);
    people->addWidget(txt[i], i - 5, 1);
  }
  // Boxes 2 to 5 are not laid out but must exist, since connectFields passes on the whole array.
  for (int i = 2; i <= 5; ++i) txt[i]->setParent(address), txt[i]->hide();

  auto* buttons = new QHBoxLayout;
  for (auto& button : Command1) {
    button = new QPushButton(this);
    buttons->addWidget(button);
  }
  outer->addLayout(buttons);
  connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
  // connectFields copies the widget pointers, so it has to follow the creation of every box and
  // button; an earlier call would copy null pointers.
  connectFields();

  // Shown only where a canton's set-up asks for them.
  for (QWidget* w : std::initializer_list<QWidget*>{VN[3], VN[4], VN[5], VR[3], SSDBCombo1, Label1[17], Label1[18]}) w->hide();
}

frmBerechnungVerein::~frmBerechnungVerein() = default;

// Expects the constructor's widgets and the global project. It fills only a blank or negative day
// box, so a count already there survives another load.
void frmBerechnungVerein::Form_Load() {
  const core::Projekt& p = core::gProjekt();
  const QString canton = p.Kanton();
  // 1. The numeric boxes take at most 14 characters.
  for (QLineEdit* edit : VN) edit->setMaxLength(14);
  // 2.–3. The day basis and the days of the tax period.
  dayBasis_ = canton == QLatin1String("JU") ? 365 : 360;
  // toInt gives 0 for text that is no number, so "abc" counts as neither blank nor negative; it
  // stays in the box for Kalk to refuse. "0" stays as well.
  auto blankOrNegative = [this] {
    const QString days = txt[0]->text().trimmed();
    return days.isEmpty() || days.toInt() < 0;
  };
  if (blankOrNegative()) {
    const QString begin = masterText("BeginnGJahr");
    const QString end = masterText("EndeGJahr");
    if (!begin.isEmpty() && !end.isEmpty())
      txt[0]->setText(QString::number(core::FnAnzahlTage(begin, end, core::Currency::fromInt(dayBasis_))));
  }
  // Catches a missing date as well as a negative count from the dates; the period then is the full
  // basis, 360 or 365 days.
  if (blankOrNegative()) txt[0]->setText(QString::number(dayBasis_));
  // 4. The caption.
  const QString computation = core::PullAmpersand(text("btnSteuerberechnung"));
  if (p.Korporation)
    setWindowTitle(computation + QStringLiteral(" für öffentlich-rechtliche und kirchliche Körperschaften und Anstalten"));
  else
    setWindowTitle(computation + QLatin1Char(' ') + text("für Vereine und Stiftungen"));
  // 5. The labels and tabs.
  static const std::pair<int, const char*> kLabels[] = {
      {0, "Gemeinde"},         {1, "Anzahl Tage"},           {2, "Staatssteuer"},
      {3, "Direkte Bundessteuer"}, {4, "Steuerbarer Reingewinn"}, {5, "Gewinnsteuer"},
      {6, "Steuerbares Kapital"}, {7, "Kapitalsteuer"},        {8, "Einfache Staatssteuer"},
      {12, "Steuerbelastung (Kanton/Bund)"}, {13, "Steuerbelastung total"}, {16, "Satzbestimmendes Kapital"},
      {17, "Satzbestimmender Reingewinn"}};
  // Indices 9, 10 and 11 are absent because Kalk sets them from its result. The captions must
  // stand before the first Kalk, whose messages name a field by its label text.
  for (const auto& [index, key] : kLabels) Label1[static_cast<size_t>(index)]->setText(text(key));
  Label1[14]->setText(text("Vertreter") + QLatin1Char(':'));
  Label1[15]->setText(text("Kunde") + QLatin1Char(':'));
  Label1[16]->setWordWrap(false);
  SSActiveTabs1->setTabText(0, text("Personalien"));
  SSActiveTabs1->setTabText(1, text("Adresse"));
  // 6. Centred, with the main window's icon.
  if (QWidget* main = parentWidget()) setWindowIcon(main->window()->windowIcon());
  // Centred at the size its captions give it, not at the size before it was laid out.
  adjustSize();
  p.CentreForm(*this);
  // 7. The skin, or the plain style.
  if (!p.Bgrdpic().isEmpty()) {
    const QString up = platform::resolvePath(p.BmpsPfad() + p.Bttnup());
    const QString background = platform::resolvePath(p.BmpsPfad() + p.Bgrdpic());
    for (QPushButton* button : Command1) {
      // If the bitmap file is missing, the button keeps the dark blue text and goes without an
      // image, so a broken skin path leaves the buttons usable.
      button->setStyleSheet(QFile::exists(up) ? QStringLiteral("QPushButton { color: #000080; border-image: url(%1); }").arg(up)
                                              : QStringLiteral("QPushButton { color: #000080; }"));
    }
    if (QFile::exists(background)) {
      const QString sheet = QStringLiteral("background-image: url(%1);").arg(background);
      SSActiveTabs1->setStyleSheet(QStringLiteral("QTabWidget::pane { %1 }").arg(sheet));
      setStyleSheet(QStringLiteral("frmBerechnungVerein { %1 }").arg(sheet));
    }
  } else {
    BerechnungButtonsStil();
  }
  // 8.–9. Button captions and the municipality list's columns.
  static const char* const kButtons[] = {"btnDrucken", "btnAbbrechen", "btnDruckEinst", "btnVoransicht"};
  // The captions follow the order connectFields relies on: 0 prints, 1 cancels, 2 opens the
  // printer set-up, 3 previews. Both lists need the same length.
  for (size_t i = 0; i < Command1.size(); ++i) Command1[i]->setText(text(kButtons[i]));
  // Headings can be set only on columns that exist; the constructor created the model with five
  // columns and no rows.
  CmboModel->setHeaderData(0, Qt::Horizontal, QString());
  CmboModel->setHeaderData(1, Qt::Horizontal, text("Staat"));
  CmboModel->setHeaderData(2, Qt::Horizontal, text("Gemeinde"));
  CmboModel->setHeaderData(3, Qt::Horizontal, text("Kirche"));
  // 10. The representative and the client.
  VertreterAnzeigenVerein();
  // 11.–13. The canton's list and controls, then the first computation.
  const WaitPointer waiting;
  setCantonLayout(canton);
  // Comes after the canton's set-up, so for VN[4], Label1[16] and, in some cantons, VN[5] the
  // visibility set here is the one that lasts.
  Kalk_LESEN_Verein();
  // The return value is not needed: a refusal has already shown its message and emptied the
  // results, and the window still opens for correction.
  Kalk();
}

}  // namespace canton
