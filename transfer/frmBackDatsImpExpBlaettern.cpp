/*
 * Shows the entries of one source in a grid where the user filters, sorts, searches and marks
 * them, and then runs the job that belongs to the mode. The caller sets the mode and the source
 * members, calls Load and runs the dialog only if that returns true. Load fetches the rows,
 * through DatenLaden or a hook for addresses, and SpaltenEinrichten lays out the columns and
 * restores filters and widths. The grid model holds rows, marks and filters; syncRows and
 * syncSelection copy its state to the view and must follow a change. Row numbers include the three
 * header rows.
 */
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include "clients/DbAccess.h"
#include "clients/Kunde.h"
#include "clients/ReturnHooks.h"
#include "core/BackgroundPanel.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/BrowserHeader.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/frmBlaettern.h"
#include "transfer/AddressList.h"
#include "transfer/BrowserJobs.h"
#include "transfer/TransferLayout.h"
#include "transfer/TransferList.h"
#include "transfer/TransferModes.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableView>

namespace transfer {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString label(const char* key) { return core::PullAmpersand(text(key)); }

// Settings are kept under the canton's key, and modeName adds the mode to the name, so that
// FilterGrid of mode 6 is stored as FilterGrid6 and each mode keeps its own layout.
QString reg(const QString& name, const QString& fallback) {
  return core::ReadRegValue(core::regKeys().gRegKeyKanton, name, fallback);
}

void writeReg(const QString& name, const QString& value) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, name, value);
}

QString modeName(const char* word, std::uint8_t mode) { return QLatin1String(word) + QString::number(mode); }

QPixmap arrow(const char* name) {
  const QString path = core::gProjekt().BmpsPfad() + QLatin1String(name);
  // Without the icon file the result is a null pixmap.
  return shell::fileExists(path) ? QPixmap(platform::resolvePath(path)) : QPixmap();
}

// "Encrypted.TXT" in the program folder shows the values as stored until the program ends.
bool plainTextDisplay() {
  static bool seen = false;
  // While the file has not been seen, each call looks again, so it may also be added while the
  // program runs.
  if (!seen) seen = shell::fileExists(core::gProjekt().Pfad + QStringLiteral("Encrypted.TXT"));
  return seen;
}

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, 0, core::gProjekt().Caption); }

// The address list's cells that take input: a list to choose from or to type into (each
// entry's first column goes into the cell), or plain text where there is no list.
class AddressCellDelegate final : public QStyledItemDelegate {
 public:
  AddressCellDelegate(TransferGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QStringList choices = AddressCellChoices(grid_, index.row(), index.column());
    if (choices.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // An entry is a line of fields parted by tabs. The list shows the tabs as two spaces and keeps
    // the first field as data: "A, tab, B" is shown with both parts, but only "A" goes into the
    // cell.
    for (const QString& entry : choices) box->addItem(QString(entry).replace(QLatin1Char('\t'), QStringLiteral("  ")), entry.section(QLatin1Char('\t'), 0, 0));
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) return QStyledItemDelegate::setEditorData(editor, index);
    const QString value = grid_.cell(index.row(), index.column());
    // Looks for the cell's value among the first fields; a value that is not in the list is put in
    // as typed text, so that opening the editor does not lose it.
    const int found = box->findData(value);
    if (found >= 0) box->setCurrentIndex(found);
    else box->setEditText(value);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) return QStyledItemDelegate::setModelData(editor, model, index);
    // A text equal to a shown entry stores that entry's first field; anything else is stored as
    // typed.
    const int chosen = box->findText(box->currentText());
    model->setData(index, chosen >= 0 ? box->itemData(chosen).toString() : box->currentText(), Qt::EditRole);
  }

 private:
  TransferGrid& grid_;
};

}  // namespace

