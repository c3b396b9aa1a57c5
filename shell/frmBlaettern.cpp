/*
 * Runs the modal browser over the stored returns: loading, filtering, sorting, searching and
 * starting a command on the selected one. Loading restores filters, search column and selection
 * from the return context and the registry, and storeState puts them back there. Sorting changes
 * row numbers, so a return is found again by its Id in hidden column 2. Commands pass through
 * cmdOKEnd_Click and mostly open the return with fnGetStrKunde first. closedByCode_ separates a
 * close that keeps the return open from one made by the user.
 */
#include "shell/frmBlaettern.h"

#include "clients/BrowserGrid.h"
#include "clients/BrowserList.h"
#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "clients/StammLookups.h"
#include "clients/StammWindowServices.h"
#include "core/BackgroundPanel.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/BrowserHeader.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "core/Assistenten.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/Password.h"
#include "shell/PrintModeMenu.h"
#include "shell/SwitchProgram.h"
#include "shell/frmAuswahlKanton.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace shell {
namespace {

// The window constructed last; its destructor sets this back to null.
frmBlaettern* gLoaded = nullptr;

// Follows each field in the lists built here, so splitting such a list gives one empty field at
// the end.
const QChar kSep(0xFF);
constexpr int kOkOnly = 0;
constexpr int kYesNoExclamation = 4 + 48;
constexpr int kYes = 6;

// The 26 Swiss cantons by their codes, then FL for Liechtenstein.
const char* const kCantons[] = {"AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL", "GR", "JU", "LU", "NE", "NW",
                                "OW", "SG", "SH", "SO", "SZ", "TG", "TI", "UR", "VD", "VS", "ZG", "ZH", "FL"};

// Column captions (row 1) by text key.
const char* const kCaptionKeys[clients::kBrowserColumns] = {
    "",          "",           "",           "Nr",        "RegNr",          "PID",
    "Kurzbezeichnung", "Name", "Zusatz Name", "PLZ",      "Ort",            "Jahr",
    "Kanton",    "Formulare",  "Gemeinde",   "Sachbearbeiter", "Zuletzt geändert", "Erh. am",
    "Erledigt am", "Inaktiv",  "Kommentar",  "Nebensteuerdomizil", "Mandatsleiter", "Laufkunde"};

// Twips by column number, in the order of the captions above; SetupBrowserGrid converts them to
// pixels.
const int kDefaultWidths[clients::kBrowserColumns] = {300,  996,  1092, 828,  1212, 1644, 1560, 792,
                                                      1080, 636,  1248, 50,   924,  1980, 1080, 1464,
                                                      1488, 1200, 1164, 804,  1128, 1788, 1320, 1092};

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

QString reg(const char* name, const QString& fallback) {
  return core::ReadRegValue(core::regKeys().gRegKeyKanton, QLatin1String(name), fallback);
}

void writeReg(const char* name, const QString& value) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QLatin1String(name), value);
}

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, kOkOnly, core::gProjekt().Caption); }

QString defaultWidths() {
  QString list;
  for (int width : kDefaultWidths) list += QString::number(width) + kSep;
  return list;
}

// Defaults to column 12, the canton. A text that is no number and a negative number both give 0,
// which is not among the choices of the column box.
int searchColumnSetting() { return std::max(0, reg("Kurz_Nr", QStringLiteral("12")).trimmed().toInt()); }

// The captions of row 1; the natural-person kind captions column 8 "Vorname".
QStringList captions() {
  QStringList list;
  for (int c = 0; c < clients::kBrowserColumns; ++c) list << (c < 3 ? QString() : text(kCaptionKeys[c]));
  if (core::gProjekt().NatJur == QLatin1String("N")) list[8] = text("Vorname");
  return list;
}

QPixmap arrow(const char* name) {
  const QString path = core::gProjekt().BmpsPfad() + QLatin1String(name);
  // A missing icon file gives an empty pixmap and no error.
  return fileExists(path) ? QPixmap(platform::resolvePath(path)) : QPixmap();
}

// The browser as the save sees it, while the window is loaded.
class WindowBrowser final : public clients::Browser {
 public:
  explicit WindowBrowser(frmBlaettern& window) : window_(window) {}
  void addToCount() override { window_.addToCount(); }
  void appendCurrentRow(const QStringList& cells) override { window_.appendCurrentRow(cells); }

 private:
  // A plain reference that does not keep the window alive, so calls are valid just while the
  // window exists.
  frmBlaettern& window_;
};

}  // namespace

