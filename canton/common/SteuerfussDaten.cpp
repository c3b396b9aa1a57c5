/*
 * Reads the pick lists of the multiplier window, and reads and stores the multipliers themselves,
 * which lie in four tables used in the same way. A Tabelle holds the names in which the tables
 * differ, a Schluessel the year, the owner and, except for cantons, the kind; where and params
 * turn the two into a condition and its bound values. Both public store functions end in
 * speichern, which finds, adds and updates a row within one transaction. A failed database call
 * ends the function and its error is handed to the caller.
 */
#include "canton/common/SteuerfussDaten.h"

#include "core/DecimalText.h"
#include "core/NumericValue.h"
#include "platform/Clock.h"
#include "platform/Transaction.h"

#include <QRegularExpression>
#include <QVariant>

#include <optional>

namespace canton::steuerfuss {
namespace {

using platform::DbResult;

// The municipality that is never listed.
constexpr std::int32_t kKeineGemeinde = 3008;

// SQL cannot bind table and column names, so these are inserted into the statement text. They come
// only from the constants below, not from input.
struct Tabelle {
  QString name;
  QString idSpalte;
  QString gmdSpalte;
  QString datumSpalte;
};

const Tabelle& tabelle(Gemeindeart art) {
  static const Tabelle politisch{QStringLiteral("Fuss_VGmd"), QStringLiteral("FussVGmdID"), QStringLiteral("VGmdID"),
                                 QStringLiteral("Modified")};
  static const Tabelle kirche{QStringLiteral("Fuss_KGmd"), QStringLiteral("FussKGmdID"), QStringLiteral("KGmdID"),
                              QStringLiteral("Modified")};
  static const Tabelle schule{QStringLiteral("Fuss_SGmd"), QStringLiteral("FussSGmdID"), QStringLiteral("SGmdID"),
                              QStringLiteral("Modified")};
  switch (art) {
    case Gemeindeart::Kirche: return kirche;
    case Gemeindeart::Schule: return schule;
    // Politisch leaves the switch for the final return, which also gives every path a result.
    case Gemeindeart::Politisch: break;
  }
  return politisch;
}

const Tabelle& kantonTabelle() {
  // The cantonal table has its own name for the date column, which is why speichern takes that
  // name from datumSpalte. Its owner column is KantonID, so a canton's id takes the place of a
  // municipality's in the key.
  static const Tabelle kanton{QStringLiteral("Fuss_Kt"), QStringLiteral("FussKtID"), QStringLiteral("KantonID"),
                              QStringLiteral("Modifziert")};
  return kanton;
}

QString shown(const QVariant& stored) { return stored.isNull() ? QString() : core::decimalText(stored.toDouble()); }

std::int32_t idOf(const QVariant& value) { return value.toInt(); }

// One multiplier row of a table, found by its key columns (the first by rowid), and its
// store. `typ` is absent for the cantonal table.
struct Schluessel {
  std::int32_t jahrId;
  std::int32_t ownerId;
  std::optional<std::int32_t> typ;
};

// The order of the question marks is year, owner, then the kind if there is one. params must list
// its values in the same order and under the same condition, or values would be bound to the wrong
// columns.
QString where(const Tabelle& t, const Schluessel& key) {
  QString sql = QStringLiteral(" WHERE \"JahrID\" = ? AND \"%1\" = ?").arg(t.gmdSpalte);
  if (key.typ) sql += QStringLiteral(" AND \"FussTypID\" = ?");
  return sql;
}

QVariantList params(const Schluessel& key) {
  QVariantList list{key.jahrId, key.ownerId};
  if (key.typ) list << *key.typ;
  return list;
}

// What a blank text does to a value that is already empty: Null leaves it empty, Null0 turns it
// into 0.
enum class Leer { Null, Null0 };

// Works in three steps: find the row or add one, compare the text with the stored value, write if
// they differ. A blank text over a stored 45.5 counts as different, so it stores 0 with today's
// date and returns true. Each error return comes before a successful commit.
DbResult<bool> speichern(platform::Database& db, const Tabelle& t, const Schluessel& key, const QString& text,
                         Leer leer) {
  const QString value = text.trimmed();
  // Tested before the transaction begins, so a rejected text reaches no table and the number
  // conversion further down sees only texts of the accepted pattern.
  if (!IstSteuerfussText(value))
    return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Der Steuerfuss muss eine Zahl sein."),
                             platform::dberr::kTypeConversion);
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();

