/*
 * Builds and runs the five-tab window for the master data of a company. User input goes straight
 * from the widgets into the field set core::gFelder, and Anzeigen copies the set back into the
 * widgets; filling_ marks that time so that handlers ignore it. Extension requests live in a
 * second set, clients::gFristFelder, whose groups are tied to the grid rows by the key "I" plus
 * the request id. Leaving a field runs its checks through the event filter. Each way of closing
 * passes runClose, which saves both sets, and the letter in gDialogAktion tells the caller where
 * to go next.
 */
#include "shell/frmStammdatenJur.h"

#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "clients/GroupRows.h"
#include "clients/ReturnHooks.h"
#include "clients/StammChecks.h"
#include "clients/StammLookups.h"
#include "clients/StammWindowServices.h"
#include "clients/StammdatenJurChecks.h"
#include "clients/StammdatenSpeichern.h"
#include "clients/Vertreter.h"
#include "core/BackgroundPanel.h"
#include "core/Dates.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "platform/Paths.h"
#include "shell/KennwortHash.h"
#include "shell/Menu_Mdi.h"
#include "shell/Password2.h"
#include "shell/Stamm.h"
#include "shell/frmSach.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shell {
namespace {

constexpr int kOkOnly = 0;
constexpr int kYesNo = 4;
constexpr int kYes = 6;
constexpr int kYesNoExclamation = 4 + 48;
// What displayText gives for a date field with nothing typed: the input mask keeps its two dots
// and shows a blank for each missing digit. It must match the mask "00.00.0000; " character by
// character, since it is compared as a whole.
const QString kEmptyDate = QStringLiteral("  .  .    ");

// Columns in this list get the date mask in applyMasks, are read as empty by maskedValue when only
// the dots are left, and pass through Is_Datum when the field is left. A new date column needs its
// entry here to get all three.
const char* const kDateColumns[] = {"BeginnGJahr", "EndeGJahr",    "SteuerpflVonSt", "SteuerpflBisSt", "UnterlAng",
                                    "Fristdatum",  "LetzteFrist",  "UnterlErh",      "DefVeranlagt",   "FormErhalten",
                                    "Termin",      "Erledigt"};
const char* const kFristColumns[3] = {"Eingereicht", "AntragBis", "Bewilligt"};
// Runs parallel to kFristColumns and fristFields_: index 1 is "AntragBis", shown in grid column 3
// and edited in fristFields_[1]. Grid column 2 is skipped because it holds the hidden request id.
const int kFristGridColumn[3] = {1, 3, 4};

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, kOkOnly, core::gProjekt().Caption); }

bool isDateColumn(const QString& column) {
  for (const char* c : kDateColumns)
    if (column.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The collection counts from 1. A column that is not in the set gives null, so callers test the
// result before writing; the search ignores case because tags and set may spell a column
// differently.
core::Feld* feld(const QString& column) {
  core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i)
    if (felder.Item(i).key.compare(column, Qt::CaseInsensitive) == 0) return &felder.Item(i);
  return nullptr;
}

// A request is spread over the set: each column is a field, and each field has one group per
// request. The value of "AntragBis" for request 12 is therefore the group "I12" inside the field
// "AntragBis"; null when either is not found.
core::Gruppe* gruppe(core::Felder& set, const QString& column, const QString& key) {
  for (int i = 1; i <= set.Count(); ++i) {
    core::Feld& f = set.Item(i);
    if (f.key.compare(column, Qt::CaseInsensitive) != 0) continue;
    core::Gruppen& groups = f.Gruppen();
    for (int g = 1; g <= groups.Count(); ++g)
      if (groups.Item(g).key.compare(key, Qt::CaseInsensitive) == 0) return &groups.Item(g);
  }
  return nullptr;
}

// Turns a stored value into the text shown. Currency is cut to whole units by the division by its
// scale, true becomes "-1" and false "0", dates are written day first, and a variant of another or
// no type gives empty text.
QString variantText(const core::Variant& v) {
  if (const QString* s = v.as<QString>()) return *s;
  if (const core::Currency* c = v.as<core::Currency>()) return QString::number(c->raw() / core::Currency::kScale);
  if (const bool* b = v.as<bool>()) return *b ? QStringLiteral("-1") : QStringLiteral("0");
  if (const QDate* d = v.as<QDate>()) return d->toString(QStringLiteral("dd.MM.yyyy"));
  return {};
}

// Used for ids: a missing, empty or unreadable value gives 0, which callers such as NeueFrist take
// as "no id yet". Errors end here and do not reach the window.
std::int32_t numberOf(const QString& column) {
  try {
    const std::optional<core::Currency> v = core::feldNumber(column);
    return v ? static_cast<std::int32_t>(v->raw() / core::Currency::kScale) : 0;
  } catch (const core::Error&) {
    return 0;
  }
}

// The grid of the requests as the reordering reads it: row 0 the heading.
class FristCells final : public clients::GridCells {
 public:
  explicit FristCells(const QTableWidget& grid) : grid_(grid) {}
  // One more than the grid has, because the heading counts as row 0. Grid row 0 is therefore read
  // as row 1, and TextMatrix subtracts 1 again.
  int Rows() const override { return grid_.rowCount() + 1; }
  QString TextMatrix(int row, int column) const override {
    if (row == 0) return {};
    const QTableWidgetItem* item = grid_.item(row - 1, column);
    return item ? item->text() : QString();
  }

 private:
  const QTableWidget& grid_;
};

// The request grid, whose rows the user drags into another order (whole rows move).
class RowMoveGrid final : public QTableWidget {
 public:
  RowMoveGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
  }

 protected:
  void dropEvent(QDropEvent* event) override {
    const int from = currentRow();
    int to = rowAt(event->position().toPoint().y());
    // A drop beneath the last row has no row under it and counts as a drop on the last one.
    if (to < 0) to = rowCount() - 1;
    // The move is done by hand below. With a move action reported, Qt would afterwards remove the
    // dragged source rows itself and so take out a row too many.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (from < 0 || from == to) return;
    QList<QTableWidgetItem*> items;
    // takeItem hands the cells over before removeRow, which would otherwise delete them. The
    // target index counts in the list without the dragged row: with A, B, C and a drop of A on C,
    // from is 0 and to is 2, B and C remain, and A goes in at 2, giving B, C, A.
    for (int c = 0; c < columnCount(); ++c) items << takeItem(from, c);
    removeRow(from);
    insertRow(to);
    for (int c = 0; c < columnCount(); ++c) setItem(to, c, items.at(c));
    setCurrentCell(to, 1);
  }
};

class ComboDialogList final : public clients::DialogList {
 public:
  explicit ComboDialogList(QComboBox& combo) : combo_(combo) {}
  void clear() override { combo_.clear(); }
  // Only the part before the first tab is shown; the complete row is kept as the item's data.
  void addItem(const QString& row) override { combo_.addItem(row.section(QLatin1Char('\t'), 0, 0), row); }

 private:
  QComboBox& combo_;
};

class WindowAsMasterData final : public clients::MasterDataWindow {
 public:
  WindowAsMasterData(QDialog& window, QComboBox& list) : window_(window), list_(list) {}
  QString dialogListText() const override { return list_.currentText(); }
  QString caption() const override { return window_.windowTitle(); }
  // Goes through close and thus through runClose, so that switching to another dialog saves this
  // one first.
  void unload() override { window_.close(); }

 private:
  QDialog& window_;
  QComboBox& list_;
};

}  // namespace

