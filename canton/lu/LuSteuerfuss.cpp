// The total multiplier of the domicile company: the canton's and the municipality's two
// multipliers of the year before the tax year, added in fixed point.
#include "canton/lu/LuCantonLayer.h"

#include "core/Currency.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "platform/Database.h"

#include <QVariant>

namespace canton::lu {
namespace {

const QString kCanton = QStringLiteral(
    "SELECT f.\"Steuerfuss\" FROM (\"Fuss_Kt\" f INNER JOIN \"Kanton\" k ON k.\"KantonID\" = f.\"KantonID\") "
    "INNER JOIN \"Jahr\" j ON j.\"JahrID\" = f.\"JahrID\" WHERE j.\"Steuerjahr\" = ? AND k.\"KantonBez\" = ? "
    "ORDER BY f.rowid LIMIT 1");
const QString kMunicipality = QStringLiteral(
    "SELECT v.\"Steuerfuss\" FROM \"Fuss_VGmd\" v INNER JOIN \"Jahr\" j ON j.\"JahrID\" = v.\"JahrID\" "
    "WHERE j.\"Steuerjahr\" = ? AND v.\"VGmdID\" = ? AND v.\"FussTypID\" = ? ORDER BY v.rowid LIMIT 1");

[[noreturn]] void fail(const QString& what, const QString& database) {
  throw core::Error(0, QStringLiteral("SteuerfussTotal: %1 (%2)").arg(what, database));
}

// The multiplier of the query's first row; no row, an empty value or a text that is no number
// count 0.
core::Currency multiplier(platform::Database& db, const QString& sql, const QVariantList& params) {
  auto result = db.select(sql, params);
  if (!result.ok()) fail(result.error().description(), db.path());
  const auto& rows = result.value().rows;
  if (rows.empty() || rows.front().isEmpty()) return {};
  const QVariant& value = rows.front().front();
  if (value.isNull()) return {};
  if (value.typeId() == QMetaType::QString) return core::numericAmount(value.toString()).value_or(core::Currency{});
  bool ok = false;
  const double number = value.toDouble(&ok);
  return ok ? core::Currency::fromDouble(number) : core::Currency{};
}

// Rounded to two places, half away from zero, as the format "0.00" rounds.
core::Currency twoPlaces(core::Currency value) {
  constexpr std::int64_t step = core::Currency::kScale / 100;
  const std::int64_t raw = value.raw();
  const std::int64_t magnitude = (raw < 0 ? -raw : raw) + step / 2;
  const std::int64_t rounded = magnitude / step * step;
  return core::Currency::fromRaw(raw < 0 ? -rounded : rounded);
}

// The return's municipality: the first value of the municipality set, as a number.
QVariant municipality() {
  core::Felder& felder = core::gGemeindeFelder();
  if (felder.Count() == 0) return 0;
  const core::Variant& value = felder.Item(1).Wert;
  if (const core::Currency* number = value.as<core::Currency>())
    return static_cast<qlonglong>(number->raw() / core::Currency::kScale);
  if (const QString* text = value.as<QString>())
    return static_cast<qlonglong>(core::numericAmount(*text).value_or(core::Currency{}).raw() / core::Currency::kScale);
  return 0;
}

}  // namespace

QString SteuerfussTotal() {
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) fail(QStringLiteral("Die Kundendatenbank ist nicht geöffnet."), QStringLiteral("Kunden"));
  const int year = core::gProjekt().Year() - 1;
  const QVariant gmd = municipality();
  core::Currency total = multiplier(*db, kCanton, {year, QStringLiteral("LU")});
  total += multiplier(*db, kMunicipality, {year, gmd, 4});
  total += twoPlaces(multiplier(*db, kMunicipality, {year, gmd, 8}));
  const QString text = total.toString();
  return total.raw() < 0 ? text : QLatin1Char(' ') + text;
}

}  // namespace canton::lu
