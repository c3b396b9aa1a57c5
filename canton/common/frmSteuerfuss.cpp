/*
 * Shows and edits tax multipliers, with every choice running down one chain. A canton refills the
 * districts, a district or year reloads the municipality grid, and the grid's current row fills
 * the multiplier fields. Each link first stores pending edits, while the member ids still name the
 * old selection, and only then changes those ids. The edit flags decide what is written, so
 * showing a value never stores it. The canton's code and name also decide which of two grids, and
 * which kind of municipality, is in use.
 */
#include "canton/common/frmSteuerfuss.h"

#include "core/BackgroundPanel.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"
#include "shell/ResizeForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

namespace canton {
namespace {

using steuerfuss::Gemeindeart;

constexpr int kOkOnly = 0;
// Data roles of the canton combo's items. kIdRole also carries the municipality id on the first
// item of each grid row. The district and year combos keep their ids under Qt::UserRole, the
// default role of addItem and itemData.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
// The columns of the two grids; the last one holds the municipality's id and is hidden.
constexpr int kGemeindeSpalten = 6;
constexpr int kSGemeindeSpalten = 4;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, kOkOnly, core::gProjekt().Caption); }

// Null while no client database is open, so each caller has to check. The pointer leads into the
// global optional, which is why the methods fetch it anew and do not keep it.
platform::Database* clientDb() {
  std::optional<platform::Database>& db = core::gKundeDB();
  return db ? &*db : nullptr;
}

// Gives a closed database the same form as a failed query, so that callers handle both in one
// error branch.
platform::DbError notOpen() {
  return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Die Kundendatenbank ist nicht geöffnet."),
                           platform::dberr::kObjectClosed);
}

// Looks the kind up by its field number, since the table need not be in field order. A number
// without an entry gets the first one, so the table must not be empty.
const SteuerfussArt& artOfField(int field) {
  for (const SteuerfussArt& art : SteuerfussArten())
    if (art.field == field) return art;
  return SteuerfussArten().front();
}

// The parent owns the grid. setModel creates the selection model that the constructor connects to,
// so the model has to exist first; in the class, each model member is therefore declared ahead of
// its grid.
QTableView* makeGrid(QWidget* parent, QStandardItemModel* model, const char* name) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setModel(model);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->horizontalHeader()->setStretchLastSection(false);
  return grid;
}

}  // namespace