// The order of the steps counts. The tabs create the widgets that captions and masks need, the
// combo boxes are filled before Anzeigen selects entries in them, and FristenAnzeigen sets the
// current request whose dates Anzeigen then shows.
frmStammdatenJur::frmStammdatenJur(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      tabs_(new QTabWidget(this)),
      dialoge_(new QComboBox(this)),
      salutation_(nullptr),
      name2_(nullptr),
      name3_(nullptr),
      ort_(nullptr),
      kontaktOrt_(nullptr),
      gemeinde_(nullptr),
      sachb_(nullptr),
      mandat_(nullptr),
      gemeindePlz_(nullptr),
      pwd_(nullptr),
      kommentar_(nullptr),
      fristGrid_(nullptr),
      focusSink_(new QLineEdit(this)) {
  core::enterProc(QStringLiteral("frmStammdatenJur_Load"));
  const core::Projekt& p = core::gProjekt();
  platform::dialogs().setBusy(true);
  const core::Twips t(*this);
  resize(t.toPixelsX(12600), t.toPixelsY(8400));
  ApplyDialogSkin(*this, *background_);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  setWindowTitle(text("Angaben zur Gesellschaft"));
  // Lies outside the visible area and exists only to take the focus, so that showEvent can open
  // the window with no visible field selected.
  focusSink_->setGeometry(-100, -100, 10, 10);

  auto* outer = new QVBoxLayout(this);
  auto* strip = new QHBoxLayout;
  const char* const icons[4] = {"weiter.ico", "zurück.ico", "vorschaugrau.ico", "druckengrau.ico"};
  const char* const tips[2] = {"Nächster Dialog", "Zurück"};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(this);
    // The icon path is built from the picture folder of the project and tested first; a button
    // whose picture is not found falls back to a text arrow or is hidden further down.
    const QString icon = p.BmpsPfad() + QLatin1String(icons[i]);
    if (fileExists(icon)) b->setIcon(QIcon(platform::resolvePath(icon)));
    b->setFixedSize(t.toPixelsX(420), t.toPixelsY(360));
    if (i < 2) b->setToolTip(text(tips[i]));
    else b->setEnabled(false);
    // Without its picture a navigation button shows an arrow; the two greyed ones are left out.
    if (b->icon().isNull()) {
      if (i < 2) b->setText(i == 0 ? QStringLiteral(">") : QStringLiteral("<"));
      else b->hide();
    }
    strip->addWidget(b);
    buttons_.insert(QStringLiteral("Command1_%1").arg(i), b);
  }
  connect(buttons_.value(QStringLiteral("Command1_0")), &QPushButton::clicked, this, [this] { Naechster_Click(); });
  connect(buttons_.value(QStringLiteral("Command1_1")), &QPushButton::clicked, this, [this] { Vorheriger_Click(); });
  auto* position = new QLabel(QStringLiteral("Position:"), this);
  strip->addWidget(position);
  dialoge_->setMinimumWidth(t.toPixelsX(3000));
  strip->addWidget(dialoge_);
  strip->addStretch(1);
  auto* command2 = new QPushButton(text("zur Steuererklärung"), this);
  command2->setStyleSheet(QStringLiteral("QPushButton { color: white; background: rgb(41, 64, 188); padding: 3px 12px; }"));
  connect(command2, &QPushButton::clicked, this, [this] { ZurSteuererklaerung_Click(); });
  buttons_.insert(QStringLiteral("Command2"), command2);
  strip->addWidget(command2);
  outer->addLayout(strip);
  outer->addWidget(tabs_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  for (const char* key : {"btnZurück", "btnWeiter"}) {
    auto* b = new core::SkinnedButton(this);
    b->setText(text(key));
    b->setAutoDefault(false);
    b->setFixedSize(t.toPixelsX(1400), t.toPixelsY(400));
    buttons_.insert(QString::fromUtf8(key), b);
    bottom->addWidget(b);
  }
  connect(buttons_.value(QStringLiteral("btnZurück")), &QPushButton::clicked, this, [this] { Zurueck_Click(); });
  connect(buttons_.value(QStringLiteral("btnWeiter")), &QPushButton::clicked, this, [this] { Weiter_Click(); });
  outer->addLayout(bottom);

  const char* const tabKeys[5] = {"Pers1", "Pers3", "mnuFristen1", "Kommentar/Statistik", "Korrespondenz"};
  for (int i = 0; i < 5; ++i) {
    auto* page = new QWidget(tabs_);
    tabs_->addTab(page, text(tabKeys[i]));
    switch (i) {
      case 0: buildTab1(page); break;
      case 1: buildTab2(page); break;
      case 2: buildTab3(page); break;
      case 3: buildTab4(page); break;
      default: buildTab5(page); break;
    }
  }
  applyCaptions();
  applyMasks();

  ComboDialogList list(*dialoge_);
  try {
    clients::FillDialogList(list);
  } catch (const core::Error&) {
  }
  // The window finds its own entry by its translated title. If the list has no such entry,
  // findText gives -1 and nothing is selected.
  const int own = dialoge_->findText(windowTitle());
  dialoge_->setCurrentIndex(own);
  // The signal activated comes only from a choice by the user, so selecting the own entry above
  // does not start a change of dialog.
  connect(dialoge_, &QComboBox::activated, this, [this] {
    WindowAsMasterData window(*this, *dialoge_);
    clients::DialogWechseln(window);
  });

  FillCombos();
  FillMandatsleiterCombo();
  FristenAnzeigen();
  Anzeigen();
  int tab = 0;
  // SelTab counts from 1 and the tabs from 0, with 4 as the last index. SelTab 3 opens tab 2,
  // while 7 would give 6 and is held at 4. Without an open page the first tab is shown.
  if (p.FB && core::gTaxForm().SelTab > 0) tab = std::min<int>(core::gTaxForm().SelTab - 1, 4);
  tabs_->setCurrentIndex(tab);
  // Position list and arrow buttons belong to the guided run through the dialogs; with NoAssistent
  // set they are hidden, while the other buttons stay.
  const bool guided = !p.NoAssistent;
  position->setVisible(guided);
  dialoge_->setVisible(guided);
  buttons_.value(QStringLiteral("Command1_0"))->setVisible(guided);
  buttons_.value(QStringLiteral("Command1_1"))->setVisible(guided);
  // The starting point for fieldEdited, which raises nameChanged_ only when the typed name differs
  // from the one remembered here.
  lastName_ = value(QStringLiteral("NameSt"));
  lastVorname_ = value(QStringLiteral("VornameSt"));
  platform::dialogs().setBusy(false);
  // A new client without a number is given one at once. It is stored and shown separately, because
  // setting text by code does not emit textEdited and so would not reach the field set.
  if (mode() == QLatin1String("New") && value(QStringLiteral("STPflNummer")).trimmed().isEmpty()) {
    store(QStringLiteral("STPflNummer"), QString::number(clients::gHighestClientNo()));
    filling_ = true;
    field(QStringLiteral("STPflNummer"))->setText(QString::number(clients::gHighestClientNo()));
    filling_ = false;
  }
}

frmStammdatenJur::~frmStammdatenJur() = default;

// Read from the shared context on each call and not kept in the window, so a change of the
// context's mode is seen at once. The values tested here are "New", "Copy" and "Only".
QString frmStammdatenJur::mode() const { return clients::returnContext().gStammdatenModus; }

// Six dots stand for a stored password whatever its length, so the box never receives the stored
// value. They are not written back, since passwordLeft acts only after real typing.
QString frmStammdatenJur::passwordPlaceholder() { return QStringLiteral("\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF"); }

std::int16_t frmStammdatenJur::fn_Modulo10(const QString& text) { return clients::fn_Modulo10(text); }

// Keys are lower case in all three maps, so callers may use any spelling. An unknown column gives
// null here and in label, whereas check dereferences its result and must be called with an
// existing box.
QLineEdit* frmStammdatenJur::field(const QString& column) const { return fields_.value(column.toLower()); }

QCheckBox& frmStammdatenJur::check(const QString& column) const { return *checks_.value(column.toLower()); }

QLabel* frmStammdatenJur::label(const QString& column) const { return labels_.value(column.toLower()); }

QPushButton& frmStammdatenJur::button(const QString& key) const { return *buttons_.value(key); }

// Creates a caption and a text box and registers both under the lower-case column name, which is
// all a new column needs to be shown, stored and checked. Each logical column takes three grid
// columns: logical column 1 would put the caption in 3 and the box in 4. A null key leaves the
// caption empty.
QLineEdit* frmStammdatenJur::addField(QWidget* page, QGridLayout* grid, int row, int column, const char* tag,
                                      const char* key) {
  auto* label = new QLabel(key ? text(key) : QString(), page);
  auto* edit = new QLineEdit(page);
  // The tag keeps its spelling here; the handlers read this property to learn which column the box
  // edits.
  edit->setProperty("column", QString::fromUtf8(tag));
  // Without the filter the box would get no check on leaving and no handling of Enter.
  edit->installEventFilter(this);
  grid->addWidget(label, row, column * 3);
  grid->addWidget(edit, row, column * 3 + 1);
  const QString name = QString::fromUtf8(tag).toLower();
  fields_.insert(name, edit);
  labels_.insert(name, label);
  connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& t) { fieldEdited(edit, t); });
  return edit;
}

// Company data go to the left, postal address and municipality to the right. The pairs give the
// column and the caption key, and their order is the order on screen.
void frmStammdatenJur::buildTab1(QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  auto* firm = new QGroupBox(text("Firmenbezeichnung"), page);
  auto* g = new QGridLayout(firm);
  const std::pair<const char*, const char*> left[] = {
      {"STPflNummer", "KundenNr"}, {"KurzBez", "Kurzbezeichnung"}, {"NameSt", "NameJur"},
      {"VornameSt", "Zusatz Name"}, {"Zustandig", "Zuständig"},   {"NameEG", "Niederlassung"},
      {"RegisterNr", "RegNrjur"},  {"PID", "PIDjur"},             {"UID", "UID"},
      {"SteuerpflVonSt", "Pflicht"}, {"SteuerpflBisSt", "bis"},   {"TelPrivat", "TelP"},
      {"TelGSt", "TelG"},          {"VornameEG", "Telefax"},      {"EmailSt", "Email"},
      {"BeginnGJahr", "Beginn Geschäftsjahr"}, {"EndeGJahr", "Ende Geschäftsjahr"}, {"LaufNr", "LaufNr"}};
  int row = 0;
  for (const auto& [tag, key] : left) addField(firm, g, row++, 0, tag, key);
  g->setRowStretch(row, 1);
  layout->addWidget(firm, 1);

  auto* right = new QVBoxLayout;
  auto* address = new QGroupBox(text("Anschrift"), page);
  auto* a = new QGridLayout(address);
  addField(address, a, 0, 0, "Adr1", "Adr1");
  addField(address, a, 1, 0, "Adr2", "Adr2");
  addField(address, a, 2, 0, "Adr3", "Adr3");
  salutation_ = new QComboBox(address);
  name2_ = new QComboBox(address);
  name3_ = new QComboBox(address);
  a->addWidget(salutation_, 0, 2);
  a->addWidget(name2_, 1, 2);
  a->addWidget(name3_, 2, 2);
  // The lists are kept as narrow drop-downs beside the text boxes: the text belongs in the box,
  // and the list just offers proposals.
  for (QComboBox* pick : {salutation_, name2_, name3_}) pick->setFixedWidth(core::Twips(*this).toPixelsX(300));
  connect(salutation_, &QComboBox::activated, this, [this](int i) {
    // Setting the box by code emits no textEdited, so the choice has to be stored by a second
    // call. The two name lists below work the same way.
    setFieldText(field(QStringLiteral("Adr1")), salutation_->itemText(i));
    store(QStringLiteral("Adr1"), salutation_->itemText(i));
  });
  connect(name2_, &QComboBox::activated, this, [this](int i) {
    setFieldText(field(QStringLiteral("Adr2")), name2_->itemText(i));
    store(QStringLiteral("Adr2"), name2_->itemText(i));
    // With the address line taken over from the current name, the question whether to adapt the
    // address is no longer needed.
    nameChanged_ = false;
  });
  connect(name3_, &QComboBox::activated, this, [this](int i) {
    setFieldText(field(QStringLiteral("Adr3")), name3_->itemText(i));
    store(QStringLiteral("Adr3"), name3_->itemText(i));
    nameChanged_ = false;
  });
  addField(address, a, 3, 0, "Strasse", "Strasse");
  addField(address, a, 4, 0, "Postfach", "Postfach");
  QLineEdit* plz = addField(address, a, 5, 0, "PLZ", "PLZOrt");
  plz->setMaximumWidth(core::Twips(*this).toPixelsX(900));
  ort_ = new QComboBox(address);
  ort_->setEditable(true);
  // Lets the user type a locality that is not in the list without adding it as an entry. The typed
  // text is stored by the handler on the line edit, a choice from the list by chooseLocality.
  ort_->setInsertPolicy(QComboBox::NoInsert);
  a->addWidget(ort_, 6, 1, 1, 2);
  addField(address, a, 7, 0, "Land", "Land");
  right->addWidget(address);
  connect(ort_, &QComboBox::activated, this, [this](int i) { chooseLocality(i); });
  connect(ort_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!filling_) store(QStringLiteral("Ort"), t);
  });

  gemeindeFrame_ = new QGroupBox(page);
  auto* m = new QGridLayout(gemeindeFrame_);
  m->addWidget(new QLabel(text("PLZ"), gemeindeFrame_), 0, 0);
  gemeindePlz_ = new QLineEdit(gemeindeFrame_);
  gemeindePlz_->setMaximumWidth(core::Twips(*this).toPixelsX(900));
  gemeindePlz_->installEventFilter(this);
  m->addWidget(gemeindePlz_, 0, 1);
  gemeinde_ = new QComboBox(gemeindeFrame_);
  m->addWidget(gemeinde_, 0, 2);
  m->setColumnStretch(2, 1);
  connect(gemeinde_, &QComboBox::activated, this, [this](int i) {
    chooseGemeinde(i, true);
    AnschriftVorschlagen();
  });
  // Typing the postal code looks for the municipality, while a choice in the list above sets the
  // postal code. Only typing comes through here, so the two do not call each other in a circle.
  connect(gemeindePlz_, &QLineEdit::textEdited, this, [this](const QString& t) { gemeindePlzEdited(t); });
  right->addWidget(gemeindeFrame_);
  right->addStretch(1);
  layout->addLayout(right, 1);
}