// Builds the controls and connections that do not depend on the mode, which the caller sets only
// afterwards. The header gets functions instead of texts and so reads captions, filters and search
// column from the grid whenever it paints.
frmBackDatsImpExpBlaettern::frmBackDatsImpExpBlaettern(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      view_(new QTableView(this)),
      header_(new shell::BrowserHeader(
          shell::HeaderCells{[this](int c) { return grid_.cell(1, c); }, [this](int c) { return grid_.filtered(c); },
                             [this] { return grid_.searchColumn(); }, 3},
          view_)),
      combo1_(new QComboBox(this)),
      search_(new QLineEdit(this)),
      ssCheck1_(new QCheckBox(this)),
      ssCheck2_(new QCheckBox(this)),
      chkBenutzer_(new QCheckBox(this)),
      cboBenutzer_(new QComboBox(this)) {
  for (QLabel*& l : labels_) l = new QLabel(this);
  view_->setHorizontalHeader(header_);
  view_->setModel(&grid_);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::MultiSelection);
  // Editing starts only from eventFilter, which first asks the grid whether the cell takes input.
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  view_->viewport()->installEventFilter(this);
  search_->installEventFilter(this);
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new core::SkinnedButton(this);
    // Keeps Return in the search field from pressing a button.
    buttons_[i]->setAutoDefault(false);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { cmdOKEnd_Click(i); });
  }
  connect(header_, &shell::BrowserHeader::captionClicked, this, [this](int column) { captionClicked(column); });
  connect(header_, &shell::BrowserHeader::filterRequested, this, [this](int column) {
    if (!grid_.filterable(column)) return;
    const QStringList items = FilterListeBauen(column);
    QMenu menu(this);
    // A blank entry is shown as a space so that it can still be chosen; the unchanged value
    // travels as the action's data.
    for (const QString& item : items) menu.addAction(item.trimmed().isEmpty() ? QStringLiteral(" ") : item)->setData(item);
    const QPoint below = header_->mapToGlobal(QPoint(header_->sectionViewportPosition(column), header_->height()));
    if (QAction* chosen = menu.exec(below)) chooseFilter(column, chosen->data().toString());
  });
  connect(header_, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
    // A hidden section reports the size 0, which must not replace the stored width of its column.
    if (column < 0 || column >= static_cast<int>(widths_.size()) || view_->isColumnHidden(column) || size <= 0) return;
    // A width set from the stored twips keeps them; only a width the user changes is taken anew.
    const core::Twips twips(*this);
    if (twips.toPixelsX(widths_[column]) != size) widths_[column] = twips.fromPixelsX(size);
  });
  // The signal activated comes only from the user, so code that sets the index has to call
  // Combo1_Click itself, as setSearchColumn does.
  connect(combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& t) { search(t); });
  // The check box switches between modes 4 and 5, and continueJob later reads the mode to tell
  // ExportMandanten which of the two was chosen.
  connect(ssCheck1_, &QCheckBox::toggled, this, [this](bool on) {
    if (mbyteAktuellerTyp == 4 || mbyteAktuellerTyp == 5) mbyteAktuellerTyp = on ? 5 : 4;
  });
  // Uses clicked rather than toggled, so that restoring the stored state in Load does not act on a
  // grid without rows.
  connect(ssCheck1_, &QCheckBox::clicked, this, [this](bool on) {
    if (mbyteAktuellerTyp != 18) return;
    NurAktualisierteZeigen(grid_, on);
    syncRows();
    syncSelection();
  });
  auto* delegate = new AddressCellDelegate(grid_, view_);
  // An edited cell may no longer match the filters, so they are applied again when its editor
  // closes.
  connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] { FilterAnwenden(); });
  view_->setItemDelegate(delegate);
  // Gives widths_ its 20 entries before the mode is known; SpaltenEinrichten replaces them.
  widths_ = DefaultWidths(0);
}

frmBackDatsImpExpBlaettern::~frmBackDatsImpExpBlaettern() = default;

QString frmBackDatsImpExpBlaettern::strNull(const QVariant& value) {
  return value.isNull() ? QString() : value.toString();
}

// Null becomes "0", so that a conversion to a number always finds one.
QString frmBackDatsImpExpBlaettern::zahlNull(const QVariant& value) {
  return value.isNull() ? QStringLiteral("0") : value.toString();
}

