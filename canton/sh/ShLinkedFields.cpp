// The Schaffhausen field links: for each page the fields that show the master data, the fields
// edited through the master-data window, the fields that carry a value of another page or
// sheet and the computed fields the user may type over, each with the hidden value that holds
// its link flag (100: a state that never changes). The first tax-allocation and participation
// sheets take values from the main return that the later sheets show as master data; each
// line of the participation sheets' page B takes its gain from its own capital-gain sheet, and
// the list form BL's lines from the salary certificates. A page the table does not hold gets
// the federal links; SJB and BLB have none.
#include "canton/sh/ShCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

namespace canton::sh {
namespace {

using namespace links;

constexpr std::int16_t kFixed = 100;

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, 0, false, "A041 A017 A018"},
    {"GHA", A, D, KS, 3, KL, 0, KO, "A000-A004 A036-A040"},
    {"GHA", A, D, KS, 1, KL, 0, KO, "A028-A031"},
    {"GHA", A, D, KS, 2, KL, 0, KO, "A026 A027 A047 A048"},

    {"GHB", A, "GHS GHD", false, 41, KL, 0, KO, "N041 N048"},
    {"GHB", A, "AB0 ABB", false, kOwn, KL, 0, KO, "N050 N051"},
    {"GHB", A, "MVA MVA", false, kOwn, KL, 0, KO, "N060"},
    {"GHB", A, "S00 SSA", false, kOwn, KL, 0, KO, "N042 N061"},
    {"GHB", A, kNone, false, kOwn, KL, 0, KO, "N018-N035 N043-N047 N052 N063 N065"},
    {"GHB", A, kNone, false, 52, KL, 0, KO, "N053"},
    {"GHB", A, kNone, false, 102, KL, 0, KO, "N059"},

    {"GHC", A, "GHS GHB", false, kOwn, KL, 0, KO, "N001"},
    {"GHC", A, K, false, kFixed, KL, 0, false, "N007 N008 N021 N031"},
    {"GHC", A, kNone, false, kOwn, KL, 0, KO, "N011 N012"},
    {"GHC", A, "AB0 ABB", false, kOwn, KL, 0, KO, "N054"},
    {"GHC", A, "S00 SSA", false, kOwn, KL, 0, KO, "N055"},

    {"GHD", A, kNone, false, kOwn, KL, 0, KO, "N008-N015", -8},
    {"GHD", A, kNone, false, 8, KL, 0, KO, "N007"},

    {"VJA", A, K, KS, 0, KL, 0, false, "A000-A004 A011 A012 A026"},
    {"VJA", A, D, KS, 1, KL, 0, KO, "A017-A021"},
    {"VJA", A, D, KS, 2, KL, 0, KO, "A013 A014 A029 A030"},

    {"VJB", A, K, false, kFixed, KL, 0, false, "N006-N009 N012 N013"},
    {"VJB", A, kNone, false, kOwn, KL, 0, KO, "N001 N003 N005 N010 N011", 10},
    {"VJB", A, kNone, false, kOwn, KL, 0, KO, "N019"},
    {"VJB", A, kNone, false, 18, KL, 0, KO, "N021"},
    {"VJB", A, "S00 SSA", false, kOwn, KL, 0, KO, "N016 N017"},

    {"VJC", A, kNone, false, kOwn, KL, 0, KO, "N001 N005+2*9"},
    {"VJC", A, "SJV SJB", false, kOwn, KL, 0, KO, "N014 N016"},
    {"VJC", A, "SJV SJA", false, kOwn, KL, 0, KO, "N018"},
    {"VJC", A, "S00 SSA", false, kOwn, KL, 0, KO, "N022"},

    {"VJD", A, kNone, false, 0, KL, 0, KO, "N000"},
    {"VJD", A, kNone, false, 1, KL, 0, KO, "N002"},
    {"VJD", A, kNone, false, 2, KL, 0, KO, "N004"},
    {"VJD", A, kNone, false, 3, KL, 0, KO, "N006"},
    {"VJD", A, kNone, false, 4, KL, 0, KO, "N008"},
    {"VJD", A, kNone, false, 5, KL, 0, KO, "N010"},
    {"VJD", A, kNone, false, 6, KL, 0, KO, "N012"},
    {"VJD", A, kNone, false, 7, KL, 0, KO, "N014"},
    {"VJD", A, kNone, false, 8, KL, 0, KO, "N015"},

    {"SJA", A, K, KS, 0, KL, 0, false, "A060-A063"},

    {"MVA", A, K, KS, 0, KL, 0, false, "A000-A003 A011"},
    {"MVA", A, K, false, kFixed, KL, 0, false, "N000 N003 N006 N009 N012 N013 N021 N023 N029 N030 N040"},
    {"MVA", A, kNone, false, 1, KL, 0, KO, "N035 N036"},
    {"MVA", A, kNone, false, 2, KL, 0, KO, "N039"},
    {"MVA", A, kNone, false, 3, KL, 0, KO, "N041"},
    {"MVA", A, kNone, false, 4, KL, 0, KO, "N032"},
    {"MVA", A, kNone, false, 5, KL, 0, KO, "N033"},
    {"MVA", A, kNone, false, 6, KL, 0, KO, "N034"},
    {"MVA", A, kNone, false, 7, KL, 0, KO, "N038"},