// Bank details, the representative and the password box. The representative's fields can be typed
// or filled by Firmenstamm_Click; the password box is not registered in fields_, because its text
// must not be stored as typed.
void frmStammdatenJur::buildTab2(QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  auto* bank = new QGroupBox(text("Bankverb"), page);
  auto* b = new QGridLayout(bank);
  const std::pair<const char*, const char*> bankFields[] = {
      {"Bank", "Bank"},         {"Filiale", "Filiale"},         {"KontoInhaber", "Kontoinhaber"},
      {"PostkontoNr", "PostNr"}, {"BankkontoNr", "BankNr"},      {"ClearNr", "Clearing-Nr"},
      {"PostNrBank", "Post-NrBank"}, {"IBANNr", "iBAN"}};
  int row = 0;
  for (const auto& [tag, key] : bankFields) addField(bank, b, row++, 0, tag, key);
  b->setRowStretch(row, 1);
  layout->addWidget(bank, 1);

  auto* right = new QVBoxLayout;
  auto* rep = new QGroupBox(text("Vertreteradr"), page);
  auto* r = new QGridLayout(rep);
  const std::pair<const char*, const char*> repFields[] = {
      {"VerName", "Name"}, {"VerVorname", "Zuständig"}, {"VerAdresse", "Strasse"}, {"VerPLZ", "PLZOrt"},
      {"VerOrt", nullptr}, {"VerTel", "Tel"},           {"VerEmail", "Email"},     {"VerFaxNr", "Telefax"}};
  row = 0;
  for (const auto& [tag, key] : repFields) addField(rep, r, row++, 0, tag, key);
  auto* firm = new core::SkinnedButton(rep);
  firm->setText(text("btnFirmenstamm"));
  firm->setAutoDefault(false);
  r->addWidget(firm, row, 1);
  buttons_.insert(QStringLiteral("btnFirmenstamm"), firm);
  connect(firm, &QPushButton::clicked, this, [this] { Firmenstamm_Click(); });
  right->addWidget(rep);
  auto* password = new QGroupBox(text("Passwort zum öffnen"), page);
  auto* pw = new QHBoxLayout(password);
  pwd_ = new QLineEdit(password);
  pwd_->setEchoMode(QLineEdit::Password);
  pwd_->installEventFilter(this);
  connect(pwd_, &QLineEdit::textEdited, this, [this] {
    // Marks real typing, as opposed to the placeholder set by Anzeigen. Without it, merely passing
    // through the box would ask for a confirmation of the dots.
    if (!filling_) passwordTyped_ = true;
  });
  pw->addWidget(pwd_);
  right->addWidget(password);
  right->addStretch(1);
  layout->addLayout(right, 1);
}

void frmStammdatenJur::buildTab3(QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  auto* plan = new QGroupBox(text("Terminplanung"), page);
  auto* g = new QGridLayout(plan);
  int row = 0;
  // Builds one line of caption, list and button. The list is passed by reference because the
  // member pointer itself is set here, and its column property lets one handler below serve both
  // lists. The button key is made from the tag, for example "btnErfassen_MandatID".
  const auto staff = [&](QComboBox*& combo, const char* key, const char* tag) {
    g->addWidget(new QLabel(text(key), plan), row, 0);
    combo = new QComboBox(plan);
    combo->setProperty("column", QString::fromUtf8(tag));
    g->addWidget(combo, row, 1);
    auto* add = new core::SkinnedButton(plan);
    add->setText(text("btnErfassen"));
    add->setAutoDefault(false);
    g->addWidget(add, row, 2);
    buttons_.insert(QStringLiteral("btnErfassen_") + QString::fromUtf8(tag), add);
    ++row;
  };
  staff(mandat_, "Mandatsleiter", "MandatID");
  staff(sachb_, "Sachbearbeiter", "SachbeID");
  connect(buttons_.value(QStringLiteral("btnErfassen_SachbeID")), &QPushButton::clicked, this, [this] {
    ShowSach(true);
    // Refilling clears the lists and with them the selection, so Anzeigen has to follow to select
    // the stored ids again.
    FillCombos();
    Anzeigen();
  });
  connect(buttons_.value(QStringLiteral("btnErfassen_MandatID")), &QPushButton::clicked, this, [this] {
    ShowSach(false);
    FillMandatsleiterCombo();
    Anzeigen();
  });
  for (QComboBox* combo : {mandat_, sachb_})
    connect(combo, &QComboBox::activated, this, [this, combo](int i) {
      if (filling_) return;
      // Stored is the id in the item's data, not the name, and as Currency, the type feldNumber
      // gives back when Anzeigen looks up the entry.
      if (core::Feld* f = feld(combo->property("column").toString()))
        f->Wert = core::Currency::fromInt(combo->itemData(i).toInt());
      AnschriftVorschlagen();
    });
  const std::pair<const char*, const char*> checkFields[] = {{"Inaktiv", "Kunde inaktiviviert"},
                                                             {"Laufkunde", "Laufkunde (in Fristenkontrolle auslassen)"},
                                                             {"NebenDomizil", "Nebensteuerdomizil"},
                                                             {"Vollmacht", "Vollmacht"}};
  for (const auto& [tag, key] : checkFields) {
    auto* box = new QCheckBox(text(key), plan);
    g->addWidget(box, row++, 0, 1, 3);
    checks_.insert(QString::fromUtf8(tag).toLower(), box);
    // The tag is captured as a QString copy. The signal clicked comes from the user only, so
    // setChecked in Anzeigen does not write the value back.
    connect(box, &QCheckBox::clicked, this, [this, tag = QString::fromUtf8(tag)](bool on) {
      if (filling_) return;
      if (core::Feld* f = feld(tag)) f->Wert = on;
    });
  }
  auto* dates = new QGridLayout;
  const std::pair<const char*, const char*> dateFields[] = {
      {"FormErhalten", "FormErhalten"}, {"Fristdatum", "Einzureichen bis"}, {"Termin", "Abgabetermin"},
      {"Erledigt", "Erledigt am"},      {"DefVeranlagt", "DefinitivVeranlagt"}, {"LetzteFrist", "letzteFrist"},
      {"UnterlAng", "angefordert am"},  {"UnterlErh", "erhalten am"},        {"Selektion", "Selektionscode"},
      {"KontrollNr", "Kontroll-Nr."}};
  int d = 0;
  for (const auto& [tag, key] : dateFields) addField(plan, dates, d++, 0, tag, key);
  g->addLayout(dates, row++, 0, 1, 3);
  g->setRowStretch(row, 1);
  layout->addWidget(plan, 1);

  auto* right = new QVBoxLayout;
  auto* requests = new QGroupBox(text("Antrag auf Fristverlängerung"), page);
  auto* rq = new QGridLayout(requests);
  // Five columns: an empty one at the left edge, the date of submission, the hidden request id,
  // the date asked for and the date granted.
  fristGrid_ = new RowMoveGrid(0, 5, requests);
  fristGrid_->verticalHeader()->hide();
  fristGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several rows may be marked at once, which Loeschen uses to delete them together.
  fristGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The cells cannot be typed into; dates are edited in the three fields beneath, which keep grid
  // and field set in step through fristEdited.
  fristGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fristGrid_->setHorizontalHeaderLabels(
      {QString(), text("Eingereicht am"), QString(), text("Beantragt bis"), text("Bewiligt bis")});
  QFont bold = fristGrid_->horizontalHeader()->font();
  bold.setBold(true);
  fristGrid_->horizontalHeader()->setFont(bold);
  const core::Twips t(*this);
  const int widths[5] = {300, 1500, 0, 1500, 1500};
  for (int c = 0; c < 5; ++c) fristGrid_->setColumnWidth(c, t.toPixelsX(widths[c]));
  // Hidden but needed: each lookup from a grid row to its request reads the id from this column,
  // as does the reordering on closing.
  fristGrid_->setColumnHidden(2, true);
  for (int c : {1, 3, 4}) fristGrid_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
  rq->addWidget(fristGrid_, 0, 0, 1, 4);
  connect(fristGrid_, &QTableWidget::cellClicked, this, [this](int r, int) { showFrist(r); });
  // A click on the heading of columns 0, 2 and 3 sorts by it, ascending and descending in turn.
  connect(fristGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column != 0 && column != 2 && column != 3) return;
    // Sorting moves the rows, so the current request is remembered by its key and made current
    // again afterwards. With key "I12" the loop looks for the row whose hidden id is 12.
    const QString key = fristKey_;
    const Qt::SortOrder order = fristGrid_->property("sortColumn").toInt() == column &&
                                        fristGrid_->property("sortOrder").toInt() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    fristGrid_->setProperty("sortColumn", column);
    fristGrid_->setProperty("sortOrder", static_cast<int>(order));
    fristGrid_->sortItems(column, order);
    for (int r = 0; r < fristGrid_->rowCount(); ++r)
      if (QLatin1Char('I') + fristGrid_->item(r, 2)->text() == key) fristGrid_->setCurrentCell(r, 1);
  });
  const char* const fristKeys[3] = {"Eingereicht am", "Beantragt bis", "Bewiligt bis"};
  for (int i = 0; i < 3; ++i) {
    rq->addWidget(new QLabel(text(fristKeys[i]), requests), 1 + i, 0);
    fristFields_[i] = new QLineEdit(requests);
    // Two digits, two digits and four digits with blanks for what is missing; the blank after the
    // semicolon is what makes kEmptyDate match.
    fristFields_[i]->setInputMask(QStringLiteral("00.00.0000; "));
    fristFields_[i]->installEventFilter(this);
    rq->addWidget(fristFields_[i], 1 + i, 1);
    connect(fristFields_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { fristEdited(i, t); });
  }
  for (const char* key : {"btnNeuerEintrag", "btnEintragLoeschen"}) {
    auto* b = new core::SkinnedButton(requests);
    b->setText(text(key));
    b->setAutoDefault(false);
    buttons_.insert(QString::fromUtf8(key), b);
  }
  rq->addWidget(buttons_.value(QStringLiteral("btnNeuerEintrag")), 1, 3);
  rq->addWidget(buttons_.value(QStringLiteral("btnEintragLoeschen")), 2, 3);
  connect(buttons_.value(QStringLiteral("btnNeuerEintrag")), &QPushButton::clicked, this, [this] { NeueFrist(); });
  connect(buttons_.value(QStringLiteral("btnEintragLoeschen")), &QPushButton::clicked, this, [this] { Loeschen(); });
  addField(requests, rq, 4, 0, "GrundFrist", "GrundFrist");
  right->addWidget(requests, 1);
  auto* office = new QGroupBox(text("Kontakt Steueramt"), page);
  auto* o = new QGridLayout(office);
  addField(office, o, 0, 0, "SteuerK", "Steuerkommissar");
  addField(office, o, 1, 0, "TelSteuerK", "Tel");
  right->addWidget(office);
  layout->addLayout(right, 1);
}