frmBlaettern::frmBlaettern(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      grid_(std::make_unique<clients::BrowserGrid>()),
      view_(new QTableView(this)),
      header_(new BrowserHeader(BrowserGridCells(*grid_), view_)),
      lblSteuerjahr_(new QLabel(this)),
      lblKanton_(new QLabel(this)),
      lblSpalte_(new QLabel(this)),
      lblSuche_(new QLabel(this)),
      cmboJahr_(new QComboBox(this)),
      cmboKanton_(new QComboBox(this)),
      combo1_(new QComboBox(this)),
      search_(new QLineEdit(this)),
      buttonFrame_(new QWidget(this)) {
  gLoaded = this;
  view_->setHorizontalHeader(header_);
  view_->setModel(grid_.get());
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  view_->setMouseTracking(true);
  for (int i = 0; i < 7; ++i) {
    buttons_[i] = new core::SkinnedButton(buttonFrame_);
    buttons_[i]->setAutoDefault(false);
    // The position in buttons_ is the command number, so the caption keys in Form_Load must stand
    // in the same order as the button constants.
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { cmdOKEnd_Click(i); });
  }
  // A click on a caption sorts by that column and jumps to the first visible row, whereas a choice
  // in the column box keeps the current return selected.
  connect(header_, &BrowserHeader::captionClicked, this, [this](int column) {
    setSearchColumn(column);
    if (std::optional<int> row = grid_->visibleRowFrom(0)) {
      setCurrentRow(*row);
      view_->scrollTo(grid_->index(*row, 3), QAbstractItemView::PositionAtTop);
    }
  });
  connect(header_, &BrowserHeader::filterRequested, this, [this](int column) {
    const QStringList items = BuildFilterList(column);
    QMenu menu(this);
    for (const QString& item : items) {
      // A blank value is shown as a space so that it can be picked; the true value travels in the
      // action's data.
      QAction* action = menu.addAction(item.trimmed().isEmpty() ? QStringLiteral(" ") : item);
      action->setData(item);
    }
    const int x = header_->sectionViewportPosition(column);
    const QPoint below = header_->mapToGlobal(QPoint(x, header_->height()));
    // Closing the menu without a choice gives null and leaves the filter unchanged.
    if (QAction* chosen = menu.exec(below)) chooseFilter(column, chosen->data().toString());
  });
  connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    clients::returnContext().gStammdatenModus.clear();
    cmdOKEnd_Click(btnWeiter);
  });
  connect(combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
  // activated reacts to the user and not to setCurrentText, so filling the choosers in Form_Load
  // starts no reload.
  connect(cmboJahr_, &QComboBox::activated, this, [this] { reload(); });
  connect(cmboKanton_, &QComboBox::activated, this, [this] { reload(); });
  // textEdited leaves out setText, so putting back the last search word in afterLoad does not move
  // the selection.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& t) { search(t); });
  search_->installEventFilter(this);
  // Stands last because it uses the widgets, header and buttons created above.
  Form_Load();
}

frmBlaettern::~frmBlaettern() {
  // Clears the pointer just when it still names this window, as one constructed later would have
  // taken it over.
  if (gLoaded == this) gLoaded = nullptr;
  // Serves a window destroyed without passing through done, which resets previousBrowser_ after
  // putting it back.
  if (previousBrowser_) clients::returnHooks().browser = previousBrowser_;
}

frmBlaettern* frmBlaettern::loaded() { return gLoaded; }

void frmBlaettern::Form_Load() {
  core::enterProc(QStringLiteral("frmBlaettern_Load"));
  const core::Projekt& p = core::gProjekt();
  platform::dialogs().setBusy(true);
  filterSet_ = false;
  previousBrowser_ = clients::returnHooks().browser;
  clients::returnHooks().browser = std::make_shared<WindowBrowser>(*this);

  // The years of the list and the cantons.
  cmboJahr_->clear();
  if (auto& db = core::gKundeDB()) {
    const auto years = db->select(
        QStringLiteral("SELECT \"Steuerjahr\" FROM \"Jahr\" WHERE \"Steuerjahr\" > 2003 ORDER BY \"JahrID\""));
    if (years.ok())
      for (const QVariantList& row : years->rows) cmboJahr_->addItem(row.at(0).toString());
  }
  // Preselects the year before the project's: 2024 gives 2023. It is added when the query did not
  // deliver it, because setCurrentText selects nothing for an entry the box lacks.
  const QString year = QString::number(p.Year() - 1);
  if (cmboJahr_->findText(year) < 0) cmboJahr_->addItem(year);
  cmboJahr_->setCurrentText(year);
  cmboKanton_->clear();
  cmboKanton_->addItem(clients::AllEntry());
  for (const char* code : kCantons) cmboKanton_->addItem(QLatin1String(code));

  ApplyDialogSkin(*this, *background_);
  // Drops the fixed-size hint so that the user can resize the window; resizeEvent then lays out
  // the controls again.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  setWindowTitle(text("Steuerpflichtige"));
  lblSteuerjahr_->setText(text("Steuererklärung") + QLatin1Char(':'));
  lblKanton_->setText(text("Kanton") + QLatin1Char(':'));
  lblSpalte_->setText(text("Spalte"));
  lblSuche_->setText(text("SuchNach"));
  const char* const keys[7] = {"btnDrucken", "btnSteuerberechnung",
                               p.NatJur == QLatin1String("N") ? "btnPersonalien" : "btnAdresse",
                               "btnNeu",     "btnWeiter",
                               "btnKopieren", "btnLoeschen"};
  for (int i = 0; i < 7; ++i) buttons_[i]->setText(text(keys[i]));
  // The ampersands that mark shortcut keys on buttons would appear as plain characters in a
  // tooltip, so they are taken out.
  buttons_[btnKopieren]->setToolTip((core::PullAmpersand(text("btnKopieren")) + QLatin1Char(' ') + text("und") +
                                     QLatin1Char(' ') + core::PullAmpersand(text("btnEinfuegen")))
                                        .toLower());
  header_->setGroups({{3, 10, text("Steuerpflichtige")}, {11, clients::kBrowserColumns - 1, text("Steuererklärungen")}});
  header_->setArrows(arrow("Pfeilblau.ICO"), arrow("Pfeilrot.ICO"));
  grid_->setCaptions(captions());

  SetupBrowserGrid();
  const QString canton = reg("Kanton", clients::AllEntry());
  // A stored canton that is not in the list is added, for the same reason as the year.
  if (cmboKanton_->findText(canton) < 0) cmboKanton_->addItem(canton);
  cmboKanton_->setCurrentText(canton);
  LoadBrowserList(0, canton);
  afterLoad(true);
  platform::dialogs().setBusy(false);
}