// Prepares the window for its mode and returns whether it is worth showing. If closeAtOnce_ is set
// on the way, it calls done itself and returns false, and the caller must not run exec then. The
// order counts: columns before rows, the filter year before the query, rows before marks and
// cursor.
bool frmBackDatsImpExpBlaettern::Load() {
  core::Projekt& p = core::gProjekt();
  const std::uint8_t mode = mbyteAktuellerTyp;
  platform::dialogs().setBusy(true);
  // The address list needs its 24 columns in the grid before SpaltenEinrichten, which goes by the
  // grid's column count.
  if (mode == 18) {
    std::vector<bool> filterable;
    for (int c = 0; c < ColumnCount(mode); ++c) filterable.push_back(Filterable(mode, c));
    grid_.setColumns(std::move(filterable));
    grid_.setEditable([this](int row, int column) { return AddressCellEditable(grid_, row, column); });
    grid_.setRightAligned({});
  }
  if (const std::optional<core::Menu>& current = shell::menuState().current)
    caption_ = core::PullAmpersand(current->Caption);
  shell::ApplyDialogSkin(*this, *background_);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);

  const bool assign = AssignMode(mode);
  buttons_[0]->setText(text(assign ? "btnSchliessen" : "btnAbbrechen"));
  buttons_[1]->setText(text("btnAlleMark"));
  buttons_[2]->setText(text("btnMarkierung"));
  buttons_[3]->setText(text(mode == 16 ? "btnSpeichern" : assign ? "btnZuordnen" : "btnWeiter"));
  buttons_[1]->setVisible(mode != 16);
  buttons_[2]->setVisible(mode != 16);
  labels_[0]->setText(label("SuchSpalte"));
  labels_[1]->setText(label("SuchNach"));
  labels_[2]->setText(label("Filter"));
  labels_[2]->hide();
  labels_[3]->setText(label(mode == 24 ? "Mandatsleiter" : mode == 23 ? "Sachbearbeiter" : "Benutzergruppe"));
  const bool chooser = mode == 12 || mode == 23 || mode == 24;
  labels_[3]->setVisible(chooser);
  cboBenutzer_->setVisible(chooser);
  ssCheck1_->hide();
  ssCheck2_->hide();
  chkBenutzer_->hide();

  // Export does not get its source from the start dialog, so the endings, the year and the folder
  // are set here. With the program year 2024 the endings are Z24 and T24 and the filter year is
  // 2023.
  if (mode == 4) {
    caption_ = label("Steuererklärung exportieren");
    ssCheck1_->setText(label("Exportdatei per Email versenden"));
    ssCheck2_->setText(label("Exportierte Steuererklärungen sperren"));
    chkBenutzer_->setText(label("chkExportBenutzer"));
    ssCheck1_->show();
    ssCheck2_->show();
    chkBenutzer_->setVisible(p.User || core::runState().gInternalMode);
    const QString yy = QString::number(p.Year() % 100).rightJustified(2, QLatin1Char('0'));
    mstrFsZipEndung = QStringLiteral("Z") + yy;
    mstrFiskaroEndung = QStringLiteral("T") + yy;
    mintFilterjahr = static_cast<std::int16_t>(p.Year() - 1);
    mstrAktuelleWahl = core::ReadRegValue(core::regKeys().gRegKeyKind, QStringLiteral("ExportPfad"), p.DbPfad);
  }
  // The box stays hidden in mode 3, but its state is read here and written back by storeLayout.
  // Any number other than 0 means checked, so both the default 1 and the stored -1 count.
  if (mode == 3) ssCheck1_->setChecked(reg(modeName("SSCheck1", mode), QStringLiteral("1")).trimmed().toInt() != 0);
  if (mode == 18) {
    ssCheck1_->setText(label("Nur aktualisierte Adressen anzeigen"));
    ssCheck2_->setText(label("Importdatei löschen"));
    ssCheck1_->setChecked(reg(modeName("SSCheck1", mode), QStringLiteral("0")).trimmed().toInt() != 0);
    ssCheck2_->setChecked(reg(modeName("SSCheck2", mode), QStringLiteral("0")).trimmed().toInt() != 0);
    ssCheck1_->show();
    ssCheck2_->show();
    caption_ = label("Adressenimport aus Vertec");
    mintFilterjahr = static_cast<std::int16_t>(p.Year() - 1);
  }

  // Sets up captions and columns before any rows exist. Where rows come through
  // setDBSourceFileName, it runs again after loading, so that the filters apply to them.
  SpaltenEinrichten();
  // Starts from the number already recorded for this export file; without a register row the count
  // stays as it is.
  if (mode == 3 && core::gKundeDB()) {
    const auto imported = core::gKundeDB()->select(
        QStringLiteral("SELECT \"Importiert\" FROM \"ImportData\" WHERE \"Index\" = ?"), {mlngExportfileID});
    if (imported.ok() && !imported->rows.empty())
      impDaten_ = static_cast<std::int16_t>(zahlNull(imported->rows.front().at(0)).toInt());
  }

  if (mode <= 5) {
    PrepareDBSource();
  } else if (mode == 18) {
    if (browserJobs().loadAddressList) browserJobs().loadAddressList(*this);
    // An address list without rows is not shown at all.
    closeAtOnce_ = grid_.dataRows() == 0;
    anzDaten_ = static_cast<std::int16_t>(grid_.visibleCount());
    syncRows();
    syncSelection();
  } else {
    // Must come before setDBSourceFileName, as DatenLaden puts this year into the query.
    mintFilterjahr = FilterYear(mode, p.Year());
    const QString key = CaptionKey(mode);
    if (mode == 11)
      caption_ = caption_.isEmpty() ? label("mnuAktualVorjahr") + QLatin1Char(' ') + QString::number(p.Year() - 1) : caption_;
    else if (mode == 21 || mode == 22)
      caption_ = QStringLiteral("xml-Export");
    else if (!key.isEmpty())
      caption_ = core::PullAmpersand(core::GetSprachText(key));
    if (mode == 12) GruppenLaden();
    if (mode == 23) SachbearbeiterLaden(QStringLiteral("A_Sachbearbeiter"));
    if (mode == 24) SachbearbeiterLaden(QStringLiteral("A_Mandatsleiter"));
    setDBSourceFileName(p.kunde_DB);
    if (!closeAtOnce_) {
      // Mode 14 starts with the rows marked whose column 12 is blank, a column it does not show;
      // mode 15 starts with all rows marked. Both write -1 into column 0 straight in the grid,
      // hence the syncSelection below.
      if (mode == 14)
        for (int r = kHeaderRows; r < grid_.rowCount(); ++r)
          if (grid_.cell(r, 12).trimmed().isEmpty()) grid_.setCell(r, 0, QStringLiteral("-1"));
      if (mode == 15)
        for (int r = kHeaderRows; r < grid_.rowCount(); ++r) grid_.setCell(r, 0, QStringLiteral("-1"));
      syncSelection();
    }
  }
  setWindowTitle(caption_);
  SizeWindow();
  platform::dialogs().setBusy(false);
  if (closeAtOnce_) {
    // Unlocking lists only locked returns: without one, the window says so instead of nothing.
    if (mode == 10 && anzDaten_ == 0) message(text("Es gibt keine gesperrten Steuererklärungen."));
    // Goes through done like any other close, so the layout is stored here too.
    done(QDialog::Rejected);
    return false;
  }
  if (std::optional<int> first = grid_.dataRows() ? std::optional<int>(kHeaderRows) : std::nullopt) setCursorRow(*first);
  return true;
}