frmSteuerfuss::frmSteuerfuss(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      kantonLabel_(new QLabel(this)),
      kanton_(new QComboBox(this)),
      bezirkLabel_(new QLabel(this)),
      bezirk_(new QComboBox(this)),
      jahrLabel_(new QLabel(this)),
      jahr_(new QComboBox(this)),
      kantonFussLabel_(new QLabel(this)),
      kantonFuss_(new QLineEdit(this)),
      fieldPanel_(new QWidget(this)),
      model_(new QStandardItemModel(this)),
      grid_(makeGrid(this, model_, "grdGemeinden")),
      sModel_(new QStandardItemModel(this)),
      sGrid_(makeGrid(this, sModel_, "grdSGemeinden")),
      schliessen_(new core::SkinnedButton(this)) {
  core::enterProc(QStringLiteral("frmSteuerfuss_Load"));
  setObjectName(QStringLiteral("frmSteuerfuss"));
  kantonLabel_->setObjectName(QStringLiteral("lblKanton"));
  kanton_->setObjectName(QStringLiteral("cboKanton"));
  bezirkLabel_->setObjectName(QStringLiteral("lblBezirk"));
  bezirk_->setObjectName(QStringLiteral("cboBezirk"));
  jahrLabel_->setObjectName(QStringLiteral("lblJahr"));
  jahr_->setObjectName(QStringLiteral("cboJahr"));
  kantonFussLabel_->setObjectName(QStringLiteral("lblSteuerfussKanton"));
  kantonFuss_->setObjectName(QStringLiteral("txtSteuerfussKanton"));
  fieldPanel_->setObjectName(QStringLiteral("fraSteuerfuss"));
  schliessen_->setObjectName(QStringLiteral("btnSchliessen"));
  schliessen_->setAutoDefault(false);
  kanton_->setMaxVisibleItems(20);

  // Opening: the skin, the fields with their kinds and captions, the lists, the captions.
  const core::Projekt& p = core::gProjekt();
  resize(800, 560);
  shell::ApplyDialogSkin(*this, *background_);
  setWindowTitle(QString(p.Caption));
  // While this is set, storeEdits does nothing, so the choose methods can fill the lists before
  // there is a selection to store to.
  loading_ = true;
  // Accepts up to nine digits and, after a point, up to six decimals, such as 123456789.123456; a
  // comma or a sign is refused. Empty text is acceptable too, so a user can clear a field and
  // editingFinished still fires.
  auto* validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}(\\.\\d{0,6})?")), this);
  kantonFuss_->setValidator(validator);
  // The field number is the common index of captions_, fields_, kinds_ and edited_, so all four
  // are filled together here.
  for (int field = 0; field < kSteuerfussArten; ++field) {
    const SteuerfussArt& art = artOfField(field);
    captions_[field] = new QLabel(core::GetSprachText(QString::fromUtf8(art.caption)), fieldPanel_);
    captions_[field]->setWordWrap(true);
    fields_[field] = new QLineEdit(fieldPanel_);
    fields_[field]->setValidator(validator);
    fields_[field]->setAlignment(Qt::AlignRight);
    captions_[field]->setBuddy(fields_[field]);
    kinds_[field] = art.FussTypID;
    // textEdited reports typing only, not setText or clear. Were textChanged used, every value
    // loaded from the database would count as an edit and be written back.
    connect(fields_[field], &QLineEdit::textEdited, this, [this, field] { edited_[field] = true; });
    connect(fields_[field], &QLineEdit::editingFinished, this, [this, field] { storeField(field); });
  }
  kantonFuss_->setAlignment(Qt::AlignRight);
  connect(kantonFuss_, &QLineEdit::textEdited, this, [this] { kantonEdited_ = true; });
  connect(kantonFuss_, &QLineEdit::editingFinished, this, [this] {
    if (kantonEdited_ && !loading_) SteuerfussKantonLesenSpeichern(true);
  });
  // activated fires for the user's choice only, not for setCurrentIndex, so the choose methods can
  // move the combo themselves without being entered again.
  connect(kanton_, &QComboBox::activated, this, [this](int row) { chooseKanton(row); });
  connect(bezirk_, &QComboBox::activated, this, [this](int row) { chooseBezirk(row); });
  connect(jahr_, &QComboBox::activated, this, [this](int row) { chooseJahr(row); });
  // Both grids stay connected, and each handler checks the municipality kind, so that changes in
  // the grid not in use cannot alter the fields.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (gemeindeart() == Gemeindeart::Politisch) currentRowChanged(current.isValid() ? current.row() : -1);
          });
  connect(sGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (gemeindeart() != Gemeindeart::Politisch) currentRowChanged(current.isValid() ? current.row() : -1);
          });
  connect(schliessen_, &QPushButton::clicked, this, [this] { accept(); });

  KantoneLesen();
  loading_ = false;

  kantonLabel_->setText(text("Kanton"));
  bezirkLabel_->setText(text("Bezirk"));
  jahrLabel_->setText(text("Steuerjahr"));
  kantonFussLabel_->setText(text("Steuerfuss Kanton"));
  schliessen_->setText(text("btnSchliessen"));
  model_->setHorizontalHeaderLabels(
      {text("Adresse"), QString(), QString(), text("PLZ"), text("Gemeinde"), QString()});
  grid_->setColumnHidden(kGemeindeSpalten - 1, true);
  sGrid_->setColumnHidden(kSGemeindeSpalten - 1, true);
  layoutControls();
  if (QWidget* main = parentWidget(); main && main->isVisible()) p.CentreForm(*this);
}

frmSteuerfuss::~frmSteuerfuss() = default;