    {"ARA", A, K, KS, 0, KL, 0, false, "A000-A003 A034 A035"},
    {"AAA", A, K, KS, 0, KL, 0, false, "A000-A003 A024 A025"},

    {"WJA", A, K, KS, 0, KL, 0, false, "A047-A050"},

    {"ABA", A, K, KS, 0, KL, 0, false, "A000-A002 A093"},
    {"ABA", A, K, false, kFixed, KL, 0, false, "A007+9*9 N002+10*9 N009+10*9"},
    {"ABA", F, K, false, kFixed, KL, 0, false, "A084-A092 N090-N099"},
    {"ABA", L, K, false, kFixed, KL, 0, false, "A088 N092 N099"},
    {"ABA", L, K, false, 0, KL, 0, false, "N100 N101"},

    {"KBA", A, K, KS, 0, KL, 0, false, "A000 A001 A002 A014"},
    {"KBA", A, K, false, 1, KL, 0, false, "A003 A004"},
    {"KBA", A, kNone, false, 3, KL, 0, KO, "N003 N007 N011"},
    {"KBA", A, kNone, false, 2, KL, 0, KO, "N019 N025 N031"},
    {"KBA", A, kNone, false, 4, KL, 0, KO, "N021 N027 N033"},

    {"SSA", A, K, KS, 0, KL, 0, false, "A000 A001 A011 A012"},
    {"SSA", A, kNone, false, 8, KL, 0, KO, "N097"},
    {"SSA", A, K, false, 0, KL, 0, false, "N110"},
    {"SSA", F, kNone, false, 11, KL, 0, KO, "N099"},
    {"SSA", F, "GHS GHC", false, 1, KL, 0, KO, "N101"},
    {"SSA", F, "GHS GHB", false, 2, KL, 0, KO, "N096"},
    {"SSA", L, K, false, 0, KL, 0, false, "N096 N099 N100 N101 A009 A010"},
    {"SSA", A, kNone, false, 3, KL, 0, KO, "N024-N027"},
    {"SSA", A, kNone, false, 4, KL, 0, KO, "N028-N031"},
    {"SSA", A, kNone, false, 5, KL, 0, KO, "N052-N055"},
    {"SSA", A, kNone, false, 6, KL, 0, KO, "N056-N059"},
    {"SSA", A, kNone, false, 7, KL, 0, KO, "N076-N079"},
    {"SSA", A, kNone, false, 9, KL, 0, KO, "N088-N091"},

    {"BLA", A, K, KS, 0, KL, 0, false, "A037-A040"},

    {"BCA", A, K, KS, 0, KL, 0, false, "A000-A010"},
    {"BCA", A, K, false, 0, KL, 0, false, "A011-A014 N000-N005"},
};

QString field(char kind, int index) { return QChar::fromLatin1(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

void add(const QString& key, const QString& target, std::int16_t vd, bool linked, bool overwrite) {
  try {
    core::gLinkedFields().Add(key, target, QString(), vd, 1, linked, 0, 0, overwrite, 0);
  } catch (const core::Error&) {
  }
}

// Page B of a participation sheet: per line its master-data value, its two computed values and
// the gain of its capital-gain sheet; the first sheet has nine lines and takes its total from
// the main return, the later sheets ten lines each (sheet s takes K(10s-1) to K(10s+8)).
void participationLines(int sheet) {
  const int lines = sheet == 0 ? 9 : 10;
  for (int i = 0; i < lines; ++i) {
    const int gainSheet = sheet == 0 ? i : 10 * sheet + i - 1;
    add(field('N', 6 * i + 3), K, 0, true, false);
    add(field('N', 6 * i + 4), QString(), 1, true, true);
    add(field('N', 6 * i + 5), QString(), 2, true, true);
    add(field('N', 6 * i + 1), QLatin1Char('K') + twoDigits(gainSheet) + QStringLiteral(" KBA"),
        static_cast<std::int16_t>(4 + i), true, true);
  }
  if (sheet == 0) {
    add(QStringLiteral("N060"), QStringLiteral("GHS GHB"), 3, false, true);
    for (int i = 54; i <= 59; ++i) add(field('N', i), K, kFixed, true, false);
  } else {
    add(QStringLiteral("N060"), K, 0, false, false);
  }
}

// The list form BL's fifteen lines, each from its salary certificate.
void certificateLines() {
  for (int i = 0; i <= 14; ++i) {
    const QString source = QLatin1Char('L') + twoDigits(i) + QStringLiteral(" LAA");
    const auto vd = static_cast<std::int16_t>(i);
    add(field('A', 2 * i), source, vd, true, true);
    add(field('A', 2 * i + 1), source, vd, true, true);
    add(field('N', i), source, vd, true, true);
  }
}

}  // namespace

void ShCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  if (pageCode == QLatin1String("SJB") || pageCode == QLatin1String("BLB")) return;
  if (pageCode == QLatin1String("ABB")) {
    participationLines(openSheet());
    return;
  }
  const bool listed = AddTableLinks(kLines, pageCode, openSheet() == 0);
  if (pageCode == QLatin1String("BLA")) certificateLines();
  else if (!listed) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::sh
