/*
 * Finds return types in SteTyp and classifies them by single characters of their designation
 * InterneBez. The lookups go through query, which takes the database from returnTypeDb at each
 * call and throws core::Error when none is open or the select fails. Ids pass through toSteTypId,
 * which refuses what does not fit 16 bits. SetJurPersTyp is the one function here that writes to
 * the shared Projekt; others read the build's canton, year or current type from it.
 */
#include "core/ReturnTypes.h"

#include "core/DbState.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/Fristen.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/StartWebUpdate.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"

namespace core {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kUJ = QStringLiteral("UJ");
constexpr int kLegalEntities = 14;  // StPflTypID of the legal-entity return types
constexpr int kQuestionYesNo = 36;

// SteTyp with its tax year and canton code.
const QString kTypesJoined = QStringLiteral(
    "SteTyp INNER JOIN Jahr ON SteTyp.JahrID = Jahr.JahrID "
    "INNER JOIN Kanton ON SteTyp.KantonID = Kanton.KantonID");

// Holds the replacement source for the whole process; an empty function means gKundeDB.
std::function<platform::Database*()>& dbProvider() {
  static std::function<platform::Database*()> provider;
  return provider;
}

platform::SqlRows query(const QString& sql, const QVariantList& params) {
  platform::Database* db = returnTypeDb();
  if (!db) throw Error(platform::dberr::kObjectClosed, QStringLiteral("Die Kundendatenbank ist nicht geöffnet."));
  auto rows = db->select(sql, params);
  if (!rows.ok()) throw Error(rows.error().number, rows.error().description());
  return std::move(rows).value();
}

// A return-type id as the program keeps it, in 16 bits.
std::int16_t toSteTypId(const QVariant& value) {
  // Read in 64 bits first, so an id of 32768 throws instead of wrapping to a negative one.
  const qlonglong id = value.toLongLong();
  if (id < std::numeric_limits<std::int16_t>::min() || id > std::numeric_limits<std::int16_t>::max())
    throw Error(errc::kOverflow, QStringLiteral("Overflow"));
  return static_cast<std::int16_t>(id);
}

// The character at a position counted from 1; empty beyond the end.
QString at(const QString& text, qsizetype position) { return text.mid(position - 1, 1); }

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool endsWithText(const QString& text, const QString& end) { return text.endsWith(end, Qt::CaseInsensitive); }

// Nothing means that the id has no row. A null designation comes back as an empty text instead,
// which the classifying functions count as kind 1 and not as 0.
std::optional<QString> interneBez(std::int16_t id) {
  const auto rows = query(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {id});
  if (rows.rows.empty()) return std::nullopt;
  return rows.rows.front().at(0).toString();
}

// Keeps the designation beside the id, so HasReturnsTwoYearsBack can test its ending without
// another query.
struct TypeRow {
  std::int16_t id = 0;
  QString interneBez;
};

// The legal-entity types of a canton and tax year, by id.
std::vector<TypeRow> legalEntityTypes(const QString& kanton, int taxYear) {
  const auto rows =
      query(QStringLiteral("SELECT SteTyp.SteTypID, SteTyp.InterneBez FROM ") + kTypesJoined +
                QStringLiteral(" WHERE Kanton.KantonBez = ? AND Jahr.Steuerjahr = ? AND SteTyp.StPflTypID = ?"
                               " ORDER BY SteTyp.SteTypID"),
            {kanton, taxYear, kLegalEntities});
  std::vector<TypeRow> types;
  for (const auto& row : rows.rows) types.push_back({toSteTypId(row.at(0)), row.at(1).toString()});
  return types;
}

// Tells that the build has no return type yet, offers the web update and ends the program.
void productNotReady() {
  QString message = QStringLiteral("* ") + GetSprachText(QStringLiteral("msgProduktNichtFertig1")) + kCrLf + kCrLf +
                    GetSprachText(QStringLiteral("msgProduktNichtFertig2"));
  // Replaced after joining, so "%s" may stand in either translated text.
  message.replace(QStringLiteral("%s"), GetSprachText(gProjekt().Kanton()));
  // The answer only decides whether the web update starts; the exit follows either way.
  if (platform::dialogs().msgBoxVLM(message, kQuestionYesNo, QStringLiteral("Webupdate")) == kBtnJa) StartWebUpdate();
  platform::dialogs().exitProgram(0);
}

// A sub-annual designation as FindRelatedSteTypID builds it has "UJ" at positions 13 and 14, so
// its letter is "U" and its kind 1. The comparison regards case, unlike the one in FindSteTypID.
std::int16_t legalEntityKind(std::int16_t id, bool knowsExempt) {
  const auto bez = interneBez(id);
  if (!bez) return 0;
  const QString letter = at(*bez, 13);
  static const std::pair<const char*, std::int16_t> kinds[] = {{"V", 2}, {"L", 3}, {"R", 4},
                                                               {"A", 5}, {"O", 6}, {"S", 7}};
  for (const auto& [kindLetter, code] : kinds) {
    // "S" must stay last in the table, because this break would also skip any kind placed after
    // it. Without it an "S" type falls through to 1.
    if (code == 7 && !knowsExempt) break;
    if (letter == QLatin1String(kindLetter)) return code;
  }
  return 1;
}

}  // namespace

