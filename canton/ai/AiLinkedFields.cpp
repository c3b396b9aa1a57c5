// The Appenzell Innerrhoden field links of the main return: the master data and the
// representative's block of page A, the open losses, the helper dialogs' fields and the
// participation deduction of page B, the carried and computed fields of pages B to D that the
// user may type over. Every other page gets the federal links.
#include "canton/ai/AiCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::ai {
namespace {

using namespace links;

constexpr std::int16_t kTab = 0;
constexpr bool kOff = false;
constexpr bool kLocked = false;

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, kTab, kLocked, "A000-A006 A018 A019"},
    {"GHA", A, D, KS, 1, KL, kTab, KO, "A030-A033"},
    {"GHA", A, D, KS, 37, KL, kTab, KO, "A037-A041 A043"},

    {"GHB", A, K, false, 100, kOff, kTab, kLocked, "N044 N045"},
    {"GHB", A, kNone, false, kOwn, kOff, kTab, kLocked, "N046 N047 N049"},
    {"GHB", A, "ABA ABB", false, kOwn, kOff, kTab, kLocked, "N052 N053"},
    {"GHB", A, kNone, false, kOwn, KL, kTab, KO, "N000+2*20 N042"},

    {"GHC", A, kNone, false, 2, kOff, kTab, KO, "N001"},
    {"GHC", A, kNone, false, 1, kOff, kTab, KO, "A000"},
    {"GHC", A, K, false, 100, kOff, kTab, kLocked, "N018 N034 N043 N044"},
    {"GHC", A, kNone, false, 45, kOff, kTab, kLocked, "N045"},
    {"GHC", A, kNone, false, kOwn, KL, kTab, KO, "N011-N017 N019-N026"},

    {"GHD", A, kNone, false, kOwn, KL, kTab, KO, "N000-N008"},
    {"GHD", A, kNone, false, 9, kOff, kTab, KO, "N017"},
};

}  // namespace

void AiCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  if (table.AddLinks(pageCode, true)) return;
  core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::ai
