// The Appenzell Ausserrhoden field links: the master-data fields of the main return, the
// depreciation statement and the benefits sheets, the representative and contact fields the
// master data fill while their link is on, the helper-dialog fields of the taxable profit and
// capital, the federal column of page B that follows the canton column, and the computed
// defaults of pages C and D the user may type over. A page the table does not hold gets the
// federal links.
#include "canton/ar/ArCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::ar {
namespace {

using namespace links;

constexpr bool kLocked = false;
constexpr bool kOff = false;
constexpr std::int16_t kNoTab = 0;
constexpr std::int16_t kContactTab = 1;
constexpr const char* kParticipations = "ABA ABB";

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A006 A018 A019"},
    {"GHA", A, D, KS, 1, KL, kNoTab, KO, "A030-A033"},
    {"GHA", A, D, KS, 128, KL, kContactTab, KO, "A028 A029"},

    {"GHB", A, K, false, 100, kOff, kNoTab, kLocked, "N044 N045"},
    {"GHB", A, kNone, false, kOwn, kOff, kNoTab, kLocked, "N046 N047 N049"},
    {"GHB", A, kParticipations, false, kOwn, kOff, kNoTab, kLocked, "N052 N053"},
    // The federal column of each pair follows the canton column; N040 has no link.
    {"GHB", A, kNone, false, kOwn, KL, kNoTab, KO, "N000+2*20 N042"},

    {"GHC", A, kNone, false, 2, kOff, kNoTab, KO, "N001"},
    {"GHC", A, kNone, false, 1, kOff, kNoTab, KO, "A000"},
    {"GHC", A, K, false, 100, kOff, kNoTab, kLocked, "N034 N044"},
    {"GHC", A, kNone, false, 43, kOff, kNoTab, KO, "N043"},
    {"GHC", A, kNone, false, 45, kOff, kNoTab, kLocked, "N045"},
    {"GHC", A, kNone, false, kOwn, KL, kNoTab, KO, "N011-N026"},

    {"GHD", A, kNone, false, kOwn, KL, kNoTab, KO, "N000-N008"},
    {"GHD", A, kNone, false, 9, kOff, kNoTab, KO, "N017"},

    {"AAA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003 A046"},
    {"ARA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A002"},
    {"ARA", A, K, false, 0, KL, kNoTab, kLocked, "N035-N041"},
};

}  // namespace

void ArCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  if (!table.AddLinks(pageCode, true)) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::ar
