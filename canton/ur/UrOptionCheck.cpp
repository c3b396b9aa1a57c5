// The Uri field options: the option icons of the main return's linked and dialog fields and of
// the sheet heads, the check boxes of page A and of the two supplements. The participation
// sheets' links to the main return have icons on the first sheet only; a page and kind the
// table does not hold gets the federal options.
#include "canton/ur/UrCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::ur {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "2 30 43"},
    {"GHA VA", A, kBox, "42"},
    {"GHB VN", A, kIcon, "0+2*20 42 46 49 52 53"},
    {"GHC VN", A, kIcon, "1 11-26 43 45"},
    {"GHD VN", A, kIcon, "8-17"},
    {"EGA VA", A, kBox, "0-12"},
    {"EVA VA", A, kBox, "0-3"},
    {"BJA VA", A, kIcon, "0 16"},
    {"BJB VA", A, kIcon, "0 3"},
    {"SRA VA", A, kIcon, "0"},
    {"AAA VA", A, kIcon, "2"},
    {"ASA VA", A, kIcon, "2"},
    {"NGA VA", A, kIcon, "0"},
    {"ABA VN", A, kIcon, "38-42"},
    {"ABA VN", F, kIcon, "65 66"},
};

}  // namespace

void UrCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, onFirstParticipationSheet());
}

}  // namespace canton::ur
