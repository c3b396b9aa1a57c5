/*
 * Runs one modal dialog in two modes: intTyp 1 gives a read-only list of accounts, another value a
 * list of groups that is edited in the table itself. intTyp has to be set before Show, because
 * Form_Load derives captions, sizes, columns and rows from it. The hidden column 0 carries the
 * database Id, and deleting, editing and saving find their record by reading it back through
 * rowId. Account changes go through frmBenutzer, after which fill reads the table again, while
 * typed group texts exist just in the grid until saveGroups writes them.
 */
#include "shell/frmGruppen.h"

#include "core/BackgroundPanel.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"
#include "shell/BenutzerDb.h"
#include "shell/Benutzerrechte.h"
#include "shell/DialogSkin.h"
#include "shell/ErrorTrap.h"
#include "shell/SwitchServices.h"
#include "shell/frmBenutzer.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QTableWidget>

#include <algorithm>

namespace shell {
namespace {

// Measures in twips.
constexpr int kAccountsWidth = 14000;
constexpr int kGroupsWidth = 8595;
constexpr int kGridHeight = 4800;
constexpr int kMargin = 150;
constexpr int kButtonWidth = 1305;
constexpr int kButtonHeight = 375;
constexpr int kOkOnly = 0;

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, kOkOnly, QString()); }

