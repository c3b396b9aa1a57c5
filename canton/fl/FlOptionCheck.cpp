// The Liechtenstein field options: which fields of a page get an options icon and which form
// a group of check boxes. A page and kind the table does not name get the federal options.
#include "canton/fl/FlCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"

#include <QHash>
#include <QStringList>

namespace canton::fl {
namespace {

// The sheets a line serves: every sheet, the tax-law sheet of a form kept under two groups
// (HAS, HCS) or its other sheet.
enum class Sheet { Any, TaxLaw, Other };

// One line: the page code and kind it belongs to ("GHA VA"), the sheets it serves, the directive
// and the indices ("7", a run "7-15", a stepped run "11+3*10": first, step, count). A line
// with no directive names its pair without giving any field one.
struct OptionLine {
  // Matched exactly and with case against the page code, one blank and the kind, as OptionCheck
  // joins them. A line with another spacing would never be found, and its page would fall back to
  // the federal options.
  const char* key;
  Sheet when;
  // Becomes the field attribute word for word. In the check box lines the second number counts the
  // boxes of a group and the first gives its size, so "#C3,C1" to "#C3,C3" stand on neighbouring
  // indices.
  const char* directive;
  const char* indices;
};

// Lines of one pair add up, and if two of them named the same index for the same sheet, the later
// one would win. Stepped runs interleave: for "GPA VA", "0+2*14" gives 0, 2 to 26 and "1+2*14"
// gives 1, 3 to 27, which leaves 28 free for its own directive. A new line has to keep clear of
// the indices its pair already uses.
constexpr OptionLine kLines[] = {
    {"GHA VA", Sheet::Any, "#OL", "2 17"},
    {"GHA VA", Sheet::Any, "#C1,C1", "21-29 34-38"},
    {"GHA VA", Sheet::Any, "#C2,C1", "46"},
    {"GHA VA", Sheet::Any, "#C2,C2", "47"},
    {"GHB VN", Sheet::Any, "", ""},
    {"GHC VN", Sheet::Any, "", ""},
    {"GHD VN", Sheet::Any, "#OL", "32 45"},
    {"HAA VA", Sheet::TaxLaw, "#OL", "0 4-19"},
    {"HAA VA", Sheet::Other, "#OL", "0"},
    {"HAA VA", Sheet::Any, "#C2,C1", "2"},
    {"HAA VA", Sheet::Any, "#C2,C2", "3"},
    {"HAA VN", Sheet::TaxLaw, "#OL", "2-129"},
    {"HBA VA", Sheet::Any, "#C3,C1", "2 12"},
    {"HBA VA", Sheet::Any, "#C3,C2", "3 13"},
    {"HBA VA", Sheet::Any, "#C3,C3", "4 14"},
    {"HBA VN", Sheet::Any, "#OL", "52 56 81"},
    {"HCA VA", Sheet::Any, "#C2,C1", "2"},
    {"HCA VA", Sheet::Any, "#C2,C2", "3"},
    {"HCA VN", Sheet::TaxLaw, "#OL", "1-9 11-19 21-29 31-39 81-89 91-99 101-127"},
    {"HDA VA", Sheet::Any, "#C1,C1", "15"},
    {"HDA VA", Sheet::Any, "#C3,C1", "11"},
    {"HDA VA", Sheet::Any, "#C3,C2", "12"},
    {"HDA VA", Sheet::Any, "#C3,C3", "13"},
    {"HDA VN", Sheet::Any, "#OL", "44 49 62 69"},
    {"HDB VA", Sheet::Any, "#C3,C1", "7"},
    {"HDB VA", Sheet::Any, "#C3,C2", "8"},
    {"HDB VA", Sheet::Any, "#C3,C3", "9"},
    {"HDB VN", Sheet::Any, "#OL", "62"},
    {"HEA VA", Sheet::Any, "", ""},
    {"HEA VN", Sheet::Any, "#OL", "2+3*15"},
    {"HFA VA", Sheet::Any, "", ""},
    {"HGA VA", Sheet::Any, "", ""},
    {"HUA VA", Sheet::Any, "#OL", "1 24"},
    {"MMA VA", Sheet::Any, "#OL", "0"},
    {"WRA VA", Sheet::Any, "#OL", "2"},
    {"ALA VA", Sheet::Any, "#OL", "0"},
    {"AEA VA", Sheet::Any, "#OL", "0"},
    {"AEA VA", Sheet::Any, "#C2,C1", "9"},
    {"AEA VA", Sheet::Any, "#C2,C2", "10"},
    {"OPA VA", Sheet::Any, "#OL", "0"},
    {"OPA VA", Sheet::Any, "#C2,C1", "6"},
    {"OPA VA", Sheet::Any, "#C2,C2", "7"},
    {"OPA VA", Sheet::Any, "#C1,C1", "14-16"},
    {"OPB VA", Sheet::Any, "#C1,C1", "22-24"},
    {"GPA VA", Sheet::Any, "#OL", "28"},
    {"GPA VA", Sheet::Any, "#C2,C1", "0+2*14"},
    {"GPA VA", Sheet::Any, "#C2,C2", "1+2*14"},
    {"GPB VA", Sheet::Any, "#C2,C1", "0+2*8"},
    {"GPB VA", Sheet::Any, "#C2,C2", "1+2*8"},
    {"GPC VA", Sheet::Any, "#C2,C1", "0+2*8"},
    {"GPC VA", Sheet::Any, "#C2,C2", "1+2*8"},
    {"GPD VA", Sheet::Any, "#OL", "2"},
    {"GPD VA", Sheet::Any, "#C2,C1", "0"},
    {"GPD VA", Sheet::Any, "#C2,C2", "1"},
    {"BGA VA", Sheet::Any, "#OL", "28"},
    {"BGA VA", Sheet::Any, "#C2,C1", "0+2*14"},
    {"BGA VA", Sheet::Any, "#C2,C2", "1+2*14"},
    {"BGB VA", Sheet::Any, "#C2,C1", "0+2*8"},
    {"BGB VA", Sheet::Any, "#C2,C2", "1+2*8"},
    {"BGC VA", Sheet::Any, "#C2,C1", "0+2*7"},
    {"BGC VA", Sheet::Any, "#C2,C2", "1+2*7"},
    {"BGD VA", Sheet::Any, "#OL", "2"},
    {"BGD VA", Sheet::Any, "#C2,C1", "0"},
    {"BGD VA", Sheet::Any, "#C2,C2", "1"},
    {"ASA VA", Sheet::Any, "#OL", "1 4"},
    {"ASA VA", Sheet::Any, "#C2,C1", "6 8 11"},
    {"ASA VA", Sheet::Any, "#C2,C2", "7 9 12"},
    {"ASA VA", Sheet::Any, "#C5,C1", "14"},
    {"ASA VA", Sheet::Any, "#C5,C2", "15"},
    {"ASA VA", Sheet::Any, "#C5,C3", "16"},
    {"ASA VA", Sheet::Any, "#C5,C4", "17"},
    {"ASA VA", Sheet::Any, "#C5,C5", "18"},
    {"ASB VA", Sheet::Any, "#C2,C1", "11"},
    {"ASB VA", Sheet::Any, "#C2,C2", "12"},
    {"ASC VA", Sheet::Any, "#C2,C1", "1"},
    {"ASC VA", Sheet::Any, "#C2,C2", "2"},
    {"CSA VA", Sheet::Any, "#OL", "2 5"},
    {"CSA VN", Sheet::Any, "#OL", "1 3 5 7 11"},
    {"DFA VA", Sheet::Any, "#C3,C1", "2 5 11 71 80 95 116"},
    {"DFA VA", Sheet::Any, "#C3,C2", "3 6 12 72 81 96 114 117"},
    {"DFA VA", Sheet::Any, "#C3,C3", "4 7 13 73 82 97 115 118"},
    {"DFA VA", Sheet::Any, "#C2,C1", "14+3*14 59 65 68 83 86 89 92 107"},
    {"DFA VA", Sheet::Any, "#C2,C2", "15+3*14 60 66 69 84 87 90 93 108"},
    {"DFA VA", Sheet::Any, "#C1,C1", "74 110 113"},
    {"DFA VN", Sheet::Any, "#OL", "24-26 29 31 74 76"},
    {"DFB VN", Sheet::Any, "#OL", "0-2 27-29 31 33-35 37-43 45-50"},
    {"HHB VA", Sheet::Any, "#C3,C1", "3+6*6"},
    {"HHB VA", Sheet::Any, "#C3,C2", "4+6*6"},
    {"HHB VA", Sheet::Any, "#C3,C3", "5+6*6"},
    {"HIB VA", Sheet::Any, "#C3,C1", "2 7 12"},
    {"HIB VA", Sheet::Any, "#C3,C2", "3 8 13"},
    {"HIB VA", Sheet::Any, "#C3,C3", "4 9 14"},
};

using Directives = QHash<std::int16_t, QString>;
// Per pair, the directives of the tax-law sheet (HAS, HCS) and of every other sheet.
struct PairEntry {
  Directives taxLaw;
  Directives other;
};
using Table = QHash<QString, PairEntry>;

// Expands the lines once, at the first call, and keeps the result for the rest of the run, so the
// reference and the iterators OptionCheck takes from it stay valid. A change to the lines shows
// only after a new start.
const Table& table() {
  static const Table built = [] {
    Table t;
    for (const OptionLine& line : kLines) {
      // The lookup itself creates the entry, before any index is expanded. That is how a line
      // without a directive, such as "GHB VN", still makes its pair known and keeps the federal
      // options away from it.
      PairEntry& entry = t[QLatin1String(line.key)];
      const QString directive = QLatin1String(line.directive);
      for (const int index : ExpandIndices(line.indices)) {
        const auto i = static_cast<std::int16_t>(index);
        // The two tests are not alternatives: a line for any sheet passes both and lands in both
        // maps, while a line for one kind of sheet passes just its own.
        if (line.when != Sheet::Other) entry.taxLaw.insert(i, directive);
        if (line.when != Sheet::TaxLaw) entry.other.insert(i, directive);
      }
    }
    return t;
  }();
  return built;
}

}  // namespace

// Leaves its answer in the page globals instead of returning it, so a caller has to read them
// before the next field is checked.
void FlCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  forms::PageGlobals& globals = forms::pageGlobals();
  // Both globals are emptied first, since otherwise a field without a directive would show what
  // the previous field left there. For a pair in the table the schedule link stays empty.
  globals.gFieldAttribute.clear();
  globals.gScheduleLink.clear();
  const auto found = table().constFind(pageCode + QLatin1Char(' ') + kind);
  // This is about the pair, not the index: a pair in the table whose index has no directive does
  // not come here. "BCA VA", for one, has no line and goes to the federal forms.
  if (found == table().constEnd()) {
    core::federalForms().FederalFieldAttribute(pageCode, kind, index);
    return;
  }
  // The open form decides the sheet, so the same page code can answer differently from one form to
  // the next.
  const QString group = core::gTaxForm().DBField;
  const bool taxLaw = group == QLatin1String("HAS") || group == QLatin1String("HCS");
  // An index without a directive yields an empty text. For "HAA VA" index 5 gives "#OL" in group
  // HAS but nothing in another group, while index 2 gives "#C2,C1" in both.
  globals.gFieldAttribute = (taxLaw ? found->taxLaw : found->other).value(index);
}

}  // namespace canton::fl
