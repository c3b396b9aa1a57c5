/*
 * Builds choice lists as single strings in which "|" ends an entry and a tab or kSeparator divides
 * its columns. The entries come from the client database through select(), from program text files
 * through fileTexts(), or from the canton codes and fixed texts. The sources fail differently: a
 * failed query throws core::Error to whoever asked for the list, while a missing file gives an
 * empty or blank-only list. Nothing is kept between calls, and the results depend on the current
 * project, the client's data and, for some lists, the schedule named in gAufstellung.
 */
#include "schedules/CellLists.h"

#include "clients/StammLookups.h"
#include "core/Blanks.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Texts.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"
#include "schedules/ScheduleState.h"

#include <QFile>

#include <optional>

namespace schedules::lists {
namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kBar = QLatin1Char('|');
// The 27 canton codes, each followed by "¦"; the first 26 are the Swiss cantons.
const QString kCantonCodes = QStringLiteral(
    "AG\u00A6AI\u00A6AR\u00A6BE\u00A6BL\u00A6BS\u00A6FR\u00A6GE\u00A6GL\u00A6GR\u00A6JU\u00A6LU\u00A6NE\u00A6NW\u00A6OW\u00A6SG"
    "\u00A6SH\u00A6SO\u00A6SZ\u00A6TG\u00A6TI\u00A6UR\u00A6VD\u00A6VS\u00A6ZG\u00A6ZH\u00A6FL\u00A6");

// Each code takes three places with its "¦", so i = 3 starts at 9 and gives "BE". The last valid
// index is 26, "FL".
QString cantonCode(int i) { return kCantonCodes.mid(3 * i, 2); }

QString buildCanton() { return core::gProjekt().Kanton(); }

// The rows of a query on the client database; a failure is the caller's error.
platform::SqlRows select(const QString& sql, const QVariantList& params) {
  // The database is optional and may not be open; the test turns that into error 91 before
  // anything is dereferenced. Callers need no check of their own, since a returned result is a
  // successful one.
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) throw core::Error(91, QStringLiteral("Object variable or With block variable not set"));
  auto rows = db->select(sql, params);
  if (!rows.ok()) throw core::Error(rows.error().number, rows.error().description());
  return std::move(rows).value();
}

