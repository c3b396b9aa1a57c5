// The Schwyz field links: the master-data fields of the returns and sheets, the values carried
// from other pages (depreciation, participations, the allocation, the securities list and its
// follow-up sheets) and the computed fields the user may type over. On the follow-up sheets of
// the securities list the carried totals are filled by the program, neither input stops nor
// overwritable. A page the table does not hold gets the federal links.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

namespace canton::sz {
namespace {

using namespace links;

constexpr bool kLocked = false;
constexpr std::int16_t kTab = 0;
constexpr std::int16_t kRepresentativeTab = 2;
constexpr const char* kFollowUpSheets = "WJ1 WJA¦WJ2 WJA¦WJ3 WJA";

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 100, KL, kTab, kLocked, "A000-A004 A006 A007"},
    {"GHA", A, K, KS, 100, KL, kTab, kLocked, "A020 A021"},
    {"GHA", A, K, KS, 127, KL, kRepresentativeTab, kLocked, "A027-A029"},

    {"GHB", A, "AAA AAB", false, kOwn, KL, kTab, KO, "N021"},
    {"GHB", A, "ABA ABB", false, kOwn, KL, kTab, KO, "N023"},
    {"GHB", A, "AAA AAB", false, kOwn, KL, kTab, KO, "N047"},
    {"GHB", A, "ABA ABB", false, kOwn, KL, kTab, KO, "N050"},
    {"GHB", A, kNone, false, kOwn, KL, kTab, KO, "N000-N020"},
    {"GHB", A, kNone, false, kOwn, KL, kTab, KO, "N052 N053 N051"},
    {"GHB", A, "SS0 SSA", false, kOwn, KL, kTab, KO, "N022 N048"},
    // The field of the main return's helper dialog, so that its option icon opens it.
    {"GHB", A, kNone, false, kOwn, KL, kTab, KO, "N049"},

    {"GHC", A, K, false, 100, KL, kTab, kLocked, "N006 N007"},
    {"GHC", A, kNone, false, 37, KL, kTab, KO, "N037 N038"},
    {"GHC", A, "SS0 SSA", false, kOwn, KL, kTab, KO, "N039"},
    {"GHC", A, kNone, false, kOwn, KL, kTab, KO, "N040-N044"},
    {"GHC", A, kNone, false, kOwn, KL, kTab, KO, "N011+2*6 N025+2*6"},
    {"GHC", A, kNone, false, kOwn, KL, kTab, KO, "N023 N024 N045 N046 N048"},

    {"VJA", A, K, KS, 100, KL, kTab, kLocked, "A000-A004 A006 A007"},
    {"VJA", A, K, KS, 100, KL, kTab, kLocked, "A018 A019"},
    {"VJA", A, K, KS, 125, KL, kRepresentativeTab, kLocked, "A025-A027"},

    {"VJB", A, "WJ0 WJA", false, kOwn, KL, kTab, KO, "N006 N007"},
    {"VJB", A, "WJ0 WJB", false, kOwn, KL, kTab, KO, "N008 N009"},
    {"VJB", A, "AAA AAB", false, kOwn, KL, kTab, KO, "N042 N043"},
    {"VJB", A, "SS0 SSA¦SRA SRB", false, kOwn, KL, kTab, KO, "N044 N045"},
    {"VJB", A, kNone, false, kOwn, KL, kTab, KO, "N000+2*3 N010+2*16"},

    {"VJC", A, "WJ0 WJA", false, kOwn, KL, kTab, KO, "N024 N025"},
    {"VJC", A, "WJ0 WJB", false, kOwn, KL, kTab, KO, "N026 N027"},
    {"VJC", A, "SS0 SSA", false, kOwn, KL, kTab, KO, "N050 N051"},

    {"AAA AKA SJA", A, K, KS, 100, KL, kTab, kLocked, "A000 A001"},
    {"AAB", A, kNone, false, 1, KL, kTab, KO, "N004+2*7", 0, 1},
    {"AAB", A, kNone, false, 8, KL, kTab, KO, "N020"},
    {"AAB", A, kNone, false, 9, KL, kTab, KO, "N021"},

    {"WJA", A, K, KS, 100, KL, kTab, kLocked, "A080 A081"},
    {"WJA", F, kFollowUpSheets, false, kOwn, KL, kTab, KO, "N060-N062"},
    {"WJA", L, K, false, 100, KL, kTab, kLocked, "N060-N062"},
    {"WJB", F, kFollowUpSheets, false, kOwn, KL, kTab, KO, "N054-N056"},
    {"WJB", F, "DA2 D2A", false, kOwn, KL, kTab, KO, "N057-N059"},
    {"WJB", L, K, false, 100, KL, kTab, kLocked, "N054-N059"},

    {"SRA", A, K, KS, 0, KL, kTab, kLocked, "A000 A001"},
    {"SRA", A, K, false, 0, KL, kTab, kLocked, "A002"},
    {"SRB", A, K, false, 0, KL, kTab, kLocked, "N054-N077"},
    {"SRB", A, K, false, 0, KL, kTab, kLocked, "N026 N053 N080 N107"},
    {"SRB", A, K, false, 0, KL, kTab, kLocked, "N029 N030 N109"},
    {"SRB", A, kNone, false, 1, KL, kTab, KO, "N108"},

    // Pages of the Schwyz forms without links: they get none, not the federal rows.
    {"GHD VJD SJB", A, kNone, false, 0, KL, kTab, KO, ""},
};

// The sheets of a series after the first: the third character of the open page's group.
bool onFirstSheet() { return core::gTaxForm().DBField.mid(2, 1) == QLatin1String("0"); }

}  // namespace

void SzCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  if (table.AddLinks(pageCode, onFirstSheet())) return;
  core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::sz
