// The Jura field options: which fields get an options icon and which are the two boxes of a
// check-box pair. A page and kind the table holds answers nothing for any other field; one it
// does not hold gets the federal options.
#include "canton/ju/JuCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::ju {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "0 13 20"},
    {"GHB VN", A, kIcon, "1 3 17 19 21-34 43-50 53 54 56"},
    {"GHC VN", A, kIcon, "17 19-31 34-37 45-53 61 63"},
    {"GHD VN", A, kIcon, "16-23"},
    {"GCA VA", A, kIcon, "0"},
    {"GCB VN", A, kIcon, "22"},
    {"GCC VN", A, kIcon, "10"},
    {"GCD VN", A, kIcon, "9 10 12 13"},
    {"GAA VA", A, kIcon, "0 9 17"},
    {"GAB VN", A, kIcon, "1+2*22 46 48"},
    {"GAD VN", A, kIcon, "1+2*7 14 15"},
    {"F6A VN", A, kIcon, "12"},
    {"F6B VN", A, kIcon, "3+5*20"},
    {"CAB VN", A, kIcon, "0 3 6"},
    {"ABA VA", A, kIcon, "0"},
    {"ABB VN", A, kIcon, "37 38 39 41 42 47"},
    {"INA VA", A, kIcon, "12"},
    {"INA VN", A, kIcon, "5+10*12 7+10*12"},
    {"ACA VA", A, kIcon, "35"},
    {"ACA VA", A, kPairFirst, "21 26 31"},
    {"ACA VA", A, kPairSecond, "22 27 32"},
    {"ACB VA", A, kPairFirst, "35 37"},
    {"ACB VA", A, kPairSecond, "36 38"},
    {"PAA VA", A, kIcon, "10"},
    {"P2A VA", A, kIcon, "9"},
    {"RRA VA", A, kPairFirst, "26 28"},
    {"RRA VA", A, kPairSecond, "27 29"},
    {"RRB VA", A, kPairFirst, "0"},
    {"RRB VA", A, kPairSecond, "1"},
    {"RLB VA", A, kPairFirst, "4"},
    {"RLB VA", A, kPairSecond, "5"},
    {"LRA VA", A, kIcon, "33"},
    {"AAA VN", A, kIcon, "14+5*20"},
};

}  // namespace

void JuCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::ju