void frmStammdatenJur::buildTab4(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  kommentar_ = new QPlainTextEdit(page);
  connect(kommentar_, &QPlainTextEdit::textChanged, this, [this] {
    if (filling_) return;
    QString t = kommentar_->toPlainText();
    // The comment is cut at 255 characters as it is typed. Of 260 pasted characters the first 255
    // stay in the box and are stored.
    if (t.size() > 255) {
      t.truncate(255);
      // setPlainText emits textChanged again and would re-enter this handler; the blocker prevents
      // that, and the cut text is stored once, below.
      const QSignalBlocker block(kommentar_);
      kommentar_->setPlainText(t);
      // Replacing the text puts the cursor at the start, so it is moved to the end for further
      // typing.
      kommentar_->moveCursor(QTextCursor::End);
    }
    store(QStringLiteral("Kommentar"), t);
  });
  layout->addWidget(new QLabel(text("Kommentar"), page));
  layout->addWidget(kommentar_, 1);
  auto* stats = new QGroupBox(text("Statistik"), page);
  auto* s = new QGridLayout(stats);
  addField(stats, s, 0, 0, "Zeit", "Bearbeitungszeit");
  // Shown for information; Anzeigen shortens it to its first ten characters.
  addField(stats, s, 1, 0, "Modified", "Zuletzt geändert")->setReadOnly(true);
  layout->addWidget(stats);
}

void frmStammdatenJur::buildTab5(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* contact = new QGroupBox(text("Kontaktadresse"), page);
  auto* c = new QGridLayout(contact);
  const std::pair<const char*, const char*> fields[] = {
      {"KontaktAnrede", "Adr1"},     {"KontaktName1", "Adr2"},    {"KontaktName2", "Adr3"},
      {"KontaktStrasse", "Strasse"}, {"KontaktPostfach", "Postfach"}, {"KontaktPLZ", "PLZOrt"}};
  int row = 0;
  for (const auto& [tag, key] : fields) addField(contact, c, row++, 0, tag, key);
  kontaktOrt_ = new QComboBox(contact);
  kontaktOrt_->setEditable(true);
  kontaktOrt_->setInsertPolicy(QComboBox::NoInsert);
  c->addWidget(kontaktOrt_, row++, 1);
  connect(kontaktOrt_, &QComboBox::activated, this, [this](int i) {
    if (filling_) return;
    // The item's data are the postal code followed by the id of the municipality, as FillCombos
    // put them in. value() gives empty text for a part that is not there, and toInt then makes it
    // 0.
    const QStringList parts = kontaktOrt_->itemData(i).toStringList();
    setFieldText(field(QStringLiteral("KontaktPLZ")), parts.value(0));
    store(QStringLiteral("KontaktPLZ"), parts.value(0));
    store(QStringLiteral("KontaktOrt"), kontaktOrt_->itemText(i));
    const int gmd = parts.value(1).toInt();
    if (gmd != 0) {
      // Choosing the place of the contact address also selects the municipality of the company, if
      // the list has one with that id.
      const int index = gemeinde_->findData(gmd);
      if (index >= 0) chooseGemeinde(index, true);
    }
  });
  connect(kontaktOrt_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!filling_) store(QStringLiteral("KontaktOrt"), t);
  });
  addField(contact, c, row++, 0, "KontaktLand", "Land");
  layout->addWidget(contact);
  auto* letter = new QGridLayout;
  addField(page, letter, 0, 0, "BriefAnrede", "Briefanrede");
  layout->addLayout(letter);
  auto* copy = new core::SkinnedButton(page);
  copy->setText(text("btnAnschrift"));
  copy->setAutoDefault(false);
  buttons_.insert(QStringLiteral("btnAnschrift"), copy);
  connect(copy, &QPushButton::clicked, this, [this] { Anschrift_Click(); });
  layout->addWidget(copy, 0, Qt::AlignLeft);
  layout->addStretch(1);
}

// Captions that depend on the canton. They replace the general ones set by addField, so it must
// run after the tabs are built; a canton not named here keeps the general captions.
void frmStammdatenJur::applyCaptions() {
  const clients::Kunde& kunde = clients::gKunde();
  const QString k = kunde.Kanton.toUpper();
  QLabel* registerLabel = label(QStringLiteral("RegisterNr"));
  QLabel* pidLabel = label(QStringLiteral("PID"));
  QLabel* laufLabel = label(QStringLiteral("LaufNr"));
  if (k == QLatin1String("ZG")) {
    registerLabel->setText(QStringLiteral("Personen-Nr."));
    pidLabel->setText(QStringLiteral("Geschäftsfall-Nr."));
  } else if (k == QLatin1String("FL")) {
    registerLabel->setText(QStringLiteral("Akt-Nr."));
    pidLabel->setText(QStringLiteral("Kunden-Nr."));
  } else if (k == QLatin1String("BE")) {
    registerLabel->setText(text("ZPV-Nr.") + QLatin1Char(':'));
  }
  // The sequence number has a visible field in two cantons only. In ZG the same column is edited
  // through the PID field, see Anzeigen and fieldEdited.
  const bool showLauf = k == QLatin1String("GE") || k == QLatin1String("BE");
  laufLabel->setVisible(showLauf);
  field(QStringLiteral("LaufNr"))->setVisible(showLauf);
  if (k == QLatin1String("GE")) laufLabel->setText(QStringLiteral("Code déclaration"));
  if (k == QLatin1String("BE")) laufLabel->setText(text("Fallnummer"));
  // The residence counts at the end of the year, so the title ends in the date: with Jahr "2020"
  // it reads "31.12.2020" after the translated word.
  gemeindeFrame_->setTitle(k == QLatin1String("FL") ? QStringLiteral("Statuarischer Hauptsitz")
                                                    : text("VGemeinde") + QStringLiteral(" 31.12.") + kunde.Jahr);
}

// Gives each registered field its mask, a special one from StammMask before the plain date mask.
// It runs before the first Anzeigen, so that values are shown through the mask.
void frmStammdatenJur::applyMasks() {
  const QString kanton = clients::gKunde().Kanton;
  const std::int16_t year = core::gProjekt().Year();
  for (QLineEdit* edit : fields_) {
    const QString column = edit->property("column").toString();
    const QString mask = clients::StammMask(column, kanton, year);
    if (!mask.isEmpty()) {
      // The unconverted mask is kept on the widget because setFieldText needs it to fit a value to
      // the mask. Fields with the date mask have no such property and receive their text
      // unchanged.
      edit->setProperty("mask", mask);
      edit->setInputMask(clients::InputMaskOf(mask));
    } else if (isDateColumn(column)) {
      edit->setInputMask(QStringLiteral("00.00.0000; "));
    }
  }
}

