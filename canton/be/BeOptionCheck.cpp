// The Bern field options: which fields get an options icon and which are boxes of a check-box
// group, some on the first sheet of a series only or on its later sheets only. The icons of
// the E2 and E5 sheets' N110 serve the later sheets, those of E3's N008, N051 and N054 the
// first one. A page and kind the table does not hold gets the federal options, except the
// keys listed last, which answer nothing.
#include "canton/be/BeCantonLayer.h"

#include "canton/common/SheetOptionTable.h"
#include "core/TaxForms.h"

namespace canton::be {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "0"},
    {"GHB VN", A, kIcon, "1 3 4 5 6 8 13 14 15 21 24"},
    {"GHC VN", A, kIcon, "2 5 6 8 9 10 13 16 24"},
    {"GHD VA", A, kPairFirst, "6 28"},
    {"GHD VA", A, kPairSecond, "7 29"},
    {"GHD VA", A, kBox, "20-23"},
    {"VJA VA", A, kIcon, "0"},
    {"VJB VN", A, kIcon, "1 3 4 6 11 15 17 23"},
    {"VJC VN", A, kIcon, "3 4 5 7 11 16"},
    {"E0A VA,E1A VA,E3A VA,E5A VA,E4A VA", A, kIcon, "0"},
    {"E2A VA", A, kIcon, "0 9"},
    {"E2A VN,E5A VN", A, kIcon, "55"},
    {"E2A VN,E5A VN", L, kIcon, "110"},
    {"E3A VN", F, kIcon, "8 51 54"},
    {"E4A VA", A, kPairFirst, "25 27 29 34 36 38 40 42 44 46 48 50"},
    {"E4A VA", A, kPairSecond, "26 28 30 35 37 39 41 43 45 47 49 51"},
    {"E4A VA", A, kBox, "52-54"},
    {"VVA VA", A, kIcon, "0 6"},
    // Keys that answer nothing for any field and are not passed on.
    {"VJA VN,VJB VA,VJC VA,VJD VA,VJD VN", A, kIcon, ""},
};

}  // namespace

void BeCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, core::gTaxForm().DBField.trimmed().endsWith(QLatin1Char('0')));
}

}  // namespace canton::be
