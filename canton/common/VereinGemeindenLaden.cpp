/*
 * Reads a canton's municipalities with their tax multipliers from the database and turns them into
 * the text columns of a selection list. A table of loaders says which multiplier types each canton
 * needs and how its columns are made. GemeindenLaden takes the types from the loader, groups the
 * joined result rows by municipality and only then builds the columns, because a column may need
 * several types and the cantonal value together. The loader's `ziel` is not applied here; the
 * cantonal multiplier is returned as stored.
 */
#include "canton/common/VereinGemeindenLaden.h"

#include "core/Currency.h"
#include "core/DecimalText.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

#include <QHash>
#include <QVariant>

#include <algorithm>
#include <array>

namespace canton::verein {
namespace {

using Art = LaderSpalte::Art;

LaderSpalte typ(std::int32_t t, QString format = {}) { return {Art::Typ, t, 0, std::move(format)}; }
LaderSpalte kanton() { return {Art::Kanton, 0, 0, {}}; }
// Holds the place of a column without a value, so that TG has three columns like its neighbours
// and idSpalte() gives the same position.
LaderSpalte leer() { return {}; }

// Built on the first call and kept for the rest of the program, so pointers into it stay valid.
const std::vector<GemeindenLader>& lader() {
  static const std::vector<GemeindenLader> table = {
      {QStringLiteral("TI"), KantonZiel::Keines, {typ(4)}},
      {QStringLiteral("GL"), KantonZiel::Kanton, {typ(8)}},
      {QStringLiteral("JU"), KantonZiel::Kanton, {typ(4)}},
      {QStringLiteral("SZ"), KantonZiel::KantonHundertstel, {typ(8)}},
      {QStringLiteral("SH"), KantonZiel::KantonHundertstel, {typ(8)}},
      {QStringLiteral("FR"), KantonZiel::FR, {typ(4)}},
      {QStringLiteral("TG"), KantonZiel::Spalte1, {kanton(), {Art::UeberKanton, 8, 0, QStringLiteral("#.0")}, leer()}},
      {QStringLiteral("BL"), KantonZiel::Keines, {typ(10), typ(11), {Art::NullBeiTyp, 11, 0, {}}}},
      {QStringLiteral("LU"), KantonZiel::Spalte1, {kanton(), typ(4), typ(8, QStringLiteral("0.00"))}, false},
      {QStringLiteral("OW"), KantonZiel::Spalte1, {kanton(), typ(4), typ(2)}},
      {QStringLiteral("VD"), KantonZiel::Spalte1, {kanton(), typ(4), typ(8)}},
      {QStringLiteral("BE"), KantonZiel::Spalte1, {kanton(), typ(4), typ(8)}},
      {QStringLiteral("ZH"), KantonZiel::Spalte1, {kanton(), typ(4), typ(8)}},
      {QStringLiteral("ZG"), KantonZiel::Spalte1, {kanton(), typ(4), {Art::PlusTyp, 5, 6, QStringLiteral("0.000")}}},
  };
  return table;
}

// A multiplier beyond the fixed-point range keeps its plain digits, for the computation to
// name the municipality.
QString formatted(double value, const QString& format) {
  try {
    return core::formatPattern(core::Currency::fromDouble(value), format);
  } catch (const core::Error&) {
    return core::decimalText(value);
  }
}

// Of several stored rows for the canton and year, the one with the lowest rowid counts.
const QString kKantonSql = QStringLiteral(
    "SELECT f.\"Steuerfuss\" FROM \"Fuss_Kt\" f "
    "JOIN \"Kanton\" k ON k.\"KantonID\" = f.\"KantonID\" "
    "JOIN \"Jahr\" j ON j.\"JahrID\" = f.\"JahrID\" "
    "WHERE k.\"KantonBez\" = ? AND j.\"Steuerjahr\" = ? ORDER BY f.rowid LIMIT 1");

// The municipalities of the canton by name, each with its multipliers of the year and types
// (one result row per stored multiplier, with its id).
QString gemeindenSql(std::size_t typen) {
  // One placeholder per type. The bound values must follow the order of the question marks in the
  // text: year, types, canton.
  QStringList marks;
  for (std::size_t i = 0; i < typen; ++i) marks << QStringLiteral("?");
  // The year and type conditions sit in the outer join and not in the WHERE clause, so a
  // municipality without a multiplier still comes back once, with nulls. The ordering by name and
  // id keeps the rows of one municipality together, which GemeindenLaden relies on.
  return QStringLiteral(
             "SELECT g.\"VGmdID\", g.\"GmdName\", v.\"FussTypID\", v.\"Steuerfuss\", v.\"FussVGmdID\" FROM \"VGemeinde\" g "
             "JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\" "
             "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" "
             "LEFT JOIN (\"Fuss_VGmd\" v JOIN \"Jahr\" j ON j.\"JahrID\" = v.\"JahrID\" AND j.\"Steuerjahr\" = ?) "
             "ON v.\"VGmdID\" = g.\"VGmdID\" AND v.\"FussTypID\" IN (%1) "
             "WHERE k.\"KantonBez\" = ? ORDER BY g.\"GmdName\", g.\"VGmdID\"")
      .arg(marks.join(QStringLiteral(", ")));
}

// The multipliers of one municipality, by type; of several rows of a type the one with the
// lowest id (stored first) counts.
struct Werte {
  struct Wert {
    std::int32_t typ = 0;
    qint64 zeile = 0;
    std::optional<double> wert;
  };
  // Four places are enough while no loader reads more than four types; ZG has the most with 4, 5
  // and 6. A further type would be dropped by add.
  std::array<Wert, 4> typen{};
  std::size_t anzahl = 0;

