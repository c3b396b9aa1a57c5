// The Nidwalden field links: the master-data fields of the returns and accounts, the option
// choices kept in a hidden value of the page and the amounts taken from another page while
// their flag is set. Form 6K's pages other than the securities list have no links, not the
// federal ones. A page the table does not hold gets the federal links.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::nw {
namespace {

using namespace links;

// In this table every amount in a row with this value is without an option icon in OptionCheck. On
// the main return these are the amounts the calculation overwrites whatever the flags say, such as
// GHB N014 and N029.
constexpr bool kFixed = false;
constexpr std::int16_t kTab = 0;
// State index of the fields tied to master data. It lies above every field index named in the
// table, so it cannot meet a state that kOwn takes from a field's own index; LesenHauptformular
// switches on state 100 of pages A and B when it is empty.
constexpr std::int16_t kMaster = 100;

// The fifth value picks the link state and must match the flag that the calculation tests. GHD
// N008-N015 starts at state 0 and rises by 1, so N014 has state 6 and N015 state 7, while N007 has
// state 8; losses() of the main return tests exactly these. With kOwn, N016 of GHB has state 16.
// In VJB, N006+2*5 means five fields in steps of two, N006 to N014. The last row keeps WJB, WJC
// and WJD in the table, so that they do not fall through to the federal links.
constexpr LinkLine kLines[] = {
    {"GHA VJA KJA", A, K, KS, kMaster, KL, kTab, kFixed, "A000-A006"},

    {"GHB", A, K, KS, kMaster, KL, kTab, kFixed, "A000 A001"},
    {"GHB", A, K, false, kMaster, KL, kTab, kFixed, "N014 N029"},
    {"GHB", A, "ABA ABB", false, 30, KL, kTab, KO, "N030"},
    {"GHB", A, kNone, false, kOwn, KL, kTab, KO, "N016-N028 N031 N032 N036 N039"},

    {"GHC", A, K, false, kMaster, KL, kTab, kFixed, "A000 N002 N007 N008 N041 N010 N011 N018 N031 N024 N037"},
    {"GHC", A, kNone, false, kOwn, KL, kTab, KO, "N001 N025-N030 N032-N036 N040"},

    {"GHD", A, kNone, false, 0, KL, kTab, KO, "N008-N015", 0, 1},
    {"GHD", A, kNone, false, 8, KL, kTab, KO, "N007"},

    {"SRA", A, kNone, false, 0, KL, kTab, KO, "A000"},
    {"SRA", A, K, false, kMaster, KL, kTab, kFixed, "A001 A002"},
    {"SRA", A, kNone, false, 1, KL, kTab, KO, "N041"},
    {"SRA", A, kNone, false, 2, KL, kTab, KO, "N034"},
    {"SRA", A, kNone, false, 7, KL, kTab, KO, "N035"},
    {"SRA", A, kNone, false, 3, KL, kTab, KO, "N038"},
    {"SRA", A, kNone, false, 8, KL, kTab, KO, "N039"},
    {"SRA", A, kNone, false, 4, KL, kTab, KO, "N042"},
    {"SRA", A, kNone, false, 9, KL, kTab, KO, "N043"},
    {"SRA", A, kNone, false, 5, KL, kTab, KO, "N046"},
    {"SRA", A, kNone, false, 10, KL, kTab, KO, "N047"},
    {"SRA", A, kNone, false, 6, KL, kTab, KO, "N050"},
    {"SRA", A, kNone, false, 11, KL, kTab, KO, "N051"},
    {"SRA", A, K, false, kMaster, KL, kTab, kFixed,
     "N000 N052 N004 N056 N008 N060 N012 N064 N016 N068 N020 N072 N024 N076 N028 N080"},

    {"LXA", A, kNone, false, 0, KL, kTab, KO, "A000"},
    {"LXA", A, K, false, kMaster, KL, kTab, kFixed, "A001 A002 N001"},
    {"LXA", A, kNone, false, 1, KL, kTab, KO, "N016"},
    {"LXA", A, kNone, false, 5, KL, kTab, KO, "N017"},
    {"LXA", A, K, false, kMaster, KL, kTab, kFixed, "N003"},
    {"LXA", A, kNone, false, 2, KL, kTab, KO, "N019"},
    {"LXA", A, kNone, false, 6, KL, kTab, KO, "N020"},
    {"LXA", A, K, false, kMaster, KL, kTab, kFixed, "N006"},
    {"LXA", A, kNone, false, 3, KL, kTab, KO, "N022"},
    {"LXA", A, kNone, false, 7, KL, kTab, KO, "N023"},
    {"LXA", A, K, false, kMaster, KL, kTab, kFixed, "N009"},
    {"LXA", A, kNone, false, 4, KL, kTab, KO, "N025"},
    {"LXA", A, kNone, false, 8, KL, kTab, KO, "N026"},
    {"LXA", A, K, false, kMaster, KL, kTab, kFixed, "N012"},
    {"LXA", A, kNone, false, 9, KL, kTab, KO, "N031"},
    {"LXA", A, kNone, false, 10, KL, kTab, KO, "N032"},
    {"LXA", A, K, false, kMaster, KL, kTab, kFixed, "N027 N033 N036 N039"},

    {"VJB KJB", A, K, KS, kMaster, KL, kTab, kFixed, "A000 A001"},
    {"VJB", A, "VJS VJD", false, 1, KL, kTab, KO, "N004 N005"},
    {"VJB", A, "VJS VJD", false, 2, KL, kTab, KO, "N016 N017"},
    {"VJB", A, kNone, false, kOwn, KL, kTab, KO, "N000 N002 N006+2*5 N018+2*11", 50},
    {"VJC", A, "VJS VJD", false, 1, KL, kTab, KO, "N007"},
    {"VJC", A, "VJS VJD", false, 2, KL, kTab, KO, "N012"},
    {"VJD", A, "DA2 D2A", false, 1, KL, kTab, KO, "N036 N037 N038"},

    {"KJB", A, kNone, false, kOwn, KL, kTab, KO, "N000-N013"},
    {"KJC", A, "KJS KJD", false, 1, KL, kTab, KO, "N015"},
    {"KJC", A, "KJS KJD", false, 2, KL, kTab, KO, "N020"},
    {"KJD", A, "DA2 D2A", false, 1, KL, kTab, KO, "N024 N025"},

    {"WJA", A, K, KS, kMaster, KL, kTab, kFixed, "A066-A071"},
    {"WJA", A, "DA2 D2A", false, kOwn, KL, kTab, KO, "N069-N071"},
    {"WJB WJC WJD", A, kNone, false, 0, KL, kTab, KO, ""},
};

}  // namespace

void NwCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  // Comes before both branches, so that links of the page handled before do not remain beside the
  // new ones.
  core::resetLinkedFields();
  // Built on the first call and kept for all later ones.
  static const LinkTableIndex table(kLines);
  // A true result means the table holds the page, which ends the work here; isMainForm matters to
  // the federal branch alone.
  if (table.AddLinks(pageCode, true)) return;
  core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::nw