void frmBlaettern::LoadBrowserList(int year, const QString& kanton) {
  AnzahlSt = 0;
  try {
    grid_->setRows(clients::LoadBrowserList(year, kanton));
  } catch (const core::Error& error) {
    // Empties the grid on failure, so that rows of the previous year or canton do not stand under
    // the new choice.
    grid_->setRows({});
    message(error.description() + QLatin1Char(' ') + QString::number(error.number()));
  }
  // Counts the loaded rows, hidden ones included; ApplyColumnFilters later replaces this with the
  // visible count.
  AnzahlSt = grid_->rowCount();
}

// Brings a freshly loaded list into its remembered state, on opening and after a reload. The order
// matters: columns and filters first, then the column box, the search word and at last the
// selection.
void frmBlaettern::afterLoad(bool size) {
  clients::ReturnContext& context = clients::returnContext();
  grid_->sortByColumn(3);
  try {
    // When the lookup fails the former number stays and the list still opens.
    clients::gHighestClientNo() = clients::HighestClientNo();
  } catch (const core::Error&) {
  }
  SetupBrowserGrid();
  // Combo1_Click returns at once while this is set, so a half-filled box can neither change the
  // search column nor write the setting.
  filling_ = true;
  combo1_->clear();
  // Needs the hidden columns settled by SetupBrowserGrid. The item data carries the column number,
  // because positions differ from it: with column 11 left out, column 12 stands at position 8.
  for (int c = 3; c < clients::kBrowserColumns; ++c)
    if (!view_->isColumnHidden(c)) combo1_->addItem(grid_->caption(c), c);
  // The value remembered in the running program goes before the one in the registry, which is read
  // when the former is blank.
  if (context.gLastFilterText.trimmed().isEmpty())
    context.gLastFilterText = reg("Filter", core::gProjekt().Kanton());
  if (context.gLastSearchWord.trimmed().isEmpty()) context.gLastSearchWord = reg("Kd_Suchwort", QString());
  const int column = searchColumnSetting();
  combo1_->setCurrentIndex(combo1_->findData(column));
  filling_ = false;
  Combo1_Click();
  if (clients::IsAllEntry(context.gLastFilterText)) context.gLastFilterText = clients::AllEntry();
  // Follows Combo1_Click, which empties the search box whenever the column changes.
  search_->setText(context.gLastSearchWord);
  if (context.gLastClientId.trimmed().isEmpty()) context.gLastClientId = reg("KD_Nr", QString());
  if (context.gLastReturnId.trimmed().isEmpty()) context.gLastReturnId = reg("NR", QString());
  // Takes back what Combo1_Click may have set during loading, so that later changes by the user
  // count and not this one.
  searchColumnChanged_ = false;
  SelectRememberedRow();
  // A reload passes false and so keeps the size the user gave the window.
  if (size) SizeBrowser();
}

void frmBlaettern::SetupBrowserGrid() {
  const std::vector<int> widths = clients::BrowserColumnWidths(reg("SpaltenBreite", defaultWidths()));
  const core::Twips twips(*this);
  for (int c = 0; c < clients::kBrowserColumns; ++c) header_->resizeSection(c, twips.toPixelsX(widths[c]));

  const QString saved = reg("FilterGrid", QString());
  filterSet_ = false;
  // Without saved filters the last filter text goes onto the search column. With the default
  // column 12 and canton ZH the list opens on the returns of ZH.
  if (saved.isEmpty()) {
    grid_->resetFilters();
    clients::ReturnContext& context = clients::returnContext();
    if (context.gLastFilterText.trimmed().isEmpty())
      context.gLastFilterText = reg("Filter", core::gProjekt().Kanton());
    const int column = searchColumnSetting();
    if (column < clients::kBrowserColumns) grid_->setFilter(column, context.gLastFilterText);
  } else {
    const QStringList fields = saved.split(kSep);
    // value gives an empty text past the end, so a shorter saved list does no harm.
    for (int c = 0; c < clients::kBrowserColumns; ++c) grid_->setFilter(c, fields.value(c));
  }
  ApplyColumnFilters();
  // Filters that would open the window on an empty list are dropped, and the full list is shown.
  if (grid_->rowCount() == 0 || grid_->visibleCount() == 0) {
    grid_->resetFilters();
    ApplyColumnFilters();
  }
  // Hides the first three columns and the year. Their cells stay readable in the grid, which the
  // commands need for the client Id in column 1 and the return Id in column 2.
  for (int c = 0; c < clients::kBrowserColumns; ++c) view_->setColumnHidden(c, c <= 2 || c == 11);
  header_->viewport()->update();
}