// Only AI is divided by kind: a name starting with a capital K means church, with a capital S
// school, and anything else political. The answer is worked out anew from kantonCode_ and
// kantonName_ at each call, so grid, model and store target all switch as soon as chooseKanton
// assigns them.
Gemeindeart frmSteuerfuss::gemeindeart() const {
  if (kantonCode_.compare(QLatin1String("AI"), Qt::CaseInsensitive) != 0) return Gemeindeart::Politisch;
  if (kantonName_.startsWith(QLatin1Char('K'))) return Gemeindeart::Kirche;
  if (kantonName_.startsWith(QLatin1Char('S'))) return Gemeindeart::Schule;
  return Gemeindeart::Politisch;
}

QTableView& frmSteuerfuss::gridInUse() const { return gemeindeart() == Gemeindeart::Politisch ? *grid_ : *sGrid_; }

QStandardItemModel& frmSteuerfuss::modelInUse() const {
  return gemeindeart() == Gemeindeart::Politisch ? *model_ : *sModel_;
}

void frmSteuerfuss::KantoneLesen() {
  platform::Database* db = clientDb();
  const core::Projekt& p = core::gProjekt();
  auto fail = [](const platform::DbError& error) { message(error.description() + QString::number(error.number)); };
  if (!db) return fail(notOpen());
  auto kantone = steuerfuss::Kantone(*db);
  if (!kantone.ok()) return fail(kantone.error());
  kanton_->clear();
  for (const steuerfuss::KantonZeile& row : kantone.value()) {
    kanton_->addItem(row.code + QStringLiteral("  ") + row.name);
    const int item = kanton_->count() - 1;
    kanton_->setItemData(item, row.code, kCodeRole);
    kanton_->setItemData(item, row.id, kIdRole);
    kanton_->setItemData(item, row.name, kNameRole);
  }
  // The code is compared whole but without regard to case. If it is not in the list, findData
  // gives -1 and chooseKanton(-1) resets the code, name and id.
  kanton_->setCurrentIndex(kanton_->findData(p.Kanton(), kCodeRole, Qt::MatchFixedString));
  // This first grid load runs with jahrId_ still 0 when the window opens, which keeps the fields
  // disabled; chooseJahr below loads again with the year.
  chooseKanton(kanton_->currentIndex());

  auto jahre = steuerfuss::Jahre(*db);
  if (!jahre.ok()) return fail(jahre.error());
  jahr_->clear();
  for (const steuerfuss::JahrZeile& row : jahre.value()) jahr_->addItem(QString::number(row.jahr), row.id);
  // A program year of 2024 selects 2023. If that year is missing, the index is -1, jahrId_ becomes
  // 0 and the fields stay disabled.
  jahr_->setCurrentIndex(jahr_->findText(QString::number(p.Year() - 1)));
  chooseJahr(jahr_->currentIndex());
}

void frmSteuerfuss::chooseKanton(int row) {
  // Must come first: storing uses kantonId_ and the municipality kind, and both change with the
  // assignments below.
  storeEdits();
  if (row != kanton_->currentIndex()) kanton_->setCurrentIndex(row);
  kantonCode_ = row >= 0 ? kanton_->itemData(row, kCodeRole).toString() : QString();
  kantonId_ = row >= 0 ? kanton_->itemData(row, kIdRole).toInt() : 0;
  kantonName_ = row >= 0 ? kanton_->itemData(row, kNameRole).toString() : QString();
  showFields();
  BezirkLesen();
}

void frmSteuerfuss::BezirkLesen() {
  bezirk_->clear();
  platform::Database* db = clientDb();
  auto bezirke = db ? steuerfuss::Bezirke(*db, kantonId_, text("Alle"))
                    : platform::DbResult<std::vector<steuerfuss::BezirkZeile>>(notOpen());
  if (!bezirke.ok()) {
    clearGrids();
    const platform::DbError& error = bezirke.error();
    message(error.description() + QString::number(error.number) + QStringLiteral(" combo1"));
    return;
  }
  for (const steuerfuss::BezirkZeile& row : bezirke.value()) bezirk_->addItem(row.name, row.id);
  // An empty list still goes through chooseBezirk, with -1, so that the grid is reloaded and does
  // not keep the former canton's rows.
  chooseBezirk(bezirk_->count() > 0 ? 0 : -1);
}

