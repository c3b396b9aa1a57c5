/*
 * Rewrites the value of a tax-return element into the code or format that the GR or SG rules give
 * it and leaves it as it stands for other cantons. KantonXmlWert picks the rule set by the current
 * project's canton, and the rule set goes by the element's qualified name. Some rules ignore the
 * given value and take the project's flags, its version or the record index instead.
 * ScheduleRecordFilter stands apart: it judges a whole schedule record before WriteScheduleNode
 * writes it.
 */
#include "exchange/XmlConversions.h"

#include "core/FNVerh.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"

#include <QSet>

namespace exchange {
namespace {

bool oneOf(const QString& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == QLatin1String(n)) return true;
  return false;
}

// The number is cut to an integer before the match. A code without a case goes out as it came, so
// a new status passes unmapped until it gets a line here.
QString civilStatusGR(const QString& value) {
  switch (static_cast<int>(core::numericValue(value))) {
    case 8: return QStringLiteral("le");
    case 9: return QStringLiteral("vh");
    case 82: return QStringLiteral("ep");
    case 10: return QStringLiteral("gs");
    case 12: return QStringLiteral("vw");
    case 83:
    case 84:
    case 86: return QStringLiteral("ap");
    case 11: return QStringLiteral("gt");
    default: return value;
  }
}

}  // namespace

QString KantonXmlWert(const xmlNode* node, const QString& value, std::int16_t recordIndex) {
  const QString& canton = core::gProjekt().Kanton();
  if (canton == QLatin1String("GR")) return KantonXmlWertGR(node, value, recordIndex);
  if (canton == QLatin1String("SG")) return KantonXmlWertSG(node, value);
  return value;
}

QString KantonXmlWertSG(const xmlNode* node, const QString& value) {
  const QString name = qualifiedName(node);
  const core::Projekt& p = core::gProjekt();
  if (name == QLatin1String("Programmversion")) return p.VersionComplete();
  // The first flag set decides. With none set the value stays, whereas the GR rule falls back to
  // "13".
  if (name == QLatin1String("Erfassungsart")) {
    if (p.Kapital) return QStringLiteral("11");
    if (p.Verein) return QStringLiteral("12");
    if (p.Korporation) return QStringLiteral("13");
    return value;
  }
  if (name == QLatin1String("F2118")) return value == QStringLiteral("ü") ? QStringLiteral("1") : value;
  return value;
}

namespace {

// Every element name a Graubünden rule names; any other keeps its value.
bool hasRuleGR(const QString& name) {
  // Built once, on the first call. A new rule in KantonXmlWertGR takes effect only if its name is
  // listed here too, since that function returns early for names outside this set.
  static const QSet<QString> names = [] {
    QSet<QString> all;
    for (const char* n :
         {"Programmversion", "Erfassungsart", "F47_2", "F48_2", "NRowNr", "RegNr", "Kanton", "CodeSteuer", "SpalteAArt",
          "Zivilstand", "F132003", "F133003", "F134003", "F135003", "F170107", "F5601", "F801", "F811", "F601", "F5631",
          "F110003", "F110004", "F650_1", "F650_2", "F654_1", "F654_2", "F651_1", "F651_2", "F655_1", "F655_2",
          "Konfession", "Anz_unterstuetzer_Personen_1", "Anz_unterstuetzer_Personen_2", "SozVers-Nr_SP", "SozVers-Nr_EP"})
      all.insert(QLatin1String(n));
    return all;
  }();
  return names.contains(name);
}

}  // namespace