  auto found = db.select(QStringLiteral("SELECT rowid, \"Steuerfuss\" FROM \"%1\"").arg(t.name) + where(t, key) +
                             QStringLiteral(" ORDER BY rowid LIMIT 1"),
                         params(key));
  if (!found.ok()) return found.error();
  bool changed = false;
  qint64 rowid = 0;
  QVariant stored;
  if (found->rows.empty()) {
    auto highest = db.select(QStringLiteral("SELECT MAX(\"%1\") FROM \"%2\"").arg(t.idSpalte, t.name));
    if (!highest.ok()) return highest.error();
    // MAX without grouping yields one row even for an empty table, so front() has a row to read.
    // Its null becomes 0 and the first id is 1; with 7 as the highest id the next is 8.
    const qint64 next = highest->rows.front().at(0).toLongLong() + 1;
    QString columns = QStringLiteral("\"%1\", \"JahrID\", \"%2\"").arg(t.idSpalte, t.gmdSpalte);
    QString marks = QStringLiteral("?, ?, ?");
    QVariantList values{next, key.jahrId, key.ownerId};
    if (key.typ) {
      columns += QStringLiteral(", \"FussTypID\"");
      marks += QStringLiteral(", ?");
      values << *key.typ;
    }
    // The row goes in without a multiplier and stored stays null, so the comparison below treats
    // it like a found row with an empty value. A typed number is then filled in by the update;
    // with a blank text and Leer::Null the row stays as inserted, yet the result is true.
    auto added = db.execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(t.name, columns, marks), values);
    if (!added.ok()) return added.error();
    // The updates address the row by rowid, which need not equal the id just assigned. It has to
    // be read before another insert on this connection replaces it.
    auto made = db.select(QStringLiteral("SELECT last_insert_rowid()"));
    if (!made.ok()) return made.error();
    rowid = made->rows.front().at(0).toLongLong();
    changed = true;
  } else {
    rowid = found->rows.front().at(0).toLongLong();
    stored = found->rows.front().at(1);
  }

  // Compared as numbers: "45.50" is the stored 45.5; an empty stored value is the blank text.
  const bool differs = stored.isNull() ? !value.isEmpty() : value.isEmpty() || core::numericValue(value) != stored.toDouble();
  // An empty stored value and a blank text are equal, but an empty value and "0" differ: the 0 is
  // then written together with the date.
  if (differs) {
    const double number = value.isEmpty() ? 0.0 : core::numericValue(value);
    auto updated = db.execute(
        QStringLiteral("UPDATE \"%1\" SET \"Steuerfuss\" = ?, \"%2\" = ? WHERE rowid = ?").arg(t.name, t.datumSpalte),
        {number, platform::clock::today().toString(Qt::ISODate), rowid});
    if (!updated.ok()) return updated.error();
    changed = true;
  } else if (leer == Leer::Null0 && stored.isNull()) {
    // This 0 is written without a date and does not set changed, so for a row that already existed
    // the result stays false.
    auto zero = db.execute(QStringLiteral("UPDATE \"%1\" SET \"Steuerfuss\" = 0 WHERE rowid = ?").arg(t.name), {rowid});
    if (!zero.ok()) return zero.error();
  }
  // The result is reported only once the commit has succeeded; a failed commit returns its error
  // even if a row was written.
  if (auto committed = transaction->commit(); !committed.ok()) return committed.error();
  return changed;
}

}  // namespace