void frmSteuerfuss::chooseBezirk(int row) {
  storeEdits();
  if (row != bezirk_->currentIndex()) bezirk_->setCurrentIndex(row);
  bezirkId_ = row >= 0 ? bezirk_->itemData(row).toInt() : 0;
  GridLaden();
}

// Keeps two values of the year: the id is the key for reading and storing multipliers, the number
// only appears in the window title.
void frmSteuerfuss::chooseJahr(int row) {
  storeEdits();
  if (row != jahr_->currentIndex()) jahr_->setCurrentIndex(row);
  jahrId_ = row >= 0 ? jahr_->itemData(row).toInt() : 0;
  steuerjahr_ = row >= 0 ? jahr_->itemText(row).toInt() : 0;
  GridLaden();
}

void frmSteuerfuss::GridLaden() {
  const Gemeindeart art = gemeindeart();
  const bool politisch = art == Gemeindeart::Politisch;
  grid_->setVisible(politisch);
  sGrid_->setVisible(!politisch);
  setWindowTitle(kantonName_ + QStringLiteral("  ") + (steuerjahr_ != 0 ? QString::number(steuerjahr_) : QString()));

  platform::Database* db = clientDb();
  auto gemeinden = db ? steuerfuss::Gemeinden(*db, art, kantonId_, bezirkId_)
                      : platform::DbResult<std::vector<steuerfuss::GemeindeZeile>>(notOpen());
  if (!gemeinden.ok()) {
    clearGrids();
    const platform::DbError& error = gemeinden.error();
    message(error.description() + QString::number(error.number) + QStringLiteral(" gridladen"));
    return;
  }
  QStandardItemModel& model = modelInUse();
  const int columns = politisch ? kGemeindeSpalten : kSGemeindeSpalten;
  model.removeRows(0, model.rowCount());
  model.setColumnCount(columns);
  // The second grid is captioned at each load, because its third column names church or school
  // municipalities depending on the canton entry.
  if (!politisch)
    model.setHorizontalHeaderLabels({text("Kanton"), QString(),
                                     text(art == Gemeindeart::Kirche ? "Kirchengemeinde" : "Schulgemeinde"),
                                     QString()});
  gmdId_ = 0;
  // The id follows the text columns, so a row needs columns - 1 texts for it to land in the hidden
  // last column. currentRowChanged reads the id from the first item's kIdRole, not from that
  // column.
  for (const steuerfuss::GemeindeZeile& row : gemeinden.value()) {
    QList<QStandardItem*> items;
    for (const QString& value : row.spalten) items << new QStandardItem(value);
    items << new QStandardItem(QString::number(row.id));
    items.front()->setData(row.id, kIdRole);
    model.appendRow(items);
  }
  QTableView& grid = gridInUse();
  // The second grid's model gets its columns only with its first load, so hiding the id column in
  // the constructor is not enough.
  grid.setColumnHidden(columns - 1, true);
  grid.resizeColumnsToContents();
  // The name column takes the grid's remaining width.
  grid.horizontalHeader()->setSectionResizeMode(politisch ? 4 : 2, QHeaderView::Stretch);
  // After the rows were removed no row is current, so making row 0 current emits the signal that
  // fills the fields. An empty grid emits nothing here, hence the direct call.
  if (model.rowCount() > 0)
    grid.setCurrentIndex(model.index(0, 0));
  else
    currentRowChanged(-1);
  SteuerfussKantonLesenSpeichern(false);
}

// The direct call at the end is needed because removing rows from a model that is already empty
// emits no signal.
void frmSteuerfuss::clearGrids() {
  model_->removeRows(0, model_->rowCount());
  sModel_->removeRows(0, sModel_->rowCount());
  currentRowChanged(-1);
}