// Finds the source for modes up to 5. Modes 4 and 5 read the customer database; for 1 and 3 a hook
// prepares the file and is expected to set the source name. If the name is still empty afterwards,
// the window closes at once.
void frmBackDatsImpExpBlaettern::PrepareDBSource() {
  caption_ += QStringLiteral(": ") + mstrAktuelleWahl;
  if (mbyteAktuellerTyp == 4 || mbyteAktuellerTyp == 5) {
    setDBSourceFileName(core::gProjekt().kunde_DB);
    return;
  }
  if ((mbyteAktuellerTyp == 1 || mbyteAktuellerTyp == 3) && browserJobs().prepareImportSource)
    browserJobs().prepareImportSource(*this);
  if (dbSourceFileName_.isEmpty()) closeAtOnce_ = true;
}

void frmBackDatsImpExpBlaettern::setDBSourceFileName(const QString& path) {
  dbSourceFileName_ = path;
  DatenLaden(path);
  // Runs again now that rows exist, so that the stored filters take effect on them; after a failed
  // or empty load it is left out.
  if (!closeAtOnce_) SpaltenEinrichten();
}

// Replaces the grid's rows with those of the given database. An empty result or an error sets
// closeAtOnce_, which Load checks at the end. Only an unrecognized format is reported from here.
void frmBackDatsImpExpBlaettern::DatenLaden(const QString& path) {
  anzDaten_ = 0;
  grid_.setRows({});
  view_->setUpdatesEnabled(false);
  ListRequest request;
  request.mode = mbyteAktuellerTyp;
  request.filterjahr = mintFilterjahr;
  request.aktuelleWahl = mstrAktuelleWahl;
  request.exportfileId = mlngExportfileID;
  request.plainText = plainTextDisplay();
  try {
    // Declared outside the branch, because source points into it and the connection must last
    // until the rows are read.
    std::optional<platform::Database> other;
    platform::Database* source = nullptr;
    auto& kunde = core::gKundeDB();
    // Compares the files and not the path texts, so that the customer database is read through its
    // open connection even if the path is written differently.
    if (kunde && QFileInfo(platform::resolvePath(path)) == QFileInfo(kunde->path())) {
      source = &*kunde;
    } else {
      // A file from outside is only read, and its schema runs no functions of its own.
      other.emplace(clients::take(core::openDatabase(path, {.exclusive = false, .readOnly = true})));
      clients::take(other->execute(QStringLiteral("PRAGMA trusted_schema = OFF")));
      source = &*other;
    }
    TransferListing listing = LoadTransferList(*source, request);
    sourceHasGui_ = listing.hasGui;
    if (listing.rows.empty()) closeAtOnce_ = true;
    grid_.setRows(std::move(listing.rows));
    anzDaten_ = static_cast<std::int16_t>(grid_.dataRows());
  } catch (const core::Error& error) {
    if (error.number() == platform::dberr::kUnrecognizedFormat) message(error.description());
    closeAtOnce_ = true;
  }
  // Reached after an error too, since the handler above does not leave the method; otherwise the
  // view would stay frozen.
  view_->setUpdatesEnabled(true);
}

