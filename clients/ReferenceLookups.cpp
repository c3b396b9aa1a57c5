/*
 * Reads names, codes and texts of municipalities, cantons, return types, attributes and staff from
 * the client database, and a few values from the loaded municipality record and gGruppen. The
 * simple getters go through lookup, which checks the column names against the schema before they
 * enter the SQL; queries with joins or several conditions are written out and run through rowsOf.
 * cellText then reduces a result to the text of one cell. A closed database counts as an empty
 * result, so a function then gives its no-match answer: mostly empty text, but
 * GetVeranlagungsgemeinde hands the name back and WenigVorjahresErklaerungen says true.
 */
#include "clients/ReferenceLookups.h"

#include "clients/DbAccess.h"
#include "clients/Kunde.h"
#include "clients/MasterValues.h"
#include "clients/StammLookups.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Gruppen.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "platform/ColumnCodec.h"

#include <optional>

namespace clients {
namespace {

// The column as the table declares it, quoted for the query; nothing when the table or the
// column does not exist.
std::optional<QString> quotedColumn(const QString& table, const QString& column) {
  auto found = kundeDb().findColumn(table, column);
  // A failed schema query counts as an absent column, so the caller gives empty text instead of an
  // error.
  if (!found.ok() || !found.value()) return std::nullopt;
  QString name = found.value()->name;
  // A quote inside the name is doubled so that it cannot end the quoted identifier: a"b becomes
  // "a""b".
  name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + name + QLatin1Char('"');
}

// Without an open database the result is empty, so callers need no check of their own before a
// query with fixed column names.
platform::SqlRows rowsOf(const QString& sql, const QVariantList& params) {
  if (!core::gKundeDB()) return {};
  return take(kundeDb().select(sql, params));
}

// Looks at the first row only. No row and a null cell both give empty text; a caller that must
// tell them apart, like GetGmdNummer, reads the rows itself.
QString cellText(const platform::SqlRows& rows, int column = 0) {
  if (rows.rows.empty() || rows.rows.front().at(column).isNull()) return {};
  return rows.rows.front().at(column).toString();
}

// One column of the first row of `table` whose key column holds the key.
QString lookup(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key) {
  // Tested before quotedColumn, which goes to kundeDb() without asking whether a database is open.
  if (!core::gKundeDB()) return {};
  const auto result = quotedColumn(table, column);
  const auto keyName = quotedColumn(table, keyColumn);
  if (!result || !keyName) return {};
  // The three-argument arg fills its markers in one pass, so a percent sign inside a column name
  // is not taken for another marker.
  return cellText(rowsOf(
      QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3 = ?").arg(*result, table, *keyName), {key}));
}

// The SpracheID for the attribute texts. A setting outside 1 to 3, such as 0 or 4, falls back to
// 1, so the query still has a language to search.
std::int16_t uiLanguage() {
  const std::int16_t language = core::gProjekt().Sprachwahl;
  return language >= 1 && language <= 3 ? language : 1;
}

// Path from the postal locality (w) over its municipality (v) and district (b) to the canton (k);
// the callers' SELECT and WHERE parts rely on these aliases and on the blank at the end. The joins
// are inner ones: a municipality without a locality is missing from the result, and one with three
// localities appears three times.
const QString kKantonJoin = QStringLiteral(
    "FROM \"WGemeinde\" w JOIN \"VGemeinde\" v ON v.\"VGmdID\" = w.\"VGmdID\" "
    "JOIN \"Bezirk\" b ON b.\"BezirkID\" = v.\"BezirkID\" JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" ");

// Blanks around the number are allowed, and so is a sign; empty text is not a number.
bool isNumber(const QString& text) {
  bool ok = false;
  text.trimmed().toLongLong(&ok);
  return ok;
}

}  // namespace

void Platzhalter1(const QString&, const QString&) {}
void Platzhalter2(const QString&, const QString&) {}
QString Platzhalter3() { return {}; }
bool Platzhalter4(const QString&, const QString&, const QString&) { return false; }
bool Platzhalter5(const QString&, const QString&, const QString&) { return false; }
bool Platzhalter6(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&) {
  return false;
}
// Unlike 4 to 6, which answer false, this one and the next answer true.
bool Platzhalter7() { return true; }
bool Platzhalter8() { return true; }

QString GetMandatsleiterName(std::int32_t sachbId) {
  return lookup(QStringLiteral("A_Mandatsleiter"), QStringLiteral("SachbName"), QStringLiteral("SachbID"), sachbId);
}
QString GetMandatsleiterVorname(std::int32_t sachbId) {
  return lookup(QStringLiteral("A_Mandatsleiter"), QStringLiteral("SachbVorname"), QStringLiteral("SachbID"), sachbId);
}
// A_Sachbearbeiter and A_Mandatsleiter use the same column names, so only the table name separates
// this pair of getters from the one above.
QString GetSachbearbeiterName(std::int32_t sachbId) {
  return lookup(QStringLiteral("A_Sachbearbeiter"), QStringLiteral("SachbName"), QStringLiteral("SachbID"), sachbId);
}
QString GetSachbearbeiterVorname(std::int32_t sachbId) {
  return lookup(QStringLiteral("A_Sachbearbeiter"), QStringLiteral("SachbVorname"), QStringLiteral("SachbID"),
                sachbId);
}
QString GetSteTypName(std::int32_t steTypId) {
  return lookup(QStringLiteral("SteTyp"), QStringLiteral("SteTypName"), QStringLiteral("SteTypID"), steTypId);
}
// The reverse of GetSteTypName. A missing name gives empty text, which toInt turns into 0.
std::int32_t GetSteTypIdByName(const QString& steTypName) {
  return lookup(QStringLiteral("SteTyp"), QStringLiteral("SteTypID"), QStringLiteral("SteTypName"), steTypName).toInt();
}
QString GetKGmdName(std::int32_t kgmdId) {
  return lookup(QStringLiteral("KGemeinde"), QStringLiteral("KGmdName"), QStringLiteral("KGmdID"), kgmdId);
}
QString GetSGmdName(std::int32_t sgmdId) {
  return lookup(QStringLiteral("SGemeinde"), QStringLiteral("SGmdName"), QStringLiteral("SGmdID"), sgmdId);
}
QString GetAttributName(std::int32_t attributId) {
  return lookup(QStringLiteral("Attribut"), QStringLiteral("AttributName"), QStringLiteral("AttributID"), attributId);
}

QString GetAttributText(const QString& attributId, const QString&) {
  bool ok = false;
  const int id = attributId.trimmed().toInt(&ok);
  // Text that is not a whole number ends here, without a query for attribute 0.
  if (!ok) return {};
  return cellText(rowsOf(QStringLiteral("SELECT \"AttrBez\" FROM \"AttrBez\" WHERE \"AttributID\" = ? AND "
                                        "\"SpracheID\" = ?"),
                         {id, uiLanguage()}));
}

// Several attributes may share one text in a language; the sort order makes the answer the same on
// each call, the first AttributID.
QString GetAttributIdByText(const QString& text, const QString&) {
  return cellText(rowsOf(QStringLiteral("SELECT \"AttributID\" FROM \"AttrBez\" WHERE \"AttrBez\" = ? AND "
                                        "\"SpracheID\" = ? ORDER BY \"AttributID\""),
                         {text, uiLanguage()}));
}

QString GetSchuldenCodeText(const QString& code) {
  // quotedColumn serves purely as an existence test here: a database without this table or column
  // gives empty text instead of an SQL error.
  if (!core::gKundeDB() || !quotedColumn(QStringLiteral("CodeBezSchulden"), QStringLiteral("CodeBez"))) return {};
  // The type comes from the master data of the open return. Text that is no number becomes 0, for
  // the type as for the code, and is searched as 0.
  const int type = master::text(QStringLiteral("SteTypID")).trimmed().toInt();
  return cellText(rowsOf(QStringLiteral("SELECT \"CodeBez\" FROM \"CodeBezSchulden\" WHERE \"CodeID\" = ? AND "
                                        "\"SteTypID\" = ?"),
                         {code.trimmed().toInt(), type}));
}

QString GetGruppeWert(const QString& id) {
  const QString key = QLatin1Char('I') + id.trimmed();
  if (!core::gGruppen().Contains(key)) return {};
  return master::valueText(core::gGruppen().Item(key).Wert);
}

QString GetBezirkName() {
  core::Felder& gemeinde = core::gGemeindeFelder();
  // The count test also covers the case that no municipality record is loaded.
  if (gemeinde.Count() < 2) return {};  // positions count from 1
  // The second column of the record is used as the district's key, so this depends on the column
  // order with which the record was loaded.
  return lookup(QStringLiteral("Bezirk"), QStringLiteral("BezirkName"), QStringLiteral("BezirkID"),
                master::valueText(gemeinde.Item(2).Wert).toInt());
}

QString GetGemeindeWert12() {
  core::Felder& gemeinde = core::gGemeindeFelder();
  if (gemeinde.Count() < 12) return {};
  const QString value = master::valueText(gemeinde.Item(12).Wert).trimmed();
  // "7" becomes "07" and an empty value "00", while "123" stays as it is.
  return value.size() < 2 ? value.rightJustified(2, QLatin1Char('0')) : value;
}

QString GetGmdNummer() {
  const QString vgmd = master::text(QStringLiteral("VGmdID")).trimmed();
  if (vgmd.isEmpty()) return {};
  const auto rows = rowsOf(QStringLiteral("SELECT \"GmdNummer\" FROM \"VGemeinde\" WHERE \"VGmdID\" = ?"),
                           {vgmd.toInt()});
  // No row means no such municipality and gives empty text, a row with a null number gives "0".
  // cellText would merge the two cases.
  if (rows.rows.empty()) return {};
  return rows.rows.front().at(0).isNull() ? QStringLiteral("0") : rows.rows.front().at(0).toString();
}

QString GetGemeindeSpalteByName(const QString& gmdName, const QString& column, const QString& kanton) {
  if (!core::gKundeDB()) return {};
  // Without a canton only the name decides, and with municipalities of the same name in several
  // cantons the first row found answers.
  if (kanton.trimmed().isEmpty()) {
    return lookup(QStringLiteral("VGemeinde"), column, QStringLiteral("GmdName"), gmdName);
  }
  // The column may be one of any of the joined tables; the first that has it answers.
  const std::pair<const char*, const char*> tables[] = {
      {"VGemeinde", "v"}, {"WGemeinde", "w"}, {"Bezirk", "b"}, {"Kanton", "k"}};
  // The order matters for a column that more than one table has: BezirkID is in VGemeinde and in
  // Bezirk and is read from VGemeinde. The first table with the column ends the search, even when
  // its query then finds no row. The alias in front keeps such a column unambiguous in the join.
  for (const auto& [table, alias] : tables) {
    const auto quoted = quotedColumn(QLatin1String(table), column);
    if (!quoted) continue;
    return cellText(rowsOf(QStringLiteral("SELECT %1.%2 ").arg(QLatin1String(alias), *quoted) + kKantonJoin +
                               QStringLiteral("WHERE v.\"GmdName\" = ? AND k.\"KantonBez\" = ?"),
                           {gmdName, kanton}));
  }
  return {};
}

// The left join keeps municipalities that have no postal locality, so they can still be found by
// their own name. The name is bound twice, once for each condition.
QString GetVeranlagungsgemeinde(const QString& name) {
  const auto rows = rowsOf(QStringLiteral("SELECT v.\"GmdName\" FROM \"VGemeinde\" v LEFT JOIN \"WGemeinde\" w ON "
                                          "w.\"VGmdID\" = v.\"VGmdID\" WHERE w.\"WGmdName\" = ? OR v.\"GmdName\" = ?"),
                           {name, name});
  if (rows.rows.empty()) return name;
  // A row was found but its name is null, so the name from GetGmdName stands in.
  if (rows.rows.front().at(0).isNull()) return GetGmdName();
  return rows.rows.front().at(0).toString();
}

QString GetOrtschaftPLZ(const QString& wgmdName, const QString& kanton) {
  return cellText(rowsOf(QStringLiteral("SELECT w.\"PLZ\" ") + kKantonJoin +
                             QStringLiteral("WHERE w.\"WGmdName\" = ? AND k.\"KantonBez\" = ?"),
                         {wgmdName, kanton}));
}

// Joins from the municipality directly instead of using kKantonJoin, so a municipality without a
// postal locality counts too.
bool GemeindeInKanton(std::int32_t vgmdId, const QString& kanton) {
  return !rowsOf(QStringLiteral("SELECT v.\"VGmdID\" FROM \"VGemeinde\" v JOIN \"Bezirk\" b ON b.\"BezirkID\" = "
                                "v.\"BezirkID\" JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" WHERE "
                                "v.\"VGmdID\" = ? AND k.\"KantonBez\" = ?"),
                 {vgmdId, kanton})
              .rows.empty();
}

std::int16_t GemeindeUndKantonNachOrt(const QString& plz, const QString& ort, QString& kanton,
                                      std::int32_t& vgmdId) {
  const QString code = plz.trimmed();
  // Only a four-character number is used as a postal code. With anything else just the attempt by
  // exact name remains.
  const bool numeric = code.size() == 4 && isNumber(code);
  const QString select = QStringLiteral("SELECT k.\"KantonBez\", v.\"VGmdID\" ") + kKantonJoin;
  // Ordered from the narrowest condition to the loosest; an empty condition marks an attempt to be
  // skipped. For the LIKE pattern the backslash must be escaped first, or the backslashes added
  // for percent sign and underscore would be doubled again: A_b becomes A\_b followed by the
  // wildcard percent sign.
  const std::pair<QString, QVariantList> attempts[] = {
      {numeric ? QStringLiteral("WHERE w.\"PLZ\" = ? AND w.\"WGmdName\" = ?") : QString(), {code.toInt(), ort}},
      {numeric ? QStringLiteral("WHERE w.\"PLZ\" = ? AND w.\"WGmdName\" LIKE ? ESCAPE '\\'") : QString(),
       {code.toInt(), QString(ort).replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                          .replace(QLatin1Char('%'), QStringLiteral("\\%"))
                          .replace(QLatin1Char('_'), QStringLiteral("\\_")) +
                          QLatin1Char('%')}},
      {QStringLiteral("WHERE w.\"WGmdName\" = ?"), {ort}},
      {numeric ? QStringLiteral("WHERE w.\"PLZ\" = ?") : QString(), {code.toInt()}},
  };
  bool found = false;
  for (const auto& [where, params] : attempts) {
    if (where.isEmpty()) continue;
    const auto rows = rowsOf(select + where, params);
    if (rows.rows.empty()) continue;
    // The first row of the first successful attempt wins, even if a postal code alone matches
    // several municipalities.
    kanton = rows.rows.front().at(0).toString();
    vgmdId = static_cast<std::int32_t>(rows.rows.front().at(1).toLongLong());
    found = true;
    break;
  }
  // Also reached when the database is closed. Both output parameters are thus set on each path,
  // and the type search below has a canton to work with.
  if (!found) {
    vgmdId = 3008;
    kanton = core::gProjekt().Kanton();
  }
  const core::Projekt& p = core::gProjekt();
  // Uses the canton determined above, which may differ from the one of the build.
  return core::FindSteTypID(static_cast<std::int16_t>(p.Year() - 1), kanton, p.NatJur, p.Sprachwahl, false,
                            QString(), false);
}

bool OrtGehoertZuGemeinde(const QString& ort, const QString& kanton, const QString& plz, std::int32_t vgmdId) {
  const QString select = QStringLiteral("SELECT v.\"VGmdID\" ") + kKantonJoin + QStringLiteral("WHERE k.\"KantonBez\" = ? AND ");
  // Gives two answers: the result says whether a row belongs to the municipality, and any says
  // whether the canton has such localities at all. Needed below to tell "elsewhere" from
  // "unknown".
  auto belongs = [&](const QString& where, const QVariant& value, bool& any) {
    const auto rows = rowsOf(select + where, {kanton, value});
    any = !rows.rows.empty();
    for (const auto& row : rows.rows)
      if (row.at(0).toLongLong() == vgmdId) return true;
    return false;
  };
  bool nameRows = false;
  bool codeRows = false;
  // For a code that is no number the query is skipped and codeRows stays false.
  if (isNumber(plz) && belongs(QStringLiteral("w.\"PLZ\" = ?"), plz.trimmed().toInt(), codeRows)) return true;
  if (belongs(QStringLiteral("w.\"WGmdName\" = ?"), ort, nameRows)) return true;
  // A name unknown in the canton cannot speak against the municipality, so it is accepted.
  if (!nameRows) return true;
  // Here the name exists, but only in other municipalities. With a numeric code the answer is
  // false only if that code was found elsewhere too; a code unknown in the canton gives true.
  return isNumber(plz) ? !codeRows : false;
}

bool WenigVorjahresErklaerungen() {
  const core::Projekt& p = core::gProjekt();
  const auto rows = rowsOf(QStringLiteral("SELECT COUNT(*) FROM \"A_SteuerPflV\" r JOIN \"SteTyp\" t ON t.\"SteTypID\" "
                                          "= r.\"SteTypID\" JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\" "
                                          "JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\" WHERE k.\"KantonBez\" = ? "
                                          "AND j.\"Steuerjahr\" = ?"),
                           {p.Kanton(), p.Year() - 1});
  // COUNT(*) always yields one row, so an empty result means a closed database. One return gives
  // true, two give false.
  return rows.rows.empty() || rows.rows.front().at(0).toLongLong() < 2;
}

}  // namespace clients
