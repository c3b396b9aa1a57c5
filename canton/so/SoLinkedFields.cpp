// The Solothurn field links: for each page the fields that show the master data or a value
// the program fills, the fields edited through the master-data window, the fields that carry
// a value of another page and the computed fields the user may type over, each with the
// hidden value that holds its link flag. A page the table does not hold gets the federal
// links.
#include "canton/so/SoCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

namespace canton::so {
namespace {

using namespace links;

// The link flag of a line that is each field's own index.

constexpr const char* kEb10 = "E00 E0A|E01 E0A|E02 E0A|E03 E0A";
// The four sheets of the series, as group and page. MainReturn::profit() adds up the same groups
// E10 to E13 for the fields that use this list, so a further sheet would have to be added here, in
// that loop and in the count of 4 in soMenuRows().
constexpr const char* kEb11 = "E10 K1A|E11 K1A|E12 K1A|E13 K1A";
// Used for GHB N017 and N026. The list names all four sheets, while the main return takes both
// percentages from the record of the first one, E50.
constexpr const char* kEb15 = "E50 E5A|E51 E5A|E52 E5A|E53 E5A";
// The page is GLA but the groups begin with E8, as in the menu. Only the association pages VJB and
// VJC use this list.
constexpr const char* kEb18 = "E80 GLA|E81 GLA|E82 GLA|E83 GLA";
// Two different forms rather than sheets of one series, because GHB N013 has two possible origins:
// the main return fills it from S00 when BVD150 is 2 and from E4A when it is 3.
constexpr const char* kEb16And14 = "S00 SAA|E4A E4A";
constexpr const char* kLaterEb17 = "E31 E3B\u00A6E32 E3B\u00A6E33 E3B";
// As with E3, the list starts at sheet 1. Sheet 0 is the one that KKC N047 to N050 link to.
constexpr const char* kLaterWkA = "WK1 WKA\u00A6WK2 WKA\u00A6WK3 WKA";
// Same groups as kLaterWkA but page B, so that page B of a sheet leads to page B of the others.
constexpr const char* kLaterWkB = "WK1 WKB\u00A6WK2 WKB\u00A6WK3 WKB";

// The flag number of a line must be the D value that the calculation tests. GHB N001 has flag 1,
// and profit() tests BVD001; GHD A040 and A041 share flag 3, tested as DVD003. With kOwn the
// number follows the field, so N017 and N026 in one line get BVD017 and BVD026. In the field lists
// N000+5*21 means start, step and count: N000, N005 up to N100, matching the 21 rows the SA
// hand-over walks. Some fields, such as N144 to N147 of E3B, stand in two lines that differ in the
// second column; change both together.
constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 100, KL, 0, false, "A000-A008 A022 A023 A069"},
    {"GHA", A, K, KS, 100, KL, 2, false, "A062-A065"},

    {"GHB", A, kEb10, false, 1, KL, 0, KO, "N001"},
    {"GHB", A, kEb11, false, 3, KL, 0, KO, "N003"},
    {"GHB", A, kEb11, false, 4, KL, 0, KO, "N004"},
    {"GHB", A, "BVA BVA", false, kOwn, KL, 0, KO, "N007"},
    {"GHB", A, kEb16And14, false, kOwn, KL, 0, KO, "N013"},
    {"GHB", A, "E4A E4A", false, kOwn, KL, 0, KO, "N015"},
    {"GHB", A, kNone, false, kOwn, KL, 0, KO, "N016 N018 N028"},
    {"GHB", A, kEb15, false, kOwn, KL, 0, KO, "N017 N026"},
    {"GHB", A, "S00 SAA", false, kOwn, KL, 0, KO, "N024"},
    {"GHB", A, K, false, 100, KL, 0, false, "N012 N023 N036"},

    {"GHC", A, "GHS GHB", false, kOwn, KL, 0, KO, "N006"},
    {"GHC", A, kEb10, false, kOwn, KL, 0, KO, "N008"},
    {"GHC", A, kEb11, false, kOwn, KL, 0, KO, "N009 N010"},
    {"GHC", A, "BVA BVA", false, kOwn, KL, 0, KO, "N012"},
    {"GHC", A, "S00 SAA", false, kOwn, KL, 0, KO, "N013"},
    {"GHC", A, kNone, false, kOwn, KL, 0, KO, "N018 N034 N037-N042"},
    {"GHC", A, K, false, 100, KL, 0, false, "N017"},

    {"GHD", A, D, KS, 3, KL, 2, KO, "A040 A041"},

    {"VJA", A, K, KS, 100, KL, 0, false, "A000-A008 A022 A023 A070"},
    {"VJA", A, K, KS, 100, KL, 2, false, "A063-A066"},
    {"VJA", A, K, KS, 135, KL, 2, false, "A035"},