// Brings header, visible columns, filters, widths and search list in line with the mode. The grid
// must have as many columns as the mode's captions, because the titles are read by the grid's
// column numbers.
void frmBackDatsImpExpBlaettern::SpaltenEinrichten() {
  const std::uint8_t mode = mbyteAktuellerTyp;
  const core::Projekt& p = core::gProjekt();
  grid_.setHeader(GroupCaptions(mode, p.Year()), ColumnCaptions(mode, core::runState().gInternalMode));
  const int columns = grid_.columnCount();
  for (int c = 0; c < columns; ++c) view_->setColumnHidden(c, !ColumnShown(mode, c));
  std::vector<shell::HeaderGroup> groups;
  const QStringList titles = GroupCaptions(mode, p.Year());
  // Joins neighbouring columns with the same title into one group: columns 3 to 8 share a title
  // and become a single group from 3 to 8. Empty titles are stepped over without a group.
  for (int c = 0; c < columns;) {
    int last = c;
    while (last + 1 < columns && titles.at(last + 1) == titles.at(c)) ++last;
    if (!titles.at(c).isEmpty()) groups.push_back({c, last, titles.at(c)});
    c = last + 1;
  }
  header_->setGroups(std::move(groups));
  header_->setArrows(arrow("Pfeilblau.ICO"), arrow("Pfeilrot.ICO"));
  // The address list opens unfiltered, whatever filter it was closed with.
  const QString filters = mode == 18 ? QString() : reg(modeName("FilterGrid", mode), QString());
  anzDaten_ = static_cast<std::int16_t>(RestoreFilters(grid_, filters));
  syncRows();
  // widths_ is replaced before the sections are resized: the resize handler compares each new size
  // with it and then leaves the exact twips alone, instead of taking a value rounded through
  // pixels.
  widths_ = RestoredWidths(mode, reg(modeName("SpaltenBreite", mode), QString()));
  const core::Twips twips(*this);
  for (int c = 0; c < columns; ++c)
    if (!view_->isColumnHidden(c)) header_->resizeSection(c, twips.toPixelsX(widths_[c]));
  fillCombo1();
}

// Lists only visible columns and keeps the column number as data, since the position in the box
// differs from it. If the present search column is not among them, the first entry is selected.
void frmBackDatsImpExpBlaettern::fillCombo1() {
  combo1_->clear();
  for (int c = mbyteAktuellerTyp == 18 ? 2 : 3; c < grid_.columnCount(); ++c)
    if (!view_->isColumnHidden(c)) combo1_->addItem(grid_.cell(1, c), c);
  const int index = combo1_->findData(grid_.searchColumn());
  combo1_->setCurrentIndex(index < 0 ? 0 : index);
}

