// The Uri field links: the master-data fields of the main return, the reference year and the
// sheet heads, the main return's computed fields the user may type over (each pair of page B
// with its own flag, pair 40 never linked), the three fields the helper dialogs fill, the
// participation totals from the first participation sheet and the fields the sheets compute.
// On the first participation sheet its two fields from the main return may be typed over; on
// the later sheets they and the two values taken from the first sheet are computed. A page the
// table does not hold gets the federal links.
#include "canton/ur/UrCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

namespace canton::ur {
namespace {

using namespace links;

constexpr bool kUnlinked = false;
constexpr bool kLocked = false;
constexpr std::int16_t kNoTab = 0;
// The flag of the rows filled by the program whatever a flag says: beyond the page's hidden
// values, so it is never stored.
constexpr std::int16_t kFixed = 100;

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A006"},
    {"GHA", A, D, KS, 37, KL, kNoTab, KO, "A037-A041 A043"},
    {"GHA", A, K, KS, 0, KL, kNoTab, kLocked, "A018 A019"},
    {"GHA", A, D, KS, 1, KL, kNoTab, KO, "A030-A033"},

    {"GHB", A, K, false, kFixed, kUnlinked, kNoTab, kLocked, "N044 N045"},
    {"GHB", A, kNone, false, 46, kUnlinked, kNoTab, kLocked, "N046 N047"},
    {"GHB", A, kNone, false, 49, kUnlinked, kNoTab, kLocked, "N049"},
    {"GHB", A, "ABA ABA", false, 52, kUnlinked, kNoTab, kLocked, "N052"},
    {"GHB", A, "ABA ABA", false, 53, kUnlinked, kNoTab, kLocked, "N053"},
    {"GHB", A, kNone, false, kOwn, KL, kNoTab, KO, "N000+2*20 N042"},

    {"GHC", A, kNone, false, 1, kUnlinked, kNoTab, KO, "N001"},
    {"GHC", A, K, false, kFixed, kUnlinked, kNoTab, kLocked, "A000 N034"},
    {"GHC", A, kNone, false, 18, kUnlinked, kNoTab, KO, "N043"},
    {"GHC", A, K, false, kFixed, kUnlinked, kNoTab, kLocked, "N044"},
    {"GHC", A, kNone, false, 45, kUnlinked, kNoTab, kLocked, "N045"},
    {"GHC", A, kNone, false, kOwn, KL, kNoTab, KO, "N011-N026"},

    {"GHD", A, kNone, false, kOwn, KL, kNoTab, KO, "N009-N017", -9},
    {"GHD", A, kNone, false, 9, KL, kNoTab, KO, "N008"},

    {"BJA", A, K, KS, 0, KL, kNoTab, kLocked, "A000 A016 A001 A017"},
    {"BJB", A, K, KS, 0, KL, kNoTab, kLocked, "A000"},
    {"BJB", A, D, KS, 1, KL, 2, KO, "A003-A006"},

    {"AAA ASA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A002"},
    {"SRA", A, K, KS, 0, KL, kNoTab, kLocked, "A000 A001"},
    {"NGA", A, K, KS, 0, KL, kNoTab, kLocked, "A000 A003"},

    {"SRB", A, K, false, 0, KL, kNoTab, kLocked, "N054-N077 N026+27*4 N029 N030 N109"},

    {"NGA", A, K, false, 0, KL, kNoTab, kLocked, "N075 N095 N090"},
    {"NGA", A, K, false, 0, KL, kNoTab, kLocked, "N076 N096 N091 N011"},
    {"NGA", A, K, false, 0, KL, kNoTab, kLocked, "N077 N097 N092 N012"},
    {"NGA", A, K, false, 0, KL, kNoTab, kLocked, "N078 N098 N093 N013"},
    {"NGA", A, K, false, 0, KL, kNoTab, kLocked, "N079 N099 N094 N014"},

    {"ABA", A, K, false, kFixed, kUnlinked, kNoTab, kLocked, "A003+4*5"},
    {"ABA", A, K, false, kFixed, kUnlinked, kNoTab, kLocked, "N002+5*5"},
    {"ABA", L, K, false, kFixed, kUnlinked, kNoTab, kLocked, "N065 N066"},
    {"ABA", F, "GHS GHB", false, 0, kUnlinked, kNoTab, KO, "N065 N066"},
    {"ABA", A, K, false, kFixed, kUnlinked, kNoTab, kLocked, "N037 N063 N064"},
    {"ABA", A, kNone, false, 1, kUnlinked, kNoTab, KO, "N038+5*5"},
    {"ABA", A, kNone, false, 2, kUnlinked, kNoTab, KO, "N039+5*5"},
    {"ABA", A, kNone, false, 3, kUnlinked, kNoTab, KO, "N040+5*5"},
    {"ABA", A, kNone, false, 4, kUnlinked, kNoTab, KO, "N041+5*5"},
    {"ABA", A, kNone, false, 4, kUnlinked, kNoTab, KO, "N042+5*5"},
    {"ABA", L, K, false, kFixed, kUnlinked, kNoTab, kLocked, "N035 N036"},
};

}  // namespace

bool onFirstParticipationSheet() { return core::gTaxForm().curDBField.trimmed() == QLatin1String("ABA"); }

void UrCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  if (!table.AddLinks(pageCode, onFirstParticipationSheet())) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::ur
