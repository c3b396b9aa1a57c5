// The Graubünden field options: which fields of a page get an options icon and which form a
// group of check boxes. A page the table does not hold gets the federal options.
#include "canton/gr/GrCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "forms/PageGlobals.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace canton::gr {
namespace {

enum class When { Always, Korporation, NotKorporation };

// One line: the keys it belongs to (page code and kind, ","-separated), its condition, the
// size of its check-box groups (0: the options icon "#OL") and the indices: for "#OL" the
// fields, for a group the first field of each group. Indices: "7", a run "7-15", a stepped
// run "11+11*10" (first, step, count). A key whose lines name no index gives no option and
// is not passed on.
struct OptionLine {
  const char* keys;
  When when;
  int group;
  const char* indices;
};

constexpr When kAll = When::Always;

constexpr OptionLine kLines[] = {
    {"GHA VA,VEA VA", kAll, 0, "1 19 25 40"},
    {"GHA VA,VEA VA", kAll, 1, "29 30 31 47"},
    {"GHA VA,VEA VA", kAll, 6, "32"},
    {"GHA VA,VEA VA", kAll, 2, "38"},
    {"GHB VA,GHC VA,AAA VA,ARA VA,AAB VA,ABB VA,GZA VA,SSA VA,HBB VA,HJB VA,KJB VA,KJC VA,KJD VA,VEB VA,VEC VA,"
     "GOB VA,D2B VA,D3B VA",
     kAll, 0, "0"},
    {"GHB VN", kAll, 0, "1+2*12 24 26 31 36 39 41 43"},
    {"GHC VN", kAll, 0, "1 11 19"},
    {"GHD VA", kAll, 0, "0"},
    {"GHD VA", kAll, 2, "10 12"},
    {"GHD VA,VED VA", kAll, 1, "22-31"},
    {"VED VA", kAll, 0, "0"},
    {"VED VA", kAll, 2, "12"},
    {"GHD VN,VED VN", kAll, 0, "7-15"},
    {"ABA VA", kAll, 0, "0"},
    {"ABA VA", kAll, 2, "10+9*10"},
    {"ABB VN", kAll, 0, "1 4 5 7+6*9 60"},
    {"BSA VA", kAll, 0, "33"},
    {"BSA VA", kAll, 2, "8 10 13 15 17 19 21 28"},
    {"AAA VN,ARA VN", kAll, 0, "3 4 54 57 84 87"},
    {"VEB VN", kAll, 0, "1 3 5 7 9 12 15 18 20 25 29 31 33"},
    {"VEB VN", When::Korporation, 0, "0"},
    {"VEC VN", When::Korporation, 0, "0"},
    {"VEC VN", When::NotKorporation, 0, "13 15"},
    {"WJA VA", kAll, 0, "0 60 61"},
    {"WJA VN", kAll, 0, "39 42 45-48"},
    {"WJB VA", kAll, 0, "180"},
    {"KJA VA", kAll, 0, "1 11 48 53"},
    {"KJA VA", kAll, 6, "35"},
    {"KJA VA", kAll, 1, "41 42 43 47"},
    {"KJA VA", kAll, 3, "58"},
    {"KJC VN", kAll, 0, "0 12 14 18 26 28"},
    {"KJD VN", kAll, 0, "1 57 59"},
    {"K5A VA", kAll, 0, "0"},
    {"K5A VA", kAll, 1, "8-19"},
    {"HBA VA", kAll, 0, "0"},
    {"HBA VA", kAll, 2, "9 12 20"},
    {"HBA VA", kAll, 1, "22"},
    {"HBA VN", kAll, 0, "0 1"},
    {"HBB VN", kAll, 0, "2 3"},
    {"G3A VA,GJA VA", kAll, 0, "1 13 46 52"},
    {"G3A VA,GJA VA", kAll, 2, "19 23 27 31 35 44"},
    {"G3A VA,GJA VA", kAll, 6, "38"},
    {"G3A VA,GJA VA", kAll, 1, "55"},
    {"G3B VA,GJB VA", kAll, 0, "0"},
    {"G3B VA", kAll, 2, "3 5"},
    {"GJB VA", kAll, 2, "5"},
    {"G3B VA,GJB VA", kAll, 1, "9-18"},
    {"GOA VA", kAll, 0, "8"},
    {"GOA VN", kAll, 0, "9 10 11 24"},
    {"GOB VN", kAll, 0, "0 4 9"},
    {"HJA VA", kAll, 0, "0 3 7"},
    {"HJA VA", kAll, 2, "11+11*10"},
    {"HJB VN", kAll, 0, "0 50 51 52"},
    {"HVA VA", kAll, 0, "0"},
    {"HVA VA", kAll, 2, "9"},
    {"HVA VN", kAll, 0, "7 9 10"},
    {"KBA VA", kAll, 0, "0 6"},
    {"KBA VN", kAll, 0, "3 16 19 21"},
    {"D2A VA", kAll, 0, "0 100"},
    {"D2A VN", kAll, 0, "67"},
    {"D3A VA", kAll, 0, "0 112"},
    {"SJA VA,SJB VA", kAll, 0, "60"},
    // Pages whose fields of this kind get nothing, without asking the federal table.
    {"BKA VN,BSA VN,D2B VN,D3A VN,D3B VN,KJB VN,SJA VN,SJB VN,SSA VN,SSB VA,SSB VN", kAll, 0, ""},
};

std::vector<int> indicesOf(const char* list) {
  std::vector<int> indices;
  for (const QString& token : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const qsizetype dash = token.indexOf(QLatin1Char('-'));
    const qsizetype plus = token.indexOf(QLatin1Char('+'));
    if (dash > 0) {
      for (int i = token.left(dash).toInt(); i <= token.mid(dash + 1).toInt(); ++i) indices.push_back(i);
    } else if (plus > 0) {
      const qsizetype times = token.indexOf(QLatin1Char('*'));
      const int first = token.left(plus).toInt();
      const int step = token.mid(plus + 1, times - plus - 1).toInt();
      for (int k = 0; k < token.mid(times + 1).toInt(); ++k) indices.push_back(first + k * step);
    } else {
      indices.push_back(token.toInt());
    }
  }
  return indices;
}

using Directives = QHash<std::int16_t, QString>;
using Table = QHash<QString, Directives>;

// The table spelt out for one state of Korporation: per key, each listed index's directive.
Table buildTable(bool korporation) {
  Table table;
  for (const OptionLine& line : kLines) {
    const QStringList keys = QString::fromLatin1(line.keys).split(QLatin1Char(','));
    for (const QString& key : keys) table[key];
    if ((line.when == When::Korporation && !korporation) || (line.when == When::NotKorporation && korporation)) continue;
    for (const QString& key : keys) {
      Directives& directives = table[key];
      for (const int index : indicesOf(line.indices)) {
        if (line.group == 0) {
          directives.insert(static_cast<std::int16_t>(index), QStringLiteral("#OL"));
          continue;
        }
        for (int m = 1; m <= line.group; ++m)
          directives.insert(static_cast<std::int16_t>(index + m - 1), QStringLiteral("#C%1,C%2").arg(line.group).arg(m));
      }
    }
  }
  return table;
}

const Table& table(bool korporation) {
  static const std::array<Table, 2> tables{buildTable(false), buildTable(true)};
  return tables[korporation ? 1 : 0];
}

}  // namespace

void GrCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  forms::PageGlobals& globals = forms::pageGlobals();
  globals.gFieldAttribute.clear();
  globals.gScheduleLink.clear();
  const Table& options = table(core::gProjekt().Korporation);
  const auto found = options.constFind(pageCode + QLatin1Char(' ') + kind);
  if (found == options.constEnd()) {
    core::federalForms().FederalFieldAttribute(pageCode, kind, index);
    return;
  }
  globals.gFieldAttribute = found->value(index);
}

}  // namespace canton::gr