void frmBackDatsImpExpBlaettern::GruppenLaden() {
  cboBenutzer_->clear();
  auto users = core::openDatabase(core::gProjekt().DbPfad + QStringLiteral("BKTO.fisk"), {.exclusive = false, .readOnly = true});
  // Without the user database the chooser just stays empty.
  if (!users.ok()) return;
  const auto rows = users->select(QStringLiteral("SELECT \"Name\", \"Id\" FROM \"U_GRUPPE\" ORDER BY \"Name\""));
  if (rows.ok())
    for (const QVariantList& row : rows->rows) cboBenutzer_->addItem(strNull(row.at(0)), row.at(1));
}

void frmBackDatsImpExpBlaettern::SachbearbeiterLaden(const QString& table) {
  cboBenutzer_->clear();
  if (!core::gKundeDB()) return;
  // The table name is quoted into the statement, because SQL allows bound values but no bound
  // table names.
  const auto rows = core::gKundeDB()->select(QStringLiteral("SELECT \"SachbKurzBez\", \"SachbID\" FROM ") +
                                             platform::quoteIdentifier(table) + QStringLiteral(" ORDER BY \"SachbKurzBez\""));
  if (rows.ok())
    for (const QVariantList& row : rows->rows) cboBenutzer_->addItem(strNull(row.at(0)), row.at(1));
}

void frmBackDatsImpExpBlaettern::FilterAnwenden() {
  platform::dialogs().setBusy(true);
  // Without data rows the count keeps its value; with rows it becomes the number applyFilters
  // returns.
  if (grid_.dataRows() > 0) anzDaten_ = static_cast<std::int16_t>(grid_.applyFilters());
  syncRows();
  header_->viewport()->update();
  platform::dialogs().setBusy(false);
}

// Besides returning the filter values it makes the column the search column, which also sorts the
// grid by it.
QStringList frmBackDatsImpExpBlaettern::FilterListeBauen(int column) {
  setSearchColumn(column);
  return grid_.filterItems(column);
}

void frmBackDatsImpExpBlaettern::chooseFilter(int column, const QString& value) {
  if (!grid_.filterable(column)) return;
  grid_.setFilter(column, value);
  FilterAnwenden();
  view_->setFocus();
}

void frmBackDatsImpExpBlaettern::setSearchColumn(int column) {
  const int index = combo1_->findData(column);
  // Hidden columns are not in the box, so asking for one changes nothing.
  if (index < 0) return;
  combo1_->setCurrentIndex(index);
  Combo1_Click();
}

void frmBackDatsImpExpBlaettern::Combo1_Click() {
  const QVariant data = combo1_->currentData();
  if (!data.isValid()) return;
  const int column = data.toInt();
  // A text typed for another column is dropped. Clearing it starts no search, as that listens to
  // textEdited, which code does not raise.
  if (column != grid_.searchColumn()) search_->clear();
  grid_.setSearchColumn(column);
  if (isVisible()) search_->setFocus();
  // Sorting moves the rows, so the cursor's row is remembered by its text in column 2 and looked
  // up again afterwards. If that text is empty the cursor keeps its row number.
  const QString cursorId = cursor_ >= kHeaderRows ? grid_.cell(cursor_, 2) : QString();
  grid_.sortByColumn(column);
  syncRows();
  for (int r = kHeaderRows; r < grid_.rowCount() && !cursorId.isEmpty(); ++r)
    if (grid_.cell(r, 2) == cursorId) cursor_ = r;
  syncSelection();
  header_->viewport()->update();
}

void frmBackDatsImpExpBlaettern::captionClicked(int column) {
  setSearchColumn(column);
  // Puts the cursor on row 2, the last header row, so that no data row serves as the start of a
  // range for the next click with Shift.
  setCursorRow(kHeaderRows - 1);
}

// Jumps to the row findPrefix gives for the typed text in the search column; blank input or no
// match leaves the cursor where it is.
void frmBackDatsImpExpBlaettern::search(const QString& typed) {
  if (typed.trimmed().isEmpty()) return;
  if (std::optional<int> row = grid_.findPrefix(grid_.searchColumn(), typed)) {
    setCursorRow(*row);
    view_->scrollTo(grid_.index(*row, 3), QAbstractItemView::PositionAtTop);
  }
}

