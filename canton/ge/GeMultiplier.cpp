#include "canton/ge/GeMultiplier.h"

#include "core/DbState.h"
#include "core/DecimalText.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"

#include <QHash>
#include <QVariant>

#include <optional>

namespace canton::ge {
namespace {

// The statements keep their text, so the database layer prepares each once per open
// database. SQLite's NOCASE folds ASCII letters only: the names of the same length are
// fetched and compared here with Unicode case folding.
const QString kByName = QStringLiteral(
    "SELECT \"VGmdID\", \"GmdName\" FROM \"VGemeinde\" WHERE length(\"GmdName\") = length(?) ORDER BY rowid");
const QString kByNumber = QStringLiteral("SELECT \"VGmdID\" FROM \"VGemeinde\" WHERE \"BFSNr\" = ? ORDER BY rowid");
const QString kMultiplier = QStringLiteral(
    "SELECT \"Steuerfuss\" FROM \"Fuss_VGmd\" WHERE \"VGmdID\" = ? AND \"JahrID\" = ? AND \"FussTypID\" = ? "
    "ORDER BY rowid");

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
    for (const QVariantList& row : must(db.select(kByName, {wanted})).rows)
      if (row.at(1).toString().compare(wanted, Qt::CaseInsensitive) == 0) return row.at(0).toLongLong();
    return 0;
  }
  const auto rows = must(db.select(kByNumber, {core::numericValue(bfsNumber)})).rows;
  return rows.empty() ? 0 : rows.front().at(0).toLongLong();
}

// The multipliers looked up while a MultiplierReads lives, by number, kind and name.
std::optional<QHash<QString, QString>>& kept() {
  static std::optional<QHash<QString, QString>> multipliers;
  return multipliers;
}

QString lookUp(const QString& bfsNumber, std::int32_t fussTypId, const QString& name);

}  // namespace

MultiplierReads::MultiplierReads() { kept().emplace(); }
MultiplierReads::~MultiplierReads() { kept().reset(); }

QString GemeindeSteuerfuss(const QString& bfsNumber, std::int32_t fussTypId, const QString& name) {
  auto& multipliers = kept();
  if (!multipliers) return lookUp(bfsNumber, fussTypId, name);
  const QString key = bfsNumber + QChar(0xFF) + QString::number(fussTypId) + QChar(0xFF) + name;
  auto found = multipliers->constFind(key);
  if (found == multipliers->constEnd()) found = multipliers->insert(key, lookUp(bfsNumber, fussTypId, name));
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
