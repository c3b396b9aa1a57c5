// The Neuchâtel field links: the master-data fields of both main returns and of the other
// pages, the representative's fields that open the master-data dialog, the values carried from
// other pages (participations, hidden equity, the securities statement, the continuation
// sheets' totals) and the computed fields the user may type over. Every link starts on, has its
// state in bit 1 of its hidden value and keeps the current page and tab. A page the table does
// not hold gets the federal links.
#include "canton/ne/NeCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "core/LinkedFields.h"

namespace canton::ne {
namespace {

using namespace links;

constexpr bool kLocked = false;
constexpr std::int16_t kTab = 0;
// The cell of the master-data fields of the association return and the later securities
// sheets; no other link uses it.
constexpr std::int16_t kFilled = 100;

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, kTab, kLocked, "A000-A005 A036 A019 A020"},
    {"GHA", A, K, false, 0, KL, kTab, kLocked, "N012"},
    {"GHA", A, D, KS, 1, KL, kTab, KO, "A006-A009"},

    {"GHB", A, kNone, false, 1, KL, kTab, kLocked, "R003"},
    {"GHB", A, kNone, false, 2, KL, kTab, kLocked, "R004"},
    {"GHB", A, K, false, 0, KL, kTab, kLocked, "N019 N042 N020 N043"},
    {"GHB", A, "ABA ABB", false, 3, KL, kTab, KO, "N022"},
    {"GHB", A, "ABA ABB", false, 4, KL, kTab, KO, "N044"},
    {"GHB", A, "CPA CPA", false, 7, KL, kTab, KO, "N006 N029"},
    {"GHB", A, kNone, false, kOwn, KL, kTab, KO, "N023-N028 N030-N041"},

    {"GHC", A, "GHS GHB", false, 4, KL, kTab, KO, "N001"},
    {"GHC", A, kNone, false, 1, KL, kTab, kLocked, "N029"},
    {"GHC", A, K, false, 0, KL, kTab, kLocked, "N027 N047 N018 N028"},
    {"GHC", A, "CPA CPA", false, 3, KL, kTab, KO, "N026 N046"},
    {"GHC", A, kNone, false, kOwn, KL, kTab, KO, "N031-N045"},
    {"GHC", A, kNone, false, 38, KL, kTab, KO, "N048"},

    {"GHD VJD", A, kNone, false, kOwn, KL, kTab, KO, "N008-N015", -8},
    {"GHD VJD", A, kNone, false, 8, KL, kTab, KO, "N007"},

    {"WJA", A, K, KS, 0, KL, kTab, kLocked, "A040"},
    {"WJA", F, "WJ1 WJA¦WJ2 WJA¦WJ3 WJA", false, 80, KL, kTab, KO, "N080-N082"},
    {"WJA", L, K, false, kFilled, KL, kTab, kLocked, "N080-N082"},

    {"ARA", A, K, KS, 0, KL, kTab, kLocked, "A000"},
    {"ABA", A, D, KS, 0, KL, kTab, kLocked, "A000"},

    {"VJA", A, K, KS, 0, KL, kTab, kLocked, "A000-A005 A034 A020 A021"},
    {"VJA", A, K, false, 0, KL, kTab, kLocked, "N012"},
    {"VJA", A, D, KS, 1, KL, kTab, KO, "A006-A009"},

    {"VJB", A, K, false, kFilled, KL, kTab, kLocked, "N021 N047 N023 N048"},
    {"VJB", A, kNone, false, 1, KL, kTab, KO, "N024"},
    {"VJB", A, kNone, false, 2, KL, kTab, KO, "N025 N049"},
    {"VJB", A, kNone, false, kOwn, KL, kTab, KO, "N026-N046"},

    {"VJC", A, K, false, kFilled, KL, kTab, kLocked, "N046"},
    {"VJC", A, "WJ0 WJA", false, 1, KL, kTab, KO, "N014 N015"},
    {"VJC", A, "WJ0 WJB", false, 2, KL, kTab, KO, "N016 N017"},
    // The odd fields but N015 and N017, each on its index plus 100.
    {"VJC", A, kNone, false, kOwn, KL, kTab, KO, "N001+2*7 N019+2*13", 100},

    {"CPA", A, K, KS, 0, KL, kTab, kLocked, "A000"},
    {"CPA", A, K, false, 0, KL, kTab, kLocked, "N001+2*17"},
    {"CPA", A, kNone, false, 1, KL, kTab, KO, "N037"},
    {"CPA", A, kNone, false, 2, KL, kTab, KO, "N039"},
    {"CPA", A, kNone, false, 3, KL, kTab, KO, "N040"},
};

// The first securities sheet links its totals to the continuation sheets.
bool onFirstSecuritiesSheet() { return core::gTaxForm().DBField.trimmed() == QLatin1String("WJ0"); }

}  // namespace

void NeCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  if (!table.AddLinks(pageCode, onFirstSecuritiesSheet())) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::ne
