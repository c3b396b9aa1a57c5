/*
 * Reads and changes the account rows of the user database. Callers open it with openBenutzerDb and
 * pass the handle to the other functions, which keep no state between calls. The account reads
 * share one column list and one row reader, so these two must agree on the order. A failed
 * statement comes back as the result's error, while an account that is not found is a success
 * holding an empty optional.
 */
#include "shell/BenutzerDb.h"

#include "core/DBOeffnen.h"
#include "core/Projekt.h"
#include "platform/ColumnCodec.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace shell {
namespace {

// kontoOf reads these columns by position, Id at 0 up to LoginDatum at 10; a column put in between
// shifts the later indices.
const QString kKontoColumns = QStringLiteral(
    "SELECT Id, Name, VollName, Beschreibung, Kennwort, Check1, Check2, Check3, Check4, Gruppe, LoginDatum "
    "FROM U_BENUTZER");

// Upper case comes first because it turns "ß" into "SS", so "Straße" and "STRASSE" both end as
// "strasse". Blanks around the name do not count.
QString folded(const QString& name) { return name.trimmed().toUpper().toCaseFolded(); }

Konto kontoOf(const QVariantList& row) {
  Konto k;
  k.Id = row[0].toInt();
  k.Name = row[1].toString();
  k.VollName = row[2].toString();
  k.Beschreibung = row[3].toString();
  k.Kennwort = row[4].toString();
  k.Check1 = readBool(row[5]);
  k.Check2 = readBool(row[6]);
  k.Check3 = readBool(row[7]);
  k.Check4 = readBool(row[8]);
  // NULL and empty text both leave Gruppe empty; toInt would make them group 0.
  if (!row[9].isNull() && !row[9].toString().isEmpty()) k.Gruppe = row[9].toInt();
  k.LoginDatum = platform::codec::fromStored(platform::ColumnType::Date, row[10]).toString();
  return k;
}

}  // namespace

QString benutzerDbPath() {
  QString folder = core::gProjekt().DbPfad;
  // An empty folder gets no separator, which would turn the bare file name into a path from the
  // root.
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
    folder += QLatin1Char('/');
  // Found like every other file: either separator, the name in any case.
  return platform::resolvePath(folder + QStringLiteral("BKTO.fisk"));
}

bool benutzerDbExists() { return QFileInfo(benutzerDbPath()).isFile(); }

platform::DbResult<platform::Database> openBenutzerDb() { return core::DBOeffnen(benutzerDbPath(), false, false); }

bool sameLoginName(const QString& a, const QString& b) { return folded(a) == folded(b); }

// Text is false when empty, "0" or "false" in any case; compare gives 0 on a match, which ends the
// condition as false. Numbers are true unless 0, so the -1 of storedBool reads back as true.
bool readBool(const QVariant& stored) {
  if (stored.isNull()) return false;
  if (stored.typeId() == QMetaType::QString) {
    const QString text = stored.toString();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive);
  }
  return stored.toLongLong() != 0;
}

platform::DbResult<std::vector<Konto>> readKonten(platform::Database& db) {
  auto rows = db.select(kKontoColumns + QStringLiteral(" ORDER BY Id"));
  if (!rows.ok()) return rows.error();
  std::vector<Konto> konten;
  for (const QVariantList& row : rows->rows) konten.push_back(kontoOf(row));
  return konten;
}

// Names are compared here and not in the query, because the match needs the folding of
// sameLoginName. Rows come by Id, so of two accounts with equal names the lower Id is found.
platform::DbResult<std::optional<Konto>> findKonto(platform::Database& db, const QString& name) {
  auto konten = readKonten(db);
  if (!konten.ok()) return konten.error();
  for (Konto& k : konten.value()) {
    if (sameLoginName(k.Name, name)) return std::optional<Konto>(std::move(k));
  }
  return std::optional<Konto>();
}

platform::DbResult<std::optional<Konto>> findKontoById(platform::Database& db, int id) {
  auto rows = db.select(kKontoColumns + QStringLiteral(" WHERE Id = ?"), {id});
  if (!rows.ok()) return rows.error();
  if (rows->rows.empty()) return std::optional<Konto>();
  return std::optional<Konto>(kontoOf(rows->rows.front()));
}

// One statement sets both columns, so the password never changes without its flag.
platform::DbResult<void> writeKennwort(platform::Database& db, int id, const QString& stored, bool check1) {
  auto done = db.execute(QStringLiteral("UPDATE U_BENUTZER SET Kennwort = ?, Check1 = ? WHERE Id = ?"),
                         {stored, storedBool(check1), id});
  if (!done.ok()) return done.error();
  return {};
}

platform::DbResult<void> setCheck4(platform::Database& db, int id) {
  // -1 is what storedBool gives for true.
  auto done = db.execute(QStringLiteral("UPDATE U_BENUTZER SET Check4 = -1 WHERE Id = ?"), {id});
  if (!done.ok()) return done.error();
  return {};
}

}  // namespace shell