// Only moves the current row; the selection model's signal then runs currentRowChanged. Choosing
// the row that is already current emits nothing and reloads nothing.
void frmSteuerfuss::chooseGemeinde(int row) {
  QTableView& grid = gridInUse();
  grid.setCurrentIndex(grid.model()->index(row, 0));
}

void frmSteuerfuss::currentRowChanged(int row) {
  // Runs before gmdId_ changes, so a typed value goes to the municipality being left and not to
  // the one being entered.
  storeEdits();
  const QStandardItemModel& model = modelInUse();
  // Without a current municipality the fields show nothing and take no input.
  gmdId_ = row >= 0 && row < model.rowCount() ? model.item(row, 0)->data(kIdRole).toInt() : 0;
  for (int field = 0; field < kSteuerfussArten; ++field) {
    fields_[field]->setEnabled(gmdId_ != 0 && jahrId_ != 0);
    if (gmdId_ == 0) {
      fields_[field]->clear();
      edited_[field] = false;
      continue;
    }
    SteuerfussLaden(field, kinds_[field]);
  }
}

// Drops the edit flag before reading, so the field counts as unedited whatever the outcome. A
// failed read leaves it empty, not showing another municipality's value.
void frmSteuerfuss::SteuerfussLaden(int field, std::int32_t kind) {
  QLineEdit& edit = *fields_.at(field);
  edited_[field] = false;
  platform::Database* db = clientDb();
  auto stored = db ? steuerfuss::GemeindeSteuerfuss(*db, gemeindeart(), jahrId_, gmdId_, kind)
                   : platform::DbResult<QString>(notOpen());
  if (!stored.ok()) {
    edit.clear();
    showStoreError(stored.error());
    return;
  }
  edit.setText(stored.value());
}

void frmSteuerfuss::SteuerfussKantonLesenSpeichern(bool store) {
  platform::Database* db = clientDb();
  if (!db) return message(notOpen().description());
  if (store) {
    // Cleared before the attempt, so a failed store is reported once and not tried again by every
    // later storeEdits.
    kantonEdited_ = false;
    if (kantonId_ == 0 || jahrId_ == 0) return;
    auto stored = steuerfuss::KantonSteuerfussSpeichern(*db, jahrId_, kantonId_, kantonFuss_->text());
    if (!stored.ok()) message(stored.error().description());
    return;
  }
  kantonEdited_ = false;
  // Without a canton or a year there is no key to store under, so the field takes no input.
  kantonFuss_->setEnabled(kantonId_ != 0 && jahrId_ != 0);
  auto shown = steuerfuss::KantonSteuerfuss(*db, jahrId_, kantonId_);
  if (!shown.ok()) {
    kantonFuss_->clear();
    message(shown.error().description());
    return;
  }
  kantonFuss_->setText(shown.value());
}

// The three store methods differ only in the municipality kind they pass on; storeField picks the
// one that fits the canton entry.
void frmSteuerfuss::SteuerfussVGmdSpeichern(int field, std::int32_t kind) {
  storeMunicipal(field, kind, Gemeindeart::Politisch);
}
void frmSteuerfuss::SteuerfussKGmdSpeichern(int field, std::int32_t kind) {
  storeMunicipal(field, kind, Gemeindeart::Kirche);
}
void frmSteuerfuss::SteuerfussSGmdSpeichern(int field, std::int32_t kind) {
  storeMunicipal(field, kind, Gemeindeart::Schule);
}

void frmSteuerfuss::storeMunicipal(int field, std::int32_t kind, Gemeindeart art) {
  // editingFinished can fire twice for one edit, on Return and again when the focus leaves. With
  // the flag cleared first, storeField ignores the second.
  edited_[field] = false;
  // A hidden field belongs to a kind that the canton does not show, and without both ids there is
  // no record to write to.
  if (fields_.at(field)->isHidden() || gmdId_ == 0 || jahrId_ == 0) return;
  platform::Database* db = clientDb();
  auto stored = db ? steuerfuss::GemeindeSteuerfussSpeichern(*db, art, jahrId_, gmdId_, kind, fields_[field]->text())
                   : platform::DbResult<bool>(notOpen());
  if (!stored.ok()) showStoreError(stored.error());
}

