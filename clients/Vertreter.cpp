/*
 * Manages the representative firms in A_Vertreter and copies a firm's address into tax returns.
 * One firm is in use at a time: LoadVertreter finds its id in the registry or through the
 * selection window, and UseVertreter fills the shared field set and remembers the id.
 * ApplyVertreterToMarked runs over the marked rows of a list and lets WriteVertreterToReturn
 * choose the columns by canton. Firm values are scrambled in the table and plain in VertreterRow
 * and the field set, while the copy into returns passes them on scrambled.
 */
#include "clients/Vertreter.h"

#include "clients/DbAccess.h"
#include "clients/clsEncolX.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"

#include <cstdlib>

namespace clients {
namespace {

// The firm in use; an id of -1 means that none has been chosen.
struct VertreterState {
  core::Felder felder;
  std::int32_t id = -1;
};

VertreterState& state() {
  static VertreterState s;
  return s;
}

// Null and the empty text stand for each other: plain reads Null as "", and scrambled writes "" as
// Null, so an empty value survives a read and a save.
QString plain(const QVariant& stored) { return stored.isNull() ? QString() : core::fnEnDeCr(stored); }
QVariant scrambled(const QString& value) { return value.isEmpty() ? QVariant() : QVariant(core::fnEnDeCr(value)); }
// A stored value as it is, Null for an empty one.
QVariant stored(const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); }

// Takes the order from VertreterColumns, on which rowFrom relies when it assigns values by
// position.
QString columnList() {
  QStringList quoted;
  for (const QString& c : VertreterColumns()) quoted << QLatin1Char('"') + c + QLatin1Char('"');
  return quoted.join(QStringLiteral(", "));
}

VertreterRow rowFrom(const QVariantList& values) {
  VertreterRow row;
  // The id comes first in the select list, so column i of the result lands in values[i - 1]:
  // result column 1, VName, becomes values[0].
  row.VertreterID = values.at(0).toInt();
  for (int i = 1; i < values.size(); ++i) row.values << plain(values.at(i));
  return row;
}

// Two stored values joined: unscrambled, joined with one blank, scrambled again.
QString joined(const QString& a, const QString& b) {
  // Both parts arrive scrambled and have to be made plain before joining: "Hauptstrasse" and "5"
  // give "Hauptstrasse 5", scrambled as a whole. Two empty parts give "" instead of a scrambled
  // blank, so that Null is stored.
  const QString text = core::fnEnDeCr(a) + QLatin1Char(' ') + core::fnEnDeCr(b);
  return text.trimmed().isEmpty() ? QString() : core::fnEnDeCr(text);
}

}  // namespace

core::Felder& gVertreterFelder() { return state().felder; }
std::int32_t& gVertreterID() { return state().id; }
void resetVertreter() { state() = VertreterState{}; }

// The order is part of the contract: VertreterRow.values is matched to these names by position
// when reading, saving and using a firm. The list also decides which columns UseVertreter
// unscrambles, so a column added here must hold scrambled text.
const QStringList& VertreterColumns() {
  static const QStringList columns = {
      QStringLiteral("VName"), QStringLiteral("VVorname"), QStringLiteral("VAdresse"), QStringLiteral("VHausNr"),
      QStringLiteral("VPLZ"),  QStringLiteral("VOrt"),     QStringLiteral("VTel"),     QStringLiteral("VEmail"),
      QStringLiteral("FAXNr"), QStringLiteral("MWSTNr"),   QStringLiteral("MandNr")};
  return columns;
}

void InitVertreterFelder() {
  platform::Database& db = kundeDb();
  // A failure is turned into the exception that the rest of the module uses, before the field set
  // is touched.
  if (auto built = BuildEncolX(db); !built.ok()) throw core::Error(built.error().number, built.error().description());
  const platform::TableDef table = take(db.tableDef(QStringLiteral("A_Vertreter")));
  // Built aside and moved in at the end, so an error while reading the table definition leaves the
  // previous set in place.
  core::Felder felder;
  for (const platform::ColumnDef& column : table.columns) felder.Add(column.name, QString());
  gVertreterFelder() = std::move(felder);
}

std::int32_t CountVertreter() {
  const auto rows = take(kundeDb().select(QStringLiteral("SELECT COUNT(*) FROM \"A_Vertreter\"")));
  return rows.rows.empty() ? 0 : rows.rows.front().at(0).toInt();
}

// Sorted by id, so front() in LoadVertreter is the firm with the lowest id.
std::vector<VertreterRow> ReadVertreter() {
  std::vector<VertreterRow> list;
  const auto rows = take(kundeDb().select(QStringLiteral("SELECT \"VertreterID\", ") + columnList() +
                                          QStringLiteral(" FROM \"A_Vertreter\" ORDER BY \"VertreterID\"")));
  for (const QVariantList& values : rows.rows) list.push_back(rowFrom(values));
  return list;
}

