/*
 * Answers questions about the open return and the reference tables for the master-data code.
 * Values of the return come from the global field set, where a field that cannot be read counts as
 * empty; table lookups go through one query helper that turns a database error into core::Error
 * and a closed database into an empty result. Two functions also write shared state:
 * LoadGemeindeFelder fills the municipality set, and CalcSteuerpflichtFaktor stores days and
 * factor in the return context.
 */
#include "clients/StammLookups.h"

#include "clients/FelderCopy.h"
#include "clients/Kunde.h"
#include "clients/StammChecks.h"
#include "core/Blanks.h"
#include "core/CantonLayer.h"
#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/YearFromDateText.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace clients {
namespace {

// The postal code lookups return this number when they find nothing, so a caller has to compare
// with it and not with 0.
constexpr std::int32_t kKeineGemeinde = 3008;

// The rows of a read-only query on the client database; none while it is not open.
platform::SqlRows query(const QString& sql, const QVariantList& params) {
  // A closed database looks the same to the callers as a search without a hit.
  auto& db = core::gKundeDB();
  if (!db) return {};
  auto rows = db->select(sql, params);
  if (!rows.ok()) throw core::Error(rows.error().number, rows.error().description());
  return std::move(rows).value();
}

// The first column of the first row; no row and a NULL both give an empty text.
QString firstText(const QString& sql, const QVariantList& params) {
  const auto rows = query(sql, params);
  if (rows.rows.empty() || rows.rows.front().at(0).isNull()) return {};
  return rows.rows.front().at(0).toString();
}

// Turns the core::Error of a field that cannot be read into an empty text, so callers need only
// one test for "nothing there".
QString feldOrEmpty(const QString& column) {
  try {
    return core::feldText(column);
  } catch (const core::Error&) {
    return {};
  }
}

// The leading number of a text ("50 %" is 50); 0 when it starts with none.
double leadingNumber(const QString& text) {
  // Only a point separates decimals: "12.5 %" gives 12.5, while "33,3" stops at the comma and
  // gives 33.
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d*\\.?\\d+"));
  const auto match = number.match(text);
  return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

// The argument wins when it reads as a date; a blank or refused one falls back to the stored
// column, and the result is empty when that gives no date either.
QString dateOr(const QString& argument, const QString& column) {
  QString entry = argument;
  if (!argument.trimmed().isEmpty()) {
    // A refused entry gives the fall-back "-".
    const QString date = core::Is_Datum(entry, true, QStringLiteral("-"), QStringLiteral("DD.MM.YYYY"));
    if (date != QLatin1String("-")) return date;
  }
  QString stored = feldOrEmpty(column);
  if (stored.trimmed().isEmpty()) return {};
  return core::Is_Datum(stored, true, QString(), QStringLiteral("DD.MM.YYYY"));
}

}  // namespace

// The new number counts as blank when nothing but dots and blanks is left of it, as with an
// unfilled "..." mask; then the old number is used. A filled one is returned with its dots.
QString GetAHVNr() {
  const QString neu = feldOrEmpty(QStringLiteral("NeueAHVNrST"));
  if (!QString(neu).remove(QLatin1Char('.')).trimmed().isEmpty()) return neu;
  return feldOrEmpty(QStringLiteral("AHVNrSt"));
}

QString GetGmdName() { return core::cantonLayer().GetGmdName(core::heldGmdName()); }

// On either early return the set keeps the values it had, so those of a municipality loaded before
// stay in place.
void LoadGemeindeFelder() {
  const QString id = core::trimBlanks(feldOrEmpty(QStringLiteral("VGmdID")));
  if (id.isEmpty()) return;
  const auto rows = query(QStringLiteral("SELECT * FROM \"VGemeinde\" WHERE \"VGmdID\" = ?"), {id.toInt()});
  if (rows.rows.empty()) return;
  core::Felder& set = core::gGemeindeFelder();
  const auto& row = rows.rows.front();
  for (int i = 0; i < rows.columns.size(); ++i) {
    const QString& column = rows.columns.at(i);
    QString value = row.at(i).isNull() ? QString() : row.at(i).toString();
    // The column name is compared without regard to case, and one "*" at most is cut off.
    if (column.compare(QLatin1String("GmdName"), Qt::CaseInsensitive) == 0 && value.endsWith(QLatin1Char('*')))
      value.chop(1);
    setFeld(set, column, value);
  }
}

bool HasSpouse() {
  // A ZivilstandID that gives no number counts as no spouse.
  const auto zivilstand = core::feldNumber(QStringLiteral("ZivilstandID"));
  if (!zivilstand) return false;
  if (*zivilstand != core::Currency::fromInt(9) && *zivilstand != core::Currency::fromInt(82)) return false;
  if (gKunde().Kanton == QLatin1String("FL")) return !core::feldIsTrue(QStringLiteral("MitarbeitVoll"));
  return true;
}

bool SteTypOhnePersonen() {
  const auto type = core::feldNumber(QStringLiteral("STETypID"));
  // Decimals are dropped before the ranges are tested, so 61.5 counts as 61 and is inside. A
  // missing type becomes 0, which lies outside both ranges.
  const std::int64_t id = type ? type->trunc().raw() / core::Currency::kScale : 0;
  return (id >= 30 && id <= 61) || id >= 91;
}

// The factor is the share of the year covered by the liability period times the percentage. With a
// basis of 360 days, a period of 180 days and "50 %", it is 180 / 360 * 50 / 100 = 0.25.
void CalcSteuerpflichtFaktor(const QString& begin, const QString& end, const QString& percentage) {
  const core::Projekt& p = core::gProjekt();
  QString from = dateOr(begin, QStringLiteral("SteuerpflVonSt"));
  const QString to = dateOr(end, QStringLiteral("SteuerpflBisSt"));
  const QString share = percentage.trimmed().isEmpty() ? QStringLiteral("100") : percentage;
  const QString lastYear = QString::number(p.Year() - 1);
  // In SZ, unless Zwischen_Jahr is set, a start outside the year before Projekt.Year is moved to 1
  // January of that year: for 2020, "01.03.2020" becomes "01.01.2019". An empty start is replaced
  // too, so from here on only a missing end leaves the period open.
  if (p.Kanton() == QLatin1String("SZ") && !p.Zwischen_Jahr && from.right(4) != lastYear)
    from = QStringLiteral("01.01.") + lastYear;

  ReturnContext& context = returnContext();
  const std::int32_t basis = core::runState().gTageBasis;
  double factor = 1.0;
  if (!from.isEmpty() && !to.isEmpty()) {
    // These cantons count the days with the leap-year variant; both variants get the same basis as
    // the length of the year.
    const bool leapYears = p.Kanton() == QLatin1String("BE") || p.Kanton() == QLatin1String("BL") ||
                           p.Kanton() == QLatin1String("JU");
    const core::Currency yearLength = core::Currency::fromInt(basis);
    context.gTageSteuerpflicht = leapYears ? core::FnAnzahlTageSchaltjahr(from, to, yearLength)
                                           : core::FnAnzahlTage(from, to, yearLength);
    // A basis of 0 would divide by zero; the 0.0 set instead is turned into 1 below.
    factor = basis != 0 ? static_cast<double>(context.gTageSteuerpflicht) / basis : 0.0;
  } else {
    // Without both dates the whole year counts: all days of the basis, and the factor stays 1.
    context.gTageSteuerpflicht = basis;
  }
  // A period of no days is treated as a full year in the factor, while gTageSteuerpflicht keeps
  // its 0.
  if (factor == 0.0) factor = 1.0;
  // A percentage text that does not start with a number makes the factor 0, unlike a blank one,
  // which was replaced by "100" above.
  context.gFaktorSteuerpflicht = factor * leadingNumber(share) / 100.0;
}

// The out-arguments are written only on a hit, so with 3008 they still hold what the caller passed
// in. When a postal code belongs to several municipalities, the first row returned decides.
std::int32_t FindGmdByPLZ(QString& kanton, QString& gmdName, const QString& plz) {
  if (!isDigitText(plz)) return kKeineGemeinde;
  const auto rows = query(QStringLiteral("SELECT v.\"VGmdID\", k.\"KantonBez\", v.\"GmdName\" FROM \"WGemeinde\" w "
                                         "JOIN \"VGemeinde\" v ON v.\"VGmdID\" = w.\"VGmdID\" "
                                         "JOIN \"Bezirk\" b ON b.\"BezirkID\" = v.\"BezirkID\" "
                                         "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" WHERE w.\"PLZ\" = ?"),
                          {plz.trimmed().toInt()});
  if (rows.rows.empty()) return kKeineGemeinde;
  const auto& row = rows.rows.front();
  kanton = row.at(1).toString();
  gmdName = row.at(2).toString();
  return static_cast<std::int32_t>(row.at(0).toLongLong());
}

// The canton narrows the search, so a postal code used on both sides of a cantonal border gives a
// municipality of the canton asked for.
std::int32_t FindVGmdIDByPLZ(std::int32_t plz, const QString& kanton) {
  const auto rows = query(QStringLiteral("SELECT v.\"VGmdID\" FROM \"WGemeinde\" w "
                                         "JOIN \"VGemeinde\" v ON v.\"VGmdID\" = w.\"VGmdID\" "
                                         "JOIN \"Bezirk\" b ON b.\"BezirkID\" = v.\"BezirkID\" "
                                         "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" "
                                         "WHERE w.\"PLZ\" = ? AND k.\"KantonBez\" = ?"),
                          {plz, kanton});
  return rows.rows.empty() ? kKeineGemeinde : static_cast<std::int32_t>(rows.rows.front().at(0).toLongLong());
}

// The place may be the name of a locality or of a municipality, but only within the canton of the
// open return. A locality name therefore leads to the name of the municipality it belongs to.
QString FindGmdName(const QString& place) {
  if (place.trimmed().isEmpty()) return {};
  const auto rows = query(QStringLiteral("SELECT v.\"GmdName\" FROM \"WGemeinde\" w "
                                         "JOIN \"VGemeinde\" v ON v.\"VGmdID\" = w.\"VGmdID\" "
                                         "JOIN \"Bezirk\" b ON b.\"BezirkID\" = v.\"BezirkID\" "
                                         "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" "
                                         "WHERE (w.\"WGmdName\" = ? OR v.\"GmdName\" = ?) AND k.\"KantonBez\" = ?"),
                          {place, place, core::gProjekt().Kanton()});
  if (rows.rows.empty()) return {};
  const QVariant& name = rows.rows.front().at(0);
  // A row whose name is NULL falls back to the municipality name of the open return.
  return core::trimBlanks(name.isNull() ? GetGmdName() : name.toString());
}

// The name comes as stored; a trailing "*", which LoadGemeindeFelder cuts off, stays here.
QString GetGmdNameByID(std::int32_t vgmdId) {
  return firstText(QStringLiteral("SELECT \"GmdName\" FROM \"VGemeinde\" WHERE \"VGmdID\" = ?"), {vgmdId});
}

QString GetGmdNameByBFSNr(const QString& bfsNr) {
  // Only the leading digits count, so "123 abc" searches for 123. A text without them searches for
  // 0.
  static const QRegularExpression number(QStringLiteral("^\\s*(\\d+)"));
  const auto match = number.match(bfsNr);
  const qlonglong value = match.hasMatch() ? match.captured(1).toLongLong() : 0;
  return firstText(QStringLiteral("SELECT \"GmdName\" FROM \"VGemeinde\" WHERE \"BFSNr\" = ?"), {value});
}

std::int32_t GetBezirkOfReturn(std::int32_t steuerPfVlId) {
  // The joined type, year and canton add no column, but as inner joins they are conditions: a
  // return without a matching row in one of them gives 0.
  const auto rows = query(QStringLiteral("SELECT v.\"VGmdID\", v.\"BezirkID\" FROM \"A_SteuerPflV\" r "
                                         "JOIN \"VGemeinde\" v ON v.\"VGmdID\" = r.\"VGmdID\" "
                                         "JOIN \"SteTyp\" t ON t.\"SteTypID\" = r.\"SteTypID\" "
                                         "JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\" "
                                         "JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\" "
                                         "WHERE r.\"SteuerPfVlID\" = ?"),
                          {steuerPfVlId});
  if (rows.rows.empty()) return 0;
  // The municipality is tested before the district is read, so the district stored for 709 has no
  // effect.
  if (rows.rows.front().at(0).toLongLong() == 709) return 200;
  return static_cast<std::int32_t>(rows.rows.front().at(1).toLongLong());
}

QString GetLandName(const QString& code) {
  const QString relative = QStringLiteral("GE/CodeLand.txt");
  QString path = platform::resolvePath(core::gProjekt().DbPfad + relative);
  // The program folder is used only when the file is absent from the data folder. A code that is
  // missing from an existing data file is not looked up in the second one.
  if (!QFileInfo::exists(path)) path = platform::resolvePath(core::gProjekt().Pfad + relative);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString wanted = code.trimmed();
  while (!file.atEnd()) {
    const QString line = QString::fromLatin1(file.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // The code takes the first four characters, the fifth is a separator, and the name starts at
    // the sixth: "1234 Name" gives "Name" for 1234. Since the code asked for is trimmed, shorter
    // ones padded with blanks in the file do not match.
    if (line.left(4) != wanted) continue;
    const QString name = line.mid(5).trimmed();
    // An entry with a blank name is passed over, and a later line with the same code can still
    // supply one.
    if (!name.isEmpty()) return name;
  }
  return {};
}

// The number is 9001 plus the place in this list: "9001" is ZH, "9003" LU and "9026" JU. Moving an
// entry changes the numbers of those around it. The text must match exactly, without blanks or
// leading zeros.
QString KantonFromNumber(const QString& text) {
  static const QStringList kOrder = {QStringLiteral("ZH"), QStringLiteral("BE"), QStringLiteral("LU"),
                                     QStringLiteral("UR"), QStringLiteral("SZ"), QStringLiteral("OW"),
                                     QStringLiteral("NW"), QStringLiteral("GL"), QStringLiteral("ZG"),
                                     QStringLiteral("FR"), QStringLiteral("SO"), QStringLiteral("BS"),
                                     QStringLiteral("BL"), QStringLiteral("SH"), QStringLiteral("AR"),
                                     QStringLiteral("AI"), QStringLiteral("SG"), QStringLiteral("GR"),
                                     QStringLiteral("AG"), QStringLiteral("TG"), QStringLiteral("TI"),
                                     QStringLiteral("VD"), QStringLiteral("VS"), QStringLiteral("NE"),
                                     QStringLiteral("GE"), QStringLiteral("JU")};
  for (int i = 0; i < kOrder.size(); ++i)
    if (text == QString::number(9001 + i)) return kOrder.at(i);
  return {};
}

std::int16_t GetKantonSprache(const QString& kanton) {
  const std::int16_t user = core::gProjekt().Sprachwahl;
  if (kanton.isEmpty()) return user;
  if (kanton == QLatin1String("TI")) return 3;
  for (const char* french : {"GE", "NE", "JU", "VD"})
    if (kanton == QLatin1String(french)) return 2;
  // The user's language holds here up to 2: a user with 1 keeps 1, a user with 3 gets 2.
  for (const char* bilingual : {"BE", "FR", "VS"})
    if (kanton == QLatin1String(bilingual)) return std::min<std::int16_t>(user, 2);
  // The remaining cantons give 1 whatever language the user has chosen.
  return 1;
}

QString GetSachbKurzbez(std::int32_t sachbId) {
  return firstText(QStringLiteral("SELECT \"SachbKurzBez\" FROM \"A_Sachbearbeiter\" WHERE \"SachbID\" = ?"),
                   {sachbId});
}

QString GetMandatKurzbez(std::int32_t sachbId) {
  return firstText(QStringLiteral("SELECT \"SachbKurzBez\" FROM \"A_Mandatsleiter\" WHERE \"SachbID\" = ?"),
                   {sachbId});
}

bool HasOnlyOneReturn(std::int32_t steuerPflId) {
  // Two rows are enough to tell one return from several, hence the LIMIT. A client with no return
  // also gives true.
  const auto rows = query(QStringLiteral("SELECT r.\"SteuerPfVlID\" FROM \"A_SteuerPfl\" c "
                                         "JOIN \"A_SteuerPflV\" r ON r.\"SteuerPflID\" = c.\"SteuerPflID\" "
                                         "WHERE c.\"SteuerPflID\" = ? LIMIT 2"),
                          {steuerPflId});
  return rows.rows.size() < 2;
}

std::int16_t YearFromDateText(const QString& text) { return static_cast<std::int16_t>(core::YearFromDateText(text)); }

bool IsRecentDate(const QString& text) {
  QString entry = text;
  // A blank is handed in as the fall-back, and a result that is blank counts as recent. For
  // Projekt.Year 2020, years from 2019 on pass.
  const QString read = core::Is_JahrOderDatum(entry, true, QStringLiteral(" "), QStringLiteral("DD.MM.YYYY"));
  if (read.trimmed().isEmpty()) return true;
  return YearFromDateText(read) >= core::gProjekt().Year() - 1;
}

QString GetVorlagePfad() {
  return core::gProjekt().DbPfad +
         (core::gProjekt().NatJur == QLatin1String("J") ? QStringLiteral("VorlageJur/") : QStringLiteral("Vorlage/"));
}

// A line fits when its third field and the open return agree: "F" goes with NatJur "J", anything
// else with the other kinds. Lines of fewer than 19 fields are refused first, which also keeps the
// access to the third field in range.
bool IsImportLineForNatJur(const QString& line) {
  const QStringList fields = line.split(QLatin1Char(';'));
  if (fields.size() < 19) return false;
  const bool legalEntityLine = fields.at(2) == QLatin1String("F");
  return legalEntityLine == (core::gProjekt().NatJur == QLatin1String("J"));
}

// Legal entities and users without GrossUpUser are refused before the canton matters. The canton
// is the caller's, not that of the open return.
bool GrossUpAllowed(const QString& kanton) {
  const core::Projekt& p = core::gProjekt();
  if (p.NatJur == QLatin1String("J") || !p.GrossUpUser) return false;
  return QStringList{"AG", "BE", "BL", "BS", "GE", "LU", "SH", "VD", "ZG", "ZH"}.contains(kanton);
}

// Works by exclusion: a canton that is not in the list shows the properties, here judged by the
// open return.
bool ShowLiegenschaften() {
  const core::Projekt& p = core::gProjekt();
  if (p.NatJur == QLatin1String("J")) return false;
  return !QStringList{"AG", "BL", "BS", "GE", "GR", "NE", "SH", "TG", "UR", "ZG", "FL"}.contains(p.Kanton());
}

bool IsKantonAGARBSTI(const QString& kanton) { return QStringList{"AG", "AR", "BS", "TI"}.contains(kanton); }

}  // namespace clients