    {"VJB", A, kEb10, false, 1, KL, 0, KO, "N001"},
    {"VJB", A, kEb11, false, 2, KL, 0, KO, "N003"},
    {"VJB", A, kEb11, false, 3, KL, 0, KO, "N004"},
    {"VJB", A, kEb18, false, 4, KL, 0, KO, "N008"},
    {"VJB", A, "S00 SAA", false, 5, KL, 0, KO, "N011"},
    {"VJB", A, kNone, false, 6, KL, 0, KO, "A012"},
    {"VJB", A, kNone, false, 7, KL, 0, KO, "N012"},
    {"VJB", A, kNone, false, 8, KL, 0, KO, "N013"},
    {"VJB", A, "S00 SAA", false, 9, KL, 0, false, "N019"},
    {"VJB", A, K, false, 0, KL, 0, false, "N009 N010 N018"},

    {"VJC", A, kEb18, false, 1, KL, 0, KO, "N002"},
    {"VJC", A, kEb18, false, 2, KL, 0, KO, "N003"},
    {"VJC", A, kEb10, false, 5, KL, 0, KO, "N006"},
    {"VJC", A, kEb11, false, 6, KL, 0, KO, "N007"},
    {"VJC", A, kEb11, false, 7, KL, 0, KO, "N009"},
    {"VJC", A, "S00 SAA", false, 8, KL, 0, KO, "N010"},
    {"VJC", A, kNone, false, 9, KL, 0, KO, "N011"},
    {"VJC", A, "VJS VJB", false, kOwn, KL, 0, KO, "N012"},
    {"VJC", A, kNone, false, kOwn, KL, 0, KO, "N013 N014"},

    {"VJD", A, D, KS, 1, KL, 2, KO, "A020 A021"},

    {"E0A", A, K, KS, 0, KL, 0, false, "A000 A001"},
    {"E0A", A, K, false, 100, KL, 0, false,
     "A005+2*7 N008-N010 N019-N021 N030-N032 N041-N043 N052-N054 N063-N065 N074-N076"},

    {"E0B", A, K, false, 100, KL, 0, false, "A005 A007 A009 N008-N010 N019-N021 N030-N032 N041-N043 N052-N054 N063-N065"},
    {"E0B", A, K, KS, 0, KL, 0, false, "A014"},

    {"K1A", A, K, KS, 0, KL, 0, false, "A000 A001 N108 N111"},
    {"K1A", A, K, false, 100, KL, 0, false, "N004+5*20"},

    {"K1B", A, K, KS, 0, KL, 0, false, "A032"},
    {"K1B", A, K, false, 100, KL, 0, false, "N004+5*8 N050+3*4"},

    {"E2A", A, K, KS, 0, KL, 0, false, "A000 A001"},

    {"E2B", A, K, false, 0, KL, 0, false, "A002-A007"},
    {"E2B", A, K, KS, 0, KL, 0, false, "A021"},

    {"E3A", A, K, KS, 0, KL, 0, false, "A000 A001 A034"},

    {"E3B", A, K, KS, 0, KL, 0, false, "A000 A001 A113"},
    {"E3B", F, kLaterEb17, false, 100, KL, 0, KO, "N144"},
    {"E3B", F, kLaterEb17, false, 101, KL, 0, KO, "N145"},
    {"E3B", F, kLaterEb17, false, 102, KL, 0, KO, "N146"},
    {"E3B", F, kLaterEb17, false, 103, KL, 0, KO, "N147"},
    {"E3B", L, K, false, 100, KL, 0, false, "N144-N147"},

    {"E4A", A, K, KS, 0, KL, 0, false, "A000 A001 A014"},
    {"E4A", A, K, false, 0, KL, 0, false,
     "A007-A013 N000+3*4 N013+3*4 N026 N029 N033+4*8 N067 N071 N076-N078 N082+4*7"},
    {"E4A", A, kNone, false, 1, KL, 0, KO, "N075"},

    {"E5B", A, K, false, 100, false, 0, false, "A003+4*5 A025 N002+5*5"},
    {"E5B", L, K, false, 100, false, 0, false, "N035-N037 N063"},
    {"E5B", A, K, KS, 0, KL, 0, false, "A022 A023"},
    {"E5B", F, "GHS GHB", false, 0, false, 0, KO, "N037 N063"},
    {"E5B", A, kNone, false, 1, false, 0, KO, "N038+5*5"},
    {"E5B", A, kNone, false, 2, false, 0, KO, "N039+5*5"},
    {"E5B", A, kNone, false, 3, false, 0, KO, "N040+5*5"},
    {"E5B", A, kNone, false, 4, false, 0, KO, "N041+5*5 N042+5*5"},

    {"GLA", A, K, KS, 0, KL, 0, false, "A024 A025 A033"},

    {"GLB", A, K, KS, 0, KL, 0, false, "A000 A001"},
    {"GLB", A, K, false, 100, KL, 0, false, "N004+7*4 N034+6*8 N077 N078 N087"},