void frmBlaettern::ApplyColumnFilters() {
  if (grid_->rowCount() > 0) {
    filterSet_ = grid_->applyColumnFilters();
    syncHiddenRows();
    AnzahlSt = grid_->visibleCount();
  } else {
    // With no rows loaded, the mark is worked out from the filter texts alone, and AnzahlSt keeps
    // the count set by the load.
    filterSet_ = false;
    for (int c = 3; c < clients::kBrowserColumns; ++c)
      if (!clients::IsAllEntry(grid_->filter(c).trimmed())) filterSet_ = true;
  }
  refreshCaption();
  header_->viewport()->update();
}

void frmBlaettern::refreshCaption() {
  // One return is counted in the singular.
  QString caption = text("Steuerpflichtige") + QStringLiteral(" (") + QString::number(AnzahlSt) + QLatin1Char(' ') +
                    (AnzahlSt == 1 ? text("Steuererklärung") : text("Steuererklärungen")) + QLatin1Char(')');
  // With German texts and a canton filter the title reads: Steuerpflichtige (12 Steuererklärungen)
  // **Filter gesetzt** (Kanton: ZH).
  if (filterSet_) {
    caption += QStringLiteral(" **") + text("Filter gesetzt") + QStringLiteral("**");
    // Which columns filter the list, so that a canton chooser showing every canton does not
    // hide a canton column filtered to one.
    QStringList filters;
    for (int c = 3; c < clients::kBrowserColumns; ++c) {
      const QString filter = grid_->filter(c).trimmed();
      if (!filter.isEmpty() && !clients::IsAllEntry(filter)) filters << grid_->caption(c) + QStringLiteral(": ") + filter;
    }
    if (!filters.isEmpty()) caption += QStringLiteral(" (") + filters.join(QStringLiteral(", ")) + QLatin1Char(')');
  }
  setWindowTitle(caption);
}

// The view remembers hidden rows by number, so after sorting, filtering or removing rows the flags
// must be copied from the grid again, or the wrong returns vanish. Painting is held back
// meanwhile.
void frmBlaettern::syncHiddenRows() {
  view_->setUpdatesEnabled(false);
  for (int r = 0; r < grid_->rowCount(); ++r) view_->setRowHidden(r, grid_->isHidden(r));
  view_->setUpdatesEnabled(true);
}

// Also makes the column the search column, which sorts the list by it.
QStringList frmBlaettern::BuildFilterList(int column) {
  setSearchColumn(column);
  return grid_->filterItems(column);
}

void frmBlaettern::chooseFilter(int column, const QString& value) {
  if (column < 0 || column >= clients::kBrowserColumns) return;
  grid_->setFilter(column, value);
  ApplyColumnFilters();
  // The selected row may just have been filtered out; this moves the selection to a row that can
  // be seen.
  SelectVisibleRow();
}

void frmBlaettern::setSearchColumn(int column) {
  const int index = combo1_->findData(column);
  // A column missing from the box, such as a hidden one, is ignored.
  if (index < 0) return;
  combo1_->setCurrentIndex(index);
  // Called directly, because setCurrentIndex does not raise activated.
  Combo1_Click();
}

void frmBlaettern::Combo1_Click() {
  if (filling_) return;
  const QVariant data = combo1_->currentData();
  if (!data.isValid()) return;
  const int column = data.toInt();
  if (column != grid_->searchColumn()) {
    // The typed text belonged to the former column and would be misleading on the new one.
    search_->clear();
    searchColumnChanged_ = true;
  }
  grid_->setSearchColumn(column);
  if (focusFlag_) search_->setFocus();
  const int current = currentRow();
  // Kept before sorting, since afterwards the same row number stands for another return.
  const QString currentId = current >= 0 ? grid_->cell(current, 2) : QString();
  grid_->sortByColumn(column);
  syncHiddenRows();
  if (!currentId.isEmpty())
    if (std::optional<int> row = grid_->rowOfReturn(currentId)) setCurrentRow(*row);
  // The search column's caption is bold (the header paints it); the setting follows.
  header_->viewport()->update();
  writeReg("Kurz_Nr", QString::number(column));
}

// Selects the first match as the user types. A blank text or one without a match leaves the
// selection where it is.
void frmBlaettern::search(const QString& typed) {
  if (typed.trimmed().isEmpty()) return;
  if (std::optional<int> row = grid_->findPrefix(typed)) {
    setCurrentRow(*row);
    view_->scrollTo(grid_->index(*row, 3), QAbstractItemView::PositionAtTop);
  }
}

int frmBlaettern::currentRow() const {
  const QModelIndex index = view_->currentIndex();
  return index.isValid() ? index.row() : -1;
}

void frmBlaettern::setCurrentRow(int row) {
  // Callers may pass -1 or a number past the end; both are ignored.
  if (row < 0 || row >= grid_->rowCount()) return;
  // Uses column 3, the first that is not hidden.
  view_->setCurrentIndex(grid_->index(row, 3));
  view_->selectRow(row);
}

