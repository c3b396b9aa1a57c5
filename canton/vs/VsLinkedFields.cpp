// The Valais field links: the master-data fields of the returns, form A1 and the allocation
// sheets, the contact and bank fields filled from the master-data dialog, the values carried
// from the intercantonal sheet and the loss table, the computed fields the user may type over
// and the partnership's computed lines. Every other page gets the federal links.
#include "canton/vs/VsCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::vs {
namespace {

using namespace links;

constexpr bool kLocked = false;
constexpr bool kUnlinked = false;
constexpr std::int16_t kTab = 0;
constexpr std::int16_t kBankTab = 2;
// The cell the engine associates with a protected field; the calculations never test it.
constexpr std::int16_t kFilled = 100;
constexpr const char* kSheet = "SAA SAA";

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, kFilled, KL, kTab, kLocked, "A000-A006 A032 A033"},
    {"GHA", A, D, KS, 1, KL, kTab, KO, "A019 A020 A034"},
    {"GHA", A, D, KS, 2, KL, kBankTab, KO, "A021 A023 A031"},

    {"GHB", A, K, false, kFilled, KL, kTab, kLocked, "A007 N022"},
    {"GHB", A, kNone, false, kOwn, KL, kTab, KO, "N023 N025 N027"},
    {"GHB", A, kSheet, false, kOwn, KL, kTab, KO, "N026 N028"},

    {"GHC", A, K, false, kFilled, KL, kTab, kLocked, "A000 A004"},
    {"GHC", A, kSheet, false, kOwn, KL, kTab, KO, "N012"},
    {"GHC", A, "GHS GHD", false, kOwn, KL, kTab, KO, "N001 N004"},
    {"GHC", A, "GHS GHD", false, 6, KL, kTab, KO, "N007"},
    {"GHC", A, "GHS GHD", false, kOwn, KL, kTab, KO, "N011"},

    // The loss table: year n's loss on hidden value n.
    {"GHD", A, kNone, false, 0, KL, kTab, KO, "N011-N018", 0, 1},
    {"GHD", A, kNone, false, 8, KL, kTab, KO, "N026"},
    {"GHD", A, K, false, kFilled, KL, kTab, kLocked, "A000 N001 N002 N008 N009 N027"},

    {"VJA", A, K, KS, 0, KL, kTab, kLocked, "A000-A006"},
    {"VJA", A, K, KS, kFilled, KL, kTab, kLocked, "A033 A034"},
    {"VJA", A, D, KS, 1, KL, kTab, KO, "A018 A019 A035"},
    {"VJA", A, D, KS, 2, KL, kBankTab, KO, "A020 A022 A032"},

    {"VJB", A, K, false, 0, KL, kTab, kLocked, "N021 N022 N024 N027"},
    {"VJB", A, kNone, false, 1, KL, kTab, KO, "N025 N023", 0, 1},
    {"VJB", A, kSheet, false, kOwn, KL, kTab, KO, "N026"},

    {"VJC", A, K, false, 0, KL, kTab, kLocked, "N011 N013 N015"},
    {"VJC", A, kSheet, false, kOwn, KL, kTab, KO, "N012 N014"},

    {"VJD", A, kNone, false, 0, KL, kTab, KO, "N000+2*8", 0, 1},
    {"VJD", A, kNone, false, 8, KL, kTab, KO, "N015"},

    {"AAA", A, K, KS, kFilled, KL, kTab, kLocked, "A000"},
    {"AAA", A, K, false, kFilled, KL, kTab, kLocked, "A010-A018 N027-N035 N045-N053 N056"},
    {"AAB", A, K, KS, kFilled, KL, kTab, kLocked, "A036"},
    {"AAB", A, K, false, kFilled, KL, kTab, kLocked, "N032-N037"},

    {"KKC", A, K, false, kFilled, kUnlinked, kTab, kLocked, "N118 N121 N124 N128 N131 N135 N138 N142 N145 N149 N152"},
    {"KKC", A, kNone, false, 3, kUnlinked, kTab, KO, "N122+7*5"},
    {"KKC", A, kNone, false, 4, kUnlinked, kTab, KO, "N123+7*5"},

    // The allocation sheets: the four columns repeat every 22 numeric fields.
    {"ISA SAA", A, K, false, 0, kUnlinked, kTab, kLocked, "N000-N008 N010-N016"},
    {"ISA SAA", A, kNone, false, 9, kUnlinked, kTab, KO, "N034+22*4"},
    {"ISA SAA", A, kNone, false, 1, kUnlinked, kTab, KO, "N035+22*4"},
    {"ISA SAA", A, kNone, false, 2, kUnlinked, kTab, KO, "N042+22*4"},
    {"ISA SAA", A, kNone, false, 5, kUnlinked, kTab, KO, "N043+22*4"},
    {"ISA SAA", A, kNone, false, 6, kUnlinked, kTab, KO, "N044+22*4"},
    {"ISA SAA", A, kNone, false, 7, kUnlinked, kTab, KO, "N046+22*4"},
    {"ISA SAA", A, K, false, 0, kUnlinked, kTab, kLocked, "N045+22*4"},
    {"ISA SAA", A, kNone, false, 3, KL, kTab, KO, "N018"},
    {"ISA SAA", A, kNone, false, 8, KL, kTab, KO, "N009"},
    {"ISA SAA", A, kNone, false, 4, KL, kTab, KO, "N113"},
    {"ISA SAA", A, K, false, 0, KL, kTab, kLocked, "N019 N020 N021 N022 N023 N114 N024"},
    {"SAA", A, K, false, 0, KL, kTab, kLocked, "A000"},
    {"SAA", A, K, KS, 0, KL, kTab, kLocked, "A006-A010"},
};

}  // namespace

void VsCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  if (table.AddLinks(pageCode, true)) return;
  core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::vs