// Toggles the clicked row, or marks a range when Shift is held and the cursor is on a data row.
// Mode 16 has no ranges.
void frmBackDatsImpExpBlaettern::MarkierungUmschalten(int row, bool shift) {
  if (row < kHeaderRows || row >= grid_.rowCount()) return;
  if (mbyteAktuellerTyp == 16) {
    grid_.toggleMark(row);
  } else if (shift && cursor_ >= kHeaderRows) {
    grid_.markRange(cursor_, row);
  } else {
    grid_.toggleMark(row);
  }
  // With Shift the cursor stays as the anchor: after a click on row 5, Shift on row 9 covers 5 to
  // 9, and Shift on row 12 then covers 5 to 12.
  if (!shift || cursor_ < kHeaderRows) cursor_ = row;
  syncSelection();
}

void frmBackDatsImpExpBlaettern::setCell(int row, int column, const QString& text) {
  // The header rows keep their texts: a job's pass over every row only fills empty marks.
  if (row < kHeaderRows) return;
  grid_.setCell(row, column, text);
}

void frmBackDatsImpExpBlaettern::setCursorRow(int row) {
  cursor_ = row;
  if (row >= kHeaderRows) view_->setCurrentIndex(grid_.index(row, 3));
  // Making a cell current can change the view's selection by itself, so the marks are copied over
  // it again.
  syncSelection();
}

void frmBackDatsImpExpBlaettern::syncRows() {
  view_->setUpdatesEnabled(false);
  for (int r = 0; r < grid_.rowCount(); ++r) view_->setRowHidden(r, grid_.isHidden(r));
  view_->setUpdatesEnabled(true);
}

// The marks in the grid are what counts, and the selection only displays them. It is rebuilt in a
// single call over whole rows, which replaces whatever was selected before.
void frmBackDatsImpExpBlaettern::syncSelection() {
  QItemSelectionModel* selection = view_->selectionModel();
  if (!selection) return;
  QItemSelection marked;
  for (int r = kHeaderRows; r < grid_.rowCount(); ++r)
    if (grid_.isMarked(r)) marked.select(grid_.index(r, 0), grid_.index(r, grid_.columnCount() - 1));
  selection->select(marked, QItemSelectionModel::ClearAndSelect);
}

void frmBackDatsImpExpBlaettern::cmdOKEnd_Click(int index) {
  // A job can show dialogs and let events through, so a further click during its run is ignored.
  if (busy_) return;
  busy_ = true;
  clients::ReturnContext& context = clients::returnContext();
  context.gStammdatenModus.clear();
  context.gOpenReturnId.clear();
  switch (index) {
    case 0:
      success_ = false;
      // Released here because this branch returns before the common reset below.
      busy_ = false;
      reject();
      return;
    case 1:
      grid_.markAll();
      syncSelection();
      break;
    case 2:
      grid_.unmarkAll();
      syncSelection();
      break;
    case 3:
      continueJob();
      break;
    default:
      break;
  }
  busy_ = false;
  // Nothing in this method sets success_ to true; the window closes only if a job has done so, and
  // otherwise stays open for more work.
  if (success_) accept();
}

void frmBackDatsImpExpBlaettern::continueJob() {
  const std::uint8_t mode = mbyteAktuellerTyp;
  if (mode == 4 || mode == 5) {
    ExportMandanten(mode == 5);
    return;
  }
  const auto found = browserJobs().continueJobs.find(mode);
  // A mode without a registered job does nothing, and the window stays open.
  if (found != browserJobs().continueJobs.end() && found->second) found->second(*this);
}

void frmBackDatsImpExpBlaettern::done(int result) {
  // Cancel, success and the early close in Load all come through here; the flag lets the reload of
  // the main list and the storing of the layout happen once.
  if (!closed_) {
    closed_ = true;
    if (shell::frmBlaettern* browser = shell::frmBlaettern::loaded()) browser->reload();
    storeLayout();
  }
  QDialog::done(result);
}

