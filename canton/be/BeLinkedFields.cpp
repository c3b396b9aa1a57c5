// The Bern field links: for each page the fields that show the master data, the fields that
// total what the supplement sheets hand over, and the computed fields the user may type over,
// each with the hidden value that holds its link flag. Several fields of one line keep their
// flags in hidden values counted up from the line's first, or in their own index. A page the
// table does not hold gets the federal links; pages D of the two returns have none.
#include "canton/be/BeCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

namespace canton::be {
namespace {

using namespace links;

// The pages whose values a linked field totals.
constexpr const char* kE0Sheets = "E00 E0A|E01 E0A|E02 E0A|E03 E0A|E04 E0A|E05 E0A|E06 E0A|E07 E0A|E08 E0A|E09 E0A";
constexpr const char* kE1Sheets = "EE0 E1A|EE1 E1A|EE2 E1A|EE3 E1A";
constexpr const char* kE3Sheets = "E30 E3A¦E31 E3A¦E32 E3A¦E33 E3A";
constexpr const char* kE3LaterSheets = "E31 E3A¦E32 E3A¦E33 E3A";

constexpr LinkLine kLines[] = {
    {"GHA", A, D, KS, 100, KL, 0, KO, "A000-A006 A019 A020 A059-A063"},
    {"GHA", A, K, false, 100, KL, 0, KO, "A064"},

    {"GHB", A, kE0Sheets, false, kOwn, KL, 0, KO, "N001 N003 N004"},
    {"GHB", A, kE1Sheets, false, kOwn, KL, 0, KO, "N005 N006 N008"},
    {"GHB", A, K, false, 100, KL, 0, KO, "N012"},
    {"GHB", A, kNone, false, kOwn, KL, 0, false, "N013 N014"},
    {"GHB", A, kNone, false, 25, KL, 0, KO, "N015"},
    {"GHB", A, K, false, 100, KL, 0, false, "N020"},
    {"GHB", A, kNone, false, 21, KL, 0, false, "N021"},
    {"GHB", A, kE3Sheets, false, kOwn, KL, 0, KO, "N023 N024"},

    {"GHC", A, kNone, false, kOwn, KL, 0, KO, "N002 N005 N006"},
    {"GHC", A, K, false, 100, KL, 0, false, "N007 N030 N031 N039"},
    {"GHC", A, kE0Sheets, false, kOwn, KL, 0, KO, "N008-N010"},
    {"GHC", A, kNone, false, 13, KL, 0, KO, "N013 N016", 0, 1},
    {"GHC", A, kNone, false, 160, KL, 0, KO, "N024"},

    {"VJA", A, D, KS, 100, KL, 0, KO, "A000-A006 A059-A063"},
    {"VJA", A, K, KS, 0, KL, 0, false, "A019 A020"},
    {"VJA", A, K, false, 100, KL, 0, KO, "A071"},

    {"VJB", A, kE0Sheets, false, 7, KL, 0, KO, "N001 N003 N004", 0, 1},
    {"VJB", A, kNone, false, 1, KL, 0, KO, "N006"},
    {"VJB", A, kNone, false, 5, KL, 0, KO, "N011"},
    {"VJB", A, kNone, false, 2, KL, 0, KO, "N015"},
    {"VJB", A, K, KS, 0, KL, 0, false, "N013 N022"},
    {"VJB", A, kNone, false, 10, KL, 0, KO, "N017"},
    {"VJB", A, kNone, false, 6, KL, 0, KO, "N023"},

    {"VJC", A, K, KS, 0, KL, 0, false, "N002 N018"},
    {"VJC", A, kE0Sheets, false, 4, KL, 0, KO, "N003-N005", 0, 1},
    {"VJC", A, kNone, false, 3, KL, 0, KO, "N007"},
    {"VJC", A, kNone, false, 1, KL, 0, KO, "N011"},
    {"VJC", A, kNone, false, 2, KL, 0, KO, "N016 N017 N019 N020"},

    {"E0A", A, K, KS, 100, KL, 0, false, "A000-A002"},
    {"E0A", A, K, false, 100, KL, 0, false,
     "N006-N008 N015-N017 N024-N026 N033-N035 N042-N044 N053-N056 N061-N064 N071-N073"},

    {"E1A E4A", A, K, KS, 100, KL, 0, false, "A000-A002"},

    {"E2A", A, K, KS, 0, KL, 0, false, "A000-A002"},
    {"E2A", F, K, false, 0, KL, 0, false, "A005"},
    {"E2A", A, kNone, false, 3, KL, 0, KO, "N055-N059"},
    {"E2A", A, K, false, 100, KL, 0, false, "N075-N079"},
    {"E2A", A, kNone, false, 1, KL, 0, KO, "A009 N115"},
    // Every fifth field from N004 to N109 but N059 and N079, which carry the lines above.
    {"E2A", A, kNone, false, 1, KL, 0, KO, "N004+5*11 N064+5*3 N084+5*6"},
    {"E2A", L, kNone, false, 2, KL, 0, KO, "N110"},

    {"E3A", L, K, false, 100, KL, 0, false, "N000 N001"},
    {"E3A", A, K, KS, 100, KL, 0, false, "A000 A024 A023"},
    {"E3A", A, K, false, 100, KL, 0, false,
     "N004 N009 N010 N013 N018 N019 N022 N027 N028 N031 N036 N037 N040 N045 N046 N047 N048 N050"},
    {"E3A", A, kNone, false, 1, KL, 0, KO, "N008 N017 N026 N035 N044"},
    {"E3A", A, kNone, false, 2, KL, 0, KO, "N051"},
    {"E3A", L, K, false, 100, KL, 0, false, "N052-N055"},
    {"E3A", F, kE3LaterSheets, false, 54, KL, -1, false, "N054"},

    {"E5A", A, K, KS, 0, KL, 0, false, "A000-A002"},
    {"E5A", A, kNone, false, 3, KL, 0, KO, "N055-N059"},
    {"E5A", A, K, false, 100, KL, 0, false, "N075-N079"},
    {"E5A", L, kNone, false, 2, KL, 0, KO, "N110"},

    {"VVA", A, D, KS, 0, KL, 0, KO, "A000-A005"},
    {"VVA", A, D, KS, 1, KL, 0, KO, "A006-A010"},
};

// The first sheet of a series is the group with the digit 0 ("E20").
bool onFirstSheet() { return core::gTaxForm().DBField.trimmed().endsWith(QLatin1Char('0')); }

}  // namespace

void BeCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  if (pageCode == QLatin1String("GHD") || pageCode == QLatin1String("VJD")) return;
  if (!AddTableLinks(kLines, pageCode, onFirstSheet())) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::be
