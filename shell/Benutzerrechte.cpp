/*
 * Answers what the user named in gProjekt().Benutzer may do, and stores the program lock and the
 * login time. The database work runs through withBenutzerDb, which opens the database for one body
 * and turns an error into a report and a fallback value. GetBenutzerGruppen builds the group list
 * as text and HasGruppe searches such a text. IsNoFristenUser takes the list from
 * gProjekt().BGruppen, so that has to be filled before it is asked.
 */
#include "shell/Benutzerrechte.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "platform/ColumnCodec.h"
#include "shell/BenutzerDb.h"
#include "shell/ErrorTrap.h"

#include <QDateTime>

namespace shell {
namespace {

// Supplies only the separator after the number; the one in front is the end of the previous entry
// or the start of the list.
QString entry(int gruppe) { return QString::number(gruppe) + QChar(kGruppenSeparator); }

// Runs the body on the opened user database; a database error goes to the error trap and
// the fallback is the answer.
template <typename Result, typename Body>
Result withBenutzerDb(const QString& procedure, Result fallback, Body body) {
  // The body runs only on an opened database and returns a DbResult whose value converts to
  // Result. The handle is local, so it lasts for this one call.
  core::enterProc(procedure);
  auto db = openBenutzerDb();
  if (!db.ok()) {
    ReportInternalError(db.error(), procedure);
    return fallback;
  }
  auto result = body(db.value());
  if (!result.ok()) {
    ReportInternalError(result.error(), procedure);
    return fallback;
  }
  return result.value();
}

}  // namespace

// Searching with a separator on both sides keeps numbers apart: writing | for the separator, group
// 1 is looked up as |1| and is not found in |12|3|. An empty list holds no group.
bool HasGruppe(const QString& gruppen, int gruppe) {
  return gruppen.contains(QChar(kGruppenSeparator) + entry(gruppe));
}

bool GetGesperrt() {
  return withBenutzerDb(QStringLiteral("GetGesperrt"), false, [](platform::Database& db) -> platform::DbResult<bool> {
    // The row with the lowest rowid carries the lock, the same one SetGesperrt updates; an empty
    // table means not locked.
    auto rows = db.select(QStringLiteral("SELECT Gesperrt FROM Gesperrt ORDER BY rowid LIMIT 1"));
    if (!rows.ok()) return rows.error();
    return !rows->rows.empty() && readBool(rows->rows.front()[0]);
  });
}

void SetGesperrt(bool value) {
  core::gProjekt().Gesperrt = value;
  withBenutzerDb(QStringLiteral("SetGesperrt"), false, [value](platform::Database& db) -> platform::DbResult<bool> {
    auto changed = db.execute(QStringLiteral("UPDATE Gesperrt SET Gesperrt = ? WHERE rowid = "
                                             "(SELECT MIN(rowid) FROM Gesperrt)"),
                              {storedBool(value)});
    if (!changed.ok()) return changed.error();
    // In an empty table MIN(rowid) is NULL and the update touches no row, so the first row is
    // inserted instead.
    if (changed.value() == 0) {
      auto added = db.execute(QStringLiteral("INSERT INTO Gesperrt (Gesperrt) VALUES (?)"), {storedBool(value)});
      if (!added.ok()) return added.error();
    }
    return true;
  });
}

bool IsAdminUser() {
  return withBenutzerDb(QStringLiteral("IsAdminUser"), false, [](platform::Database& db) -> platform::DbResult<bool> {
    auto found = findKonto(db, core::gProjekt().Benutzer);
    if (!found.ok()) return found.error();
    // Only the account's main group counts here, not the further groups in U_ZUGRIFF. An empty
    // Gruppe compares unequal to kAdminGruppe, so an account never applied is no administrator.
    return found.value() && found.value()->Gruppe == kAdminGruppe;
  });
}

bool MayChangePassword() {
  return withBenutzerDb(QStringLiteral("MayChangePassword"), false,
                        [](platform::Database& db) -> platform::DbResult<bool> {
                          auto found = findKonto(db, core::gProjekt().Benutzer);
                          if (!found.ok()) return found.error();
                          // Check2 set takes the right away; a missing account does not have it
                          // either.
                          return found.value() && !found.value()->Check2;
                        });
}

// Besides building the list, each call stamps the login time anew. Writing | for the separator,
// main group 2 with further groups 5, 2 and 7 grows from |2| to |2|5|, skips the second 2 and ends
// as |2|5|7|.
QString GetBenutzerGruppen() {
  return withBenutzerDb(
      QStringLiteral("GetBenutzerGruppen"), QString(), [](platform::Database& db) -> platform::DbResult<QString> {
        auto found = findKonto(db, core::gProjekt().Benutzer);
        if (!found.ok()) return found.error();
        if (!found.value()) return QString();
        const Konto& konto = *found.value();
        // An account without a main group starts its list with group 0.
        QString list = QChar(kGruppenSeparator) + entry(konto.Gruppe.value_or(0));
        const auto now = platform::codec::toStored(platform::ColumnType::Date, platform::clock::now());
        if (!now.ok()) return now.error();
        auto stamped =
            db.execute(QStringLiteral("UPDATE U_BENUTZER SET LoginDatum = ? WHERE Id = ?"), {now.value(), konto.Id});
        if (!stamped.ok()) return stamped.error();
        auto rows =
            db.select(QStringLiteral("SELECT Gruppe FROM U_ZUGRIFF WHERE Benutzer = ? ORDER BY rowid"), {konto.Id});
        if (!rows.ok()) return rows.error();
        for (const QVariantList& row : rows->rows) {
          const int gruppe = row[0].toInt();
          // HasGruppe works on the unfinished list because it starts and ends with a separator
          // after every step.
          if (!HasGruppe(list, gruppe)) list += entry(gruppe);
        }
        return list;
      });
}

void ClearLoginDatum() {
  withBenutzerDb(QStringLiteral("ClearLoginDatum"), false, [](platform::Database& db) -> platform::DbResult<bool> {
    auto found = findKonto(db, core::gProjekt().Benutzer);
    if (!found.ok()) return found.error();
    // Without an account there is nothing to clear, which is not reported as an error.
    if (!found.value()) return false;
    auto cleared =
        db.execute(QStringLiteral("UPDATE U_BENUTZER SET LoginDatum = NULL WHERE Id = ?"), {found.value()->Id});
    if (!cleared.ok()) return cleared.error();
    return true;
  });
}

// True when the group DEADLINE-EXTENSION exists and the user is not in it. The file is checked
// first, so a missing database answers false without an error report; the name ADMINISTRATOR is
// exempt before any query.
bool IsNoFristenUser() {
  core::enterProc(QStringLiteral("IsNoFristenUser"));
  if (!benutzerDbExists()) return false;
  if (core::gProjekt().Benutzer.compare(QLatin1String("ADMINISTRATOR"), Qt::CaseInsensitive) == 0) return false;
  const int id =
      withBenutzerDb(QStringLiteral("IsNoFristenUser"), 0, [](platform::Database& db) -> platform::DbResult<int> {
        auto rows = db.select(QStringLiteral("SELECT Id, Name FROM U_GRUPPE ORDER BY rowid"));
        if (!rows.ok()) return rows.error();
        // 0 stands for no such group. The loop runs to the end, so of several matching rows the
        // last one counts.
        int found = 0;
        for (const QVariantList& row : rows->rows) {
          if (row[1].toString().compare(QLatin1String("DEADLINE-EXTENSION"), Qt::CaseInsensitive) == 0)
            found = row[0].toInt();
        }
        return found;
      });
  // Where the group is not set up, nobody is restricted.
  if (id <= 0) return false;
  return !HasGruppe(core::gProjekt().BGruppen, id);
}

}  // namespace shell