bool IstSteuerfussText(const QString& text) {
  // Every part is optional, which is how a blank text matches. ".5" and "45." pass too, while a
  // sign, a comma or an exponent does not.
  static const QRegularExpression number(QStringLiteral("^\\s*(\\d*\\.?\\d*)?\\s*$"));
  return number.match(text).hasMatch();
}

DbResult<std::vector<KantonZeile>> Kantone(platform::Database& db) {
  auto rows = db.select(
      QStringLiteral("SELECT \"KantonBez\", \"KantonID\", \"KantonName\" FROM \"Kanton\" ORDER BY \"KantonID\""));
  if (!rows.ok()) return rows.error();
  std::vector<KantonZeile> kantone;
  for (const QVariantList& row : rows->rows) {
    const QString code = row.at(0).toString().trimmed();
    if (code.compare(QLatin1String("SG"), Qt::CaseInsensitive) == 0) continue;
    const QString name = row.at(2).toString();
    if (code.compare(QLatin1String("AI"), Qt::CaseInsensitive) == 0) {
      // The three entries share code and id, so only the prefix of the name tells them apart.
      for (const char* mode : {"B ", "K ", "S "}) kantone.push_back({code, idOf(row.at(1)), QLatin1String(mode) + name});
      continue;
    }
    kantone.push_back({code, idOf(row.at(1)), name});
  }
  return kantone;
}

DbResult<std::vector<JahrZeile>> Jahre(platform::Database& db) {
  auto rows = db.select(QStringLiteral("SELECT \"JahrID\", \"Steuerjahr\" FROM \"Jahr\" ORDER BY \"Steuerjahr\""));
  if (!rows.ok()) return rows.error();
  std::vector<JahrZeile> jahre;
  for (const QVariantList& row : rows->rows) jahre.push_back({idOf(row.at(0)), idOf(row.at(1))});
  return jahre;
}

DbResult<std::vector<BezirkZeile>> Bezirke(platform::Database& db, std::int32_t kantonId, const QString& alle) {
  auto rows = db.select(
      QStringLiteral("SELECT \"BezirkID\", \"BezirkName\" FROM \"Bezirk\" WHERE \"KantonID\" = ? ORDER BY \"BezirkName\""),
      {kantonId});
  if (!rows.ok()) return rows.error();
  std::vector<BezirkZeile> bezirke;
  // Left out only when there is exactly one district. A canton without districts still gets this
  // entry, so the list is never empty.
  if (rows->rows.size() != 1) bezirke.push_back({0, alle});
  for (const QVariantList& row : rows->rows) bezirke.push_back({idOf(row.at(0)), row.at(1).toString()});
  return bezirke;
}

DbResult<std::vector<GemeindeZeile>> Gemeinden(platform::Database& db, Gemeindeart art, std::int32_t kantonId,
                                               std::int32_t bezirkId) {
  QString sql;
  QVariantList values;
  if (art == Gemeindeart::Politisch) {
    sql = QStringLiteral(
        "SELECT v.\"GmdKurzBez\", v.\"BFSNr\", b.\"BezirkName\", v.\"PLZ\", v.\"GmdName\", v.\"VGmdID\" "
        "FROM \"VGemeinde\" v JOIN \"Bezirk\" b ON b.\"BezirkID\" = v.\"BezirkID\" "
        "WHERE b.\"KantonID\" = ? AND v.\"VGmdID\" <> ?");
    values << kantonId << kKeineGemeinde;
    // The condition and its value are added together, so the question marks and the bound values
    // stay equal in number.
    if (bezirkId != 0) {
      sql += QStringLiteral(" AND v.\"BezirkID\" = ?");
      values << bezirkId;
    }
    sql += QStringLiteral(" ORDER BY v.\"GmdName\", v.\"VGmdID\"");
  } else {
    // Church municipalities come under the school municipalities' column names.
    const QString table = art == Gemeindeart::Kirche ? QStringLiteral("KGemeinde") : QStringLiteral("SGemeinde");
    const QString prefix = art == Gemeindeart::Kirche ? QStringLiteral("KGmd") : QStringLiteral("SGmd");
    // Each %2 is replaced by the prefix, so KGmd gives KGmdID and KGmdName. The left join keeps a
    // municipality whose canton row is absent, with an empty code.
    sql = QStringLiteral(
              "SELECT k.\"KantonBez\", g.\"%2ID\" AS \"SGmdID\", g.\"%2Name\" AS \"SGmdName\", g.\"%2ID\" "
              "FROM \"%1\" g LEFT JOIN \"Kanton\" k ON k.\"KantonID\" = g.\"KantonID\" "
              "WHERE g.\"KantonID\" = ? ORDER BY g.\"%2Name\", g.\"%2ID\"")
              .arg(table, prefix);
    // For these kinds bezirkId is not used; the canton alone limits the list.
    values << kantonId;
  }
  auto rows = db.select(sql, values);
  if (!rows.ok()) return rows.error();
  std::vector<GemeindeZeile> gemeinden;
  for (const QVariantList& row : rows->rows) {
    GemeindeZeile zeile;
    // Both queries must keep the id as their last column: the loop stops before it and row.back()
    // takes it. A church row of KantonBez, KGmdID, KGmdName, KGmdID gives three visible columns
    // and the fourth as hidden id.
    for (int i = 0; i + 1 < row.size(); ++i) zeile.spalten << row.at(i).toString();
    zeile.id = idOf(row.back());
    gemeinden.push_back(std::move(zeile));
  }
  return gemeinden;
}