QString text(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

const QString kMunicipalityJoin = QStringLiteral(
    " FROM VGemeinde INNER JOIN Bezirk ON VGemeinde.BezirkID = Bezirk.BezirkID "
    "INNER JOIN Kanton ON Bezirk.KantonID = Kanton.KantonID WHERE Kanton.KantonBez = ?");

// The text parts of a program file's lines, from a column on (1-based), trimmed and not empty;
// nothing when the file is missing or unreadable.
std::optional<QStringList> fileTexts(const QString& path, int fromColumn, QStringList* codes = nullptr, int codeLength = 0) {
  QFile file(platform::resolvePath(core::gProjekt().Pfad + path));
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  QStringList texts;
  for (QString line : platform::win1252::decode(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // Column 6 skips the first five characters. With a codeLength of 4, a line such as "8100
    // Schweiz" gives the text "Schweiz" and the code "8100". Code and text are added only
    // together, after the test for a blank text, so both lists keep the same indexes.
    const QString part = line.mid(fromColumn - 1).trimmed();
    if (part.isEmpty()) continue;
    texts << part;
    if (codes) *codes << line.left(codeLength);
  }
  return texts;
}

QString clientColumn(const QString& column) { return core::feldTextIn(core::gFelder(), column).trimmed(); }

}  // namespace

QString SeparatorToTab(QString list) { return list.replace(kSeparator, kTab); }

// Bars and white space alone count as empty, as does a text without characters: "| |" gives true,
// "|CHF|" false.
bool IsEmptyList(const QString& list) {
  for (QChar ch : list)
    if (ch != kBar && !ch.isSpace()) return false;
  return true;
}

QString FillCantonList(std::int16_t language, bool withoutAbroad) {
  const QString own = buildCanton();
  // The leading bar makes a blank first entry, then the build's own canton precedes the others and
  // is skipped in the loop. Stopping at 25 leaves "FL" out.
  QString list = QString(kBar) + own + kTab + core::GetSprachText(own, language) + kBar;
  for (int i = 0; i <= 25; ++i) {
    const QString code = cantonCode(i);
    if (code != own) list += code + kTab + core::GetSprachText(code, language) + kBar;
  }
  if (!withoutAbroad) list += QStringLiteral("AU") + kTab + core::GetSprachText(QStringLiteral("AU"), language) + kBar;
  return list;
}

namespace {

QString municipalities(const QString& requested, bool ownFirst) {
  const QString canton = requested.isEmpty() ? buildCanton() : requested;
  const platform::SqlRows rows =
      select(QStringLiteral("SELECT VGemeinde.GmdName, VGemeinde.PLZ") + kMunicipalityJoin + QStringLiteral(" ORDER BY VGemeinde.GmdName"),
             {canton});
  QString list;
  QString own;
  // The own entry, in the form the build shows it, stands in place of the municipality's row.
  QString stored;
  if (ownFirst) {
    own = clients::GetGmdName();
    stored = core::trimBlanks(core::heldGmdName());
    // The own entry has no postcode column and heads the list only when the list is for the
    // build's canton. The loop skips rows under either form of its name, so it does not appear
    // twice.
    if (canton == buildCanton()) list += own + kBar;
  }
  for (const QVariantList& row : rows.rows) {
    const QString name = text(row.value(0));
    if (ownFirst && (name == own || name == stored)) continue;
    list += name + kSeparator + text(row.value(1)) + kBar;
  }
  return list;
}

}  // namespace

QString FillMunicipalityList(const QString& canton) { return municipalities(canton, false); }

QString FillMunicipalityListOwnFirst(const QString& canton) { return municipalities(canton, true); }

QString FillMunicipalityBfsList(const QString& requested) {
  // The test is for contained text and respects case: "ZH", "FL" and "AU" are kept, while "Ca" is
  // not found and gives way to the build's canton.
  const QString canton = (kCantonCodes + QStringLiteral("AU")).contains(requested) ? requested : buildCanton();
  if (canton == QStringLiteral("AU")) return QStringLiteral(" |") + FillCountryList(true);
  QString list = QStringLiteral(" |");
  const bool geneva = canton == QStringLiteral("GE");
  // In this case the list is just the blank entry, and the database is not asked.
  if (geneva && scheduleState().gAufstellung.startsWith(QLatin1String("HC"))) return list;
  const platform::SqlRows rows = select(
      QStringLiteral("SELECT VGemeinde.BFSNr, VGemeinde.GmdName") + kMunicipalityJoin + QStringLiteral(" ORDER BY VGemeinde.GmdName"),
      {canton});
  const QString own = geneva ? clients::GetGmdName() : QString();
  for (const QVariantList& row : rows.rows) {
    const QString name = text(row.value(1));
    if (geneva && !own.isEmpty() && name == own) continue;
    list += text(row.value(0)) + kSeparator + name + kBar;
  }
  return list;
}

QString FillPlaceList(const QString& requested) {
  const QString canton = requested.isEmpty() ? buildCanton() : requested;
  const QString ort = clientColumn(QStringLiteral("Ort"));
  QString list;
  // The client's own place comes first, and the query excludes that name so that it is not listed
  // again.
  if (canton == buildCanton()) list += ort + kSeparator + clientColumn(QStringLiteral("PLZ")) + kBar;
  const platform::SqlRows rows = select(
      QStringLiteral("SELECT DISTINCT WGemeinde.WGmdName, WGemeinde.PLZ FROM WGemeinde "
                     "INNER JOIN VGemeinde ON WGemeinde.VGmdID = VGemeinde.VGmdID "
                     "INNER JOIN Bezirk ON VGemeinde.BezirkID = Bezirk.BezirkID "
                     "INNER JOIN Kanton ON Bezirk.KantonID = Kanton.KantonID "
                     "WHERE Kanton.KantonBez = ? AND WGemeinde.WGmdName <> ? ORDER BY WGemeinde.WGmdName"),
      {canton, ort});
  for (const QVariantList& row : rows.rows) list += text(row.value(0)) + kSeparator + text(row.value(1)) + kBar;
  // Here the build's canton decides, not the requested one: except in GE and ZG builds the list
  // gets a blank first entry.
  const QString own = buildCanton();
  if (own != QStringLiteral("GE") && own != QStringLiteral("ZG")) list.prepend(kBar);
  return list;
}

QString FillSteTypList(const QString& requested, bool firstOnly) {
  const QString canton = requested.isEmpty() ? buildCanton() : requested;
  const core::Projekt& p = core::gProjekt();
  // The language follows the canton: 3 for TI, 2 for the four French-speaking ones, otherwise 1.
  // BE, FR and VS follow the user but no higher than 2, so Sprachwahl 3 gives 2 there.
  int language = 1;
  if (canton == QStringLiteral("TI")) language = 3;
  else if (QStringList{"GE", "NE", "JU", "VD"}.contains(canton)) language = 2;
  else if (QStringList{"BE", "FR", "VS"}.contains(canton)) language = std::min<int>(2, p.Sprachwahl);
  const platform::SqlRows rows =
      select(QStringLiteral("SELECT SteTyp.SteTypName, SteTyp.InterneBez FROM ((SteTyp INNER JOIN Jahr ON SteTyp.JahrID = Jahr.JahrID) "
                            "INNER JOIN Kanton ON SteTyp.KantonID = Kanton.KantonID) "
                            "INNER JOIN Sprache ON SteTyp.SpracheID = Sprache.SpracheID "
                            "WHERE Kanton.KantonBez = ? AND SteTyp.StPflTypID = 14 AND Jahr.Steuerjahr = ? "
                            "AND Sprache.SpracheID = ? ORDER BY SteTyp.SteTypID, SteTyp.SteTypName"),
             {canton, p.Year() - 1, language});
  // Returns the bare name without a bar, and before the ReturnTypeOffered filter, which applies to
  // the full list only.
  if (firstOnly) return rows.rows.empty() ? QString() : text(rows.rows.front().value(0));
  QString list;
  for (const QVariantList& row : rows.rows)
    if (core::ReturnTypeOffered(text(row.value(1)))) list += text(row.value(0)) + kBar;
  return list;
}

QString FillCurrencyList() {
  const std::int16_t year = core::gProjekt().Year();
  // Asks for the year before the project's and, if that has no rows, for the one before it: 2020
  // tries 2019, then 2018. Each call decides this for itself, so the two parts of the list can
  // come from different years. The year fills the first placeholder, values the rest in order.
  auto codes = [&](const QString& condition, const QVariantList& values) {
    const QString sql = QStringLiteral("SELECT WHRG FROM Waehrung_Def WHERE Jahr = ? AND ") + condition + QStringLiteral(" ORDER BY WHRG");
    platform::SqlRows rows = select(sql, QVariantList{year - 1} + values);
    if (rows.rows.empty()) rows = select(sql, QVariantList{year - 2} + values);
    QString part;
    for (const QVariantList& row : rows.rows) part += text(row.value(0)) + kBar;
    return part;
  };
  return QStringLiteral("|CHF|") + codes(QStringLiteral("(WHRG = ? OR WHRG = ?)"), {"USD", "EUR"}) +
         codes(QStringLiteral("WHRG <> ? AND WHRG <> ? AND WHRG <> ?"), {"USD", "EUR", "CHF"});
}

QString FillSecuritiesCodeList() {
  const core::Projekt& p = core::gProjekt();
  const QString sql = QStringLiteral(
      "SELECT DISTINCT CodeBez.Code, CodeBez.CodeID, CodeBez.CodeBez FROM CodeWertschr "
      "INNER JOIN CodeBez ON CodeWertschr.CodeID = CodeBez.CodeID WHERE CodeBez.STETypID = ? ORDER BY CodeBez.Code");
  // When the current return type has no codes, those of the type found for the previous year are
  // used.
  platform::SqlRows rows = select(sql, {p.STETyp});
  if (rows.rows.empty())
    rows = select(sql, {core::FindSteTypID(static_cast<std::int16_t>(p.Year() - 1), p.Kanton(), p.NatJur, p.Sprachwahl, false,
                                           QString(), false)});
  const QString canton = p.Kanton();
  const bool ticino = canton == QStringLiteral("TI") && scheduleState().gAufstellung.startsWith(QLatin1String("WHVWHD"));
  QString list(kBar);
  for (const QVariantList& row : rows.rows) {
    const QString code = text(row.value(0));
    if (canton == QStringLiteral("SZ") && code == QStringLiteral("E")) continue;
    if (canton == QStringLiteral("ZG") && code == QStringLiteral("KE")) continue;
    // For these Ticino schedules two entries get fixed Italian texts, and code "P" is also offered
    // as "S"; the rest come from the database.
    if (ticino && code == QStringLiteral("P")) list += QStringLiteral("S\tSostanza aziendale|");
    else if (ticino && code == QStringLiteral("QN")) list += QStringLiteral("QN\tPart. non qualificate|");
    else list += code + kTab + text(row.value(2)) + kBar;
  }
  return list;
}

QString FillCountryList(bool withCodes) {
  QStringList codes;
  const std::optional<QStringList> texts = fileTexts(QStringLiteral("GE\\CodeLand.txt"), 6, &codes, 4);
  if (!texts) return {};
  QString list;
  // codes and texts run in step, so one index serves both.
  for (qsizetype i = 0; i < texts->size(); ++i) list += (withCodes ? codes[i] + kSeparator : QString()) + (*texts)[i] + kBar;
  return list;
}

QString FillScheduleTitelArtList(const QString& formCode) {
  const std::optional<QStringList> texts = fileTexts(
      QStringLiteral("\\") + formCode + QStringLiteral("_TitelArt") + QString::number(core::gProjekt().Sprachwahl) + QStringLiteral(".txt"), 6);
  // The blank entry is there even when the file is missing, so this list is never an empty text.
  QString list = QStringLiteral(" |");
  if (texts)
    for (const QString& entry : *texts) list += entry + kBar;
  return list;
}

QString FillHCTypeList() {
  const std::optional<QStringList> texts = fileTexts(QStringLiteral("\\NW\\CodeHCTyp.txt"), 5);
  QString list;
  if (texts)
    for (const QString& entry : *texts) list += entry + kBar;
  return list;
}

QString FillDomicilList(std::int16_t language, const QString& neighbour) {
  if (neighbour == QStringLiteral("Pa")) return FillCountryList(false);
  if (neighbour == QStringLiteral("Ca")) return FillCantonList(language, false);
  // The municipality list divides its columns with kSeparator, unlike the canton list, so it is
  // converted to tabs here. Values other than "Pa" and "Ca" end up here and get the build's
  // canton.
  return SeparatorToTab(FillMunicipalityListOwnFirst(QString()));
}

}  // namespace schedules::lists