// Fills the municipality, locality, salutation and case-worker lists from the database. Clearing
// drops the selection, so callers follow with Anzeigen. Without a database the old contents stay,
// and a failed query leaves its list empty.
void frmStammdatenJur::FillCombos() {
  const QString kanton = clients::gKunde().Kanton;
  auto& db = core::gKundeDB();
  if (!db) return;
  gemeinde_->clear();
  const auto gemeinden = db->select(QStringLiteral("SELECT g.\"GmdName\", g.\"VGmdID\", g.\"PLZ\" FROM \"VGemeinde\" g"
                                                   " INNER JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\""
                                                   " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\""
                                                   " WHERE k.\"KantonBez\" = ? ORDER BY g.\"GmdName\""),
                                    {kanton});
  if (gemeinden.ok())
    for (const QVariantList& row : gemeinden->rows) {
      gemeinde_->addItem(row.at(0).toString(), row.at(1).toInt());
      // Each entry carries two values: the id as normal data, which findData searches, and the
      // postal code one role higher, which chooseGemeinde and gemeindePlzEdited use.
      gemeinde_->setItemData(gemeinde_->count() - 1, row.at(2).toString(), Qt::UserRole + 1);
    }
  ort_->clear();
  kontaktOrt_->clear();
  const auto orte = db->select(QStringLiteral("SELECT w.\"WGmdName\", w.\"PLZ\", w.\"VGmdID\" FROM \"WGemeinde\" w"
                                              " INNER JOIN \"VGemeinde\" g ON g.\"VGmdID\" = w.\"VGmdID\""
                                              " INNER JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\""
                                              " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\""
                                              " WHERE k.\"KantonBez\" = ? ORDER BY w.\"WGmdName\", w.\"PLZ\""),
                               {kanton});
  if (orte.ok())
    for (const QVariantList& row : orte->rows) {
      // Postal code first, id of the municipality second; chooseLocality, addressPlzEdited and the
      // contact address read the parts by this position.
      const QStringList data = {row.at(1).toString(), row.at(2).toString()};
      ort_->addItem(row.at(0).toString(), data);
      kontaktOrt_->addItem(row.at(0).toString(), data);
    }
  salutation_->clear();
  // The blank first entry lets the user empty the salutation again.
  salutation_->addItem(QString());
  salutation_->addItem(text("Firma"));
  salutation_->addItem(text("Herr") + QLatin1Char(' ') + text("und") + QLatin1Char(' ') + text("FrauAnrede"));
  salutation_->addItem(text("FrauAnrede"));
  salutation_->addItem(text("Herr"));
  sachb_->clear();
  // Unlike the staff window, this query does not leave out id 1, so that entry can be selected and
  // shown here.
  const auto staff = db->select(QStringLiteral("SELECT \"SachbName\", \"SachbID\", \"SachbKurzBez\", \"SachbVorname\""
                                               " FROM \"A_Sachbearbeiter\" ORDER BY \"SachbName\""));
  if (staff.ok())
    for (const QVariantList& row : staff->rows) sachb_->addItem(row.at(0).toString(), row.at(1).toInt());
}

// Separate from FillCombos so that editing the mandate leaders reloads just this list.
void frmStammdatenJur::FillMandatsleiterCombo() {
  auto& db = core::gKundeDB();
  if (!db) return;
  mandat_->clear();
  const auto staff = db->select(QStringLiteral("SELECT \"SachbName\", \"SachbID\" FROM \"A_Mandatsleiter\""
                                               " ORDER BY \"SachbName\""));
  if (staff.ok())
    for (const QVariantList& row : staff->rows) mandat_->addItem(row.at(0).toString(), row.at(1).toInt());
}

QString frmStammdatenJur::value(const QString& column) const {
  const core::Feld* f = feld(column);
  return f ? variantText(f->Wert) : QString();
}

// Writes to the field set only, not to a widget; a column the set does not have is passed over
// without an error.
void frmStammdatenJur::store(const QString& column, const QString& text) {
  if (core::Feld* f = feld(column)) f->Wert = text;
}

// Fits the text to the special mask where the field has one. A null field is ignored, so callers
// can pass the result of field() directly.
void frmStammdatenJur::setFieldText(QLineEdit* edit, const QString& text) {
  if (!edit) return;
  const QString mask = edit->property("mask").toString();
  edit->setText(mask.isEmpty() ? text : clients::FitToMask(mask, text));
}

// Reads a field as it should be stored. For a masked field displayText is used, since text()
// leaves out the blanks and would shift a half-typed value. A date of dots and blanks gives empty
// text, "01.02.2020" comes back whole, and a field without a mask gives its plain text.
QString frmStammdatenJur::maskedValue(QLineEdit* edit) const {
  QString shown = edit->text();
  if (!edit->inputMask().isEmpty()) {
    QString bare = edit->displayText();
    bare.remove(QLatin1Char('.'));
    if (bare.trimmed().isEmpty() && isDateColumn(edit->property("column").toString())) return {};
    shown = edit->displayText().trimmed();
  }
  return shown;
}

// Copies the field set into the widgets and may be called at any time, because typing has already
// been stored. It emits no user signals, and filling_ stops those handlers that react to changes
// by code, such as the one of the comment box.
void frmStammdatenJur::Anzeigen() {
  filling_ = true;
  const clients::Kunde& kunde = clients::gKunde();
  const bool zg = kunde.Kanton.compare(QLatin1String("ZG"), Qt::CaseInsensitive) == 0;
  for (QLineEdit* edit : fields_) {
    const QString column = edit->property("column").toString();
    // The working time is stored in seconds and shown as a time text, so it is left out here and
    // set through ZeitText at the end.
    if (column.compare(QLatin1String("Zeit"), Qt::CaseInsensitive) == 0) continue;
    QString shown = value(column);
    // In ZG the PID field shows the sequence number, the counterpart to fieldEdited, which writes
    // its text to both columns.
    if (zg && column.compare(QLatin1String("PID"), Qt::CaseInsensitive) == 0) shown = value(QStringLiteral("LaufNr"));
    // Leaves the date: "12.03.2020 14:05:00" is shown as "12.03.2020".
    if (column.compare(QLatin1String("Modified"), Qt::CaseInsensitive) == 0) shown = shown.left(10);
    setFieldText(edit, shown);
  }
  kommentar_->setPlainText(value(QStringLiteral("Kommentar")));
  if (mode() == QLatin1String("Only")) {
    gemeindePlz_->clear();
    gemeinde_->setCurrentIndex(-1);
    field(QStringLiteral("Fristdatum"))->clear();
    // In the mode "Only" the deadline is emptied in the field set too, not just on screen, and the
    // municipality starts without a choice. The values of the return shown before are thus not
    // carried over.
    store(QStringLiteral("Fristdatum"), QString());
    try {
      core::gGemeindeFelder().Item(QStringLiteral("PLZ")).Wert = QString();
      core::gGemeindeFelder().Item(QStringLiteral("GmdName")).Wert = QString();
    } catch (const core::Error&) {
    }
  } else {
    QString plz;
    QString name;
    try {
      plz = variantText(core::gGemeindeFelder().Item(QStringLiteral("PLZ")).Wert);
      name = variantText(core::gGemeindeFelder().Item(QStringLiteral("GmdName")).Wert);
    } catch (const core::Error&) {
    }
    gemeindePlz_->setText(plz);
    // The stored id picks the entry; an id of 0 or one that is not listed makes findData return
    // -1, which means no selection.
    gemeinde_->setCurrentIndex(gemeinde_->findData(numberOf(QStringLiteral("VGmdID"))));
    if (gemeinde_->currentIndex() < 0 && !name.isEmpty()) gemeinde_->setEditText(name);
  }
  // The selection has to go first: changing the index also changes the text of an editable list
  // and would overwrite the stored place set in the next line.
  ort_->setCurrentIndex(-1);
  ort_->setEditText(value(QStringLiteral("Ort")));
  kontaktOrt_->setCurrentIndex(-1);
  kontaktOrt_->setEditText(value(QStringLiteral("KontaktOrt")));
  mandat_->setCurrentIndex(mandat_->findData(numberOf(QStringLiteral("MandatID"))));
  sachb_->setCurrentIndex(sachb_->findData(numberOf(QStringLiteral("SachbeID"))));
  if (mode() == QLatin1String("Only")) gemeinde_->setCurrentIndex(-1);
  for (auto it = checks_.begin(); it != checks_.end(); ++it) {
    bool on = false;
    try {
      // A value that cannot be read as true or false leaves the box unchecked.
      on = core::feldIsTrue(it.key());
    } catch (const core::Error&) {
    }
    it.value()->setChecked(on);
  }
  // The stored value is only tested for being empty. Setting the dots and resetting passwordTyped_
  // belong together, or the dots would later be taken for a new password.
  pwd_->setText(value(QStringLiteral("Password")).trimmed().isEmpty() ? QString() : passwordPlaceholder());
  passwordTyped_ = false;
  // The working time is shown, never written back by showing it.
  setFieldText(field(QStringLiteral("Zeit")), clients::ZeitText(value(QStringLiteral("Zeit"))));
  // The bare "I" means that no request is chosen; the three date fields are then left as they are,
  // and Loeschen clears them itself.
  if (fristKey_ != QLatin1String("I"))
    for (int i = 0; i < 3; ++i)
      if (core::Gruppe* g = gruppe(clients::gFristFelder(), QLatin1String(kFristColumns[i]), fristKey_))
        fristFields_[i]->setText(variantText(g->Wert));
  filling_ = false;
}

