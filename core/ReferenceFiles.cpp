/*
 * Derives the names, target tables and paths of the reference XML files from one canton table and
 * a year. ReferenceFileList composes the names and ReferenceTargetTable takes them apart again, so
 * both need the same year: the two-digit suffix of another year is not recognised on the canton
 * files. Paths come from the current gProjekt, and a counter shared by the whole process records
 * the load attempts.
 */
#include "core/ReferenceFiles.h"

#include "core/Projekt.h"
#include "platform/Paths.h"

#include <array>

namespace core {
namespace {

// The order is the numbering that KantonCodeXml exposes, so sorting or inserting would renumber
// cantons: "SH" is 16 and "SG" 17, against the alphabet.
constexpr std::array<const char*, 27> kKantone = {"AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL",
                                                  "GR", "JU", "LU", "NE", "NW", "OW", "SH", "SG", "SO",
                                                  "SZ", "TG", "TI", "UR", "VD", "VS", "ZG", "ZH", "FL"};

// Exact, upper case: "Kt" in "Tarif_Kt" is no canton.
bool isKantonCode(const QString& code) {
  for (const char* kanton : kKantone)
    if (code == QLatin1String(kanton)) return true;
  return false;
}

// 2015 gives "14" and 2001 gives "00"; the zero padding keeps the suffix at the two characters
// ReferenceTargetTable counts on.
QString yearBefore(std::int16_t year) { return QStringLiteral("%1").arg((year - 1) % 100, 2, 10, QLatin1Char('0')); }

int& loads() {
  static int count = 0;
  return count;
}

}  // namespace

QString KantonCodeXml(std::int16_t number) {
  // Checked before the subtraction, so the index stays within 0 to 26.
  if (number < 1 || number > static_cast<std::int16_t>(kKantone.size())) return {};
  return QLatin1String(kKantone[static_cast<std::size_t>(number - 1)]);
}

QStringList ReferenceFileList(std::int16_t year) {
  const QString yy = yearBefore(year);
  QStringList names = {QStringLiteral("Jahr"),     QStringLiteral("Sprache"), QStringLiteral("AttrTyp"),
                       QStringLiteral("Attribut"), QStringLiteral("AttrBez"), QStringLiteral("Land"),
                       QStringLiteral("Kanton")};
  for (const char* kanton : kKantone) names << QStringLiteral("FristBehoerde_") + QLatin1String(kanton);
  names << QStringLiteral("Bezirk") << QStringLiteral("SGemeinde") << QStringLiteral("KGemeinde")
        << QStringLiteral("Fuss_Typ") << QStringLiteral("Fuss_TypBez") << QStringLiteral("Fuss_Kt")
        << QStringLiteral("Fuss_KonfVT") << QStringLiteral("SteTyp") << QStringLiteral("Tarif_Typ")
        << QStringLiteral("Tarif_DB") << QStringLiteral("Tarif_Kt") << QStringLiteral("CodeWertschr")
        << QStringLiteral("CodeSchulden") << QStringLiteral("CodeBez") << QStringLiteral("CodeBezSchulden")
        << QStringLiteral("Formular") << QStringLiteral("Seite") << QStringLiteral("Feld") << QStringLiteral("WAEHRUNG")
        << QStringLiteral("WAEHRUNGNEU");
  names << QStringLiteral("WAEHRUNG_Def") + yy;
  // Only the third name carries the year: for "AG" and 2015 these are "VGemeinde_AG",
  // "WGemeinde_AG" and "Fuss_VGmd_AG14".
  for (const char* kanton : kKantone) {
    const QLatin1String kt(kanton);
    names << QStringLiteral("VGemeinde_") + kt << QStringLiteral("WGemeinde_") + kt
          << QStringLiteral("Fuss_VGmd_") + kt + yy;
  }
  names << QStringLiteral("Fuss_SGmd_") + yy << QStringLiteral("Fuss_KGmd_") + yy;
  return names;
}

QString ReferenceTargetTable(const QString& listName, std::int16_t year) {
  const qsizetype n = listName.size();
  QString table = listName;
  // The length tests come first because they guard the index. "Fuss_VGmd_AG14" has 14 characters
  // with "_" at index 9, which leaves "Fuss_VGmd"; "VGemeinde_AG" loses its last three in the
  // other branch. "Tarif_DB" stays whole, as "DB" is no canton.
  if (n >= 5 && listName.endsWith(yearBefore(year)) && listName[n - 5] == QLatin1Char('_') &&
      isKantonCode(listName.mid(n - 4, 2)))
    table = listName.left(n - 5);
  else if (n >= 3 && listName[n - 3] == QLatin1Char('_') && isKantonCode(listName.right(2)))
    table = listName.left(n - 3);
  // These names have a year but no canton, so the tests above leave them unchanged: "Fuss_SGmd_14"
  // is cut to its first nine characters here.
  if (listName.startsWith(QLatin1String("WAEHRUNG_Def"))) return QStringLiteral("WAEHRUNG_Def");
  if (listName.startsWith(QLatin1String("Fuss_SGmd")) || listName.startsWith(QLatin1String("Fuss_KGmd")))
    return listName.left(9);
  return table;
}

QString ReferenceXmlFolder() {
  const Projekt& p = gProjekt();
  return platform::resolvePath(p.Pfad + QStringLiteral("dbXml_jur") + p.YearFmt().right(2) + QLatin1Char('/'));
}

QString ReferenceXmlFile(const QString& listName) {
  return platform::resolvePath(ReferenceXmlFolder() + listName + QStringLiteral(".xml"));
}

std::optional<XmlDocument> LoadReferenceXml(const QString& path) {
  // Counted before loading, so a failed attempt counts too.
  ++loads();
  return XmlDocument::load(path);
}

int ReferenceXmlLoads() { return loads(); }

}  // namespace core