// Falls back to the first visible row when the remembered return is not in the list, for example
// after a change of canton.
void frmBlaettern::SelectRememberedRow() {
  view_->setUpdatesEnabled(false);
  if (std::optional<int> row = grid_->rowOfReturn(clients::returnContext().gLastReturnId)) {
    setCurrentRow(*row);
    view_->scrollTo(grid_->index(*row, 3), QAbstractItemView::PositionAtTop);
  } else if (std::optional<int> first = grid_->visibleRowFrom(0)) {
    setCurrentRow(*first);
    view_->scrollTo(grid_->index(*first, 3), QAbstractItemView::PositionAtTop);
  }
  view_->setUpdatesEnabled(true);
}

// Starts at the current row, or at the top when there is none. False means that no row was found
// to select.
bool frmBlaettern::SelectVisibleRow() {
  const std::optional<int> row = grid_->visibleRowFrom(std::max(0, currentRow()));
  if (!row) return false;
  setCurrentRow(*row);
  return true;
}

// Opens the selected return: picks a visible row, reads its password, asks for it where needed and
// hands over to KundeInit. An empty list, an unknown return, a wrong password and a failed opening
// all give false; passwordRefused_ marks the wrong password, for which the user has already had a
// message.
bool frmBlaettern::fnGetStrKunde(bool skipPassword, bool direct) {
  core::enterProc(QStringLiteral("frmBlaettern_fnGetStrKunde"));
  clients::ReturnContext& context = clients::returnContext();
  // Cleared at the start, so that after a failure no earlier return still counts as open.
  context.gOpenReturnId.clear();
  passwordRefused_ = false;
  try {
    if (grid_->rowCount() == 0 || !SelectVisibleRow()) return false;
    const std::int32_t returnId = grid_->cell(currentRow(), 2).trimmed().toInt();
    std::optional<QString> stored = clients::ReadReturnPassword(returnId);
    if (!stored) return false;
    if (!skipPassword && !stored->trimmed().isEmpty()) {
      Password prompt(this);
      // A separate variable, because the check may change it; the comparison below sees from this
      // whether the stored password has to be rewritten.
      QString form = stored->trimmed();
      if (!prompt.CheckPassword(form, true)) {
        search_->setFocus();
        message(core::GetSprachText(QStringLiteral("Sie haben nicht das richtige Password eingegeben!")));
        passwordRefused_ = true;
        return false;
      }
      // A password of the old masked form is kept in its hash form from now on.
      if (form != stored->trimmed() && core::gKundeDB())
        (void)core::gKundeDB()->execute(
            QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"Password\" = ? WHERE \"SteuerPfVlID\" = ?"),
            {core::fnEnDeCr(form), returnId});
    }
    // Work time starts after the password prompt, so waiting there is not counted.
    context.gWorkStart = platform::clock::now();
    return clients::KundeInit(returnId, direct);
  } catch (const core::Error& error) {
    if (core::runState().gInternalMode && error.number() != 5)
      platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()) +
                                        QStringLiteral(" frmBlaettern_fnGetStrKunde"),
                                    kOkOnly, QString());
    return false;
  }
}

void frmBlaettern::selectFirstMessage(bool client) {
  // A refused password has been reported already, and a request to select a return would be wrong
  // on top of it.
  if (passwordRefused_) return;
  message(core::GetSprachText(client ? QStringLiteral("Sie müssen zuerst einen Steuerpflichtigen auswählen.")
                                     : QStringLiteral("Sie müssen zuerst eine Steuererklärung auswählen.")));
}

void frmBlaettern::openNewClientDialog() {
  frmAuswahlKanton dialog(this);
  dialog.exec();
}