// Stores each change as it is typed, so closing need not collect values from the widgets. The
// checks come later, in leaveField, because a half-typed number or date would fail them.
void frmStammdatenJur::fieldEdited(QLineEdit* edit, const QString& typed) {
  if (filling_) return;
  const QString column = edit->property("column").toString();
  const QString c = column.toLower();
  if (c == QLatin1String("zeit")) {
    // Only a time that can be read is stored, as seconds; while the entry cannot be read, the
    // earlier value stays.
    if (const std::optional<std::int32_t> seconds = clients::ZeitSeconds(edit->displayText()))
      if (core::Feld* f = feld(column)) f->Wert = core::Currency::fromInt(*seconds);
    return;
  }
  const QString stored = edit->inputMask().isEmpty() ? typed : maskedValue(edit);
  store(column, stored);
  const bool zg = clients::gKunde().Kanton.compare(QLatin1String("ZG"), Qt::CaseInsensitive) == 0;
  if (zg && c == QLatin1String("pid")) store(QStringLiteral("LaufNr"), stored);
  if (c == QLatin1String("namest") || c == QLatin1String("vornamest")) {
    // A reference, so that the remembered name or addition is updated in place. Typing "Muster"
    // over "Must" raises the flag, and the same text again does not.
    QString& last = c == QLatin1String("namest") ? lastName_ : lastVorname_;
    if (stored != last) {
      nameChanged_ = true;
      last = stored;
    }
  }
  // Whoever edits the address lines has dealt with the changed name, so the question in
  // Weiter_Click and runClose is dropped.
  if (c == QLatin1String("adr2") || c == QLatin1String("adr3")) nameChanged_ = false;
  if (c == QLatin1String("plz")) addressPlzEdited(stored);
}

void frmStammdatenJur::addressPlzEdited(const QString& typed) {
  // Acts on four characters only, so that shorter input does not select a place while typing is
  // still going on.
  if (typed.size() != 4) return;
  for (int i = 0; i < ort_->count(); ++i)
    if (ort_->itemData(i).toStringList().value(0) == typed.trimmed()) {
      ort_->setCurrentIndex(i);
      // If several localities share the postal code, the first in the list wins; the list is
      // sorted by name. The user can still choose another one.
      chooseLocality(i);
      return;
    }
}

// Takes over the postal code of a locality and, if the locality has a municipality, selects that
// as well. It serves both a choice in the list and a typed postal code.
void frmStammdatenJur::chooseLocality(int index) {
  if (filling_ || index < 0) return;
  const QStringList data = ort_->itemData(index).toStringList();
  setFieldText(field(QStringLiteral("PLZ")), data.value(0));
  store(QStringLiteral("PLZ"), data.value(0));
  const int gmd = data.value(1).toInt();
  if (gmd != 0) {
    const int found = gemeinde_->findData(gmd);
    store(QStringLiteral("Ort"), ort_->itemText(index));
    if (found >= 0) chooseGemeinde(found, true);
  }
}

// The common way to set the municipality: list entry, stored id and, on request, the postal code.
// gemeindePlzEdited passes false, so that the field the user is typing in is not rewritten.
void frmStammdatenJur::chooseGemeinde(int index, bool setPlz) {
  if (filling_ || index < 0) return;
  gemeinde_->setCurrentIndex(index);
  // Stored before LoadGemeindeFelder, which is called without an id. An error while loading is
  // swallowed and leaves the choice in place.
  if (core::Feld* f = feld(QStringLiteral("VGmdID"))) f->Wert = core::Currency::fromInt(gemeinde_->itemData(index).toInt());
  if (setPlz) gemeindePlz_->setText(gemeinde_->itemData(index, Qt::UserRole + 1).toString());
  try {
    clients::LoadGemeindeFelder();
  } catch (const core::Error&) {
  }
}

void frmStammdatenJur::gemeindePlzEdited(const QString& typed) {
  if (filling_) return;
  const QString t = typed.trimmed();
  if (t.isEmpty()) return;
  // While the typed code matches no entry the list shows no municipality; the first entry with an
  // equal code is then chosen. An emptied field returns earlier and keeps the selection.
  gemeinde_->setCurrentIndex(-1);
  for (int i = 0; i < gemeinde_->count(); ++i)
    if (gemeinde_->itemData(i, Qt::UserRole + 1).toString().trimmed() == t) {
      chooseGemeinde(i, false);
      return;
    }
}

// Offers the current name and its addition in the two address lists. It also fills the second
// address line, but only when that is empty, so an address already entered is never overwritten.
void frmStammdatenJur::AnschriftVorschlagen() {
  name2_->clear();
  name2_->addItem(value(QStringLiteral("NameSt")));
  name3_->clear();
  name3_->addItem(value(QStringLiteral("VornameSt")));
  if (value(QStringLiteral("Adr2")).trimmed().isEmpty()) {
    store(QStringLiteral("Adr2"), value(QStringLiteral("NameSt")));
    setFieldText(field(QStringLiteral("Adr2")), value(QStringLiteral("NameSt")));
  }
  // True for text made of blanks alone: for a new client a salutation such as three blanks is
  // replaced by empty text.
  if (mode() == QLatin1String("New") && !value(QStringLiteral("Adr1")).isEmpty() &&
      value(QStringLiteral("Adr1")).trimmed().isEmpty()) {
    store(QStringLiteral("Adr1"), QString());
    field(QStringLiteral("Adr1"))->clear();
  }
}

// Checks a field once the user has finished it. Input that fails is cleared in the field and in
// the set, with a message, so that an invalid number is not saved on closing.
void frmStammdatenJur::leaveField(QLineEdit* edit) {
  const QString column = edit->property("column").toString();
  const QString c = column.toLower();
  const clients::Kunde& kunde = clients::gKunde();
  const QString kanton = kunde.Kanton.toUpper();
  if (c == QLatin1String("namest") || c == QLatin1String("vornamest")) {
    AnschriftVorschlagen();
  } else if (c == QLatin1String("registernr")) {
    if (core::gProjekt().Kanton() == QLatin1String("VD")) {
      setFieldText(edit, clients::FormatRegisterVD(edit->text()));
      store(column, edit->text());
    } else if (kanton == QLatin1String("BE")) {
      if (clients::ZPVNummerPruefen(edit->text())) {
        if (!edit->text().trimmed().isEmpty()) {
          // Pads a valid number to nine digits with zeros in front: "1234567" becomes "001234567".
          // An empty field is not padded, or it would turn into nine zeros.
          edit->setText(QStringLiteral("%1").arg(edit->text().trimmed().toLongLong(), 9, 10, QLatin1Char('0')));
          store(column, edit->text());
        }
      } else {
        edit->clear();
        store(column, QString());
        message(text("Ungültige ZPV-Nummer"));
      }
    }
  } else if (c == QLatin1String("pid") && kanton == QLatin1String("ZG")) {
    if (!edit->text().trimmed().isEmpty() && !clients::StammdatenNummerPruefen(edit->text())) {
      message(QStringLiteral("Die eingegebene Geschäftsfallnummer ist ungültig."));
      edit->clear();
      store(column, QString());
      // Both columns are emptied, because fieldEdited has written the number to both.
      store(QStringLiteral("LaufNr"), QString());
    }
  } else if (isDateColumn(column)) {
    // An empty date is allowed and is not passed to the date check.
    if (edit->displayText() == kEmptyDate || maskedValue(edit).isEmpty()) return;
    QString entry = maskedValue(edit);
    const QString result = core::Is_Datum(entry, false, QString(), QStringLiteral("DD.MM.YYYY"));
    filling_ = true;
    edit->setText(result);
    filling_ = false;
    // Read back from the field after the check, so the set holds the date as it is now shown and
    // not as it was typed.
    store(column, maskedValue(edit));
  } else if (c == QLatin1String("ibannr")) {
    if (!edit->text().trimmed().isEmpty() && !clients::CheckIBAN(edit->text())) {
      message(text("Ungültige IBAN"));
      edit->clear();
      store(column, QString());
    }
  } else if (c == QLatin1String("uid")) {
    // UID leads on to the second tab, so that the user goes on to the bank details when leaving
    // it.
    tabs_->setCurrentIndex(1);
  }
}

// The checks on Enter; false when the focus stays.
bool frmStammdatenJur::enterField(QLineEdit* edit) {
  const QString column = edit->property("column").toString().toLower();
  const QString kanton = clients::gKunde().Kanton.toUpper();
  if (column == QLatin1String("registernr") && kanton == QLatin1String("ZG")) {
    // Only for the check are the hyphens taken out, the text cut to ten characters and padded with
    // zeros: "123-456" becomes "0000123456", for which fn_Modulo10 must give 0. A number that
    // passes stays in the field as typed, and an empty field passes without a check.
    QString digits = edit->text();
    digits.remove(QLatin1Char('-'));
    digits = digits.trimmed().left(10);
    if (!digits.isEmpty()) {
      bool ok = false;
      const qlonglong number = digits.toLongLong(&ok);
      const QString formatted = ok ? QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0')) : digits;
      if (!ok || clients::fn_Modulo10(formatted) != 0) {
        edit->clear();
        store(edit->property("column").toString(), QString());
        message(text("UngültigePersonenid"));
        return false;
      }
    }
  }
  // Checked before the focus moves. The loss of focus runs the same check again, but a rejected
  // number has been cleared by then, so the message does not come twice.
  if (column == QLatin1String("pid") && kanton == QLatin1String("ZG")) leaveField(edit);
  return true;
}

void frmStammdatenJur::passwordLeft() {
  if (!passwordTyped_) return;
  // Dropped before the confirmation opens, so that a further loss of focus while it is shown does
  // not ask again.
  passwordTyped_ = false;
  const QString typed = pwd_->text();
  // Emptying the box on purpose removes the stored password without a confirmation.
  if (typed.isEmpty()) {
    store(QStringLiteral("Password"), QString());
    return;
  }
  Password2 confirm(this);
  confirm.intBenutzer = 0;
  confirm.callerBox = pwd_;
  // The hash is stored, never the typed text, and only after the second entry has been confirmed.
  // Otherwise box and stored value are emptied, so no unconfirmed password stays behind.
  if (confirm.Show()) {
    store(QStringLiteral("Password"), MakeKennwortHash(typed));
    pwd_->setText(passwordPlaceholder());
  } else {
    store(QStringLiteral("Password"), QString());
    pwd_->clear();
  }
  QString wipe = typed;
  WipeKennwort(wipe);
}