DbResult<QString> GemeindeSteuerfuss(platform::Database& db, Gemeindeart art, std::int32_t jahrId,
                                     std::int32_t gmdId, std::int32_t fussTypId) {
  const Tabelle& t = tabelle(art);
  const Schluessel key{jahrId, gmdId, fussTypId};
  // speichern writes Modified as an ISO date, whose text order is also its date order; rowid
  // decides between rows of the same day.
  const QString order = art == Gemeindeart::Politisch ? QStringLiteral(" ORDER BY \"Modified\" DESC, rowid DESC")
                                                      : QStringLiteral(" ORDER BY rowid DESC");
  auto rows = db.select(QStringLiteral("SELECT \"Steuerfuss\" FROM \"%1\"").arg(t.name) + where(t, key) + order +
                            QStringLiteral(" LIMIT 1"),
                        params(key));
  if (!rows.ok()) return rows.error();
  return rows->rows.empty() ? QString() : shown(rows->rows.front().at(0));
}

DbResult<bool> GemeindeSteuerfussSpeichern(platform::Database& db, Gemeindeart art, std::int32_t jahrId,
                                           std::int32_t gmdId, std::int32_t fussTypId, const QString& text) {
  // Returning before speichern means that a blank field neither adds a row nor replaces a stored
  // multiplier with 0.
  if (art == Gemeindeart::Schule && text.trimmed().isEmpty()) return false;
  return speichern(db, tabelle(art), {jahrId, gmdId, fussTypId}, text,
                   art == Gemeindeart::Politisch ? Leer::Null0 : Leer::Null);
}

DbResult<QString> KantonSteuerfuss(platform::Database& db, std::int32_t jahrId, std::int32_t kantonId) {
  const Tabelle& t = kantonTabelle();
  // Without a kind, where and params both leave out FussTypID, and the row is found by year and
  // canton alone.
  const Schluessel key{jahrId, kantonId, std::nullopt};
  auto rows = db.select(QStringLiteral("SELECT \"Steuerfuss\" FROM \"%1\"").arg(t.name) + where(t, key) +
                            QStringLiteral(" ORDER BY rowid LIMIT 1"),
                        params(key));
  if (!rows.ok()) return rows.error();
  return rows->rows.empty() ? QString() : shown(rows->rows.front().at(0));
}

DbResult<bool> KantonSteuerfussSpeichern(platform::Database& db, std::int32_t jahrId, std::int32_t kantonId,
                                         const QString& text) {
  return speichern(db, kantonTabelle(), {jahrId, kantonId, std::nullopt}, text, Leer::Null);
}

}  // namespace canton::steuerfuss
