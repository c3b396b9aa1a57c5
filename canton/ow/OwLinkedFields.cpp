// The Obwalden field links: for each page the fields that show the master data, the fields
// edited through the master-data window, the fields that carry the results of another page
// or sheet and the computed fields the user may type over, each with the hidden value that
// holds its link flag (several fields may share one). Each sheet of form 12 takes its three
// blocks from three property sheets of the federal form LA; the federal form NA takes this
// build's links; the debts page has none. A page the table does not hold gets the federal
// links.
#include "canton/ow/OwCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

#include <QStringList>

namespace canton::ow {
namespace {

using namespace links;

constexpr bool kUnlinked = false;
constexpr bool kLocked = false;
constexpr std::int16_t kNoTab = 0;

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A006 A015 A016"},
    {"GHA", A, D, KS, 1, KL, kNoTab, KO, "A023-A025 A034 A035"},

    {"GHB", A, "GHS GHD", false, 0, kUnlinked, kNoTab, KO, "N021"},
    {"GHB", A, kNone, false, 2, kUnlinked, kNoTab, KO, "N022"},
    {"GHB", A, kNone, false, 3, kUnlinked, kNoTab, kLocked, "N023"},
    {"GHB", A, "ABA ABB", false, 4, kUnlinked, kNoTab, KO, "N025"},

    {"GHC", A, "GHS GHB", false, 0, kUnlinked, kNoTab, KO, "N001"},
    {"GHC", A, "GHS GHB", false, 2, kUnlinked, kNoTab, KO, "N006"},
    {"GHC", A, "GHS GHB", false, 3, kUnlinked, kNoTab, KO, "N007"},
    {"GHC", A, kNone, false, 4, kUnlinked, kNoTab, KO, "N020 N038"},
    {"GHC", A, kNone, false, 5, kUnlinked, kNoTab, KO, "N029 N047"},
    {"GHC", A, kNone, false, 1, kUnlinked, kNoTab, KO, "N048"},
    {"GHC", A, kNone, false, kOwn, KL, kNoTab, KO, "N012-N019 N021-N028"},

    {"GHD", A, kNone, false, kOwn, KL, kNoTab, KO, "N010-N017", -9},
    {"GHD", A, kNone, false, 9, KL, kNoTab, KO, "N008"},

    {"VKA", A, K, KS, 0, KL, kNoTab, kLocked, "A000"},
    {"VKA", A, K, false, 0, KL, kNoTab, kLocked, "N002+4*17 N003+4*17"},
    {"VKA", A, K, false, 0, KL, kNoTab, kLocked, "N069 N071 N072 N076 N077 N080 N083 N084 N088 N086"},

    {"BTA WJA", A, K, KS, 0, KL, kNoTab, kLocked, "A048-A053"},
    {"BTA WJA", A, "DA2 D2A", false, 1, kUnlinked, kNoTab, KO, "N099-N101"},

    {"SRA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A002"},
    {"SRA", A, kNone, false, 1, KL, kNoTab, KO, "N056"},
    {"SRA", A, kNone, false, 2, KL, kNoTab, KO, "N057"},
    {"SRA", A, K, false, 0, KL, kNoTab, kLocked, "N060 N067 N078"},
    {"SRA", A, "BT0 BTB¦BT1 BTB¦BT2 BTB¦BT3 BTB", false, 21, KL, kNoTab, KO, "N071"},
    {"SRA", A, K, false, 0, KL, kNoTab, kLocked, "N002+3*18"},
    {"SRA", A, kNone, false, 23, KL, kNoTab, KO, "N024+3*7", 0, 1},

    {"BLA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},

    {"FRA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A005"},
    {"FRA", A, D, KS, 1, KL, kNoTab, KO, "A011-A013"},

    {"VJA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A006 A016 A017"},
    {"VJA", A, D, KS, 1, KL, kNoTab, KO, "A019-A021"},
    {"VJA", A, D, KS, 2, KL, kNoTab, KO, "A022-A025 A036 A035"},

    {"VJB", A, "WJ0 WJA", false, 1, KL, kNoTab, KO, "N005"},
    {"VJB", A, "WJ0 WJB", false, 3, KL, kNoTab, KO, "N015"},
    {"VJB", A, "WJ0 WJB", false, 2, KL, kNoTab, KO, "N017"},
    {"VJB", A, kNone, false, 5, kUnlinked, kNoTab, KO, "N046 N047"},
    {"VJB", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N040-N043"},
    {"VJB", A, kNone, false, kOwn, KL, kNoTab, KO, "N000 N002 N004 N008+2*16 N044", 10},

    {"VJC", A, "WJ0 WJA", false, 1, KL, kNoTab, KO, "N014 N015"},
    {"VJC", A, "WJ0 WJB", false, 3, KL, kNoTab, KO, "N026 N027"},
    {"VJC", A, "WJ0 WJB", false, 4, KL, kNoTab, KO, "N028 N029"},

    {"VJD", A, kNone, false, 0, KL, kNoTab, KO, "N000+2*8", 0, 1},
    {"VJD", A, kNone, false, 8, KL, kNoTab, KO, "N015"},

    {"NAA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},
    {"NAA", A, kNone, false, 1, KL, kNoTab, KO, "N075-N079"},

    {"BCA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A007"},

    // The debts page has no links and does not take the federal ones.
    {"WJB", A, kNone, false, 0, kUnlinked, kNoTab, kLocked, ""},
};

// The three blocks of a sheet of form 12, each from one property sheet of form LA: sheet n
// takes the sheets 3n to 3n + 2, block i with link flag i.
void propertyBlocks() {
  const QString& group = core::gTaxForm().curDBField;
  const int sheet = group.size() >= 3 && group.at(2).isDigit() ? group.at(2).digitValue() : 0;
  constexpr const char* kBlocks[3][2] = {{"A004", "N000"}, {"A025", "N019"}, {"A046", "N038"}};
  core::LinkedFields& links = core::gLinkedFields();
  for (int i = 0; i < 3; ++i) {
    const QString source = QStringLiteral("L%1 LAA").arg(3 * sheet + i, 2, 10, QLatin1Char('0'));
    for (const char* key : kBlocks[i]) {
      try {
        links.Add(QLatin1String(key), source, QString(), static_cast<std::int16_t>(i), 1, true, 0, 0, true, 0);
      } catch (const core::Error&) {
      }
    }
  }
}

// The segment accounts' participation income comes from page B of every participations sheet
// (ABA, AB1 to AB9) the catalogue holds: the later sheets exist only as far as the program's
// count of continuation sheets goes.
void participationIncome() {
  QStringList sources;
  for (int sheet = 0; sheet <= 9; ++sheet) {
    const QString key = (sheet == 0 ? QStringLiteral("ABA") : QStringLiteral("AB%1").arg(sheet)) + QStringLiteral(" ABB");
    if (sheet == 0 || core::gTaxForms().Item(key)) sources << key;
  }
  try {
    core::gLinkedFields().Add(QStringLiteral("N007"), sources.join(QChar(0xA6)), QString(), 22, 1, true, 0, 0, true, 0);
  } catch (const core::Error&) {
  }
}

}  // namespace

void OwCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  const bool listed = AddTableLinks(kLines, pageCode, true);
  if (pageCode == QLatin1String("BLA")) propertyBlocks();
  else if (pageCode == QLatin1String("SRA")) participationIncome();
  else if (!listed) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::ow
