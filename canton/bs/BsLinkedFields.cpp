// The Basel-Stadt field links: for each page the fields that show the master data or a value
// the program fills, the fields edited through the master-data window, the fields that carry
// a value of another page and the computed fields the user may type over, each with the
// hidden value that holds its link flag. A page the table does not hold gets the federal
// links; the page D of the associations' return has none.
#include "canton/bs/BsCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::bs {
namespace {

using namespace links;

// The later sheets of the real-estate forms; the chooser splits them at "|".
constexpr const char* kLaterGl = "GL1 GLA|GL2 GLA|GL3 GLA";
constexpr const char* kLaterHv = "HV1 HVA|HV2 HVA|HV3 HVA";

// The pages of the three headers: the main-return covers, the sheet header (the taxpayer
// shown, register number and person number edited in the master data) and the reverse header.
constexpr const char* kCovers = "GHA GGA GPA VJA";
constexpr const char* kSheetHeader = "SJA SSA ABA VAA AWA VFA VVA HVA GLA";
constexpr const char* kReverseHeader = "GWA HJA HSA AEA AVA ANA";

constexpr LinkLine kLines[] = {
    // The main-return covers: address and representative, then the bank on the master data's
    // second tab.
    {"GHA GGA GPA", A, D, KS, 0, KL, 0, KO, "A000-A005 A008 A033-A037"},
    {"VJA", A, D, KS, 0, KL, 0, KO, "A000-A006 A033-A037"},
    {kCovers, A, D, KS, 1, KL, 2, KO, "A027 A031 A032"},

    // The sheet header: the taxpayer shown, register and person number with the sheet's flag.
    {kSheetHeader, A, K, KS, 0, KL, 0, false, "A000-A004"},
    {"SJA SSA ABA VAA AWA VFA VVA HVA", A, D, KS, 1, KL, 0, KO, "A005 A006"},
    {"GLA", A, D, KS, 6, KL, 0, KO, "A005 A006"},

    // The reverse header: register and person number first, then the taxpayer shown.
    {"GWA HJA HSA", A, D, KS, 1, KL, 0, KO, "A000 A001"},
    {"AEA AVA ANA", A, D, KS, 3, KL, 0, KO, "A000 A001"},
    {kReverseHeader, A, K, KS, 0, KL, 0, false, "A002-A004"},
    {"GWA HJA HSA AEA AVA", A, K, KS, 0, KL, 0, false, "A005 A006"},

    {"GHB", A, kNone, false, kOwn, KL, 0, KO, "N032-N050", 71},
    {"GHB", A, kNone, false, 101, KL, 0, KO, "N001"},
    {"GHB", A, K, false, 0, false, 0, false, "N024 N051"},
    {"GHB", A, kNone, false, 1, false, 0, KO, "N080 N081"},
    {"GHB", A, kNone, false, 2, false, 0, KO, "N078 N079"},
    {"GHB", A, kNone, false, 3, false, 0, KO, "N025"},
    {"GHB", A, kNone, false, 4, false, 0, KO, "N053"},
    {"GHB", A, kNone, false, 27, false, 0, KO, "N027"},

    {"GHC", A, kNone, false, kOwn, KL, 0, KO, "N021-N029 N039 N127"},
    {"GHC", A, kNone, false, 0, false, 0, KO, "N030 N035"},
    {"GHC", A, kNone, false, 1, false, 0, KO, "N131"},
    {"GHC", A, kNone, false, 4, false, 0, KO, "N130"},
    {"GHC", A, "HJA HJA", false, 130, KL, 0, KO, "N045 N135"},

    {"GHD", A, "ABA ABC", false, 1, KL, 0, KO, "N003"},
    {"GHD", A, "ABA ABC", false, 2, KL, 0, KO, "N004"},

    {"VJB", A, kNone, false, kOwn, KL, 0, KO, "N031-N036 N038 N040-N051"},
    {"VJB", A, kNone, false, kOwn, KL, 0, KO, "N052-N054", -50},
    {"VJB", A, kNone, false, 0, KL, 0, KO, "N006 N037"},
    {"VJB", A, kNone, false, 1, KL, 0, KO, "N008 N039"},
    {"VJB", A, kNone, false, 2, KL, 0, KO, "N023 N062"},
    {"VJB", A, kNone, false, 3, KL, 0, KO, "N024"},
    {"VJB", A, kNone, false, 4, KL, 0, KO, "N026"},
    {"VJB", A, kNone, false, 5, KL, 0, KO, "N029"},
    {"VJB", A, "VAA VAA", false, 6, KL, 0, KO, "N056"},
    {"VJB", A, "VAA VAA", false, 7, KL, 0, KO, "N057"},
    {"VJB", A, kNone, false, 8, KL, 0, KO, "N028"},

    {"VJC", A, kNone, false, kOwn, KL, 0, KO, "N020-N023 N031"},
    {"VJC", A, kNone, false, kOwn, KL, 0, KO, "N028-N030", -25},
    {"VJC", A, kNone, false, 0, KL, 0, KO, "N004 N024"},
    {"VJC", A, kNone, false, 3, KL, 0, KO, "N008"},
    {"VJC", A, kNone, false, 4, KL, 0, KO, "N009"},
    {"VJC", A, kNone, false, 6, KL, 0, KO, "N013"},
    {"VJC", A, "VV0 VVA", false, 7, KL, 0, KO, "N015 N032"},
    {"VJC", A, "VV0 VVA", false, 8, KL, 0, KO, "N016 N033"},
    {"VJC", A, "HV0 HVA", false, 9, KL, 0, KO, "N017 N034"},
    {"VJC", A, "HV0 HVA", false, 10, KL, 0, KO, "N018 N035"},
    {"VJC", A, "HJA HJA", false, 32, KL, 0, KO, "N019 N061"},

    {"GGB", A, "GGS GGC", false, 1, KL, 0, KO, "N006 N007"},
    {"GGB", A, "GGS GGC", false, 2, KL, 0, KO, "N018 N019"},
    {"GGB", A, K, false, 0, false, 0, false, "N008+3*9 N033"},
    {"GPB", A, "GPS GPC", false, 1, KL, 0, KO, "N006 N007"},
    {"GPB", A, "GPS GPC", false, 2, KL, 0, KO, "N036 N037"},
    {"GPB", A, K, false, 0, false, 0, false, "N008+3*18 N061"},

    {"WJA", A, K, KS, 0, KL, 0, false, "A000"},
    {"WJA", A, D, KS, 2, KL, 0, KO, "A005 A006"},
    {"WJB", A, "DA2 D2A", false, 2, false, 0, KO, "N042-N044"},

    {"AWA VFA", A, kNone, false, kOwn, false, 0, KO, "N019 N022 N023", -17},
    {"AWA VFA", A, kNone, false, 2, false, 0, KO, "N010 N014 N016-N018"},
    {"AWA VFA", A, kNone, false, 5, false, 0, KO, "N027+5*3"},
    {"AWA VFA", A, kNone, false, 6, false, 0, KO, "N028+5*3"},
    {"AWA VFA", A, kNone, false, 7, false, 0, KO, "N044-N047"},
    {"AWA VFA", A, kNone, false, 8, false, 0, KO, "N024+5*4"},

    {"GLA", F, kLaterGl, false, 1, false, 0, KO, "A010 N003"},
    {"GLA", F, "GHS GHC", false, 2, false, 0, KO, "A012 N007"},
    {"GLA", F, K, false, 0, false, 0, false, "N006 N008 N010 N011 N023 N024"},
    {"GLA", F, kNone, false, 3, false, 0, KO, "N019"},
    {"GLA", F, kNone, false, 4, false, 0, KO, "N020"},
    {"GLA", L, K, false, 0, false, 0, false, "A012-A014 N005-N024"},

    {"WGA", A, D, KS, 0, KL, 0, KO, "A000-A002"},
    {"WGA", A, kNone, false, 1, KL, 0, KO, "N010"},

    {"ABB", A, K, false, 100, false, 0, false, "A011-A015 N010-N014"},
    {"ABB", A, K, false, 0, KL, 0, false, "A016 N025"},
    {"ABB", A, D, KS, 1, KL, 0, KO, "A022 A027"},
    {"ABB", A, K, KS, 0, KL, 0, false, "A023"},
    {"ABB", A, kNone, false, 3, false, 0, KO, "N046-N050"},
    {"ABB", A, kNone, false, 4, false, 0, KO, "N041-N045"},
    {"ABB", L, K, false, 0, KL, 0, false, "N026 N051"},
    {"ABC", A, kNone, false, kOwn, false, 0, KO, "N010-N014", -7},
    {"ABC", F, kNone, false, 1, false, 0, KO, "N020-N025"},
    {"ABC", L, K, false, 0, false, 0, false, "N020-N025"},
    {"ABD", A, kNone, false, 1, false, 0, KO, "N006+8*9"},

    {"AEA AVA", A, kNone, false, 1, false, 0, KO, "N022-N028 N033-N039 N044-N050"},
    {"AEA AVA", A, kNone, false, 2, false, 0, KO, "N030-N032 N041-N043"},
    {"AEA AVA", A, K, false, 0, false, 0, false, "N051"},
    {"ANA", A, K, false, 0, false, 0, false, "N008 N009"},

    {"LQA", A, D, KS, 0, KL, 0, KO, "A000-A002"},
    {"LQA", A, kNone, false, 1, KL, 0, KO, "N002+3*5"},

    {"VVA", A, "VV0 VVB", false, 2, KL, 0, KO, "N045-N047"},
    {"VVA", A, "DA2 D2A", false, 3, KL, 0, KO, "N048-N050"},
    {"VVA", A, kNone, false, 4, KL, 0, KO, "N051"},
    {"VVA", A, kNone, false, 5, KL, 0, KO, "N052"},

    {"HVA", F, kLaterHv, false, 2, false, 0, KO, "N004"},
    {"HVA", F, kLaterHv, false, 3, false, 0, KO, "N005"},
    {"HVA", F, kNone, false, 4, false, 0, KO, "A009"},
    {"HVA", F, kNone, false, 5, false, 0, KO, "N007"},
    {"HVA", F, kNone, false, 6, false, 0, KO, "N012"},
    {"HVA", F, kNone, false, 7, false, 0, KO, "N009"},
    {"HVA", F, kNone, false, 8, false, 0, KO, "N014"},
    {"HVA", F, "VJS VJC", false, 9, false, 0, KO, "N008"},
    {"HVA", F, kNone, false, 10, false, 0, KO, "N023"},
    {"HVA", F, kNone, false, 11, false, 0, KO, "N024"},
    {"HVA", F, kNone, false, 12, false, 0, KO, "N027"},
    {"HVA", F, kNone, false, 13, false, 0, KO, "N016"},
    {"HVA", L, K, false, 10, false, 0, false, "A010-A012 N006-N027"},

    // Formular 12a: each pair of fields opens its salary-certificate sheet.
    {"BLA", A, K, KS, 0, KL, 0, false, "A000-A005 A027"},
    {"BLA", A, "L00 LAA", false, 3, false, 0, KO, "A006 N000"},
    {"BLA", A, "L01 LAA", false, 4, false, 0, KO, "A007 N001"},
    {"BLA", A, "L02 LAA", false, 5, false, 0, KO, "A008 N002"},
    {"BLA", A, "L03 LAA", false, 6, false, 0, KO, "A009 N003"},
    {"BLA", A, "L04 LAA", false, 7, false, 0, KO, "A010 N004"},
    {"BLA", A, "L05 LAA", false, 8, false, 0, KO, "A011 N005"},
    {"BLA", A, "L06 LAA", false, 9, false, 0, KO, "A012 N006"},
    {"BLA", A, "L07 LAA", false, 10, false, 0, KO, "A013 N007"},
    {"BLA", A, "L08 LAA", false, 11, false, 0, KO, "A014 N008"},
    {"BLA", A, "L09 LAA", false, 12, false, 0, KO, "A015 N009"},
    {"BLA", A, "L10 LAA", false, 13, false, 0, KO, "A016 N010"},
    {"BLA", A, "L11 LAA", false, 14, false, 0, KO, "A017 N011"},

    {"FRA", A, D, KS, 1, KL, 0, KO, "A000 A004"},
};

}  // namespace

void BsCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  if (pageCode == QLatin1String("VJD")) return;
  if (!AddTableLinks(kLines, pageCode, onFirstSheet())) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::bs