std::optional<VertreterRow> ReadVertreter(std::int32_t vertreterId) {
  const auto rows = take(kundeDb().select(QStringLiteral("SELECT \"VertreterID\", ") + columnList() +
                                              QStringLiteral(" FROM \"A_Vertreter\" WHERE \"VertreterID\" = ?"),
                                          {vertreterId}));
  if (rows.rows.empty()) return std::nullopt;
  return rowFrom(rows.rows.front());
}

// Takes over the stored row first and then the values passed in. A row with just an id, as
// LoadVertreter passes it, therefore means the stored values as they are.
void UseVertreter(const VertreterRow& row) {
  if (gVertreterFelder().Count() == 0) InitVertreterFelder();
  core::Felder& felder = gVertreterFelder();
  // Items count from 1, and names are compared without regard to case because the table's spelling
  // may differ from that of VertreterColumns. A column without a field gives nullptr and is passed
  // over.
  const auto find = [&felder](const QString& name) -> core::Feld* {
    for (int i = 1; i <= felder.Count(); ++i)
      if (felder.Item(i).key.compare(name, Qt::CaseInsensitive) == 0) return &felder.Item(i);
    return nullptr;
  };
  // Every column of the row: the eleven values unscrambled, the others as they are, Null as "".
  const auto all = take(kundeDb().select(QStringLiteral("SELECT * FROM \"A_Vertreter\" WHERE \"VertreterID\" = ?"),
                                         {row.VertreterID}));
  if (!all.rows.empty()) {
    for (int c = 0; c < all.columns.size(); ++c) {
      core::Feld* feld = find(all.columns.at(c));
      if (!feld) continue;
      const QVariant& v = all.rows.front().at(c);
      feld->Wert = VertreterColumns().contains(all.columns.at(c), Qt::CaseInsensitive)
                       ? plain(v)
                       : (v.isNull() ? QString() : v.toString());
    }
  }
  // Values as the window shows them win over the stored ones.
  for (int i = 0; i < VertreterColumns().size() && i < row.values.size(); ++i)
    if (core::Feld* feld = find(VertreterColumns().at(i))) feld->Wert = row.values.at(i);
  // LoadVertreter reads this id at its next call and then takes the firm without asking.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FirmaID"),
                      QString::number(row.VertreterID));
}

void SaveVertreter(const VertreterRow& row) {
  QStringList sets;
  QVariantList params;
  for (int i = 0; i < VertreterColumns().size(); ++i) {
    sets << QLatin1Char('"') + VertreterColumns().at(i) + QStringLiteral("\" = ?");
    // A position that the row lacks reads as "" and is stored as Null. Unlike in UseVertreter, a
    // row with just an id would empty all eleven columns, so callers must pass the full list.
    params << scrambled(row.values.value(i));
  }
  params << row.VertreterID;
  take(kundeDb().execute(
      QStringLiteral("UPDATE \"A_Vertreter\" SET ") + sets.join(QStringLiteral(", ")) +
          QStringLiteral(" WHERE \"VertreterID\" = ?"),
      params));
}

std::int32_t AddVertreter() {
  platform::Database& db = kundeDb();
  // The new row holds just its GUID; its address values stay unset until SaveVertreter writes
  // them.
  take(db.execute(QStringLiteral("INSERT INTO \"A_Vertreter\" (\"GUI\") VALUES (?)"), {core::NewGUID()}));
  const auto rows = take(db.select(QStringLiteral("SELECT MAX(\"VertreterID\") FROM \"A_Vertreter\"")));
  return rows.rows.front().at(0).toInt();
}

void DeleteVertreter(std::int32_t vertreterId) {
  take(kundeDb().execute(QStringLiteral("DELETE FROM \"A_Vertreter\" WHERE \"VertreterID\" = ?"), {vertreterId}));
}

