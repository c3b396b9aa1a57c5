// The Zurich field links: for each page the fields that show the master data, the fields
// edited through the master-data window, the fields that carry a value of another page (the
// list of debts through its four sheets) and the computed fields the user may type over, each
// with the hidden value that holds its link flag (100: a state that never changes). The first
// participation sheet takes its total from the main return, the later ones show it as master
// data. A page the table does not hold gets the federal links; the associations' page D has
// none.
#include "canton/zh/ZhCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::zh {
namespace {

using namespace links;

// Stands in the flag column for fields that a calculation writes whatever the link flags say. On
// "GHC", for instance, N006, N008, N046 and N029 to N033 carry it, and the main return's
// calculation assigns these without asking for a flag. A field that is written only while a flag
// is set needs that flag's number instead.
constexpr std::int16_t kFixed = 100;

// The four sheets of the list of debts, pages A and B; the chooser offers each.
constexpr const char* kDebtsA = "SJ0 SJA¦SJ1 SJA¦SJ2 SJA¦SJ3 SJA";
// Both lists run through the sheets in the same order and differ only in the page letter, so a
// further sheet would have to go into both. In this table "VJC" is the one page that uses them.
// "¦" is not an ASCII character: in a UTF-8 source it takes two bytes, so the list can be split at
// it as one character only after decoding.
constexpr const char* kDebtsB = "SJ0 SJB¦SJ1 SJB¦SJ2 SJB¦SJ3 SJB";

// Several fields may share one flag, and its number has to match the one the page's calculation
// tests. On "GHB" N018 uses its own flag and N040 names 18, because the main return fills both
// under flag 18; N042 follows 19 and N043 follows 20 in the same way. On "GHC" N027 goes with 18
// and N044 with 35, the flags under which the year's result is written, and N001 uses 0 because
// flag 1 already belongs to A002 and A003. With another number, the link shown and the calculation
// would part ways.
constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, 0, false, "A000-A001 A006-A010 A046"},
    {"GHA", A, D, KS, 1, KL, 0, KO, "A011-A014"},
    {"GHA", A, D, KS, 2, KL, 0, KO, "A027-A028"},
    {"GHA", A, D, KS, 3, KL, 0, KO, "A038-A039"},

    {"GHB", A, "SAA SAC", false, kOwn, KL, 0, KO, "N018-N019"},
    {"GHB", A, "SAA SAC", false, 18, KL, 0, KO, "N040"},
    {"GHB", A, kNone, false, kOwn, KL, 0, false, "N041"},
    {"GHB", A, "SAA SAC", false, 19, KL, 0, KO, "N042"},
    {"GHB", A, "ABA ABB", false, kOwn, KL, 0, KO, "N020"},
    {"GHB", A, "BEA BEA", false, 20, KL, 0, KO, "N043"},
    {"GHB", A, kNone, false, kOwn, KL, 0, KO, "N001-N005 N007-N008 N010-N014 N016-N017 N046-N048 N052"},
    {"GHB", A, "EAA EAB", false, kOwn, KL, 0, KO, "N053"},
    {"GHB", A, kNone, false, 0, KL, 0, KO, "N000"},

    {"GHC", A, "GHS GHA", false, 1, KL, 0, KO, "A002-A003"},
    {"GHC", A, "GHS GHB", false, 0, KL, 0, KO, "N001"},
    {"GHC", A, K, false, kFixed, false, 0, false, "N006 N008 N046"},
    {"GHC", A, kNone, false, kOwn, KL, 0, KO, "N011-N023 N025-N026 N035"},
    {"GHC", A, kNone, false, 18, KL, 0, KO, "N027"},
    {"GHC", A, kNone, false, 35, KL, 0, KO, "N044"},
    {"GHC", A, "SAA SAB", false, kOwn, KL, 0, KO, "N045"},
    {"GHC", A, K, false, kFixed, KL, 0, false, "N029-N033"},

    {"VJA", A, K, KS, 0, KL, 0, false, "A010-A016 A052"},
    {"VJA", A, D, KS, 1, KL, 0, KO, "A017-A019 A021-A022"},
    {"VJA", A, "GHS GHA", false, 2, KL, 0, KO, "A036-A037"},
    {"VJA", A, D, KS, 3, KL, 0, KO, "A038-A041"},

    {"VJB", A, K, false, kFixed, false, 0, false, "N022-N023 N025 N048-N049 N051"},
    {"VJB", A, "SAA SAC", false, kOwn, KL, 0, KO, "N052"},
    {"VJB", A, "SAA SAC", false, 52, KL, 0, KO, "N053"},
    {"VJB", A, kNone, false, 0, KL, 0, KO, "N000"},
    {"VJB", A, kNone, false, kOwn, KL, 0, KO, "N001-N021 N024"},
    {"VJB", A, "WJ0 WJA", false, kOwn, KL, 0, KO, "N028"},
    {"VJB", A, "WJ0 WJB", false, kOwn, KL, 0, KO, "N029"},

    {"VJC", A, K, false, kFixed, false, 0, false, "N044-N045 N047"},
    {"VJC", A, "SAA SAB", false, kOwn, KL, 0, KO, "N046"},
    {"VJC", A, "WJ0 WJA", false, kOwn, KL, 0, KO, "N007"},
    {"VJC", A, "WJ0 WJA", false, 7, KL, 0, KO, "N020"},
    {"VJC", A, "WJ0 WJB", false, kOwn, KL, 0, KO, "N008"},
    {"VJC", A, "WJ0 WJB", false, 8, KL, 0, KO, "N021"},
    {"VJC", A, kDebtsA, false, kOwn, KL, 0, KO, "N026-N027"},
    {"VJC", A, kDebtsA, false, 26, KL, 0, KO, "N035"},
    {"VJC", A, kDebtsA, false, 27, KL, 0, KO, "N036"},
    {"VJC", A, kDebtsB, false, kOwn, KL, 0, KO, "N028-N029 N032"},
    {"VJC", A, kDebtsB, false, 28, KL, 0, KO, "N037"},
    {"VJC", A, kDebtsB, false, 29, KL, 0, KO, "N038"},
    {"VJC", A, kDebtsB, false, 32, KL, 0, KO, "A006 N041"},

    {"D2A", A, K, KS, 0, KL, 0, false, "A000-A005"},
    {"D2A", A, D, KS, 1, KL, 2, KO, "A006-A008 A010-A011"},
    {"D2A", A, D, KS, 2, KL, 2, KO, "A015-A019"},
    {"D2B", A, K, false, 0, KL, 0, false, "A208-A255 N174-N178"},

    {"D3A", A, K, KS, 0, KL, 0, false, "A000-A005 A029-A030"},
    {"D3A", A, D, KS, 1, KL, 2, KO, "A008-A012"},
    {"D3A", A, D, KS, 2, KL, 2, KO, "A013-A018"},
    {"D3B", A, kNone, false, 1, KL, 0, KO, "N002+3*24"},
    {"D3B", A, K, false, 0, KL, 0, false, "A100-A147 N078-N082"},

    {"AIA", A, K, KS, 0, KL, 0, false, "A000 A002 A004"},
    {"AIA", A, kNone, false, 1, KL, 0, KO, "A007 A024-A025"},
    {"AIB", A, K, KS, 0, KL, 0, false, "A000 A002 A004"},
    {"AIB", A, kNone, false, 1, KL, 0, KO, "A007 A034-A035"},

    {"HJA", A, K, KS, 0, KL, 0, false, "A001-A002"},

    {"EJA", A, K, KS, 0, KL, 0, false, "A000-A003"},
    {"EJA", A, "GHS GHA", false, 1, KL, 0, KO, "A005-A006"},
    {"EJA", A, "GHS GHC", false, 1, KL, 0, KO, "A007"},
    {"EJA", A, K, false, kFixed, false, 0, false, "N016-N017"},
    {"EJA", A, kNone, false, 2, KL, 0, KO, "N022-N023"},
    {"EJA", A, kNone, false, 3, KL, 0, KO, "N026-N028"},

    {"EAA", A, K, KS, 0, KL, 0, false, "A000-A002"},
    {"EAB", A, K, false, kFixed, false, 0, false, "N000-N014 N016 N032 N055 N057"},
    {"EAB", A, kNone, false, 1, KL, 0, KO, "N061-N062"},
    {"EAB", A, kNone, false, 2, KL, 0, KO, "N063-N066"},
    {"EAB", A, kNone, false, 3, KL, 0, KO, "N067"},
    {"EAB", A, K, false, kFixed, KL, 0, false, "N068+4*8"},

    {"AEA", A, K, KS, 0, KL, 0, false, "A000-A002"},
    {"AEA", A, "GHS GHA", false, 1, KL, 0, KO, "A007-A008"},
    {"AEA", A, "GHS GHC", false, 1, KL, 0, KO, "A009"},

    {"BEA", A, K, KS, 0, KL, 0, false, "A024-A026"},
    {"BEA", A, K, false, kFixed, false, 0, false, "A003+4*6 N002+5*6 N062 N064"},
    {"BEA", A, kNone, false, 2, false, 0, KO, "N034+5*6"},
    {"BEA", A, kNone, false, 3, false, 0, KO, "N035+5*6"},
    {"BEA", A, kNone, false, 4, false, 0, KO, "N036+5*6"},
    {"BEA", F, "GHS GHB", false, 1, KL, 0, KO, "N063"},
    {"BEA", L, K, false, 1, KL, 0, false, "N030-N031 N063"},

    {"NAA", A, K, KS, 0, KL, 0, false, "A000-A002"},
    {"NAA", A, kNone, false, 1, KL, 0, KO, "N075-N079"},

    {"BJA", A, K, KS, 0, KL, 0, false, "A000-A001 A003"},
    {"BJA", A, "GHS GHA", false, 1, KL, 0, KO, "A014-A015"},

    {"SAA", A, K, KS, 0, KL, 0, false, "A000-A007"},
    {"SAB", A, K, false, kFixed, false, 0, false, "N048-N059 N061-N062 N067"},
    {"SAB", A, "GHS GHC", false, kOwn, false, 0, KO, "N060"},
    {"SAC", A, K, false, kFixed, false, 0, false, "A000-A002 N004 N009 N014 N019-N029 N034-N039 N041-N042 N045 N048"},
    {"SAC", A, "GHS GHB", false, kOwn, false, 0, KO, "N040"},
    {"SAC", A, K, false, kOwn, false, 0, KO, "N043 N046"},
    {"SAC", A, kNone, false, 0, false, 0, KO, "N050"},
    {"SAC", A, kNone, false, 1, false, 0, KO, "N051"},
    {"SAC", A, kNone, false, 2, false, 0, KO, "N000-N003"},
    {"SAD", A, K, false, kFixed, false, 0, false, "N007 N015"},
    {"SLA", A, K, false, kFixed, false, 0, false, "N048-N059 N067"},
    {"SLB", A, K, false, kFixed, false, 0, false, "A000-A002 A004 N004 N009 N014 N019-N028 N034-N038"},
    {"SLB", A, kNone, false, 1, false, 0, KO, "N000-N003"},

    {"FRA", A, K, KS, 0, KL, 0, false, "A000-A003 A005-A006"},
    {"VVA", A, K, KS, 0, KL, 0, false, "A000-A004 A006-A008"},
    {"VVA", A, D, KS, 1, KL, 2, KO, "A009-A014"},
};

}  // namespace

// Rebuilds the links for one page, given by its three-character code such as "GHB". It takes one
// of three ways: no links, the links of this table, or the federal ones; the table and the federal
// definition are not mixed.
void ZhCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  // Comes before the early return below, so that "VJD" too drops the links of the page defined
  // before it.
  core::resetLinkedFields();
  // Without this line "VJD", which has no row in the table, would fall through to the federal
  // links.
  if (pageCode == QLatin1String("VJD")) return;
  // A false result means the table has nothing for the page; "GHD" and "D2C" go to the federal
  // definition this way. Since a page found here never gets there, a page added to the table needs
  // its full set of rows. The last argument is false on a later participation sheet and settles
  // which of the two "BEA" rows naming N063 applies, the one that draws on "GHS GHB" or the one
  // that does not.
  if (!AddTableLinks(kLines, pageCode, !onLaterParticipationSheet())) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::zh
