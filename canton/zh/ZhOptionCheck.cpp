// The Zurich field options: which fields of a page get an options icon and which are check
// boxes, alone or as one of a pair that exclude each other. The first participation sheet's
// total has an icon that the later sheets lack. A page and kind the table does not hold gets
// the federal options.
#include "canton/zh/ZhCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "core/FederalForms.h"
#include "forms/PageGlobals.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace canton::zh {
namespace {

// Which participation sheets a line serves: every sheet, or the first ("BEA").
enum class Sheet { Any, First };

// One line: the keys it belongs to (page code and kind, ","-separated), its sheets, the
// directive and the fields that get it. A key whose lines name no field answers nothing for
// every field and is not passed on.
struct OptionLine {
  const char* keys;
  Sheet sheet;
  const char* directive;
  const char* indices;
};

constexpr Sheet A = Sheet::Any;
constexpr Sheet F = Sheet::First;

constexpr const char* kIcon = "#OL";
constexpr const char* kBox = "#C1,C1";
constexpr const char* kPairFirst = "#C2,C1";
constexpr const char* kPairSecond = "#C2,C2";

constexpr OptionLine kLines[] = {
    {"GHA VA", A, kIcon, "6 11 27 38"},
    {"GHB VA", A, kBox, "5"},
    {"GHB VN", A, kIcon, "0-5 7 8 10-14 16-20 46-48 52 53"},
    {"GHC VA", A, kIcon, "2"},
    {"GHC VA", A, kBox, "13"},
    {"GHC VN", A, kIcon, "1 11-16 18-23 26 27 35 44 45"},
    {"GHD VA", A, kPairFirst, "3 24"},
    {"GHD VA", A, kPairSecond, "4 25"},
    {"VJA VA", A, kIcon, "12 17 36 38"},
    {"VJB VN", A, kIcon, "0-21 24 28 29 52"},
    {"VJC VN", A, kIcon, "7 8 26-29 32 46"},
    {"D2A VA", A, kIcon, "0 6 15"},
    {"D2A VA", A, kPairFirst, "20 23"},
    {"D2A VA", A, kPairSecond, "21 24"},
    {"D2B VA,D3B VA", A, kIcon, "0"},
    {"D3A VA", A, kIcon, "0 8 13"},
    {"D3A VA", A, kPairFirst, "19 22"},
    {"D3A VA", A, kPairSecond, "20 23"},
    {"D3B VN", A, kIcon, "2"},
    {"AIA VA", A, kIcon, "0 24"},
    {"AIB VA", A, kIcon, "0 34"},
    {"HJA VA", A, kIcon, "1"},
    {"EJA VA", A, kIcon, "0 5 7"},
    {"EJA VN", A, kIcon, "22 26"},
    {"EAA VA", A, kIcon, "0"},
    {"EAA VA", A, kPairFirst, "37"},
    {"EAA VA", A, kPairSecond, "38"},
    {"EAB VN", A, kIcon, "61 63 67"},
    {"AEA VA", A, kIcon, "0 7 9"},
    {"BEA VA", A, kIcon, "24"},
    {"BEA VN", A, kIcon, "34-36"},
    {"BEA VN", F, kIcon, "63"},
    {"NAA VA", A, kIcon, "0"},
    {"NAA VN", A, kIcon, "75"},
    {"BJA VA", A, kIcon, "3 14"},
    {"SAA VA", A, kIcon, "2"},
    {"SAB VN", A, kIcon, "60"},
    {"SAC VA", A, kPairFirst, "4"},
    {"SAC VA", A, kPairSecond, "5"},
    {"SAC VN", A, kIcon, "0 40 50 51"},
    {"SLB VN", A, kIcon, "0"},
    {"FRA VA", A, kIcon, "0"},
    {"VVA VA", A, kIcon, "0 9"},
    // Keys that answer nothing for any field and are not passed on.
    {"VJB VA,VJC VA,VJD VA,VJD VN,D2A VN,D2B VN,D2C VA,D2C VN,D2D VA,D2D VN,D3A VN", A, kIcon, ""},
};

using Directives = QHash<std::int16_t, QString>;
using Table = QHash<QString, Directives>;

// The table spelt out for the first participation sheet or a later one: per key, each listed
// index's directive.
Table buildTable(bool firstSheet) {
  Table table;
  for (const OptionLine& line : kLines) {
    for (const QString& key : QString::fromLatin1(line.keys).split(QLatin1Char(','))) {
      Directives& directives = table[key];
      if (line.sheet == Sheet::First && !firstSheet) continue;
      for (const int index : ExpandIndices(line.indices))
        directives.insert(static_cast<std::int16_t>(index), QLatin1String(line.directive));
    }
  }
  return table;
}

const Table& table(bool firstSheet) {
  static const std::array<Table, 2> tables{buildTable(false), buildTable(true)};
  return tables[firstSheet ? 1 : 0];
}

}  // namespace

void ZhCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  forms::PageGlobals& globals = forms::pageGlobals();
  globals.gFieldAttribute.clear();
  globals.gScheduleLink.clear();
  const Table& options = table(!onLaterParticipationSheet());
  const auto found = options.constFind(pageCode + QLatin1Char(' ') + kind);
  if (found == options.constEnd()) {
    core::federalForms().FederalFieldAttribute(pageCode, kind, index);
    return;
  }
  globals.gFieldAttribute = found->value(index);
}

}  // namespace canton::zh
