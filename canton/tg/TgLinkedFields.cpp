// The Thurgau field links: the master-data fields of the two returns and of the sheets, the
// fields the program fills, the values carried from other pages (the loss table, the
// participations, the hidden equity) and the computed fields the user may type over. A page of
// a federal form gets the federal links; any other page none.
#include "canton/tg/TgCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::tg {
namespace {

using namespace links;

constexpr bool kLocked = false;
constexpr bool kUnlinked = false;
constexpr std::int16_t kTab = 0;
// The cell of the fields the program fills; no other row uses it.
constexpr std::int16_t kFilled = 100;

constexpr LinkLine kLines[] = {
    {"GHA GAA", A, D, KS, 0, KL, kTab, kLocked, "A000-A004 A008 A009"},
    {"GHA GAA", A, D, KS, 1, KL, kTab, KO, "A028-A031 A049"},

    {"GHB", A, "GHS GHD", false, 0, kUnlinked, kTab, KO, "N018"},
    {"GHB", A, "ABA ABC", false, 22, kUnlinked, kTab, KO, "N022"},
    {"GHB", A, kNone, false, kOwn, KL, kTab, KO, "N023-N039"},
    {"GHB", A, "GHS GHD", false, 0, kUnlinked, kTab, KO, "N040"},
    {"GHB", A, kNone, false, 41, KL, kTab, KO, "N041"},
    {"GHB", A, "A2A A2B", false, 42, kUnlinked, kTab, KO, "N042"},

    {"GHC", A, kNone, false, 1, kUnlinked, kTab, KO, "N001"},
    {"GHC", A, K, false, kFilled, kUnlinked, kTab, kLocked, "N007 N033 N040"},
    {"GHC", A, "BVA BVA", false, 35, kUnlinked, kTab, KO, "N035"},
    {"GHC", A, kNone, false, kOwn, KL, kTab, KO, "N041-N050 N055"},
    {"GHC", A, kNone, false, 57, kUnlinked, kTab, KO, "N057"},
    {"GHC", A, kNone, false, kOwn, KL, kTab, KO, "N059 N072"},

    {"GHD", A, kNone, false, kOwn, KL, kTab, KO, "N008-N015", -8},
    {"GHD", A, kNone, false, 8, KL, kTab, KO, "N007"},
    {"GHD GAD", A, K, false, kFilled, kUnlinked, kTab, kLocked, "A022-A028"},

    {"GAB", A, "GAS GAD", false, 0, kUnlinked, kTab, KO, "N016"},
    {"GAB", A, "ABA ABC", false, 1, kUnlinked, kTab, KO, "N019"},
    {"GAC", A, K, false, kFilled, kUnlinked, kTab, kLocked, "N001 N007 N018 N021 N023 N026 N029 N032 N035"},
    {"GAD", A, kNone, false, 7, KL, kTab, KO, "N015"},
    {"GAD", A, kNone, false, 8, KL, kTab, KO, "N007"},

    {"HJA", A, D, KS, 0, KL, kTab, kLocked, "A000-A004"},
    {"HJA", A, K, false, kFilled, kUnlinked, kTab, kLocked, "N004 N005"},
    {"SAA", A, D, KS, 0, KL, kTab, kLocked, "A000"},
    {"SAA", A, K, false, kFilled, kUnlinked, kTab, kLocked, "N006 N014-N017 N023-N026"},
    {"HVA AAA", A, D, KS, 0, KL, kTab, kLocked, "A000"},
    {"HVC", A, K, false, kFilled, kUnlinked, kTab, kLocked, "N049"},

    {"ABA", A, D, KS, 0, KL, kTab, kLocked, "A000-A002"},
    {"ABB", A, K, false, kFilled, kUnlinked, kTab, kLocked, "A018-A026 N018-N026 N083-N091"},
    {"ABC", A, K, false, kFilled, kUnlinked, kTab, kLocked, "N009-N017"},
    {"ABC", A, kNone, false, 1, KL, kTab, KO, "N018-N026"},
    {"ABC", A, kNone, false, 2, KL, kTab, KO, "N027-N035"},
    {"ABC", A, "GHS GHB", false, 0, kUnlinked, kTab, KO, "N045"},

    {"NSA NDA", A, D, KS, 0, KL, kTab, KO, "A000 A001"},
    {"NSA NDA", A, kNone, false, 1, KL, kTab, KO, "N075-N079"},
    {"NSA NDA", A, kNone, false, 2, KL, kTab, KO, "N085-N089"},

    {"BVA", A, D, KS, 0, KL, kTab, KO, "A000"},
    {"BVA", A, kNone, false, 1, KL, kTab, KO, "N001+2*17"},
    {"BVA", A, K, false, kFilled, kUnlinked, kTab, kLocked, "N034 N037 N039 N043"},
    {"BVA", A, kNone, false, 2, KL, kTab, KO, "N044"},
    {"BVA", A, kNone, false, 3, KL, kTab, KO, "N047"},
    {"BVA", A, kNone, false, 4, KL, kTab, KO, "N048"},
};

// The form codes whose pages the table does not hold get the federal links.
bool federalLinks(const QString& formCode) {
  return IsOneOf(formCode, {"VJ", "RV", "VL", "D2", "VS", "VT", "WJ", "BL", "PG", "EP", "G2", "KK", "BU", "MA", "WK",
                            "SK", "A2"});
}

}  // namespace

void TgCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  // ABD is handled and gets no rows; neither does any other page of the Thurgau forms.
  if (table.AddLinks(pageCode, true)) return;
  if (federalLinks(pageCode.left(2))) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::tg