// Keeps the value as text, so rowId has to parse the Id again. Removing the flag blocks editing of
// this one cell even when the table's edit triggers allow it.
QTableWidgetItem* cell(const QVariant& value, bool editable) {
  auto* item = new QTableWidgetItem(value.toString());
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

frmGruppen::frmGruppen(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      grid_(new QTableWidget(this)),
      neu_(new core::SkinnedButton(this)),
      loeschen_(new core::SkinnedButton(this)),
      bearbeiten_(new core::SkinnedButton(this)),
      schliessen_(new core::SkinnedButton(this)) {
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of them, for
  // example Neu, which inserts a record.
  for (core::SkinnedButton* button : {neu_, loeschen_, bearbeiten_, schliessen_}) button->setAutoDefault(false);
  connect(neu_, &QPushButton::clicked, this, &frmGruppen::Neu_Click);
  connect(loeschen_, &QPushButton::clicked, this, &frmGruppen::Loeschen_Click);
  connect(bearbeiten_, &QPushButton::clicked, this, &frmGruppen::Bearbeiten_Click);
  // Closing writes nothing; group texts typed since the last saveGroups are dropped with the grid.
  connect(schliessen_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmGruppen::Show() {
  Form_Load();
  exec();
}

// buildGrid has to run before fill, because fill places its items in the columns made there. Both
// start by emptying the table, so the method can run again on the same dialog.
void frmGruppen::Form_Load() {
  core::enterProc(QStringLiteral("frmGruppen"));
  const bool accounts = intTyp == 1;
  const core::Twips twips(*this);
  setWindowTitle(core::PullAmpersand(accounts ? core::GetSprachText(QStringLiteral("mnuBenutzer"))
                                              : core::GetSprachText(QStringLiteral("mnuBenutzergruppen"))));
  neu_->setText(core::GetSprachText(QStringLiteral("btnNeu")));
  loeschen_->setText(core::GetSprachText(QStringLiteral("btnLoeschen")));
  bearbeiten_->setText(accounts ? core::GetSprachText(QStringLiteral("btnBearbeiten"))
                                : core::GetSprachText(QStringLiteral("btnSpeichern")));
  schliessen_->setText(core::GetSprachText(QStringLiteral("btnSchliessen")));

  const int gridWidth = accounts ? kAccountsWidth : kGroupsWidth;
  // The 300 are the margins of 150 on both sides. Accounts ask for 14300; with a main window 12000
  // twips wide the limit is 11400. Just the table shrinks then, not its columns, so it scrolls
  // sideways.
  int width = gridWidth + 300;
  if (const QMainWindow* main = core::gProjekt().hwnd)
    width = std::min(width, twips.fromPixelsX(main->width()) * 95 / 100);
  // 150 + 4800 + 150 puts the buttons at 5100, and the window becomes 5100 + 375 + 300 = 5775
  // high.
  const int buttonTop = kMargin + kGridHeight + kMargin;
  setFixedSize(twips.toPixelsX(width), twips.toPixelsY(buttonTop + kButtonHeight + 2 * kMargin));
  grid_->setGeometry(twips.toPixels(QRect(kMargin, kMargin, width - 2 * kMargin, kGridHeight)));
  // The buttons start at 150, 1605 and 3060, each 1305 wide plus a gap of 150.
  int left = kMargin;
  for (core::SkinnedButton* button : {neu_, loeschen_, bearbeiten_}) {
    button->setGeometry(twips.toPixels(QRect(left, buttonTop, kButtonWidth, kButtonHeight)));
    left += kButtonWidth + kMargin;
  }
  // Placed from the right edge, so it follows the limited width: for 8895 it starts at 7440.
  schliessen_->setGeometry(
      twips.toPixels(QRect(width - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight)));
  ApplyDialogSkin(*this, *background_);
  buildGrid();
  fill();
  core::gProjekt().CentreForm(*this);
}

void frmGruppen::buildGrid() {
  const core::Twips twips(*this);
  const bool accounts = intTyp == 1;
  // The order has to match the values fill passes to addRow and the widths below. The heading
  // "Login" stands over Konto.Name and "Name" over Konto.VollName.
  const QStringList keys = accounts ? QStringList{QString(),
                                                  QStringLiteral("Login"),
                                                  QStringLiteral("Name"),
                                                  QStringLiteral("Beschreibung"),
                                                  QStringLiteral("Gruppe"),
                                                  QStringLiteral("EinlogDatum")}
                                    : QStringList{QString(), QStringLiteral("Name"), QStringLiteral("Beschreibung")};
  // Beschreibung takes what the fixed columns leave: 14000 - 2000 - 2800 - 2000 - 2000 - 900 =
  // 4300 for accounts, 8595 - 3000 - 300 = 5295 for groups. The 900 and 300 stay unused by
  // columns.
  const QList<int> widths =
      accounts ? QList<int>{0, 2000, 2800, kAccountsWidth - 2000 - 2800 - 2000 - 2000 - 900, 2000, 2000}
               : QList<int>{0, 3000, kGroupsWidth - 3000 - 300};
  grid_->clear();
  grid_->setRowCount(0);
  grid_->setColumnCount(static_cast<int>(keys.size()));
  QStringList headers;
  for (const QString& key : keys) headers << (key.isEmpty() ? QString() : core::GetSprachText(key));
  grid_->setHorizontalHeaderLabels(headers);
  QFont bold = grid_->horizontalHeader()->font();
  bold.setBold(true);
  grid_->horizontalHeader()->setFont(bold);
  // Hidden but still filled: rowId reads the Id from here.
  grid_->setColumnHidden(0, true);
  for (int c = 1; c < keys.size(); ++c) grid_->setColumnWidth(c, twips.toPixelsX(widths[c]));
  grid_->setEditTriggers(accounts ? QAbstractItemView::NoEditTriggers
                                  : QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::EditKeyPressed);
}

// Replaces the rows with the state of the database. Group texts that were typed but not saved are
// lost, so callers save first where these matter.
void frmGruppen::fill() {
  // Emptied before the database is opened, so a failed read leaves an empty list instead of
  // outdated rows.
  grid_->setRowCount(0);
  auto db = openBenutzerDb();
  if (!db.ok()) return;
  // Column c of the grid takes values[c]. The Id in column 0 stays locked even for groups, because
  // saveGroups uses it to find the record.
  const auto addRow = [this](const QVariantList& values, bool editable) {
    const int r = grid_->rowCount();
    grid_->insertRow(r);
    for (int c = 0; c < values.size(); ++c) grid_->setItem(r, c, cell(values[c], editable && c > 0));
  };
  if (intTyp == 1) {
    auto konten = readKonten(db.value());
    auto gruppen = db->select(QStringLiteral("SELECT Id, Name FROM U_GRUPPE"));
    if (!konten.ok() || !gruppen.ok()) return;
    for (const Konto& k : konten.value()) {
      // An account without a group is not listed, so the grid can hold fewer rows than U_BENUTZER.
      if (!k.Gruppe) continue;
      QString gruppe;
      for (const QVariantList& g : gruppen->rows) {
        // A group Id with no match in U_GRUPPE leaves the name empty; the account is listed all
        // the same.
        if (g[0].toInt() == *k.Gruppe) gruppe = g[1].toString();
      }
      addRow({k.Id, k.Name, k.VollName, k.Beschreibung, gruppe, k.LoginDatum}, false);
    }
  } else {
    // In rowid order a newly inserted group normally comes last, and that is the row Neu_Click
    // selects.
    auto rows = db->select(QStringLiteral("SELECT Id, Name, Beschreibung FROM U_GRUPPE ORDER BY rowid"));
    if (!rows.ok()) return ReportInternalError(rows.error(), QStringLiteral("frmGruppen"));
    for (const QVariantList& row : rows->rows) addRow(row, true);
  }
  grid_->clearSelection();
  // Without a current row currentRow() is -1 and rowId gives 0, so Loeschen and Bearbeiten do
  // nothing until the user picks a row.
  grid_->setCurrentCell(-1, -1);
}

// Accepts an index that was not checked, such as -1 from currentRow(). A row outside the table, a
// missing item or text that is no number gives 0, which the callers treat as no record.
int frmGruppen::rowId(int row) const {
  if (row < 0 || row >= grid_->rowCount() || !grid_->item(row, 0)) return 0;
  return grid_->item(row, 0)->text().toInt();
}

// Clamps to the last row: after the last of five rows is deleted, index 4 becomes 3. A negative
// row or an empty table changes nothing.
void frmGruppen::selectRow(int row) {
  if (grid_->rowCount() == 0 || row < 0) return;
  row = std::min(row, grid_->rowCount() - 1);
  grid_->selectRow(row);
  grid_->scrollToItem(grid_->item(row, 1));
}

// Inserts an empty record before anything is typed, because both editAccount and saveGroups
// address a record by its Id.
void frmGruppen::Neu_Click() {
  auto db = openBenutzerDb();
  if (!db.ok()) return;
  const bool accounts = intTyp == 1;
  auto added = db->execute(accounts ? QStringLiteral("INSERT INTO U_BENUTZER (Name) VALUES ('')")
                                    : QStringLiteral("INSERT INTO U_GRUPPE (Name) VALUES ('')"));
  // SQLite keeps this value per connection, so it has to be asked on the same db as the insert and
  // before another insert.
  auto id = db->select(QStringLiteral("SELECT last_insert_rowid()"));
  // The error of the insert comes first: last_insert_rowid() can succeed after a failed insert and
  // then names an older record.
  if (!added.ok() || !id.ok())
    return ReportInternalError(added.ok() ? id.error() : added.error(), QStringLiteral("frmGruppen"));
  const int newId = id->rows.front()[0].toInt();
  if (accounts) {
    editAccount(newId);
  } else {
    // The row joins the grid and saveGroups runs before fill below, so texts typed into other
    // groups reach the database before the table is read again. Cells 1 and 2 have to exist,
    // because saveGroups reads the text of both without a check.
    const int r = grid_->rowCount();
    grid_->insertRow(r);
    grid_->setItem(r, 0, cell(newId, false));
    grid_->setItem(r, 1, cell(QString(), true));
    grid_->setItem(r, 2, cell(QString(), true));
    saveGroups();
  }
  fill();
  selectRow(grid_->rowCount() - 1);
}

void frmGruppen::Loeschen_Click() {
  const int row = grid_->currentRow();
  const int id = rowId(row);
  // The current row can remain set while nothing is selected, so both are tested before a record
  // is deleted.
  if (id == 0 || !grid_->selectionModel()->isRowSelected(row, {})) return;
  if (intTyp == 1 && id == kAdminKonto)
    return message(core::GetSprachText(QStringLiteral("Der Administrator kann nicht gelöscht werden")));
  if (!(intTyp == 1 ? deleteAccount(id) : deleteGroup(id))) return;
  // Takes out just this row instead of calling fill, which keeps unsaved texts in the other group
  // rows. The selection then moves to the row that slid into its place, or to the new last one.
  grid_->removeRow(row);
  selectRow(std::min(row, grid_->rowCount() - 1));
}

// Commits after both deletes have succeeded; each failure before that returns false, and the
// caller leaves the row in the list.
bool frmGruppen::deleteAccount(int id) {
  auto db = openBenutzerDb();
  if (!db.ok()) return false;
  auto transaction = platform::Transaction::begin(db.value());
  if (!transaction.ok()) return false;
  auto account = db->execute(QStringLiteral("DELETE FROM U_BENUTZER WHERE Id = ?"), {id});
  // A count of 0 means no such account and ends as a failure. For the memberships below 0 is fine,
  // since an account may have none.
  if (!account.ok() || account.value() == 0) return false;
  auto memberships = db->execute(QStringLiteral("DELETE FROM U_ZUGRIFF WHERE Benutzer = ?"), {id});
  if (!memberships.ok() || !transaction->commit().ok()) return false;
  return true;
}

// The checks run before the transaction begins: the group has to exist, no account may have it as
// its Gruppe, and no row of A_SteuerPflV may refer to it. A check that cannot be read counts as a
// refusal.
bool frmGruppen::deleteGroup(int id) {
  auto db = openBenutzerDb();
  if (!db.ok()) return false;
  auto exists = db->select(QStringLiteral("SELECT 1 FROM U_GRUPPE WHERE Id = ?"), {id});
  if (!exists.ok() || exists->rows.empty()) return false;
  auto main = db->select(QStringLiteral("SELECT 1 FROM U_BENUTZER WHERE Gruppe = ? LIMIT 1"), {id});
  if (!main.ok()) return false;
  if (!main->rows.empty()) {
    message(core::GetSprachText(QStringLiteral(
        "Die Gruppe kann nicht gelöscht werden, da noch Benutzer existieren, die dieser Gruppe zugeordnet sind.")));
    return false;
  }
  // With no customer database open this check is skipped and the group can be deleted.
  if (auto& kunden = core::gKundeDB()) {
    auto returns = kunden->select(QStringLiteral("SELECT 1 FROM A_SteuerPflV WHERE BGRuppe = ? LIMIT 1"), {id});
    if (!returns.ok()) return false;
    if (!returns->rows.empty()) {
      // clang-format off
      message(core::GetSprachText(QStringLiteral(
          "Die Gruppe kann nicht gelöscht werden, da noch Benutzer existieren, die dieser Steuererklärungen zugeordnet sind.")));
      // clang-format on
      return false;
    }
  }
  auto transaction = platform::Transaction::begin(db.value());
  if (!transaction.ok()) return false;
  auto group = db->execute(QStringLiteral("DELETE FROM U_GRUPPE WHERE Id = ?"), {id});
  auto memberships = db->execute(QStringLiteral("DELETE FROM U_ZUGRIFF WHERE Gruppe = ?"), {id});
  return group.ok() && memberships.ok() && transaction->commit().ok();
}

// The same button saves in group mode and opens the selected account in account mode. fill clears
// the selection, so the old row index is selected again; it is a position, not an Id.
void frmGruppen::Bearbeiten_Click() {
  if (intTyp != 1) return saveGroups();
  const int row = grid_->currentRow();
  const int id = rowId(row);
  if (id == 0 || !grid_->selectionModel()->isRowSelected(row, {})) return;
  editAccount(id);
  fill();
  selectRow(row);
}

void frmGruppen::editAccount(int id) {
  frmBenutzer dialog(this);
  dialog.intUserId = id;
  dialog.Show();
}

// Writes the grid rows whose Id still exists in U_GRUPPE, all in one transaction. With Ids 1, 2, 4
// in the database and 1, 2, 3 in the grid, 1 and 2 are updated, while 3 and 4 are passed over.
// Rows are written whether or not their text changed.
void frmGruppen::saveGroups() {
  auto db = openBenutzerDb();
  if (!db.ok()) return;
  auto ids = db->select(QStringLiteral("SELECT Id FROM U_GRUPPE"));
  if (!ids.ok()) return;
  auto transaction = platform::Transaction::begin(db.value());
  if (!transaction.ok()) return;
  for (const QVariantList& row : ids->rows) {
    for (int r = 0; r < grid_->rowCount(); ++r) {
      if (rowId(r) != row[0].toInt()) continue;
      auto written = db->execute(QStringLiteral("UPDATE U_GRUPPE SET Name = ?, Beschreibung = ? WHERE Id = ?"),
                                 {grid_->item(r, 1)->text(), grid_->item(r, 2)->text(), rowId(r)});
      // Returns before the commit, so one failed update keeps the whole batch from being
      // committed.
      if (!written.ok()) return ReportInternalError(written.error(), QStringLiteral("frmGruppen"));
    }
  }
  auto committed = transaction->commit();
  if (!committed.ok()) ReportInternalError(committed.error(), QStringLiteral("frmGruppen"));
}

void ShowBenutzer() {
  frmGruppen list(core::gProjekt().hwnd.data());
  list.intTyp = 1;
  list.Show();
}

void ShowBenutzergruppen() {
  frmGruppen list(core::gProjekt().hwnd.data());
  list.intTyp = 0;
  list.Show();
}

void SwitchSperre() {
  SetGesperrt(!core::gProjekt().Gesperrt);
  switchServices().rebuildMenusAndForms();
}

}  // namespace shell