void frmBackDatsImpExpBlaettern::storeLayout() {
  const std::uint8_t mode = mbyteAktuellerTyp;
  writeReg(modeName("SpaltenBreite", mode), StoredWidths(widths_));
  writeReg(modeName("FilterGrid", mode), StoredFilters(grid_));
  // Checked is written as -1 and unchecked as 0, which fits the test against 0 in Load.
  const auto checkValue = [](const QCheckBox* box) { return box->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"); };
  if (mode == 3 || mode == 18) writeReg(modeName("SSCheck1", mode), checkValue(ssCheck1_));
  if (mode == 18) writeReg(modeName("SSCheck2", mode), checkValue(ssCheck2_));
}

bool frmBackDatsImpExpBlaettern::eventFilter(QObject* watched, QEvent* event) {
  // The selection is queued because the mouse press that brought the focus is handled afterwards
  // and would undo it.
  if (watched == search_ && event->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(search_, &QLineEdit::selectAll, Qt::QueuedConnection);
  // Takes over the mouse in the grid, so that Qt does not change the selection on its own and
  // marks and display stay in step. An editable cell opens its editor and any other cell toggles
  // its row. Double clicks count as presses, so that quick clicks in a row are not lost.
  if (watched == view_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = view_->indexAt(mouse->position().toPoint());
    if (index.isValid() && mouse->button() == Qt::LeftButton && (grid_.flags(index) & Qt::ItemIsEditable)) {
      view_->edit(index);
      return true;
    }
    if (index.isValid() && mouse->button() == Qt::LeftButton)
      MarkierungUmschalten(index.row(), mouse->modifiers().testFlag(Qt::ShiftModifier));
    return true;
  }
  if (watched == view_->viewport() && event->type() == QEvent::MouseButtonRelease) return true;
  return QDialog::eventFilter(watched, event);
}

void frmBackDatsImpExpBlaettern::SizeWindow() {
  QSize size(1200, 650);
  if (QWidget* main = shell::loadedMenuMdi(); main && main->isVisible())
    size = QSize(main->width() * 95 / 100, main->height() * 80 / 100);
  resize(size);
  if (QWidget* main = shell::loadedMenuMdi(); main && main->isVisible()) core::gProjekt().CentreForm(*this);
}

void frmBackDatsImpExpBlaettern::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutControls();
}

void frmBackDatsImpExpBlaettern::layoutControls() {
  const core::Twips t(*this);
  const int margin = t.toPixelsX(150);
  const int line = std::max(t.toPixelsY(315), fontMetrics().height() + 8);
  background_->setGeometry(rect());
  int x = margin;
  const auto place = [&](QWidget* widget, int width) {
    widget->setGeometry(x, margin, width, line);
    x += width + t.toPixelsX(100);
  };
  place(labels_[0], labels_[0]->sizeHint().width());
  place(combo1_, t.toPixelsX(2200));
  place(labels_[1], labels_[1]->sizeHint().width());
  place(search_, t.toPixelsX(2600));
  const int gridTop = margin + line + margin;
  const int buttonHeight = t.toPixelsY(400);
  const int gridWidth = width() - 2 * margin;
  // Keeps room under the grid for two lines of check boxes, the buttons and four gaps; the grid
  // takes the rest, but at least 60 pixels.
  const int below = 2 * line + buttonHeight + 4 * t.toPixelsY(100);
  const int gridHeight = std::max(60, height() - gridTop - below - margin);
  view_->setGeometry(margin, gridTop, gridWidth, gridHeight);
  const int checksTop = gridTop + gridHeight + t.toPixelsY(100);
  ssCheck1_->setGeometry(margin, checksTop, t.toPixelsX(4500), line);
  chkBenutzer_->setGeometry(margin + t.toPixelsX(4700), checksTop, t.toPixelsX(4500), line);
  ssCheck2_->setGeometry(margin, checksTop + line, t.toPixelsX(4500), line);
  // Shares its place with ssCheck2_. They do not meet, as Load shows the chooser in modes 12, 23
  // and 24 and the check box in 4 and 18.
  labels_[3]->setGeometry(margin, checksTop + line, t.toPixelsX(1500), line);
  cboBenutzer_->setGeometry(margin + t.toPixelsX(1600), checksTop + line, t.toPixelsX(3000), line);
  const int buttonsTop = checksTop + 2 * line + t.toPixelsY(100);
  const int gap = t.toPixelsX(150);
  int buttonWidth = t.toPixelsX(1700);
  // All buttons get the same width, that of the longest caption plus 300 twips and at least 1700;
  // hidden buttons count in the measure but take no place in the row.
  for (const core::SkinnedButton* button : buttons_)
    buttonWidth = std::max(buttonWidth, button->fontMetrics().horizontalAdvance(button->text()) + t.toPixelsX(300));
  int left = margin;
  for (core::SkinnedButton* button : buttons_) {
    if (button->isHidden()) continue;
    button->setGeometry(left, buttonsTop, buttonWidth, buttonHeight);
    left += buttonWidth + gap;
  }
}

}  // namespace transfer
