// The Glarus field links: the master-data fields of page A of the main return and of the
// divisional accounts, the main return's computed fields the user may type over (each field of
// the federal column with its own flag), the fields the program fills, and the divisional
// accounts' link to page B of the main return. A page the table does not hold gets the federal
// links.
#include "canton/gl/GlCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::gl {
namespace {

using namespace links;

constexpr bool kLocked = false;
constexpr std::int16_t kNoTab = 0;
constexpr std::int16_t kAddressTab = 2;

constexpr LinkLine kLines[] = {
    {"GHA", A, D, KS, 106, KL, kNoTab, kLocked, "A000-A006 A036 A018 A019"},
    {"GHA", A, D, KS, 1, KL, kAddressTab, kLocked, "A028 A029"},
    {"GHA", A, D, KS, 106, KL, kAddressTab, kLocked, "A030-A033"},

    {"GHB", A, kNone, false, 1, KL, kNoTab, kLocked, "N049 N052"},
    {"GHB", A, kNone, false, 2, KL, kNoTab, kLocked, "N050"},
    {"GHB", A, kNone, false, 3, KL, kNoTab, KO, "N051"},
    {"GHB", A, kNone, false, 5, KL, kNoTab, KO, "N048"},
    {"GHB", A, K, false, 0, KL, kNoTab, kLocked, "N023 N047"},
    {"GHB", A, kNone, false, kOwn, KL, kNoTab, KO, "N025-N046"},

    {"GHC", A, kNone, false, 2, KL, kNoTab, KO, "N001"},
    {"GHC", A, K, false, 0, KL, kNoTab, kLocked, "N007 N008 N034 N050 N042 N058"},
    {"GHC", A, kNone, false, 1, KL, kNoTab, kLocked, "N011"},
    {"GHC", A, kNone, false, kOwn, KL, kNoTab, KO, "N043-N049 N051-N057"},

    {"GHD", A, kNone, false, kOwn, KL, kNoTab, KO, "N008-N015", -8},
    {"GHD", A, kNone, false, 8, KL, kNoTab, KO, "N007"},
    {"GHD", A, K, false, 0, KL, kNoTab, kLocked, "N026 N030 N029 N031"},

    {"SRA", A, D, KS, 0, KL, kNoTab, kLocked, "A000 A001"},
    {"SRA", A, "GHS GHB", false, 1, KL, kNoTab, KO, "N004"},
    {"SRA", A, kNone, false, 2, KL, kNoTab, KO, "N015"},
    {"SRA", A, kNone, false, 3, KL, kNoTab, KO, "N016"},
    {"SRA", A, kNone, false, 4, KL, kNoTab, KO, "N007"},
    {"SRA", A, kNone, false, 5, KL, kNoTab, KO, "N014"},
    {"SRA", A, kNone, false, 6, KL, kNoTab, KO, "N021"},
    {"SRA", A, K, false, 0, KL, kNoTab, kLocked, "N020"},
};

}  // namespace

void GlCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  if (!table.AddLinks(pageCode, true)) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::gl
