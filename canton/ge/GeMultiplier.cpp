#include "canton/ge/GeMultiplier.h"

#include "core/DbState.h"
#include "core/DecimalText.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "platform/Transaction.h"

#include <QHash>
#include <QSet>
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

// Fuss_VGmd keys the year before the tax year by its last two digits.
int yearKey() { return core::gProjekt().Year() % 100 - 1; }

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

// The kind as two characters of its 16-bit halves, so that no number is formatted per lookup.
QString keyOf(const QString& bfsNumber, std::int32_t fussTypId, const QString& name) {
  const auto kind = static_cast<std::uint32_t>(fussTypId);
  QString key;
  key.reserve(bfsNumber.size() + name.size() + 3);
  key += bfsNumber;
  key += QChar(0xFF);
  key += QChar(static_cast<char16_t>(kind >> 16));
  key += QChar(static_cast<char16_t>(kind & 0xFFFF));
  key += name;
  return key;
}

QString multiplierText(const QVariant& multiplier) {
  return multiplier.isNull() ? QStringLiteral("0") : core::decimalText(multiplier.toDouble());
}

// "?, ?, …" for n values.
QString placeholders(qsizetype n) {
  QString text;
  for (qsizetype i = 0; i < n; ++i) text += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
  return text;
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
  const QString key = keyOf(bfsNumber, fussTypId, name);
  auto found = reads->multipliers.constFind(key);
  if (found == reads->multipliers.constEnd()) {
    holdReading(*reads);
    found = reads->multipliers.insert(key, lookUp(bfsNumber, fussTypId, name));
  }
  return *found;
}

void prefetchMultipliers(const QStringList& names, std::int32_t fussTypId) {
  auto& reads = kept();
  if (!reads) return;
  // The names not looked up yet, by their key, and the lengths of their candidates.
  QHash<QString, QString> pending;
  QList<QVariant> lengths;
  for (const QString& name : names) {
    const QString wanted = name.trimmed();
    const QString key = keyOf(QStringLiteral("0"), fussTypId, name);
    if (wanted.isEmpty() || reads->multipliers.contains(key) || pending.contains(key)) continue;
    pending.insert(key, wanted);
    const QVariant length = sqlLength(wanted);
    if (!lengths.contains(length)) lengths << length;
  }
  if (pending.isEmpty()) return;
  try {
    holdReading(*reads);
    platform::Database& db = clientDb();
    const auto candidates = db.select(QStringLiteral("SELECT \"VGmdID\", \"GmdName\", length(\"GmdName\") FROM "
                                                     "\"VGemeinde\" WHERE length(\"GmdName\") IN (") +
                                          placeholders(lengths.size()) + QStringLiteral(") ORDER BY rowid"),
                                      lengths);
    if (!candidates.ok()) return;
    // Each name's municipality as its own lookup finds it: the first of its length that
    // equals it without regard to case, else id 0.
    QHash<QString, qlonglong> ids;
    QSet<qlonglong> distinct;
    QList<QVariant> wantedIds{QVariant(yearKey()), QVariant(fussTypId)};
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
      const qsizetype length = sqlLength(it.value());
      qlonglong id = 0;
      for (const QVariantList& row : candidates->rows)
        if (row.at(2).toLongLong() == length && row.at(1).toString().compare(it.value(), Qt::CaseInsensitive) == 0) {
          id = row.at(0).toLongLong();
          break;
        }
      ids.insert(it.key(), id);
      if (!distinct.contains(id)) {
        distinct.insert(id);
        wantedIds << id;
      }
    }
    const auto multipliers = db.select(
        QStringLiteral("SELECT \"VGmdID\", \"Steuerfuss\" FROM \"Fuss_VGmd\" WHERE \"JahrID\" = ? AND \"FussTypID\" = ? "
                       "AND \"VGmdID\" IN (") +
            placeholders(wantedIds.size() - 2) + QStringLiteral(") ORDER BY rowid"),
        wantedIds);
    if (!multipliers.ok()) return;
    // The first row of each id, as its own lookup takes it.
    QHash<qlonglong, QString> byId;
    for (const QVariantList& row : multipliers->rows) {
      const qlonglong id = row.at(0).toLongLong();
      if (!byId.contains(id)) byId.insert(id, multiplierText(row.at(1)));
    }
    for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
      reads->multipliers.insert(it.key(), byId.value(it.value()));
  } catch (const core::Error&) {
    // The lookups themselves then read and report.
  }
}

namespace {

QString lookUp(const QString& bfsNumber, std::int32_t fussTypId, const QString& name) {
  platform::Database& db = clientDb();
  const qlonglong id = municipalityId(db, bfsNumber, name);
  const auto rows = must(db.select(kMultiplier, {id, yearKey(), fussTypId})).rows;
  return rows.empty() ? QString() : multiplierText(rows.front().at(0));
}

}  // namespace

}  // namespace canton::ge