void LoadVertreter(const std::function<void()>& showWindow) {
  core::enterProc(QStringLiteral("LoadVertreter"));
  // Starts from an empty field set, so that nothing of a previous firm remains when no row is
  // found below.
  InitVertreterFelder();
  // A missing or non-numeric entry gives 0, which counts as no firm chosen.
  const std::int32_t firmaId =
      core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("FirmaID"), QStringLiteral("0")).trimmed().toInt();
  std::optional<VertreterRow> row;
  if (firmaId <= 0) {
    if (CountVertreter() > 1) {
      // Reset before the window opens. The window has to put the chosen id into gVertreterID,
      // which is read again right after it; while that is still -1, no firm has been picked.
      gVertreterID() = -1;
      if (showWindow) showWindow();
      row = ReadVertreter(gVertreterID());
    } else {
      // The only firm is the one in use, also for the windows that read it again by its id.
      const std::vector<VertreterRow> all = ReadVertreter();
      if (!all.empty()) {
        row = all.front();
        gVertreterID() = row->VertreterID;
      }
    }
  } else {
    row = ReadVertreter(firmaId);
    gVertreterID() = firmaId;
  }
  // The values are left out on purpose of the call: UseVertreter reads the whole row again,
  // including columns outside VertreterColumns.
  if (row) UseVertreter(VertreterRow{row->VertreterID, {}});
}

void WriteVertreterToReturn(const QString& VName, const QString& VVorname, const QString& VAdresse,
                            const QString& VHausNr, const QString& VPLZ, const QString& VOrt, const QString& VTel,
                            const QString& VEmail, std::int32_t steuerPfVlId, const QString& MandNr,
                            const QString& FAXNr) {
  // The text arguments must already be scrambled, in the form in which A_Vertreter stores them.
  // The canton comes from the type of the return, not from the open project, since the marked
  // returns can belong to different cantons.
  platform::Database& db = kundeDb();
  const auto rows = take(db.select(QStringLiteral("SELECT k.\"KantonBez\" FROM \"A_SteuerPflV\" v"
                                                  " INNER JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
                                                  " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                                                  " WHERE v.\"SteuerPfVlID\" = ?"),
                                   {steuerPfVlId}));
  if (rows.rows.empty()) return;
  const QString kanton = rows.rows.front().at(0).toString().toUpper();
  std::vector<std::pair<QString, QString>> values;
  const auto add = [&](const char* column, const QString& value) { values.emplace_back(QLatin1String(column), value); };
  // These cantons keep last and first name apart but take street and house number as one text. ZH
  // keeps all four apart, and the remaining cantons join both pairs.
  const bool likeVD = kanton == QLatin1String("VD") || kanton == QLatin1String("GE") ||
                      kanton == QLatin1String("SZ") || kanton == QLatin1String("FL") ||
                      kanton == QLatin1String("SG") || kanton == QLatin1String("ZG") || kanton == QLatin1String("NE");
  if (kanton == QLatin1String("ZH")) {
    // The number has to be plain for the removal and is scrambled again afterwards.
    // "CHE-123.456.789" becomes "123.456.789": the hyphen and the prefix go, the dots stay.
    QString nr = core::fnEnDeCr(MandNr);
    nr.remove(QLatin1Char('-'));
    nr.remove(QStringLiteral("CHE"));
    add("VerName", VName);
    add("VerVorname", VVorname);
    add("VerAdresse", VAdresse);
    add("VerHausNr", VHausNr);
    add("VerPLZ", VPLZ);
    add("VerOrt", VOrt);
    add("VerTel", VTel);
    add("VerEmail", VEmail);
    add("VerFaxNr", FAXNr);
    add("VerNr", core::fnEnDeCr(nr));
  } else if (likeVD) {
    add("VerName", VName);
    add("VerVorname", VVorname);
    add("VerAdresse", joined(VAdresse, VHausNr));
    add("VerPLZ", VPLZ);
    add("VerOrt", VOrt);
    add("VerTel", VTel);
    add("VerEmail", VEmail);
    // Columns that a canton's branch does not add are not part of the update and keep their
    // content; fax and number are therefore written just where they are listed.
    if (kanton == QLatin1String("SG") || kanton == QLatin1String("ZG")) add("VerFaxNr", FAXNr);
    if (kanton == QLatin1String("NE")) add("VerNr", MandNr);
  } else {
    add("VerName", joined(VName, VVorname));
    add("VerAdresse", joined(VAdresse, VHausNr));
    add("VerPLZ", VPLZ);
    add("VerOrt", VOrt);
    add("VerTel", VTel);
    add("VerEmail", VEmail);
  }
  QStringList sets;
  QVariantList params;
  for (const auto& [column, value] : values) {
    sets << QLatin1Char('"') + column + QStringLiteral("\" = ?");
    // The values are already scrambled, so stored is used here; scrambled would run them through
    // fnEnDeCr a second time and turn them back into plain text.
    params << stored(value);
  }
  params << steuerPfVlId;
  take(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE \"SteuerPfVlID\" = ?"),
                  params));
}

