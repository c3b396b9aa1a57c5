// The Zurich field options: which fields of a page get an options icon and which are check
// boxes, alone or as one of a pair that exclude each other. The first participation sheet's
// total has an icon that the later sheets lack. A page and kind the table does not hold gets
// the federal options.
#include "canton/zh/ZhCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::zh {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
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

}  // namespace

void ZhCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, !onLaterParticipationSheet());
}

}  // namespace canton::zh