  void add(std::int32_t typ, qint64 zeile, std::optional<double> wert) {
    for (std::size_t i = 0; i < anzahl; ++i)
      if (typen[i].typ == typ) {
        // The rows of a type arrive in no fixed order, so ids are compared: 12 followed by 7 keeps
        // 7, even if the value of 7 is null.
        if (zeile < typen[i].zeile) typen[i] = {typ, zeile, wert};
        return;
      }
    if (anzahl < typen.size()) typen[anzahl++] = {typ, zeile, wert};
  }
  // True for a stored row with a null value as well, whereas of() does not tell such a row from a
  // missing one.
  bool has(std::int32_t typ) const {
    for (std::size_t i = 0; i < anzahl; ++i)
      if (typen[i].typ == typ) return true;
    return false;
  }
  std::optional<double> of(std::int32_t typ) const {
    for (std::size_t i = 0; i < anzahl; ++i)
      if (typen[i].typ == typ) return typen[i].wert;
    return std::nullopt;
  }
};

QString spalte(const LaderSpalte& s, const Werte& werte, const std::optional<double>& kantonWert) {
  switch (s.art) {
    case Art::Leer: return {};
    case Art::Kanton: return kantonWert ? core::decimalText(*kantonWert) : QString();
    case Art::Typ: {
      const std::optional<double> v = werte.of(s.typ);
      if (!v) return {};
      return s.format.isEmpty() ? core::decimalText(*v) : formatted(*v, s.format);
    }
    case Art::UeberKanton: {
      const std::optional<double> v = werte.of(s.typ);
      if (!v) return {};
      // A missing cantonal value counts as 0. With 280 against a cantonal 117 the column shows the
      // surplus of 163.
      return formatted(std::max(0.0, *v - kantonWert.value_or(0.0)), s.format);
    }
    case Art::NullBeiTyp: return werte.has(s.typ) ? QStringLiteral("0") : QString();
    case Art::PlusTyp: {
      const std::optional<double> v = werte.of(s.typ);
      const std::optional<double> plus = werte.of(s.zweiterTyp);
      // Without the second type the first is shown as stored, and the format is not used. If only
      // the second exists, it stands alone as the sum.
      if (!plus) return v ? core::decimalText(*v) : QString();
      const double summe = v.value_or(0.0) + *plus;
      return s.format.isEmpty() ? core::decimalText(summe) : formatted(summe, s.format);
    }
  }
  return {};
}

}  // namespace

std::vector<std::int32_t> GemeindenLader::typen() const {
  std::vector<std::int32_t> out;
  // Keeps the order of first use and drops repeats; BL names type 11 in two columns but binds it
  // once.
  auto add = [&out](std::int32_t t) {
    if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  };
  for (const LaderSpalte& s : spalten) {
    if (s.art != Art::Leer && s.art != Art::Kanton) add(s.typ);
    if (s.art == Art::PlusTyp) add(s.zweiterTyp);
  }
  return out;
}

// Compares exactly, including upper and lower case.
const GemeindenLader* gemeindenLader(QStringView name) {
  for (const GemeindenLader& l : lader())
    if (l.kanton == name) return &l;
  return nullptr;
}

platform::DbResult<GemeindenListe> GemeindenLaden(platform::Database& db, const GemeindenLader& lader,
                                                  const QString& kanton, std::int32_t jahr) {
  GemeindenListe liste;
  auto kantonRows = db.select(kKantonSql, {kanton, jahr});
  if (!kantonRows.ok()) return kantonRows.error();
  // No row or a null value leaves the multiplier unset, which is not an error.
  if (!kantonRows->rows.empty() && !kantonRows->rows.front().at(0).isNull())
    liste.kantonSteuerfuss = kantonRows->rows.front().at(0).toDouble();

  const std::vector<std::int32_t> typen = lader.typen();
  // Same order as the question marks in gemeindenSql.
  QVariantList params{jahr};
  for (const std::int32_t t : typen) params << t;
  params << kanton;

  // Runs parallel to liste.zeilen: both grow in the same step, and index i means the same
  // municipality in each.
  std::vector<Werte> werte;
  bool first = true;
  std::int32_t current = 0;
  auto read = db.selectEach(gemeindenSql(typen.size()), params, [&](const QVariantList& row) {
    const std::int32_t id = row.at(0).toInt();
    // `first` is needed because an id of 0 would otherwise equal the start value of `current` and
    // open no entry.
    if (first || id != current) {
      liste.zeilen.push_back({id, row.at(1).toString(), {}});
      werte.emplace_back();
      current = id;
      first = false;
    }
    // A null type is the outer join's filler for a municipality without multipliers; its entry
    // stays, with nothing added.
    if (!row.at(2).isNull())
      werte.back().add(row.at(2).toInt(), row.at(4).toLongLong(),
                       row.at(3).isNull() ? std::nullopt : std::optional<double>(row.at(3).toDouble()));
  });
  if (!read.ok()) return read.error();

  for (std::size_t i = 0; i < liste.zeilen.size(); ++i) {
    QStringList& out = liste.zeilen[i].spalten;
    out.reserve(static_cast<qsizetype>(lader.spalten.size()));
    for (const LaderSpalte& s : lader.spalten) out << spalte(s, werte[i], liste.kantonSteuerfuss);
  }
  return liste;
}

// The id comes as a double, and every 32-bit id converts to one exactly, so the comparison is
// exact and a fractional id matches no row.
std::optional<std::size_t> Vorauswahl(const std::vector<GemeindeZeile>& zeilen, double gmdId) {
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (static_cast<double>(zeilen[i].id) == gmdId && !zeilen[i].name.isEmpty()) return i;
  return std::nullopt;
}

}  // namespace canton::verein