void frmSteuerfuss::storeField(int field) {
  if (!edited_[field]) return;
  switch (gemeindeart()) {
    case Gemeindeart::Politisch: return SteuerfussVGmdSpeichern(field, kinds_[field]);
    case Gemeindeart::Kirche: return SteuerfussKGmdSpeichern(field, kinds_[field]);
    case Gemeindeart::Schule: return SteuerfussSGmdSpeichern(field, kinds_[field]);
  }
}

// Called before each change of selection and on closing. It catches edits in a field that has not
// lost the focus yet; unedited fields cost nothing, as storeField returns at once.
void frmSteuerfuss::storeEdits() {
  if (loading_) return;
  for (int field = 0; field < kSteuerfussArten; ++field) storeField(field);
  if (kantonEdited_) SteuerfussKantonLesenSpeichern(true);
}

void frmSteuerfuss::showStoreError(const platform::DbError& error) {
  message(error.description() + QLatin1Char(' ') + QString::number(error.number));
}

void frmSteuerfuss::showFields() {
  for (int field = 0; field < kSteuerfussArten; ++field) {
    const bool shown = ShownFor(artOfField(field), kantonCode_);
    captions_[field]->setVisible(shown);
    fields_[field]->setVisible(shown);
  }
  // Has to follow the loop, since the layout is built from the hidden state set there.
  layoutFields();
}

void frmSteuerfuss::layoutFields() {
  // The shown fields in the order of their places, two beside each other.
  delete fieldPanel_->layout();
  // A widget holds one layout at a time, so the old one is deleted before this one is made.
  // Deleting a layout leaves the captions and fields themselves alive.
  auto* layout = new QGridLayout(fieldPanel_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(8);
  layout->setVerticalSpacing(6);
  int place = 0;
  for (int field = 0; field < kSteuerfussArten; ++field) {
    // isHidden tells only whether the field itself was hidden. isVisible would be false for every
    // field while the window is not yet on screen, as in the constructor, and the panel would stay
    // empty.
    if (fields_[field]->isHidden()) continue;
    // Each place takes a caption and a field column. The third shown field has place 2, giving row
    // 1 with columns 0 and 1; the fourth has place 3, giving row 1 with columns 2 and 3.
    const int row = place / 2;
    const int column = (place % 2) * 2;
    layout->addWidget(captions_[field], row, column);
    layout->addWidget(fields_[field], row, column + 1);
    ++place;
  }
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);
  // An unused row below the fields takes the spare height and keeps them at the top: five fields
  // fill rows 0 to 2 and row 3 stretches.
  layout->setRowStretch(place / 2 + 1, 1);
}

// Positions are meant for the 800 by 560 size set in the constructor. Both grids get the same
// rectangle, as GridLaden shows only one of them at a time.
void frmSteuerfuss::layoutControls() {
  kantonLabel_->setGeometry(12, 12, 250, 18);
  kanton_->setGeometry(12, 32, 250, 24);
  bezirkLabel_->setGeometry(274, 12, 200, 18);
  bezirk_->setGeometry(274, 32, 200, 24);
  jahrLabel_->setGeometry(486, 12, 100, 18);
  jahr_->setGeometry(486, 32, 100, 24);
  kantonFussLabel_->setGeometry(598, 12, 190, 18);
  kantonFuss_->setGeometry(598, 32, 100, 24);
  grid_->setGeometry(12, 70, 480, 430);
  sGrid_->setGeometry(12, 70, 480, 430);
  fieldPanel_->setGeometry(504, 70, 284, 430);
  schliessen_->setGeometry(668, 516, 120, 30);
}

void frmSteuerfuss::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  shell::ResizeFormControls(*this);
  background_->setGeometry(rect());
}

// accept and reject both end here, so the edits are stored whichever way the dialog is closed.
void frmSteuerfuss::done(int result) {
  // A field left by closing the window keeps its edit.
  storeEdits();
  QDialog::done(result);
}

}  // namespace canton
