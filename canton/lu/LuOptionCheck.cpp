// The Lucerne field options: which fields of a page get an options icon and which are check
// boxes, single or in pairs that exclude each other. A page and kind the table does not hold
// gets the federal options.
#include "canton/lu/LuCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"

#include <QHash>

#include <array>

namespace canton::lu {
namespace {

// One line: its page code and kind, whether it serves only the first participation sheet, the
// size of its check-box groups (0: the options icon "#OL") and the indices: for "#OL" the
// fields, for a group the first field of each group. A key whose lines name no index answers
// nothing for every field and is not passed on.
struct OptionLine {
  const char* key;
  bool firstSheetOnly;
  int group;
  const char* indices;
};

const OptionLine kLines[] = {
    {"GHA VA", false, 0, "0 5 23"},
    {"GHA VA", false, 2, "43"},
    {"GHB VN", false, 0, "7 51 52"},
    {"GHC VN", false, 0, "1 44 67 69"},
    {"GHD VA", false, 1, "7-16 25 26 28"},
    {"VJA VA", false, 0, "0 5 23 33"},
    {"VJB VN", false, 0, "15 17"},
    {"VJC VN", false, 0, ""},
    {"VJD VA", false, 1, "6-9 14 15"},
    {"VJD VN", false, 0, ""},
    {"KGA VA", false, 0, "0 5 21 31"},
    {"KGB VN", false, 0, ""},
    {"KGC VN", false, 0, "42 44 46 48"},
    {"KGD VA", false, 1, "14-17 21 22"},
    {"KLA VA", false, 0, "0 5 24 50"},
    {"KLA VA", false, 1, "29 30 35 36 41 42 47 48"},
    {"KLC VN", false, 0, "1"},
    {"KLD VA", false, 1, "15 16 19-23"},
    {"KLD VN", false, 0, "4"},
    {"AAA VA", false, 0, "2"},
    {"AAA VN", false, 0, ""},
    {"ASA VA", false, 0, "1"},
    {"ASA VN", false, 0, ""},
    {"BLA VA", false, 0, ""},
    {"BLB VA", false, 1, "48"},
    {"BLB VN", false, 0, "0-11"},
    {"DVA VA", false, 0, "1"},
    {"DVA VN", false, 0, "50 51 56"},
    {"BVA VA", false, 0, "0"},
    {"BVA VN", false, 0, "24-26 46 48"},
    {"B6A VA", false, 0, "2"},
    {"BCA VA", false, 0, "0"},
    {"ABA VA", false, 0, "24"},
    {"ABA VN", false, 0, "40 45 50 55 60"},
    {"ABA VN", true, 0, "37 39"},
    {"D2A VA", false, 0, "32 37 48"},
    {"D2A VA", false, 2, "41 44"},
    {"D2A VN", false, 0, "16"},
    {"D2B VA", false, 0, ""},
    {"D2B VN", false, 0, ""},
    {"D3A VA", false, 0, "22"},
    {"D3A VA", false, 2, "17 20"},
    {"D3A VN", false, 0, "20"},
    {"D3B VA", false, 0, "0"},
    {"D3B VN", false, 0, ""},
};

using Directives = QHash<std::int16_t, QString>;
using Table = QHash<QString, Directives>;

// The table spelt out for the first participation sheet or any other page: per key, each
// listed index's directive.
Table buildTable(bool firstSheet) {
  Table table;
  for (const OptionLine& line : kLines) {
    Directives& directives = table[QLatin1String(line.key)];
    if (line.firstSheetOnly && !firstSheet) continue;
    for (const int index : ExpandIndices(line.indices)) {
      if (line.group == 0) {
        directives.insert(static_cast<std::int16_t>(index), QStringLiteral("#OL"));
        continue;
      }
      for (int m = 1; m <= line.group; ++m)
        directives.insert(static_cast<std::int16_t>(index + m - 1), QStringLiteral("#C%1,C%2").arg(line.group).arg(m));
    }
  }
  return table;
}

const Table& table(bool firstSheet) {
  static const std::array<Table, 2> tables{buildTable(false), buildTable(true)};
  return tables[firstSheet ? 1 : 0];
}

}  // namespace

void LuCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  forms::PageGlobals& globals = forms::pageGlobals();
  globals.gFieldAttribute.clear();
  globals.gScheduleLink.clear();
  const bool firstSheet = core::gTaxForm().DBField.trimmed() == QLatin1String("ABA");
  const Table& options = table(firstSheet);
  const auto found = options.constFind(pageCode + QLatin1Char(' ') + kind);
  if (found == options.constEnd()) {
    core::federalForms().FederalFieldAttribute(pageCode, kind, index);
    return;
  }
  globals.gFieldAttribute = found->value(index);
}

}  // namespace canton::lu