// Runs the command of a button. Commands that work on a return open it first and stop when that
// fails. After a dialog opened from here, closedByCode_ must be tested before the list is touched
// again, because the browser may have been closed meanwhile.
void frmBlaettern::cmdOKEnd_Click(int index) {
  core::enterProc(QStringLiteral("frmBlaettern_cmdOKEnd_Click"));
  clients::ReturnContext& context = clients::returnContext();
  // Clears what an earlier command left behind; the cases below set the mode they need.
  context.gStammdatenModus.clear();
  context.gCopyRequested = false;
  if (index != btnAdresse) focusFlag_ = false;
  if (grid_->rowCount() > 0 && currentRow() < 0) SelectVisibleRow();
  switch (index) {
    case btnDrucken: {
      if (!fnGetStrKunde(false, true)) return;
      QMenu& menu = printModeMenu(this);
      // Each print command hands its work on, then the browser closes.
      for (QAction* action : menu.actions())
        connect(action, &QAction::triggered, this, &frmBlaettern::closeByCode, Qt::UniqueConnection);
      const QWidget& button = *buttons_[btnDrucken];
      // popup returns at once, so the method ends before the user has chosen. Unique connections
      // keep a second click on the button from linking an action to the close twice.
      menu.popup(button.mapToGlobal(QPoint(0, button.height())));
      return;
    }
    case btnSteuerberechnung: {
      if (!fnGetStrKunde(false, true)) return;
      QString key = QStringLiteral("BERECHNUNG");
      if (SwitchProgram(true, false, key, false)) SteuerberechnungOeffnen();
      giveWayToOpenPage();
      return;
    }
    case btnAdresse:
      clients::ResetSteuerschuldAnzeige();
      if (!fnGetStrKunde(false, false)) {
        selectFirstMessage(false);
        return;
      }
      otherParts().GotoAssistantStep(core::FirstAssistantStepKey(), false, false);
      // Reads the values back while the return is still loaded and before the browser may close.
      RefreshCurrentRow();
      giveWayToOpenPage();
      return;
    case btnNeu:
      // With an empty list there is no return to start from, so the dialog opens in mode "New".
      // Otherwise the selected return is opened without asking for its password, and the mode is
      // "Only".
      if (AnzahlSt == 0) {
        context.gStammdatenModus = QStringLiteral("New");
        openNewClientDialog();
        if (!closedByCode_) SelectRememberedRow();
        return;
      }
      if (!fnGetStrKunde(true, true)) {
        selectFirstMessage(true);
        return;
      }
      context.gStammdatenModus = QStringLiteral("Only");
      openNewClientDialog();
      if (closedByCode_) return;
      SelectRememberedRow();
      // The browser stays open, so the return loaded for the dialog is dropped again.
      clients::ClearAll(false);
      return;
    case btnWeiter: {
      // A return still open is put away before another one is loaded.
      if (!context.gOpenReturnId.trimmed().isEmpty()) clients::ClearAll(false);
      bool direct = true;
      // Becomes false when the current menu item is NEUKUNDEN, compared without its shortcut
      // ampersand; with no current item it stays true.
      if (const std::optional<core::Menu>& current = menuState().current)
        direct = core::PullAmpersand(current->Caption) != QLatin1String("NEUKUNDEN");
      if (!fnGetStrKunde(false, direct)) {
        selectFirstMessage(false);
        return;
      }
      if (core::gProjekt().Kommentar) {
        QString comment;
        // A comment that cannot be read does not keep the return from being opened.
        try {
          comment = core::feldText(QStringLiteral("Kommentar")).trimmed();
        } catch (const core::Error&) {
        }
        if (!comment.isEmpty()) message(comment);
      }
      context.gStammdatenModus = QStringLiteral("Weiter");
      // Must be set before accept, because done would otherwise drop the return that the main
      // window is to show.
      closedByCode_ = true;
      accept();
      return;
    }
    case btnKopieren:
      // Copying asks for the password, unlike creating a new return.
      if (!fnGetStrKunde(false, true)) {
        selectFirstMessage(true);
        return;
      }
      context.gCopyRequested = true;
      context.gStammdatenModus = QStringLiteral("Copy");
      openNewClientDialog();
      if (closedByCode_) return;
      SelectRememberedRow();
      clients::ClearAll(false);
      return;
    case btnLoeschen: {
      context.gStammdatenModus = QStringLiteral("Delete");
      const int before = currentRow();
      if (fnGetStrKunde(false, false)) {
        // Stays false when the lookup fails, so in doubt the return is not treated as the client's
        // last one.
        bool only = false;
        try {
          only = clients::HasOnlyOneReturn(grid_->cell(currentRow(), 1).trimmed().toInt());
        } catch (const core::Error&) {
        }
        DeleteReturn(false, only);
        if (currentRow() < 0 || currentRow() == before) setCurrentRow(std::max(before - 1, 0));
        SelectVisibleRow();
      } else {
        selectFirstMessage(false);
      }
      context.gOpenReturnId.clear();
      return;
    }
    default:
      return;
  }
}

// Deletes the return of the current row after a confirmation. The Id is looked up in the database
// first, since the list may be older than the data.
void frmBlaettern::DeleteReturn(bool forClient, bool onlyReturn) {
  clients::ReturnContext& context = clients::returnContext();
  const int row = currentRow();
  const std::int32_t returnId = row >= 0 ? grid_->cell(row, 2).trimmed().toInt() : 0;
  std::int32_t clientId = 0;
  bool found = false;
  if (auto& db = core::gKundeDB()) {
    const auto rows = db->select(
        QStringLiteral("SELECT \"SteuerPflID\", \"SteuerPfVlID\" FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"),
        {returnId});
    if (rows.ok() && !rows->rows.empty()) {
      found = true;
      clientId = rows->rows.front().at(0).toInt();
    }
  }
  if (!found) {
    selectFirstMessage(forClient);
    return;
  }
  if (onlyReturn) context.gLastClientId.clear();
  context.gLastReturnId.clear();
  platform::RtfMessage confirm;
  confirm.fileName = QStringLiteral("Sicher.rtf");
  confirm.style = kYesNoExclamation;
  confirm.caption = core::gProjekt().Caption;
  confirm.owner = this;
  if (platform::dialogs().showRtfMessage(confirm) != kYes) return;
  platform::dialogs().setBusy(true);
  const bool deleted = clients::DeleteReturnData(onlyReturn || forClient, clientId, returnId);
  platform::dialogs().setBusy(false);
  if (!deleted) return;
  // Nothing of the deleted return may be saved again.
  clients::ClearAll(false);
  view_->setUpdatesEnabled(false);
  // Removes by Id and gives the number of rows taken out, by which the shown count is lowered.
  const int removed = grid_->removeReturn(QString::number(returnId));
  AnzahlSt = std::max(0, AnzahlSt - removed);
  syncHiddenRows();
  // The same number now stands for the following return. When the last of five rows goes, min(4,
  // 3) selects row 3; with an empty grid the result is -1, which setCurrentRow ignores.
  setCurrentRow(std::min(row, grid_->rowCount() - 1));
  SelectVisibleRow();
  view_->setUpdatesEnabled(true);
  refreshCaption();
}