// Central place for focus and keys of the text boxes. Losing the focus runs the checks, Enter
// checks and moves on, gaining the focus selects the text. Objects other than line edits go
// straight to the base class.
bool frmStammdatenJur::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return QDialog::eventFilter(watched, event);
  // During runClose the message boxes take the focus as well; closing_ keeps them from starting
  // checks that runClose has already made itself.
  if (event->type() == QEvent::FocusOut && !closing_) {
    if (edit == pwd_) passwordLeft();
    else if (edit == gemeindePlz_) {
    } else if (edit == fristFields_[0] || edit == fristFields_[1] || edit == fristFields_[2]) {
      if (edit->displayText() != kEmptyDate) {
        QString entry = edit->displayText().trimmed();
        const QString result = core::Is_Datum(entry, false, QString(), QStringLiteral("DD.MM.YYYY"));
        edit->setText(result);
        // Setting the corrected date by code emits no textEdited, so fristEdited is called
        // directly to bring it into the set and the grid.
        for (int i = 0; i < 3; ++i)
          if (fristFields_[i] == edit) fristEdited(i, result);
      }
    } else if (fields_.key(edit).size() > 0) {
      leaveField(edit);
    }
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Returning true consumes the key: the focus stays in the rejected field and the dialog does
      // not see Enter.
      if (fields_.key(edit).size() > 0 && !enterField(edit)) return true;
      focusNextChild();
      return true;
    }
  } else if (event->type() == QEvent::FocusIn) {
    const QString column = edit->property("column").toString().toLower();
    // Queued because the filter runs before the box handles the focus event itself; the selection
    // is then made after that handling and is not undone by it.
    if (column != QLatin1String("registernr") && column != QLatin1String("briefanrede"))
      QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

void frmStammdatenJur::FristenAnzeigen() {
  // Made anew in every mode, so that a new client shows no requests of the return chosen before.
  clients::gFristFelder() = core::Felder{};
  // A new client has no requests to load. In the other modes the rows come by the id of the
  // return, and a failed load leaves the set empty.
  if (mode() != QLatin1String("New")) {
    if (auto& db = core::gKundeDB())
      (void)clients::LoadGroupRows(*db, numberOf(QStringLiteral("SteuerPfVlID")), clients::gFristFelder(),
                                   QStringLiteral("A_Frist"));
  }
  fristGrid_->setRowCount(0);
  fristKey_ = QStringLiteral("I");
  core::Felder& set = clients::gFristFelder();
  for (int i = 1; i <= set.Count(); ++i) {
    // The groups of the id column serve as the list of requests. For each of them the three dates
    // are fetched from the other columns by the same key; a date that is not found gives an empty
    // cell.
    if (set.Item(i).key.compare(QLatin1String("FristID"), Qt::CaseInsensitive) != 0) continue;
    core::Gruppen& groups = set.Item(i).Gruppen();
    for (int g = 1; g <= groups.Count(); ++g) {
      const QString key = groups.Item(g).key;
      const int row = fristGrid_->rowCount();
      fristGrid_->insertRow(row);
      fristGrid_->setItem(row, 0, new QTableWidgetItem());
      fristGrid_->setItem(row, 2, new QTableWidgetItem(QString::number(groups.Item(g).Id)));
      for (int f = 0; f < 3; ++f) {
        const core::Gruppe* v = gruppe(set, QLatin1String(kFristColumns[f]), key);
        fristGrid_->setItem(row, kFristGridColumn[f], new QTableWidgetItem(v ? variantText(v->Wert) : QString()));
      }
    }
  }
  if (fristGrid_->rowCount() > 0) {
    fristGrid_->setCurrentCell(0, 1);
    // The first request becomes the current one. Its key is made from the hidden id, so id 12
    // gives "I12"; with no rows the key stays at the bare "I".
    fristKey_ = QLatin1Char('I') + fristGrid_->item(0, 2)->text();
  }
  FristFelderFreigeben();
}

void frmStammdatenJur::FristFelderFreigeben() {
  const bool any = fristGrid_->rowCount() > 0;
  // Until a duplicate is saved its list shows the requests of the source return, which are
  // copied with it: they are shown read-only, and a further return's may be edited for the
  // copy but not deleted.
  const bool copy = mode() == QLatin1String("Copy");
  for (QLineEdit* edit : fristFields_) {
    // Without a request the date fields have nothing to write to and stay disabled.
    edit->setEnabled(any && !copy);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
  }
  if (QPushButton* add = buttons_.value(QStringLiteral("btnNeuerEintrag"))) add->setEnabled(!copy);
  if (QPushButton* remove = buttons_.value(QStringLiteral("btnEintragLoeschen")))
    remove->setEnabled(!showsSourceRequests());
}

bool frmStammdatenJur::showsSourceRequests() const {
  return mode() == QLatin1String("Copy") || mode() == QLatin1String("Only");
}

// Makes the request of a grid row the current one. The full redisplay loses no input, because
// typing has been stored already.
void frmStammdatenJur::showFrist(int row) {
  if (row < 0 || row >= fristGrid_->rowCount()) return;
  fristKey_ = QLatin1Char('I') + fristGrid_->item(row, 2)->text();
  Anzeigen();
}

// Keeps three places in step while a date is typed: the field itself, the group in the set and the
// cell of the current row. A text of dots and blanks is stored as empty, so "  .  .    " does not
// count as a date.
void frmStammdatenJur::fristEdited(int index, const QString& typed) {
  if (filling_ || fristKey_ == QLatin1String("I")) return;
  QString bare = typed;
  bare.remove(QLatin1Char('.'));
  const QString stored = bare.trimmed().isEmpty() ? QString() : typed.trimmed();
  if (core::Gruppe* g = gruppe(clients::gFristFelder(), QLatin1String(kFristColumns[index]), fristKey_)) g->Wert = stored;
  const int row = fristGrid_->currentRow();
  if (row >= 0)
    if (QTableWidgetItem* item = fristGrid_->item(row, kFristGridColumn[index])) item->setText(stored);
}

void frmStammdatenJur::NeueFrist() {
  if (mode() == QLatin1String("Copy")) return;
  clients::ReturnContext& context = clients::returnContext();
  // A request row needs the id of its return. A return not yet saved, or one in the mode "Only",
  // is therefore saved first, and the id is read again afterwards.
  if (mode() == QLatin1String("Only") || numberOf(QStringLiteral("SteuerPfVlID")) == 0) {
    clients::StammdatenSpeichern(context.gStammdatenModus);
    // The list shows the saved return's own requests from now on.
    FristenAnzeigen();
  }
  const std::int32_t returnId = numberOf(QStringLiteral("SteuerPfVlID"));
  auto& db = core::gKundeDB();
  if (!db || returnId == 0) return;
  const auto added = db->execute(QStringLiteral("INSERT INTO \"A_Frist\" (\"SteuerPflVID\") VALUES (?)"), {returnId});
  if (!added.ok()) {
    message(added.error().description());
    return;
  }
  // The inserted row is read back complete, since its id and its column names are needed below.
  // The highest id is looked for among the requests of this return only.
  const auto rows = db->select(QStringLiteral("SELECT * FROM \"A_Frist\" WHERE \"FristID\" = (SELECT MAX(\"FristID\")"
                                              " FROM \"A_Frist\" WHERE \"SteuerPflVID\" = ?)"),
                               {returnId});
  if (!rows.ok() || rows->rows.empty()) return;
  core::Felder& set = clients::gFristFelder();
  const int fristColumn = static_cast<int>(rows->columns.indexOf(QStringLiteral("FristID")));
  const std::int32_t id = rows->rows.front().at(fristColumn).toInt();
  for (int c = 0; c < rows->columns.size(); ++c) {
    const QString name = rows->columns.at(c);
    core::Feld* target = nullptr;
    for (int i = 1; i <= set.Count(); ++i)
      if (set.Item(i).key.compare(name, Qt::CaseInsensitive) == 0) target = &set.Item(i);
    // If no request has been loaded, the set may lack the columns; they are then created from the
    // result of the query, so the first request needs no special path.
    if (!target) target = &set.Add(name, QString());
    const QVariant& v = rows->rows.front().at(c);
    // One group per column, all with the same id. The key built next relies on these groups being
    // found under "I" plus that id. NULL is kept as empty text.
    target->Gruppen().Add(v.isNull() ? core::Variant(QString()) : core::Variant(v.toString()), id);
  }
  fristKey_ = QLatin1Char('I') + QString::number(id);
  const int row = fristGrid_->rowCount();
  fristGrid_->insertRow(row);
  fristGrid_->setItem(row, 0, new QTableWidgetItem());
  fristGrid_->setItem(row, 1, new QTableWidgetItem());
  fristGrid_->setItem(row, 2, new QTableWidgetItem(QString::number(id)));
  fristGrid_->setItem(row, 3, new QTableWidgetItem());
  fristGrid_->setItem(row, 4, new QTableWidgetItem());
  fristGrid_->setCurrentCell(row, 1);
  fristGrid_->scrollToItem(fristGrid_->item(row, 1), QAbstractItemView::PositionAtTop);
  // Called by hand because moving the current cell by code emits no cellClicked. Releasing the
  // fields follows, and the focus goes to the first date only if that is enabled.
  showFrist(row);
  FristFelderFreigeben();
  if (fristFields_[0]->isEnabled()) fristFields_[0]->setFocus();
}

void frmStammdatenJur::Loeschen() {
  if (showsSourceRequests()) return;
  platform::RtfMessage confirm;
  confirm.fileName = QStringLiteral("Sicher.rtf");
  confirm.style = kYesNoExclamation;
  confirm.caption = core::gProjekt().Caption;
  confirm.owner = this;
  if (platform::dialogs().showRtfMessage(confirm) == kYes) {
    QList<int> marked;
    for (const QModelIndex& index : fristGrid_->selectionModel()->selectedRows()) marked << index.row();
    // With no row marked, the current row is the one deleted.
    if (marked.isEmpty() && fristGrid_->currentRow() >= 0) marked << fristGrid_->currentRow();
    // From the bottom up, because removing a row moves those below it. With rows 1 and 3 marked,
    // row 3 goes first and row 1 keeps its index; in the other order the old row 4 would be
    // deleted.
    std::sort(marked.begin(), marked.end(), std::greater<>());
    core::Felder& set = clients::gFristFelder();
    const std::int32_t returnId = numberOf(QStringLiteral("SteuerPfVlID"));
    for (int row : marked) {
      const QString id = fristGrid_->item(row, 2)->text();
      // Only a request of this return.
      if (auto& db = core::gKundeDB())
        (void)db->execute(QStringLiteral("DELETE FROM \"A_Frist\" WHERE \"FristID\" = ? AND \"SteuerPflVID\" = ?"),
                          {id.toInt(), returnId});
      const QString key = QLatin1Char('I') + id;
      // The request is taken out of each column's groups as well, or GruppenSpeichern would still
      // find it when the window closes. Counting down keeps the remaining indexes valid while
      // groups are removed.
      for (int i = 1; i <= set.Count(); ++i) {
        core::Gruppen& groups = set.Item(i).Gruppen();
        for (int g = groups.Count(); g >= 1; --g)
          if (groups.Item(g).key.compare(key, Qt::CaseInsensitive) == 0) groups.Remove(g);
      }
      fristGrid_->removeRow(row);
    }
    if (fristGrid_->rowCount() > 0) {
      fristGrid_->setCurrentCell(0, 1);
      showFrist(0);
    }
  }
  FristFelderFreigeben();
  // After the last request is gone the key returns to the bare "I". Anzeigen does not touch the
  // date fields with that key, so they are cleared here.
  if (fristGrid_->rowCount() == 0) {
    fristKey_ = QStringLiteral("I");
    for (QLineEdit* edit : fristFields_) edit->clear();
  }
}

void frmStammdatenJur::Firmenstamm_Click() {
  std::int32_t id = -1;
  try {
    // With a single representative there is nothing to choose and it is taken directly. Otherwise
    // the selection window is opened, and its choice comes back through the shared gVertreterID,
    // set to -1 beforehand so that an older choice is not taken again.
    if (clients::CountVertreter() == 1) {
      const std::vector<clients::VertreterRow> all = clients::ReadVertreter();
      if (!all.empty()) id = all.front().VertreterID;
    } else {
      clients::gVertreterID() = -1;
      ShowStamm();
      id = clients::gVertreterID();
    }
    const std::optional<clients::VertreterRow> firm = clients::ReadVertreter(id);
    if (!firm) return;
    const QStringList& v = firm->values;
    // Street and number are two values joined into one column: "Seeweg" and "5" give "Seeweg 5".
    // value() yields empty text where the list is shorter.
    const std::pair<const char*, QString> values[] = {
        {"VerName", v.value(0)},  {"VerVorname", v.value(1)}, {"VerAdresse", v.value(2) + QLatin1Char(' ') + v.value(3)},
        {"VerPLZ", v.value(4)},   {"VerOrt", v.value(5)},     {"VerTel", v.value(6)},
        {"VerEmail", v.value(7)}, {"VerFaxNr", v.value(8)}};
    for (const auto& [column, shown] : values) {
      setFieldText(field(QLatin1String(column)), shown);
      store(QLatin1String(column), shown);
    }
  } catch (const core::Error& error) {
    message(error.description());
  }
}

void frmStammdatenJur::Anschrift_Click() {
  const std::pair<const char*, const char*> copies[] = {
      {"Adr1", "KontaktAnrede"},     {"Adr2", "KontaktName1"}, {"Adr3", "KontaktName2"},
      {"Strasse", "KontaktStrasse"}, {"Postfach", "KontaktPostfach"}, {"PLZ", "KontaktPLZ"},
      {"Ort", "KontaktOrt"},         {"Land", "KontaktLand"}};
  // Copies the whole postal address over the contact address, empty values included, so that no
  // line of an older contact address remains. Anzeigen must follow, because store does not touch
  // the widgets.
  for (const auto& [from, to] : copies) store(QLatin1String(to), value(QLatin1String(from)));
  Anzeigen();
}

void frmStammdatenJur::Zurueck_Click() {
  // Steps back through the tabs first; on the first tab the button leaves the window with the
  // letter "Z", as the back arrow does at once.
  if (tabs_->currentIndex() > 0) {
    tabs_->setCurrentIndex(tabs_->currentIndex() - 1);
    return;
  }
  clients::returnContext().gDialogAktion = QStringLiteral("Z");
  close();
}

void frmStammdatenJur::Weiter_Click() {
  if (nameChanged_) {
    // Dropped before the question, so that each change of name is asked about once, whatever the
    // answer. Yes leads to the address on the first tab instead of moving on.
    nameChanged_ = false;
    if (platform::dialogs().msgBoxVLM(text("Adressegeändert"), kYesNo, core::gProjekt().Caption) == kYes) {
      tabs_->setCurrentIndex(0);
      field(QStringLiteral("Adr2"))->setFocus();
      return;
    }
  }
  if (tabs_->currentIndex() < 4) {
    tabs_->setCurrentIndex(tabs_->currentIndex() + 1);
    return;
  }
  // Past the last tab the window closes: with "W", the letter of the forward arrow, in the guided
  // run, and with "F", the letter of the button to the tax return, without it.
  clients::returnContext().gDialogAktion =
      core::gProjekt().NoAssistent ? QStringLiteral("F") : QStringLiteral("W");
  close();
}

void frmStammdatenJur::Naechster_Click() {
  clients::returnContext().gDialogAktion = QStringLiteral("W");
  close();
}

void frmStammdatenJur::Vorheriger_Click() {
  clients::returnContext().gDialogAktion = QStringLiteral("Z");
  close();
}

void frmStammdatenJur::ZurSteuererklaerung_Click() {
  clients::returnContext().gDialogAktion = QStringLiteral("F");
  close();
}

// The close in its seven steps; false when the window stays open.
bool frmStammdatenJur::runClose() {
  clients::ReturnContext& context = clients::returnContext();
  // Stays on until the saving is done, so that focus changes caused by messages run no checks in
  // the event filter.
  closing_ = true;
  // A field being left still gets its checks.
  if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) {
    if (edit == pwd_) passwordLeft();
    else if (fields_.key(edit).size() > 0) leaveField(edit);
  }
  bool stay = false;
  if (nameChanged_) {
    nameChanged_ = false;
    if (platform::dialogs().msgBoxVLM(text("Adressegeändert"), kYesNo, core::gProjekt().Caption) == kYes) {
      tabs_->setCurrentIndex(0);
      field(QStringLiteral("Adr2"))->setFocus();
      // Only the closing is called off. The saving below still takes place, and the false result
      // keeps the window open at the address.
      stay = true;
    }
  }
  const QString current = context.gStammdatenModus;
  // An empty letter means that none of the buttons was used, as with the title bar or Escape. That
  // counts as "C", and for a return in the modes "New", "Copy" or "Only" as "Z".
  if (context.gDialogAktion.isEmpty()) context.gDialogAktion = QStringLiteral("C");
  if ((current == QLatin1String("New") || current == QLatin1String("Copy") || current == QLatin1String("Only")) &&
      context.gDialogAktion == QLatin1String("C"))
    context.gDialogAktion = QStringLiteral("Z");
  const FristCells cells(*fristGrid_);
  // Brings the groups into the order of the grid rows, as dragging or sorting has left them, by
  // the id in column 2. It has to come before GruppenSpeichern, which writes the groups at the
  // end.
  clients::ReorderGruppenByGrid(clients::gFristFelder(), cells, 2);
  clients::StammdatenSpeichern(context.gStammdatenModus);
  // Read after the saving, because a new client or return has no id before it.
  context.gLastClientId = value(QStringLiteral("SteuerPflID"));
  context.gLastReturnId = value(QStringLiteral("SteuerPfVlID"));
  // The initial data need the id of the saved return, so this too can run only after
  // StammdatenSpeichern.
  if (context.gStammdatenModus == QLatin1String("New")) clients::KundeInit(numberOf(QStringLiteral("SteuerPfVlID")), true);
  clients::GruppenSpeichern(QStringLiteral("A_Frist"), QStringLiteral("FristID"), clients::gFristFelder());
  // Needed for the case that the window stays open: the event filter has to check fields again
  // from now on.
  closing_ = false;
  return !stay;
}

void frmStammdatenJur::closeEvent(QCloseEvent* event) {
  if (runClose()) {
    event->accept();
    // Calls the base class directly, since the own done would run runClose and with it the saving
    // a second time.
    QDialog::done(QDialog::Accepted);
  } else {
    event->ignore();
  }
}

void frmStammdatenJur::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Over an open page no field is selected at first.
  if (core::gProjekt().FB) focusSink_->setFocus();
}

void frmStammdatenJur::done(int result) {
  // Escape and reject come here without a close event, so the saving is started from this side
  // too. If runClose wants the window to stay, the dialog is simply not ended.
  if (runClose()) QDialog::done(result);
}

QString ShowStammdatenJur() {
  // Cleared first, so that a letter left by an earlier dialog is not taken for the answer of this
  // one; runClose fills in a letter if the user presses no button.
  clients::returnContext().gDialogAktion.clear();
  frmStammdatenJur window(loadedMenuMdi());
  window.exec();
  return clients::returnContext().gDialogAktion;
}

}  // namespace shell