    {"SAA", A, K, KS, 0, KL, 0, false, "A000 A001"},
    {"SAA", A, K, false, 100, KL, 0, false, "N104"},
    {"SAA", A, K, false, 0, KL, 0, false, "N000+5*21"},

    {"SAB", A, K, KS, 0, KL, 0, false, "A018"},
    {"SAB", A, K, false, 0, KL, 0, false, "A000-A002 A019-A021 N000+5*9 N046+5*5"},
    {"SAB", F, K, false, 100, KL, 0, false, "N001-N003 N072-N075 N078 N083 N088 N092"},
    {"SAB", F, kNone, false, 3, KL, 0, KO, "N071"},
    {"SAB", L, K, false, 100, KL, 0, false,
     "A004 A013 A014 N001-N003 N045 N071-N075 N077 N078 N083 N088 N092"},
    {"SAB", A, kNone, false, 1, KL, 0, KO, "N079-N081"},
    {"SAB", A, kNone, false, 4, KL, 0, KO, "N089-N091"},

    {"KKA", A, K, KS, 0, KL, 0, false, "A000 A002-A006"},
    {"KKA", A, K, KS, 0, KL, 2, false, "A037-A040"},

    {"KKB", A, kNone, false, 1, false, 0, KO, "N015"},

    {"KKC", A, K, false, 100, false, 0, false, "N000 N004+5*5"},
    {"KKC", A, kNone, false, 1, false, 0, KO, "N001+5*5"},
    {"KKC", A, "WK0 WKA", false, 2, false, 0, KO, "N047 N048"},
    {"KKC", A, "WK0 WKB", false, 3, false, 0, KO, "N049 N050"},

    {"KKD", A, kNone, false, 1, false, 0, KO, "N004+6*5"},
    {"KKD", A, kNone, false, 2, false, 0, KO, "N005+6*5"},
    {"KKD", A, K, false, 100, false, 0, false, "N008+6*5"},

    {"WKA", A, K, KS, 0, KL, 0, false, "A132-A134"},
    {"WKA", F, kLaterWkA, false, 1, KL, 0, KO, "N088-N090"},
    {"WKA", L, K, false, 100, false, 0, KO, "N088-N090"},

    {"WKB", F, kLaterWkB, false, 1, KL, 0, KO, "N080-N082"},
    {"WKB", L, K, false, 100, false, 0, KO, "N080-N082"},

    {"BUA", A, K, KS, 0, KL, 0, false, "A000-A004 A016"},
    {"BUA", A, kNone, false, 1, false, 0, KO, "N008"},

    {"BUB BKA", A, K, false, 100, false, 0, false,
     "N009 N017 N027 N035 N045 N053 N060 N068 N075 N083 N090 N098"},

    {"NGA", A, K, KS, 0, KL, 0, false, "A000 A001 A011"},
    {"NGA", A, kNone, false, 1, KL, 0, KO, "N075"},
    {"NGA", A, K, false, 0, KL, 0, false, "N090-N094"},
    {"NGA", A, kNone, false, 2, KL, 0, KO, "N076 N100"},
    {"NGA", A, kNone, false, 3, KL, 0, KO, "N077 N101"},
    {"NGA", A, kNone, false, 4, KL, 0, KO, "N078 N102"},
    {"NGA", A, kNone, false, 5, KL, 0, KO, "N079 N103"},
    {"NGA", A, kNone, false, 6, KL, 0, KO, "N104"},

    {"HIA", A, K, KS, 0, KL, 0, false, "A000 A001 A007"},
    {"HIA", A, K, false, 100, KL, 0, false, "N016 N017"},
    {"HIA", A, kNone, false, 1, KL, 0, KO, "N028-N030"},

    {"BCA", A, D, KS, 1, KL, 0, KO, "A000-A006"},

    {"BVA", A, D, KS, 0, KL, 0, false, "A000 A001"},
    {"BVA", A, K, KS, 0, KL, 0, false, "N012 N019 N020 N022-N044 N047 N048"},
};

}  // namespace

// The first sheet of a series: its group's third character "0" (E30, E50, S00, WK0).
bool onFirstSheet() {
  // The group of the open form decides, not the page code: "E30" answers true and "E31" false.
  // Groups without a sheet number, such as "E4A" or "GHS", answer false too.
  const QString& group = core::gTaxForm().DBField;
  // The size is tested first because at(2) must not be called on a shorter group, for instance an
  // empty one.
  return group.size() >= 3 && group.at(2) == QLatin1Char('0');
}

// Looks the page up in the Solothurn table first and asks the federal forms only if the table has
// nothing for it. The answer of onFirstSheet() depends on the global current form, so that form
// must be set before this call.
void SoCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  // The reset stands before both branches, so the table links and the federal links start from the
  // same state.
  core::resetLinkedFields();
  // The fallback is for the whole page: once the table holds a page, no federal links are added to
  // it, and every link it needs must be in kLines. isMainForm matters only to the federal side.
  if (!AddTableLinks(kLines, pageCode, onFirstSheet())) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::so
