// The Basel-Landschaft field options: which fields of a page get an options icon and which are
// check boxes in groups that exclude each other. The first sheets of EB 05, EB 07 and EB 08
// offer fields that the later sheets take as master data; EB 12 has one options field per
// salary-certificate sheet. A page and kind the table does not hold gets the federal options.
#include "canton/bl/BlCantonLayer.h"

#include "canton/common/SheetOptionTable.h"
#include "federal/SheetSeries.h"
#include "forms/PageGlobals.h"

namespace canton::bl {
namespace {

using namespace options;

constexpr const char* kTripleFirst = "#C3,C1";
constexpr const char* kTripleSecond = "#C3,C2";
constexpr const char* kTripleThird = "#C3,C3";

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "0 34"},
    {"GHA VA", A, kBox, "55"},
    {"GHB VN", A, kIcon, "0-18 20 21 23 25 26 29 30 37 38 43 45-51"},
    {"GHC VA", A, kIcon, "0"},
    {"GHC VN", A, kIcon, "1 6 11 13 15 17 19 21 23 25-31 33 35 37 39-42"},
    {"GHD VA", A, kPairFirst, "6"},
    {"GHD VA", A, kPairSecond, "7"},
    {"GHD VN", A, kIcon, "18 20 22 24 26 28 30 32-34"},
    {"VJA VA", A, kIcon, "0 23"},
    {"VJA VA", A, kBox, "64"},
    {"VJB VN", A, kIcon, "0-10 12 13 15 17 18 24 25 27 29 31"},
    {"VJC VN", A, kIcon, "1 4-7 9 11 13 14"},
    {"VJD VN", A, kIcon, "1 3 5 7 9 11 13 15-17"},
    {"E1A VA,V1A VA", A, kIcon, "0"},
    {"E1A VN,V1A VN", A, kIcon, "6+10*8"},
    {"E2A VA,V2A VA", A, kIcon, "0 4"},
    {"E2A VN,V2A VN", A, kIcon, "62 63 65 74 76-78 80"},
    {"E3A VA", A, kIcon, "0"},
    {"E3A VA", A, kPairFirst, "20 22 24 29 31 33 35 37 39 41 43 45"},
    {"E3A VA", A, kPairSecond, "21 23 25 30 32 34 36 38 40 42 44 46"},
    {"E3A VA", A, kBox, "47-49"},
    {"E4A VA,V4A VA", A, kIcon, "0"},
    {"WJA VA", A, kIcon, "0"},
    {"WJA VN", F, kIcon, "57"},
    {"WJB VN", F, kIcon, "57 60"},
    {"E6A VA", A, kIcon, "0"},
    {"E6A VA", A, kTripleFirst, "7"},
    {"E6A VA", A, kTripleSecond, "8"},
    {"E6A VA", A, kTripleThird, "9"},
    {"E6A VN", A, kIcon, "4 5 9 10 12"},
    {"E6B VN", A, kIcon, "20 41"},
    {"SAA VA", A, kIcon, "0"},
    {"SAA VA", A, "#C4,C1", "4"},
    {"SAA VA", A, "#C4,C2", "5"},
    {"SAA VA", A, "#C4,C3", "6"},
    {"SAA VA", A, "#C4,C4", "7"},
    {"SAA VA", A, kBox, "30"},
    {"SAA VN", A, kIcon, "66"},
    {"SAA VN", F, kIcon, "70"},
    {"SAB VA", A, kPairFirst, "32"},
    {"SAB VA", A, kPairSecond, "33"},
    {"SAB VN", A, kIcon, "20 60 76 88"},
    {"SAB VN", F, kIcon, "97"},
    {"BEA VA", A, kIcon, "0"},
    {"BEA VN", A, kIcon, "47 52"},
    {"BEB VN", F, kIcon, "30-33"},
    {"BLA VA", A, kIcon, "0"},
    // The options fields 0 to the last salary-certificate sheet come from the federal count.
    {"BLB VA", A, kBox, "27"},
    {"VVA VA", A, kIcon, "0"},
    {"SRA VA", A, kIcon, "0"},
    {"SRA VN", A, kIcon, "41 58 62 66 69 70"},
    {"FRA VA", A, kIcon, "3 28"},
    // Keys that answer nothing for any field and are not passed on.
    {"VJB VA,VJC VA,VJD VA,E6B VA", A, kIcon, ""},
};

}  // namespace

void BlCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, onFirstSheet());
  const bool certificateLine = pageCode == QLatin1String("BLB") && kind == QLatin1String("VA") && index >= 0 &&
                               index <= federal::salaryCertificateCount(QStringLiteral("BL"));
  if (certificateLine) forms::pageGlobals().gFieldAttribute = QLatin1String(kIcon);
}

}  // namespace canton::bl