// The pointer is borrowed: it points into gKundeDB and is invalid once that database is closed or
// replaced, so fetch it anew for each use.
platform::Database* returnTypeDb() {
  if (dbProvider()) return dbProvider()();
  auto& clients = gKundeDB();
  return clients ? &*clients : nullptr;
}

void setReturnTypeDb(std::function<platform::Database*()> provider) { dbProvider() = std::move(provider); }

std::int16_t FindSteTypID(std::int16_t taxYear, const QString& kanton, const QString& kindOfTaxpayer,
                          std::int16_t language, bool subAnnual, const QString& kindLetter, bool report) {
  // The taxpayer kind stands in for a missing letter, so an empty kindLetter with kindOfTaxpayer
  // "J" takes the path by position 11.
  const QString letter = kindLetter.isEmpty() ? kindOfTaxpayer : kindLetter;
  const bool byLetter = letter != QLatin1String("J");
  const bool byLanguage =
      !byLetter && (kanton == QLatin1String("BE") || kanton == QLatin1String("FR") || kanton == QLatin1String("VS"));

  QString sql = QStringLiteral("SELECT SteTyp.SteTypID, SteTyp.InterneBez FROM ") + kTypesJoined +
                QStringLiteral(" WHERE Jahr.Steuerjahr = ? AND Kanton.KantonBez = ? AND SteTyp.StPflTypID = ?");
  QVariantList params{taxYear, kanton, kLegalEntities};
  if (byLanguage) {
    sql += QStringLiteral(" AND SteTyp.SpracheID = ?");
    // Values are appended in the order of the question marks, so this one must follow the three
    // above.
    params << (language == 3 ? 2 : language);
  }
  sql += QStringLiteral(" ORDER BY SteTyp.SteTypID");

  // The designation is tested here and not in the SQL. As the rows come by id, the lowest fitting
  // id wins when several types fit.
  for (const auto& row : query(sql, params).rows) {
    const QString bez = row.at(1).toString();
    const bool uj = endsWithText(bez, kUJ);
    // With a letter, subAnnual has no effect: a "UJ" type is passed over even when it is asked
    // for. Without one, the ending must agree with subAnnual.
    const bool fits =
        byLetter ? !uj && sameText(at(bez, 13), letter) : uj == subAnnual && sameText(at(bez, 11), QStringLiteral("J"));
    if (fits) return toSteTypId(row.at(0));
  }
  if (report) productNotReady();
  return gProjekt().STETyp;
}

std::int16_t GetSteTypIDByName(std::int16_t taxYear, const QString& kanton, const QString& steTypName) {
  const auto rows =
      query(QStringLiteral("SELECT SteTyp.SteTypID FROM ") + kTypesJoined +
                QStringLiteral(" WHERE Jahr.Steuerjahr = ? AND Kanton.KantonBez = ? AND SteTyp.SteTypName = ?"
                               " ORDER BY SteTyp.SteTypID"),
            {taxYear, kanton, steTypName});
  // Of several types with the same name the lowest id counts. No match is -1 here but 0 in
  // FindRelatedSteTypID, so callers must not mix the two tests.
  return rows.rows.empty() ? std::int16_t{-1} : toSteTypId(rows.rows.front().at(0));
}

bool IsUJSteTyp(std::int16_t steTypId) {
  const auto bez = interneBez(steTypId);
  return bez && endsWithText(*bez, kUJ);
}

std::int16_t SetJurPersTyp(std::int16_t steTypId) {
  Projekt& p = gProjekt();
  // Cleared before the lookup, so an unknown id or a throwing query leaves no flag of the previous
  // type set.
  p.Kollektiv = p.Verein = p.Kapital = p.Korporation = p.Ausser = p.Ausser2 = p.Steuerbefreit = false;
  const std::int16_t code = legalEntityKind(steTypId, true);
  switch (code) {
    case 1:
      p.Kapital = true;
      break;
    case 2:
      p.Verein = true;
      break;
    case 3:
      p.Kollektiv = true;
      break;
    case 4:
      p.Korporation = true;
      break;
    case 5:
      p.Ausser = true;
      break;
    case 6:
      p.Ausser2 = true;
      break;
    case 7:
      p.Steuerbefreit = true;
      break;
    // Code 0, an unknown type, leaves all seven flags false.
    default:
      break;
  }
  return code;
}

std::int16_t GetJurPersTyp(std::int16_t steTypId) { return legalEntityKind(steTypId, false); }

