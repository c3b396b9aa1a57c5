#include "canton/ge/GeMultiplier.h"

#include "core/DbState.h"
#include "core/DecimalText.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "platform/Transaction.h"

#include <QHash>
#include <QVariant>

#include <optional>

namespace canton::ge {
namespace {

// The statements keep their text, so the database layer prepares each once per open
// database; each takes only the rows it needs. SQLite's NOCASE folds ASCII letters only: the
// names of the same length are fetched and compared here with Unicode case folding.
const QString kByName = QStringLiteral(
    "SELECT \"VGmdID\", \"GmdName\" FROM \"VGemeinde\" WHERE length(\"GmdName\") = ? ORDER BY rowid");
const QString kByNumber =
    QStringLiteral("SELECT \"VGmdID\" FROM \"VGemeinde\" WHERE \"BFSNr\" = ? ORDER BY rowid LIMIT 1");
const QString kMultiplier = QStringLiteral(
    "SELECT \"Steuerfuss\" FROM \"Fuss_VGmd\" WHERE \"VGmdID\" = ? AND \"JahrID\" = ? AND \"FussTypID\" = ? "
    "ORDER BY rowid LIMIT 1");

// The length SQLite gives a text: its characters before the first NUL.
qsizetype sqlLength(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(0));
  return QStringView(text).left(nul < 0 ? text.size() : nul).toUcs4().size();
}

template <typename T>
T must(platform::DbResult<T> result) {
  if (!result.ok()) throw core::Error(result.error().number, result.error().description());
  return std::move(result).value();
}

platform::Database& clientDb() {
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) throw core::Error(platform::dberr::kObjectClosed, QStringLiteral("Die Kundendatenbank ist nicht geöffnet."));
  return *db;
}

qlonglong municipalityId(platform::Database& db, const QString& bfsNumber, const QString& name) {
  const QString wanted = name.trimmed();
  if (!wanted.isEmpty()) {
    for (const QVariantList& row : must(db.select(kByName, {sqlLength(wanted)})).rows)
      if (row.at(1).toString().compare(wanted, Qt::CaseInsensitive) == 0) return row.at(0).toLongLong();
    return 0;
  }
  const auto rows = must(db.select(kByNumber, {core::numericValue(bfsNumber)})).rows;
  return rows.empty() ? 0 : rows.front().at(0).toLongLong();
}

// The multipliers looked up while a MultiplierReads lives, by number, kind and name, and the
// transaction its lookups read in.
struct Reads {
  QHash<QString, QString> multipliers;
  std::optional<platform::Transaction> reading;
};

std::optional<Reads>& kept() {
  static std::optional<Reads> reads;
  return reads;
}

// The lookups of one calculation read in one transaction, so that the database is locked and
// checked once for them all instead of at every statement; inside a transaction of the
// caller they read in that one.
void holdReading(Reads& reads) {
  if (reads.reading) return;
  platform::Database& db = clientDb();
  if (db.inTransaction()) return;
  auto begun = platform::Transaction::beginDeferred(db);
  if (begun.ok()) reads.reading.emplace(std::move(begun).value());
}

QString lookUp(const QString& bfsNumber, std::int32_t fussTypId, const QString& name);

}  // namespace

MultiplierReads::MultiplierReads() { kept().emplace(); }

MultiplierReads::~MultiplierReads() {
  // Nothing was written in it: a failed end rolls it back.
  if (kept()->reading) (void)kept()->reading->commit();
  kept().reset();
}

QString GemeindeSteuerfuss(const QString& bfsNumber, std::int32_t fussTypId, const QString& name) {
  auto& reads = kept();
  if (!reads) return lookUp(bfsNumber, fussTypId, name);
  const QString key = bfsNumber + QChar(0xFF) + QString::number(fussTypId) + QChar(0xFF) + name;
  auto found = reads->multipliers.constFind(key);
  if (found == reads->multipliers.constEnd()) {
    holdReading(*reads);
    found = reads->multipliers.insert(key, lookUp(bfsNumber, fussTypId, name));
  }
  return *found;
}

namespace {

QString lookUp(const QString& bfsNumber, std::int32_t fussTypId, const QString& name) {
  platform::Database& db = clientDb();
  const int yearKey = core::gProjekt().Year() % 100 - 1;
  const qlonglong id = municipalityId(db, bfsNumber, name);
  const auto rows = must(db.select(kMultiplier, {id, yearKey, fussTypId})).rows;
  if (rows.empty()) return {};
  const QVariant& multiplier = rows.front().at(0);
  if (multiplier.isNull()) return QStringLiteral("0");
  return core::decimalText(multiplier.toDouble());
}

}  // namespace

}  // namespace canton::ge
