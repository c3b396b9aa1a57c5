// The Solothurn field options: which fields of a page get an options icon and which form a
// group of check boxes. A page and kind the table does not hold gets the federal options.
#include "canton/so/SoCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "core/FederalForms.h"
#include "forms/PageGlobals.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace canton::so {
namespace {

// Which sheets of a series a line serves: every sheet, or the first (group "E50", "S00",
// "E30", "WK0").
enum class Sheet { Any, First };

// One line: the keys it belongs to (page code and kind, ","-separated), its sheets, the size
// of its check-box groups (0: the options icon "#OL") and the indices: for "#OL" the fields,
// for a group the first field of each group. A line with a directive of its own gives the
// listed fields that directive. A key whose lines name no index answers nothing for every
// field and is not passed on.
struct OptionLine {
  const char* keys;
  Sheet sheet;
  int group;
  const char* indices;
  const char* directive = nullptr;
};

constexpr Sheet A = Sheet::Any;
constexpr Sheet F = Sheet::First;

const OptionLine kLines[] = {
    {"GHA VA", A, 0, "0 62"},
    {"GHA VA", A, 1, "68"},
    {"GHB VN", A, 0, "1 3 4 7 13 15-18 24 26 28"},
    {"GHC VN", A, 0, "6 8-10 12 13 18 34 37-42"},
    {"GHD VA", A, 0, "40"},
    {"GHD VA", A, 2, "0 3 5 7 9 29 31 33 35"},
    {"VJA VA", A, 0, "0 63"},
    {"VJA VA", A, 1, "69"},
    {"VJA VN", A, 0, ""},
    {"VJB VA", A, 0, "12"},
    {"VJB VN", A, 0, "1 3 4 8 11-13 19"},
    {"VJC VN", A, 0, "2 3 6 7 9-14"},
    {"VJD VA", A, 0, "20"},
    {"VJD VA", A, 2, "1 15"},
    {"VJD VN", A, 0, ""},
    {"E0A VA,K1A VA", A, 0, "0"},
    {"E2A VA", A, 0, "0"},
    {"E2A VA", A, 2, "30 32 34"},
    {"E3A VA", A, 0, "0"},
    {"E3A VA", A, 2, "13 15 17"},
    {"E4A VA", A, 0, "0"},
    {"E4A VN", A, 0, "75"},
    {"E5A VA", A, 0, ""},
    {"E5B VN", A, 0, "38-42"},
    {"E5B VN", F, 0, "37 63"},
    {"SAA VA", A, 0, "0"},
    {"SAA VA", A, 2, "6"},
    {"SAA VA", A, 3, "13"},
    {"SAA VA", A, 5, "16"},
    {"SAB VA", A, 2, "13"},
    {"SAB VN", A, 0, "79 89"},
    {"SAB VN", F, 0, "71"},
    {"GLA VA", A, 2, "26 28 30"},
    {"GLB VA", A, 0, "0"},
    {"E3B VA", A, 0, "0"},
    {"E3B VN", F, 0, "144-147"},
    {"KKA VA", A, 0, "2 37"},
    {"KKA VA", A, 2, "43", "#C2,C1"},
    {"KKB VN", A, 0, "15"},
    {"KKC VN", A, 0, "1 47 49"},
    {"KKD VN", A, 0, "4 5"},
    {"WKA VA", A, 0, "132"},
    {"WKA VN", F, 0, "88"},
    {"WKB VN", F, 0, "80"},
    {"BUA VA", A, 0, "0"},
    {"BUA VN", A, 0, "8"},
    {"BUB VA", A, 0, ""},
    {"NGA VA", A, 0, "0"},
    {"NGA VN", A, 0, "75-79 100-104"},
    {"HIA VA", A, 0, "0"},
    {"HIA VN", A, 0, "28"},
    {"BCA VA,BVA VA", A, 0, "0"},
};

using Directives = QHash<std::int16_t, QString>;
using Table = QHash<QString, Directives>;

// The table spelt out for the first sheet of a series or a later one: per key, each listed
// index's directive.
Table buildTable(bool firstSheet) {
  Table table;
  for (const OptionLine& line : kLines) {
    const QStringList keys = QString::fromLatin1(line.keys).split(QLatin1Char(','));
    for (const QString& key : keys) table[key];
    if (line.sheet == Sheet::First && !firstSheet) continue;
    for (const QString& key : keys) {
      Directives& directives = table[key];
      for (const int index : ExpandIndices(line.indices)) {
        if (line.directive != nullptr) {
          directives.insert(static_cast<std::int16_t>(index), QLatin1String(line.directive));
        } else if (line.group == 0) {
          directives.insert(static_cast<std::int16_t>(index), QStringLiteral("#OL"));
        } else {
          for (int m = 1; m <= line.group; ++m)
            directives.insert(static_cast<std::int16_t>(index + m - 1), QStringLiteral("#C%1,C%2").arg(line.group).arg(m));
        }
      }
    }
  }
  return table;
}

const Table& table(bool firstSheet) {
  static const std::array<Table, 2> tables{buildTable(false), buildTable(true)};
  return tables[firstSheet ? 1 : 0];
}

}  // namespace

void SoCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  forms::PageGlobals& globals = forms::pageGlobals();
  globals.gFieldAttribute.clear();
  globals.gScheduleLink.clear();
  const bool firstSheet = onFirstSheet();
  const Table& options = table(firstSheet);
  const auto found = options.constFind(pageCode + QLatin1Char(' ') + kind);
  if (found == options.constEnd()) {
    core::federalForms().FederalFieldAttribute(pageCode, kind, index);
    return;
  }
  globals.gFieldAttribute = found->value(index);
}

}  // namespace canton::so