// Rewrites columns 3 to 23 of the current row from the loaded return, apart from the hidden Ids.
// If a value cannot be read, the cells written so far are new and the rest keep their old text.
void frmBlaettern::RefreshCurrentRow() {
  const int row = currentRow();
  if (row < 0) return;
  try {
    const auto t = [](const char* column) { return core::feldText(QLatin1String(column)); };
    const auto yesNo = [](const char* column) {
      return core::GetSprachText(core::feldIsTrue(QLatin1String(column)) ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    };
    const auto id = [](const char* column) {
      // Takes the whole part of the fixed-point number: a raw value of 12 * kScale gives 12. A
      // missing value gives 0.
      const std::optional<core::Currency> v = core::feldNumber(QLatin1String(column));
      return v ? static_cast<std::int32_t>(v->raw() / core::Currency::kScale) : 0;
    };
    const clients::Kunde& kunde = clients::gKunde();
    const char* const columns[] = {"STPflNummer", "RegisterNr", "PID", "KurzBez", "NameSt", "VornameSt", "PLZ", "Ort"};
    for (int c = 0; c < 8; ++c) grid_->setCell(row, 3 + c, t(columns[c]));
    grid_->setCell(row, 11, kunde.Jahr);
    grid_->setCell(row, 12, kunde.Kanton);
    grid_->setCell(row, 13, kunde.STypBez);
    grid_->setCell(row, 14, clients::GetGmdName());
    grid_->setCell(row, 15, clients::GetSachbKurzbez(id("SachbeID")));
    // Keeps the first ten characters: of 31.12.2024 08:15:00 the date remains.
    grid_->setCell(row, 16, t("Modified").left(10));
    grid_->setCell(row, 17, t("FormErhalten"));
    grid_->setCell(row, 18, t("Erledigt"));
    grid_->setCell(row, 19, yesNo("Inaktiv"));
    grid_->setCell(row, 20, t("Kommentar"));
    grid_->setCell(row, 21, yesNo("NebenDomizil"));
    grid_->setCell(row, 22, clients::GetMandatKurzbez(id("MandatID")));
    grid_->setCell(row, 23, yesNo("Laufkunde"));
  } catch (const core::Error&) {
  }
}

void frmBlaettern::addToCount() {
  ++AnzahlSt;
  refreshCaption();
}

void frmBlaettern::appendCurrentRow(const QStringList& cells) {
  const int row = grid_->appendRow(cells);
  // Shows the new row even when a column filter would leave it out, so the user sees what was just
  // saved.
  view_->setRowHidden(row, false);
  setCurrentRow(row);
  view_->scrollTo(grid_->index(row, 3), QAbstractItemView::PositionAtTop);
}

void frmBlaettern::closeByCode() {
  // Set before accept, since done reads it.
  closedByCode_ = true;
  accept();
}

void frmBlaettern::giveWayToOpenPage() {
  if (!core::gProjekt().FB) return;
  // Closes first, because the browser is modal and would block input to the main window that is
  // raised next.
  closeByCode();
  Menu_Mdi* main = loadedMenuMdi();
  if (!main) return;
  main->raise();
  main->activateWindow();
  main->GiveFormsFocus();
}

void frmBlaettern::reload() {
  // Must come before loading, as afterLoad takes widths, filters and the selected return from what
  // is stored here.
  storeState();
  LoadBrowserList(cmboJahr_->currentText().trimmed().toInt(), cmboKanton_->currentText());
  afterLoad(false);
}

void frmBlaettern::storeState() {
  clients::ReturnContext& context = clients::returnContext();
  const int row = currentRow();
  // Without a selection the text is "0" and not blank, so afterLoad does not fetch an older Id
  // from the registry and the first visible row is selected.
  context.gLastClientId = row >= 0 ? QString::number(grid_->cell(row, 1).trimmed().toInt()) : QStringLiteral("0");
  context.gLastReturnId = row >= 0 ? QString::number(grid_->cell(row, 2).trimmed().toInt()) : QStringLiteral("0");
  context.gLastSearchWord = search_->text();
  if (searchColumnChanged_) context.gLastFilterText = clients::AllEntry();
  writeReg("Kurz_Nr", QString::number(grid_->searchColumn()));
  writeReg("Kanton", cmboKanton_->currentText());
  const core::Twips twips(*this);
  std::vector<int> widths;
  // Stored in twips, so the widths fit again on a screen with another resolution.
  for (int c = 0; c < clients::kBrowserColumns; ++c) widths.push_back(twips.fromPixelsX(header_->sectionSize(c)));
  writeReg("SpaltenBreite", clients::StoredColumnWidths(widths));
  QString filters;
  for (int c = 0; c < clients::kBrowserColumns; ++c) filters += grid_->filter(c).trimmed() + kSep;
  writeReg("FilterGrid", filters);
}

void frmBlaettern::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  // Waits until the window is on screen, because the activation may open a further dialog at once.
  QTimer::singleShot(0, this, [this] { activate(); });
}

