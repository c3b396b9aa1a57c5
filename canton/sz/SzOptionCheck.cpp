// The Schwyz field options: the option icons of the linked fields, the check boxes of the
// checklists and of the returns' last pages with their pairs of boxes. The totals carried from
// the follow-up sheets of the securities list have an icon on the first sheet only. Kinds of a
// page that carry nothing are not passed on; any other page and kind gets the federal options.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/SheetOptionTable.h"
#include "core/TaxForms.h"

namespace canton::sz {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "0 27"},
    // N049 opens the main return's helper dialog.
    {"GHB VN", A, kIcon, "0-23 47 48 49 50-53"},
    {"GHC VN", A, kIcon, "11+2*7 24 25+2*4 35 37 39-46 48"},
    {"GHD VA", A, kBox, "6-14"},
    {"GHD VA", A, kPairFirst, "3 19 21"},
    {"GHD VA", A, kPairSecond, "4 20 22"},
    {"CGA VA", A, kBox, "0-12"},
    {"CSA VA", A, kBox, "0-4"},
    {"CVA VA", A, kBox, "0-6"},
    {"AAA VA,AKA VA,SJA VA,SRA VA", A, kIcon, "0"},
    {"AAB VN", A, kIcon, "4+2*7 20 21"},
    {"VJA VA", A, kIcon, "0 25"},
    {"VJB VN", A, kIcon, "0 2 4 6-10 12+2*15 42-45"},
    {"VJC VN", A, kIcon, "24-37 50 51"},
    {"VJD VA", A, kPairFirst, "6"},
    {"VJD VA", A, kPairSecond, "7"},
    {"VJD VA", A, kBox, "12-16"},
    {"SRB VN", A, kIcon, "108"},
    {"WJA VA", A, kIcon, "80"},
    {"WJA VN", F, kIcon, "60-62"},
    {"WJB VN", F, kIcon, "54-59"},
    {"VJA VN,VJB VA,VJC VA,VJD VN", A, kIcon, ""},
};

}  // namespace

void SzCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, core::gTaxForm().DBField.mid(2, 1) == QLatin1String("0"));
}

}  // namespace canton::sz