bool IsMarkedRow(MarkedRows& rows, int row) {
  // An empty mark is also written back as "0", so this test changes the list it looks at.
  if (rows.cell(row, 0).trimmed().isEmpty()) rows.setCell(row, 0, QStringLiteral("0"));
  bool number = false;
  const int mark = rows.cell(row, 0).trimmed().toInt(&number);
  // Both 1 and -1 count as marked, while 2 or a text does not. Hidden rows are left out even when
  // marked.
  return number && std::abs(mark) == 1 && !rows.isHidden(row);
}

bool StartMarkedRun(MarkedRows& rows) {
  // Counted ahead because the progress display needs its maximum at the start. The same test picks
  // the rows in ApplyVertreterToMarked, so the steps add up to that maximum.
  int count = 0;
  for (int r = 0; r < rows.rowCount(); ++r)
    if (IsMarkedRow(rows, r)) ++count;
  platform::Dialogs& dialogs = platform::dialogs();
  if (count == 0) {
    dialogs.msgBoxVLM(core::GetSprachText(QStringLiteral("Es wurden Keine Steuererklärungen ausgewählt!")), 0,
                      core::gProjekt().Caption);
    return false;
  }
  platform::ProgressStart start;
  start.maximum = count;
  start.title = core::GetSprachText(QStringLiteral("Bitte Warten"));
  start.line1 = core::GetSprachText(QStringLiteral("Aktualisierung wird vorgenommen"));
  start.line2 = core::GetSprachText(QStringLiteral("Dieser Vorgang kann einige Minuten dauern."));
  dialogs.progressStart(start);
  // After true the progress display is open, and the caller has to close it with progressUnload.
  // False means that no display was started.
  return true;
}

void MarkedRowDone(const MarkedRows& rows, int row) {
  // Column 3 supplies the client number for the progress text.
  platform::dialogs().progressNext(core::GetSprachText(QStringLiteral("KundenNr")) + QLatin1Char(' ') +
                                   rows.cell(row, 3) + QLatin1Char(' ') +
                                   core::GetSprachText(QStringLiteral("wurde bearbeitet.")));
}

void ApplyVertreterToMarked(std::int32_t vertreterId, MarkedRows& rows, const OpenReturnRefresh& open) {
  core::enterProc(QStringLiteral("ApplyVertreterToMarked"));
  const auto firm = take(kundeDb().select(QStringLiteral("SELECT \"VName\", \"VVorname\", \"VAdresse\", \"VHausNr\","
                                                         " \"VPLZ\", \"VOrt\", \"VTel\", \"VEmail\", \"MandNr\","
                                                         " \"FAXNr\" FROM \"A_Vertreter\" WHERE \"VertreterID\" = ?"),
                                          {vertreterId}));
  // An unknown firm ends the run before the marks are counted, so no message appears.
  if (firm.rows.empty()) return;
  if (!StartMarkedRun(rows)) return;
  platform::Dialogs& dialogs = platform::dialogs();
  // Read once, so that saving and reloading go together even if the project's state changes in
  // between. The page is saved before the rows are written and reloaded afterwards, so that it
  // shows the new values.
  const bool pageOpen = core::gProjekt().FB;
  if (pageOpen && open.saveOpenPage) open.saveOpenPage();
  const QVariantList& v = firm.rows.front();
  // Passes the stored text on without unscrambling, as WriteVertreterToReturn expects; Null
  // becomes "".
  const auto s = [&](int i) { return v.at(i).isNull() ? QString() : v.at(i).toString(); };
  for (int r = 0; r < rows.rowCount(); ++r) {
    if (!IsMarkedRow(rows, r)) continue;
    // Column 2 of the list holds the id of the return. The indexes follow the select list above,
    // where MandNr is 8 and FAXNr 9, so a change of order there has to be repeated here.
    WriteVertreterToReturn(s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(7), rows.cell(r, 2).trimmed().toInt(), s(8),
                           s(9));
    MarkedRowDone(rows, r);
  }
  dialogs.progressUnload();
  if (pageOpen && open.reloadOpenPage) open.reloadOpenPage();
}

QString StaffTable(bool blnSach) {
  return blnSach ? QStringLiteral("A_Sachbearbeiter") : QStringLiteral("A_Mandatsleiter");
}

bool StaffInUse(bool blnSach, std::int32_t sachbId) {
  // Returns refer to the two kinds of staff through different columns; the flag must mean the same
  // here as in StaffTable, or the id would be looked up among the wrong people.
  const QString column = blnSach ? QStringLiteral("SachbeID") : QStringLiteral("MandatID");
  const auto rows = take(kundeDb().select(
      QStringLiteral("SELECT COUNT(*) FROM \"A_SteuerPflV\" WHERE \"%1\" = ?").arg(column), {sachbId}));
  return !rows.rows.empty() && rows.rows.front().at(0).toInt() > 0;
}

}  // namespace clients