void frmBlaettern::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Every later activation, back from a window opened from here, runs the activation again.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && firstActivationRun_)
    QTimer::singleShot(0, this, [this] {
      // Tested when the queued call runs, as the window may have been closed or left by then.
      if (isVisible() && isActiveWindow()) activate();
    });
}

// The selection is queued because the mouse press that brought the focus is handled afterwards and
// would set the cursor and undo it.
bool frmBlaettern::eventFilter(QObject* watched, QEvent* event) {
  // The search box selects its whole text when it takes the focus, by a click too.
  if (watched == search_ && event->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(search_, &QLineEdit::selectAll, Qt::QueuedConnection);
  return QDialog::eventFilter(watched, event);
}

void frmBlaettern::activate() {
  firstActivationRun_ = true;
  focusFlag_ = true;
  // Mode "Create" starts the new-client command straight away. That command clears the mode first,
  // so the next activation does not start it again.
  if (clients::returnContext().gStammdatenModus == QLatin1String("Create")) cmdOKEnd_Click(btnNeu);
  // The command may have closed the browser; then the selection and the focus are left alone.
  if (closedByCode_) return;
  clients::ResetSteuerschuldAnzeige();
  refreshCaption();
  SelectRememberedRow();
  search_->setFocus();
}

void frmBlaettern::done(int result) {
  // A column shown with width 0 (hidden columns keep their stored width) counts as 50.
  storeState();
  // When the user closes the window, a return opened for a command is dropped; a close by code
  // leaves it loaded for whoever takes over.
  if (!closedByCode_ && !clients::returnContext().gOpenReturnId.trimmed().isEmpty()) clients::ClearAll(false);
  if (previousBrowser_) {
    clients::returnHooks().browser = previousBrowser_;
    previousBrowser_.reset();
  }
  QDialog::done(result);
}

void frmBlaettern::SizeBrowser() {
  QSize size(1250, 700);
  // A visible main window of 1600 by 1000 gives 1520 by 800; otherwise the fixed size above is
  // used.
  if (QWidget* main = loadedMenuMdi(); main && main->isVisible())
    size = QSize(main->width() * 95 / 100, main->height() * 80 / 100);
  resize(size);
  if (QWidget* main = loadedMenuMdi(); main && main->isVisible()) core::gProjekt().CentreForm(*this);
}

void frmBlaettern::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutControls();
}

void frmBlaettern::layoutControls() {
  const core::Twips t(*this);
  const int margin = t.toPixelsX(150);
  const int rowHeight = std::max(t.toPixelsY(315), fontMetrics().height() + 8);
  background_->setGeometry(rect());
  int x = margin;
  const int y = margin;
  // Puts a widget at x and moves x on by its width and a gap, so the order of the calls is the
  // order from left to right.
  const auto place = [&](QWidget* widget, int width) {
    widget->setGeometry(x, y, width, rowHeight);
    x += width + t.toPixelsX(100);
  };
  place(lblSteuerjahr_, lblSteuerjahr_->sizeHint().width());
  place(cmboJahr_, t.toPixelsX(1000));
  place(lblKanton_, lblKanton_->sizeHint().width());
  place(cmboKanton_, t.toPixelsX(1200));
  x += t.toPixelsX(300);
  place(lblSpalte_, lblSpalte_->sizeHint().width());
  place(combo1_, t.toPixelsX(2200));
  place(lblSuche_, lblSuche_->sizeHint().width());
  place(search_, t.toPixelsX(2600));
  const int gridTop = y + rowHeight + margin;
  const int buttonHeight = t.toPixelsY(400);
  const int frameHeight = buttonHeight + 2 * t.toPixelsY(100);
  const int gridWidth = width() - 2 * margin;
  // Takes what the top row and the buttons leave, but at least 50 pixels in a very low window.
  const int gridHeight = std::max(50, height() - gridTop - frameHeight - 2 * margin);
  view_->setGeometry(margin, gridTop, gridWidth, gridHeight);
  buttonFrame_->setGeometry(margin, gridTop + gridHeight + t.toPixelsY(100), gridWidth, frameHeight);
  const int gap = t.toPixelsX(100);
  // Seven buttons share the width less six gaps, up to 1700 twips apiece: 1000 pixels with gaps of
  // 10 give (1000 - 60) / 7 = 134.
  const int buttonWidth = std::min(t.toPixelsX(1700), (gridWidth - 6 * gap) / 7);
  for (int i = 0; i < 7; ++i)
    buttons_[i]->setGeometry(i * (buttonWidth + gap), t.toPixelsY(100), buttonWidth, buttonHeight);
}

void ShowBlaettern(const QString& mode) {
  // Set before the browser runs, because its first activation reads the mode.
  clients::returnContext().gStammdatenModus = mode;
  frmBlaettern browser(loadedMenuMdi());
  browser.exec();
}

}  // namespace shell
