// The Zug field links: for each page the fields that show the master data, the fields edited
// through the master-data window, the fields that carry a value of another page (the list
// of enclosures from the salary certificates) and the computed fields the user may type
// over, each with the hidden value that holds its link flag. Page D of form BL and the
// participations sheets share their rows; the total of page D comes from the main return,
// that of a sheet is master data. A page the table does not hold gets the federal links;
// the associations' pages C and D and pages B and D of the receivables form have none.
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

namespace canton::zg {
namespace {

using namespace links;

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 100, KL, 0, false, "A000-A001"},
    {"GHA", A, K, KS, 105, KL, 0, false, "A005-A009"},
    {"GHA", A, D, KS, 32, KL, 0, KO, "A032-A034 A036"},
    {"GHA", A, D, KS, 126, KL, 0, KO, "A026-A031"},

    {"GHB", A, "GHS GHD", false, 0, KL, 0, KO, "N020 N044"},
    {"GHB", A, "BLA BLD", false, 1, KL, 0, KO, "N023 N047"},
    {"GHB", A, K, false, 0, KL, 0, false, "N021"},
    {"GHB", A, kNone, false, 2, KL, 0, KO, "N045"},
    {"GHB", A, kNone, false, kOwn, KL, 0, KO, "N000-N019", 200},
    {"GHB", A, "BLA BLC", false, 53, KL, 0, KO, "N048"},

    {"GHC", A, K, false, 0, KL, 0, false, "N001 N063"},
    {"GHC", A, "GHS GHB", false, 36, KL, 0, KO, "N036"},
    {"GHC", A, K, false, 0, KL, 0, false, "N053 N035"},
    {"GHC", A, kNone, false, kOwn, KL, 0, KO, "N027-N031", 100},
    {"GHC", A, K, false, 0, KL, 0, false, "N062 N044"},

    {"VJA", A, D, KS, 105, KL, 0, false, "A000-A001 A005-A009"},
    {"VJA", A, D, KS, 126, KL, 0, KO, "A026-A031"},
    {"VJA", A, D, KS, 32, KL, 0, KO, "A032-A034 A036"},

    {"VJB", A, K, false, 100, KL, 0, false, "N042 N043 N028 N029 N038 N039 N040 N041"},
    {"VJB", A, kNone, false, kOwn, KL, 0, KO, "N000+2*14 N030+2*4"},

    {"WJA WJC", A, D, KS, 0, KL, 0, false, "A000-A001"},

    {"BLA", A, D, KS, 0, KL, 0, false, "A000-A001"},
    {"BLB", A, D, KS, 0, KL, 0, false, "A026-A027"},
    {"BLB", A, "L00 LAA", false, 1, KL, 0, KO, "A000 A001 N000 N001"},
    {"BLB", A, "L01 LAA", false, 2, KL, 0, KO, "A002 A003 N005 N006"},
    {"BLB", A, "L02 LAA", false, 3, KL, 0, KO, "A004 A005 N010 N011"},
    {"BLB", A, "L03 LAA", false, 4, KL, 0, KO, "A006 A007 N015 N016"},
    {"BLB", A, "L04 LAA", false, 5, KL, 0, KO, "A008 A009 N020 N021"},
    {"BLB", A, "L05 LAA", false, 6, KL, 0, KO, "A010 A011 N025 N026"},
    {"BLB", A, "L06 LAA", false, 7, KL, 0, KO, "A012 A013 N030 N031"},
    {"BLB", A, "L07 LAA", false, 8, KL, 0, KO, "A014 A015 N035 N036"},
    {"BLB", A, "L08 LAA", false, 9, KL, 0, KO, "A016 A017 N040 N041"},
    {"BLB", A, "L09 LAA", false, 10, KL, 0, KO, "A018 A019 N045 N046"},
    {"BLB", A, "L10 LAA", false, 11, KL, 0, KO, "A020 A021 N050 N051"},
    {"BLB", A, "L11 LAA", false, 12, KL, 0, KO, "A022 A023 N055 N056"},

    {"BLC", A, D, KS, 1, KL, 0, false, "A000-A001"},
    {"BLC", A, "GHS GHB", false, 0, KL, 0, KO, "N000"},
    {"BLC", A, "GHS GHD", false, 2, KL, 0, KO, "N022"},
    {"BLC", A, K, false, 100, KL, 0, false, "N004"},
    {"BLC", A, kNone, false, 4, KL, 0, KO, "N012"},
    {"BLC", A, K, false, 100, KL, 0, false, "N014-N015"},
    {"BLC", A, kNone, false, 18, KL, 0, KO, "N018"},
    {"BLC", A, kNone, false, 3, KL, 0, KO, "N025"},
    {"BLC", A, kNone, false, 5, KL, 0, KO, "N019"},
    {"BLC", A, kNone, false, 6, KL, 0, KO, "N003"},

    // The participations: `First` serves page D of form BL, `Later` the sheets AB1 to AB3.
    {"BLD ABA", A, D, KS, 0, KL, 0, false, "A023-A024"},
    {"BLD ABA", L, K, false, 100, KL, 0, false, "N047 N025 N026"},
    {"BLD ABA", F, "GHS GHB", false, 1, KL, 0, KO, "N047"},
    {"BLD ABA", A, K, false, 100, KL, 0, false, "N010 A010 N011 A011 N012 A012 N013 A013 N014 A014"},
    {"BLD ABA", A, kNone, false, 2, KL, 0, KO, "N032-N036"},
    {"BLD ABA", A, kNone, false, 3, KL, 0, KO, "N037-N041"},

    {"BCA", A, K, KS, 0, KL, 0, false, "A000-A004"},
    {"BCA", A, D, KS, 1, KL, 2, KO, "A005-A007 A010"},
};

}  // namespace

void ZgCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  for (const char* none : {"VJC", "VJD", "WJB", "WJD"})
    if (pageCode == QLatin1String(none)) return;
  const bool coverLetter = core::gTaxForm().DBField.trimmed() == QLatin1String("BLA");
  if (!AddTableLinks(kLines, pageCode, coverLetter)) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::zg