std::int16_t GetNatPersTyp(std::int16_t steTypId) {
  const auto bez = interneBez(steTypId);
  if (!bez) return 0;
  // A legal-entity type has "J" at this position and so gets 1, the same as any letter not in the
  // table.
  const QString letter = at(*bez, 11);
  static const std::pair<const char*, std::int16_t> kinds[] = {{"E", 6}, {"A", 5}, {"V", 4}, {"S", 3}, {"P", 2}};
  for (const auto& [kindLetter, code] : kinds)
    if (letter == QLatin1String(kindLetter)) return code;
  return 1;
}

// Builds the wanted designation from parts of the old one. For 2015, "2014-xxxxxJ-V" becomes
// "2015-xxxxxJ-V" with an empty suffix and "2015-xxxxxJ-UJ" with the suffix "UJ".
std::int16_t FindRelatedSteTypID(std::int16_t steTypId, int year, const QString& suffix) {
  const auto bez = interneBez(steTypId);
  if (!bez) return 0;
  QString wanted = QString::number(year) + QLatin1Char('-');
  if (suffix == kUJ) {
    wanted += bez->mid(5, 6) + QLatin1Char('-') + kUJ;
  } else {
    // A sub-annual type keeps only positions 6 to 11, so that its "UJ" does not carry over. The
    // suffix then has to bring its own hyphen: "2014-xxxxxJ-UJ" with "-V" gives "2015-xxxxxJ-V".
    // Other types keep positions 6 to 13, including the hyphen and the letter.
    const bool subAnnual = bez->mid(12, 2) == kUJ;
    wanted += bez->mid(5, subAnnual ? 6 : 8) + suffix;
  }
  const auto rows =
      query(QStringLiteral("SELECT SteTypID FROM SteTyp WHERE InterneBez = ? ORDER BY SteTypID"), {wanted});
  return rows.rows.empty() ? std::int16_t{0} : toSteTypId(rows.rows.front().at(0));
}

std::int32_t CountReturnsOfSteTyp(std::int16_t steTypId, bool otherCantons) {
  const QString returns = QStringLiteral(
      "SELECT COUNT(*) FROM A_SteuerPflV INNER JOIN A_SteuerPfl ON A_SteuerPflV.SteuerPflID = A_SteuerPfl.SteuerPflID");
  const Projekt& p = gProjekt();
  // In program year 2015 the first query counts tax year 2013. Both join A_SteuerPfl, so a row of
  // A_SteuerPflV without its partner there is not counted.
  const auto rows = otherCantons
                        ? query(returns + QStringLiteral(" INNER JOIN SteTyp ON A_SteuerPflV.SteTypID = SteTyp.SteTypID"
                                                         " INNER JOIN Jahr ON SteTyp.JahrID = Jahr.JahrID"
                                                         " INNER JOIN Kanton ON SteTyp.KantonID = Kanton.KantonID"
                                                         " WHERE Kanton.KantonBez <> ? AND Jahr.Steuerjahr = ?"),
                                {p.Kanton(), p.Year() - 2})
                        : query(returns + QStringLiteral(" WHERE A_SteuerPflV.SteTypID = ?"), {steTypId});
  // COUNT(*) without grouping gives one row even when nothing matches, so front() is valid.
  return static_cast<std::int32_t>(rows.rows.front().at(0).toLongLong());
}

bool HasReturnsTwoYearsBack(const QString& kanton) {
  const Projekt& p = gProjekt();
  qint64 count = 0;
  for (const TypeRow& type : legalEntityTypes(kanton, p.Year() - 2)) count += CountReturnsOfSteTyp(type.id, false);
  // The condition looks at the build's canton, while the types come from the canton passed in. In
  // program year 2015 the tax year 2014 is even, so "S" types of 2012 are added to those of 2013.
  if (p.Kanton() == QLatin1String("BS") && (p.Year() - 1) % 2 == 0)
    for (const TypeRow& type : legalEntityTypes(kanton, p.Year() - 3))
      if (endsWithText(type.interneBez, QStringLiteral("S"))) count += CountReturnsOfSteTyp(type.id, false);
  return count > 0;
}

bool ReturnTypeOffered(const QString& interneBez) {
  const Projekt& p = gProjekt();
  // With the flag set, a designation ending in "S" is left out in 2016 and offered in 2015. A
  // small "s" does not count.
  return !(p.ExemptTypesOddYearsOnly && p.Year() % 2 == 0 && interneBez.trimmed().endsWith(QLatin1Char('S')));
}

bool HasFieldBGruppe(platform::Database& db) {
  const auto table = db.tableDef(QStringLiteral("A_SteuerPflV"));
  if (!table.ok()) {
    // A missing table simply means no such column; any other error is thrown, so that a failed
    // read is not taken for a missing column.
    if (table.error().kind == platform::DbErrorKind::NotFound) return false;
    throw Error(table.error().number, table.error().description());
  }
  const auto& columns = table->columns;
  return std::any_of(columns.begin(), columns.end(),
                     [](const platform::ColumnDef& column) { return column.name == QLatin1String("BGRuppe"); });
}


}  // namespace core