QString KantonXmlWertGR(const xmlNode* node, const QString& value, std::int16_t recordIndex) {
  const QString name = qualifiedName(node);
  if (!hasRuleGR(name)) return value;
  const core::Projekt& p = core::gProjekt();
  if (name == QLatin1String("Programmversion")) return p.VersionComplete();
  if (name == QLatin1String("Erfassungsart")) {
    if (p.Kapital) return QStringLiteral("11");
    if (p.Ausser2) return QStringLiteral("12");
    if (p.Kollektiv) return QStringLiteral("15");
    return QStringLiteral("13");
  }
  if (oneOf(name, {"F47_2", "F48_2"})) return core::FNVerh() != 0 ? value : QString();
  if (name == QLatin1String("NRowNr")) return QString::number(recordIndex);
  if (name == QLatin1String("RegNr")) {
    // Example: "12-345.6" becomes "12_3456".
    QString out = value;
    out.replace(QLatin1Char('-'), QLatin1Char('_'));
    out.remove(QLatin1Char('.'));
    return out;
  }
  if (name == QLatin1String("Kanton")) return value;
  // Whatever is neither "01" nor "02", an empty value included, becomes "1".
  if (name == QLatin1String("CodeSteuer")) {
    if (value == QLatin1String("01")) return QStringLiteral("2");
    if (value == QLatin1String("02")) return QStringLiteral("3");
    return QStringLiteral("1");
  }
  if (name == QLatin1String("SpalteAArt")) {
    // The place in the list is the code: "GS" stands third and gives "3", so the order must not
    // change.
    static const char* const kinds[] = {"AK", "PS", "GS", "SE", "AS"};
    for (int i = 0; i < 5; ++i)
      if (value == QLatin1String(kinds[i])) return QString::number(i + 1);
    return QStringLiteral("0");
  }
  if (name == QLatin1String("Zivilstand")) return civilStatusGR(value);
  // Empty and "0" differ here: empty gives "0", while "0" gives "1". A number outside the four
  // listed ones, such as "50", is written as empty.
  if (oneOf(name, {"F132003", "F133003", "F134003", "F135003"})) {
    if (value == QLatin1String("0")) return QStringLiteral("1");
    if (oneOf(value, {"40", "60", "80", "100"})) return value;
    if (value.isEmpty()) return QStringLiteral("0");
    return {};
  }
  if (oneOf(name, {"F170107", "F5601", "F801", "F811"})) return value;
  if (oneOf(name, {"F601", "F5631"})) {
    // Two-digit codes up to 10 move up by one and lose the leading zero: "00" gives "1", "09"
    // gives "10", "10" gives "11". "11" and above stay, as does a value whose map element is typed
    // xs:string.
    if (GetMapAttribute(node, "type") != QLatin1String("xs:string") && value.size() == 2 && value[0].isDigit() &&
        value[1].isDigit()) {
      const int number = value.toInt();
      if (number <= 10) return QString::number(number + 1);
    }
    return value;
  }
  if (name == QLatin1String("F110003")) return value.left(4);
  if (name == QLatin1String("F110004")) {
    // The part after the first slash, trimmed: "3 / 12" gives "12".
    const qsizetype slash = value.indexOf(QLatin1Char('/'));
    return slash >= 0 ? value.mid(slash + 1).trimmed() : value;
  }
  if (oneOf(name, {"F650_1", "F650_2", "F654_1", "F654_2"}))
    return core::numericValue(value) == 70 ? QStringLiteral("1") : QString();
  if (oneOf(name, {"F651_1", "F651_2", "F655_1", "F655_2"}))
    return core::numericValue(value) == 40 ? QStringLiteral("1") : QString();
  if (oneOf(name, {"Konfession", "Anz_unterstuetzer_Personen_1", "Anz_unterstuetzer_Personen_2"})) return value;
  if (oneOf(name, {"SozVers-Nr_SP", "SozVers-Nr_EP"})) {
    // A number left as a bare mask of dots and blanks counts as not filled in; one other character
    // is enough to keep the whole value.
    for (const QChar c : value)
      if (c != QLatin1Char('.') && c != QLatin1Char(' ')) return value;
    return {};
  }
  return value;
}

bool ScheduleRecordFilter(const QString& scheduleKey, const RowArray& rows) {
  if (core::gProjekt().Kanton() != QLatin1String("GR")) return false;
  if (scheduleKey != QLatin1String("GHSGHDVX000") && scheduleKey != QLatin1String("VEAVEDVX000")) return false;
  // Just the first line's cells 1 and 2 decide, even if the record has more lines.
  return core::numericValue(rows.cell(1, 1)) == 0 && core::numericValue(rows.cell(1, 2)) == 0;
}

}  // namespace exchange
