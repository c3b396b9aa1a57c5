// The Lucerne field links: for each page the fields that show the master data or a value the
// program fills, the fields edited through the master-data window, the fields that carry a
// value of another page and the computed fields the user may type over, each with the hidden
// value that holds its link flag. A page the table does not hold gets the federal links.
#include "canton/lu/LuCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

#include <QSet>

namespace canton::lu {
namespace {

using namespace links;

constexpr const char* kDebtsA = "SJ0 SJA\u00A6SJ1 SJA\u00A6SJ2 SJA\u00A6SJ3 SJA";
constexpr const char* kDebtsB = "SJ0 SJB\u00A6SJ1 SJB\u00A6SJ2 SJB\u00A6SJ3 SJB";

constexpr LinkLine kLines[] = {
    {"GHA", A, D, KS, 1, KL, 0, KO, "A000-A009 A041 A042 A045"},
    {"GHA", A, D, KS, 3, KL, 0, KO, "A023 A024"},

    {"GHB", A, "BVA BVA", false, 7, KL, 0, KO, "N007"},
    {"GHB", A, "ABA ABA", false, 24, KL, 0, KO, "N051"},
    {"GHB", A, kNone, false, 52, KL, 0, KO, "N052"},
    {"GHB", A, K, false, 100, KL, 0, false, "N021"},

    {"GHC", A, kNone, false, 1, KL, 0, KO, "N001"},
    {"GHC", A, "BVA BVA", false, 61, KL, 0, KO, "N044"},
    {"GHC", A, "ABA ABA", false, 68, KL, 0, KO, "N067"},
    {"GHC", A, kNone, false, 69, KL, 0, KO, "N069"},
    {"GHC", A, K, false, 100, KL, 0, false, "A018 N002 N008 N009 N036"},

    {"GHD", A, K, false, 100, KL, 0, false, "A030 N029 N033"},

    {"VJA", A, D, KS, 0, KL, 0, KO, "A033-A035"},
    {"VJA", A, D, KS, 1, KL, 0, KO, "A000-A009"},
    {"VJA", A, D, KS, 3, KL, 0, KO, "A023 A024"},
    {"KGA", A, D, KS, 0, KL, 0, KO, "A031-A033"},
    {"KGA", A, D, KS, 1, KL, 0, KO, "A000-A009"},
    {"KGA", A, D, KS, 3, KL, 0, KO, "A021 A022"},
    {"KLA", A, D, KS, 0, KL, 0, KO, "A050 A051 A056"},
    {"KLA", A, D, KS, 1, KL, 0, KO, "A000-A009"},
    {"KLA", A, D, KS, 3, KL, 0, KO, "A024 A025"},

    {"VJB", A, kNone, false, 1, KL, 0, KO, "N016"},
    {"VJB", A, kNone, false, 2, KL, 0, KO, "N017"},
    {"VJB", A, kNone, false, 3, KL, 0, KO, "N014 N015"},
    {"VJB", A, K, false, 100, KL, 0, false, "N004 N005 N012 N013 N030"},
    {"VJC", A, K, false, 100, KL, 0, false, "N044-N046 N053"},
    {"KGB", A, K, false, 100, KL, 0, false, "N045 N053-N055"},
    {"KGC", A, kDebtsA, false, 42, KL, 0, KO, "N042 N043"},
    {"KGC", A, kDebtsA, false, 44, KL, 0, KO, "N044 N045"},
    {"KGC", A, kDebtsB, false, 46, KL, 0, KO, "N046 N047"},
    {"KGC", A, kDebtsB, false, 48, KL, 0, KO, "N048 N049"},
    {"KGC", A, K, false, 100, KL, 0, false, "N064"},
    {"KLC", A, kNone, false, 1, KL, 0, KO, "N001 N005 N009 N013"},
    {"KLD", A, kNone, false, 1, KL, 0, KO, "N004-N007"},

    {"AAA", A, D, KS, 0, KL, 0, KO, "A000-A002"},
    {"ASA", A, D, KS, 0, KL, 0, KO, "A000-A002"},
    {"ASA", L, K, false, 1, KL, 0, false, "N056"},
    {"BCA", A, D, KS, 0, KL, 0, KO, "A000-A006"},
    {"B6A", A, D, KS, 0, KL, 0, KO, "A000-A002"},

    {"D2A", A, K, KS, 0, KL, 0, false, "A048-A051"},
    {"D2A", A, K, KS, 0, KL, 2, false, "A032-A034 A037 A040"},
    {"D2A", A, "DA2 D2B", false, 1, KL, 0, KO, "N016-N018"},
    {"D3A", A, K, KS, 0, KL, 0, false, "A000 A003-A016"},
    {"D3A", A, K, false, 0, false, 0, false, "N020-N022"},

    {"DVA", A, kNone, false, 0, KL, 0, KO, "A000-A002"},
    {"DVA", A, K, false, 0, false, 0, false, "N018 N031 N047-N049"},
    {"DVA", A, "GHS GHC", false, 1, false, 0, KO, "N050"},
    {"DVA", A, "GHS GHC", false, 2, false, 0, KO, "N051"},
    {"DVA", A, kNone, false, 56, false, 0, KO, "N056"},

    {"BVA", A, D, KS, 0, KL, 0, KO, "A000-A004"},
    {"BVA", A, kNone, false, 1, KL, 0, KO, "N046"},
    {"BVA", A, kNone, false, 2, KL, 0, KO, "N048"},
    {"BVA", A, "GHS GHC", false, 3, KL, 0, KO, "N024"},
    {"BVA", A, "GHS GHC", false, 4, KL, 0, KO, "N025"},
    {"BVA", A, "GHS GHC", false, 5, KL, 0, KO, "N026"},
    {"BVA", A, K, false, 100, KL, 0, false, "N019 N022 N023 N027-N035 N038-N043 N045 N047"},

    {"ABA", A, D, KS, 7, KL, 0, KO, "A023-A025"},
    {"ABA", A, K, false, 100, false, 0, false, "A010-A014 N010-N014 N038"},
    {"ABA", L, K, false, 100, false, 0, false, "N025 N026 N037 N039"},
    {"ABA", F, "GHS GHB", false, 0, false, 0, KO, "N037"},
    {"ABA", F, kNone, false, 6, KL, 0, KO, "N039"},
    {"ABA", A, kNone, false, 1, KL, 0, KO, "N040-N044"},
    {"ABA", A, kNone, false, 2, KL, 0, KO, "N045-N049"},
    {"ABA", A, kNone, false, 3, KL, 0, KO, "N050-N054"},
    {"ABA", A, kNone, false, 4, KL, 0, KO, "N055-N059"},
    {"ABA", A, kNone, false, 5, KL, 0, KO, "N060-N064"},
    {"ABA", A, K, false, 100, KL, 0, false, "N065-N069"},
};

// Pages of this build whose fields carry no link.
const QSet<QString> kWithoutLinks = {"D2B", "D3B", "BLA", "KLB", "VJD"};

// Form 12a's page 2 carries the twelve salary-certificate sheets, N000 the first.
constexpr int kSalarySheets = 12;

// Adds one row; a row that cannot be added is left out and the others still come.
void addRow(const QString& key, const QString& target, const QString& caption, std::int16_t vd, bool linked,
            std::int16_t tab, bool overwrite) {
  try {
    core::gLinkedFields().Add(key, target, caption, vd, 1, linked, 0, tab, overwrite, 0);
  } catch (const core::Error&) {
  }
}

// The first sheet of the allocation and participation series holds other links than the
// later ones.
bool onFirstSheet() {
  const QString group = core::gTaxForm().DBField.trimmed();
  return group == QLatin1String("S00") || group == QLatin1String("ABA");
}

}  // namespace

void LuCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  if (kWithoutLinks.contains(pageCode)) return;
  if (pageCode == QLatin1String("BLB")) {
    for (int k = 0; k < kSalarySheets; ++k)
      addRow(QStringLiteral("N%1").arg(k, 3, 10, QLatin1Char('0')), QStringLiteral("L%1 LAA").arg(k, 2, 10, QLatin1Char('0')),
             QString(), static_cast<std::int16_t>(k + 1), true, 0, true);
    return;
  }
  if (!AddTableLinks(kLines, pageCode, onFirstSheet())) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::lu
