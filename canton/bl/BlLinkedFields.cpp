// The Basel-Landschaft field links: for each page the fields that show the master data, the
// fields edited through the master-data window, the fields that carry the results of another
// page or sheet and the computed fields the user may type over, each with the hidden value
// that holds its link flag (several fields may share one). The first sheets of EB 05, EB 07
// and EB 08 take values from the main return and the later sheets, which show them as master
// data (EB 05's later sheets keep their state in hidden value 100, beyond their pages). EB 12
// takes one line from each salary certificate. A page the table does not hold gets the
// federal links.
#include "canton/bl/BlCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "federal/SheetSeries.h"

namespace canton::bl {
namespace {

using namespace links;

constexpr const char* kEb01 = "E10 E1A¦E11 E1A¦E12 E1A¦E13 E1A";
constexpr const char* kEb011 = "V10 V1A¦V11 V1A¦V12 V1A¦V13 V1A";
constexpr bool kUnlinked = false;
constexpr bool kLocked = false;
constexpr std::int16_t kNoTab = 0;
constexpr std::int16_t kFixed = 100;

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 101, KL, kNoTab, kLocked, "A000-A004"},
    {"GHA", A, D, KS, 2, KL, kNoTab, KO, "A034 A036-A037"},
    {"GHA", A, K, KS, 101, KL, kNoTab, kLocked, "A025-A026 A042 A044-A045"},

    {"GHB", A, kNone, false, kOwn, kUnlinked, kNoTab, KO, "N000-N018 N020", 1},
    {"GHB", A, "GHS GHD", false, 22, KL, kNoTab, KO, "N045"},
    {"GHB", A, "GHS GHD", false, 23, KL, kNoTab, KO, "N021"},
    {"GHB", A, "BE0 BEB", false, kOwn, kUnlinked, kNoTab, KO, "N048-N049", -24},
    {"GHB", A, kEb01, false, 26, kUnlinked, kNoTab, KO, "N025 N037", 0, 3},
    {"GHB", A, "E20 E2A", false, 27, kUnlinked, kNoTab, KO, "N026 N038", 0, 3},
    {"GHB", A, "E6A E6A", false, 28, kUnlinked, kNoTab, KO, "N030"},
    {"GHB", A, "E40 E4A", false, 31, kUnlinked, kNoTab, KO, "N043 N050", 0, 3},
    {"GHB", A, "SRA SRA", false, 36, kUnlinked, kNoTab, KO, "N051"},
    {"GHB", A, "SRA SRA", false, 32, kUnlinked, kNoTab, KO, "N046"},
    {"GHB", A, "SA0 SAA¦SRA SRA", false, 33, kUnlinked, kNoTab, KO, "N047"},
    {"GHB", A, "SA0 SAA", false, 35, kUnlinked, kNoTab, KO, "N023"},

    {"GHC", A, "GHS GHB", false, 1, kUnlinked, kNoTab, KO, "N001 N006", 0, 23},
    {"GHC", A, kNone, false, 2, kUnlinked, kNoTab, KO, "N011+2*16", 0, 1},
    {"GHC", A, kNone, false, 18, kUnlinked, kNoTab, KO, "N026"},
    {"GHC", A, kEb01, false, 21, kUnlinked, kNoTab, KO, "N028"},
    {"GHC", A, "E20 E2A", false, 22, kUnlinked, kNoTab, KO, "N030"},
    {"GHC", A, "E6A E6A", false, 19, kUnlinked, kNoTab, KO, "N040"},
    {"GHC", A, "SA0 SAA", false, 20, kUnlinked, kNoTab, KO, "N042"},
    {"GHC", A, kNone, false, 23, kUnlinked, kNoTab, KO, "A000"},
    {"GHC", A, K, KS, 0, kUnlinked, kNoTab, kLocked, "A002-A003"},

    {"GHD", A, kNone, false, 1, kUnlinked, kNoTab, KO, "N018+2*7 N032-N034", 0, 1},

    {"VJA", A, K, KS, 101, KL, kNoTab, kLocked, "A000-A004 A021-A022 A033 A035-A036"},
    {"VJA", A, D, KS, 102, KL, kNoTab, KO, "A023 A027-A028"},

    {"VJB", A, kNone, false, kOwn, kUnlinked, kNoTab, KO, "N000-N010 N012", 1},
    {"VJB", A, "VJA VJD", false, 19, KL, kNoTab, KO, "N029"},
    {"VJB", A, "VJA VJD", false, 20, KL, kNoTab, KO, "N013"},
    {"VJB", A, kEb011, false, 14, kUnlinked, kNoTab, KO, "N017 N024", 0, 2},
    {"VJB", A, "V20 V2A", false, 15, kUnlinked, kNoTab, KO, "N018 N025", 0, 2},
    {"VJB", A, "V40 V4A", false, 18, kUnlinked, kNoTab, KO, "N027"},
    {"VJB", A, "SA0 SAA", false, 22, kUnlinked, kNoTab, KO, "N031"},
    {"VJB", A, "SA0 SAA", false, 23, kUnlinked, kNoTab, KO, "N015"},

    {"VJC", A, kNone, false, 1, kUnlinked, kNoTab, KO, "N001"},
    {"VJC", A, kNone, false, 3, kUnlinked, kNoTab, KO, "N005+2*5", 0, 1},
    {"VJC", A, kEb011, false, 8, kUnlinked, kNoTab, KO, "N004"},
    {"VJC", A, "V20 V2A", false, 9, kUnlinked, kNoTab, KO, "N006"},
    {"VJC", A, "SA0 SAA", false, 10, kUnlinked, kNoTab, KO, "N014"},
    {"VJC", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N017"},
    {"VJC", A, K, KS, 0, kUnlinked, kNoTab, kLocked, "A000-A001"},

    {"VJD", A, kNone, false, 1, kUnlinked, kNoTab, KO, "N001+2*7 N015-N017", 0, 1},

    // Eight lines of ten columns: the seventh may be typed over, the last three are locked.
    {"E1A V1A", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},
    {"E1A V1A", A, kNone, false, 1, KL, kNoTab, KO, "N006"},
    {"E1A V1A", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N007-N009"},
    {"E1A V1A", A, kNone, false, 2, KL, kNoTab, KO, "N016"},
    {"E1A V1A", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N017-N019"},
    {"E1A V1A", A, kNone, false, 3, KL, kNoTab, KO, "N026"},
    {"E1A V1A", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N027-N029"},
    {"E1A V1A", A, kNone, false, 4, KL, kNoTab, KO, "N036"},
    {"E1A V1A", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N037-N039"},
    {"E1A V1A", A, kNone, false, 5, KL, kNoTab, KO, "N046"},
    {"E1A V1A", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N047-N049"},
    {"E1A V1A", A, kNone, false, 6, KL, kNoTab, KO, "N056"},
    {"E1A V1A", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N057-N059"},
    {"E1A V1A", A, kNone, false, 7, KL, kNoTab, KO, "N066"},
    {"E1A V1A", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N067-N069"},
    {"E1A V1A", A, kNone, false, 8, KL, kNoTab, KO, "N076"},
    {"E1A V1A", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N077-N079"},

    // The lines of one table share their flags column by column.
    {"E2A V2A", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},
    {"E2A V2A", A, K, false, 0, kUnlinked, kNoTab, kLocked,
     "N002 N004 N007 N009 N012 N014 N017 N019 N022 N024 N027 N029 N032 N034 N037 N039 N042 N044 N047 N049 N052 N054"},
    {"E2A V2A", A, kNone, false, 2, kUnlinked, kNoTab, KO, "N062 N063 N065", 0, 1},
    {"E2A V2A", A, kNone, false, 2, kUnlinked, kNoTab, KO, "N068 N069 N071", 0, 1},
    {"E2A V2A", A, kNone, false, 5, kUnlinked, kNoTab, KO, "N074 N076-N078 N080", 0, 1},
    {"E2A V2A", A, kNone, false, 5, kUnlinked, kNoTab, KO, "N083 N085-N087 N089", 0, 1},
    {"E2A V2A", A, kNone, false, 5, kUnlinked, kNoTab, KO, "N092 N094-N096 N098", 0, 1},
    {"E2A V2A", A, kNone, false, 5, kUnlinked, kNoTab, KO, "N101 N103-N105 N107", 0, 1},

    {"E3A EEA E4A V4A", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},

    {"WJA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},
    {"WJA", F, "WJ1 WJA|WJ2 WJA|WJ3 WJA", false, 1, kUnlinked, kNoTab, KO, "N057-N059"},
    {"WJA", L, K, false, kFixed, kUnlinked, kNoTab, KO, "N057-N059"},
    {"WJB", F, "WJ1 WJB|WJ2 WJB|WJ3 WJB", false, 0, kUnlinked, kNoTab, KO, "N057-N059"},
    {"WJB", F, "DA2 D2A", false, 1, kUnlinked, kNoTab, KO, "N060-N062"},
    {"WJB", L, K, false, kFixed, kUnlinked, kNoTab, KO, "N057-N062"},

    {"E6A", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},
    {"E6A", A, K, false, 0, KL, kNoTab, kLocked, "N014+2*17"},
    {"E6A", A, K, false, 0, KL, kNoTab, kLocked, "N011"},
    {"E6A", A, K, false, 0, KL, kNoTab, kLocked, "N003 N047"},
    {"E6A", A, "GHS GHC", false, 1, kUnlinked, kNoTab, KO, "N004"},
    {"E6A", A, kNone, false, 2, kUnlinked, kNoTab, KO, "N009"},
    {"E6A", A, "GHS GHC", false, 3, kUnlinked, kNoTab, KO, "N010"},
    {"E6A", A, "E6A E6B", false, 4, kUnlinked, kNoTab, KO, "N005 N012", 0, 1},
    {"E6B", A, kNone, false, 1, kUnlinked, kNoTab, KO, "N020 N041", 0, 2},

    {"SAA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},
    {"SAA", F, "GHS GHC", false, 1, kUnlinked, kNoTab, KO, "N070"},
    {"SAA", L, K, false, 0, KL, kNoTab, kLocked, "N070"},
    {"SAA", A, K, false, 0, kUnlinked, kNoTab, kLocked, "N000-N005"},
    {"SAA", A, kNone, false, 2, kUnlinked, kNoTab, KO, "N066-N069"},
    {"SAB", A, K, false, 0, kUnlinked, kNoTab, kLocked, "A000-A031"},
    {"SAB", F, "GHS GHB", false, 2, KL, kNoTab, KO, "N097"},
    {"SAB", L, K, false, 0, KL, kNoTab, kLocked, "N097 N096 N098 A032 A033"},

    {"BEA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},
    {"BEA", L, K, false, 0, KL, kNoTab, kLocked, "N000 N001"},
    {"BEB", F, "GHS GHB", false, 1, KL, kNoTab, KO, "N030 N031", 0, 1},
    {"BEB", F, kNone, false, 3, KL, kNoTab, KO, "N032 N033", 0, 1},
    {"BEB", L, K, false, 0, KL, kNoTab, kLocked, "N030-N033"},

    {"BLA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003 A005 A006"},

    {"SRA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A003"},
    {"SRA", A, kNone, false, 1, KL, kNoTab, KO, "N041-N043"},
    {"SRA", A, K, false, 0, KL, kNoTab, kLocked, "N046-N048"},
    {"SRA", A, kNone, false, 2, KL, kNoTab, KO, "N058 N066", 0, 1},
    {"SRA", A, kNone, false, 5, KL, kNoTab, KO, "N069"},
    {"SRA", A, "GHS GHD", false, 4, KL, kNoTab, KO, "N070"},
    {"SRA", A, K, false, 0, KL, kNoTab, kLocked, "N034-N035 N052 N059"},
    // A source of one blank, not the empty text: computed on its page.
    {"SRA", A, " ", false, 6, KL, kNoTab, KO, "N062"},
    {"SRA", A, K, false, 0, KL, kNoTab, kLocked, "N063-N065 N067-N068"},

    {"VVA", A, kNone, KS, 0, KL, kNoTab, KO, "A000-A008"},
    {"KKA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A006 A035"},

    {"FRA", A, K, false, 0, KL, kNoTab, kLocked, "A031"},
    {"FRA", A, D, KS, 0, KL, kNoTab, KO, "A003 A028 A029 A022 A021 A030"},
};

QString field(char kind, int index) { return QChar::fromLatin1(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

void add(const QString& key, const QString& target, int vd, bool linked, bool overwrite) {
  try {
    core::gLinkedFields().Add(key, target, QString(), static_cast<std::int16_t>(vd), 1, linked, 0, 0, overwrite, 0);
  } catch (const core::Error&) {
  }
}

// EB 07 page B, column by column: four computed fields that may be typed over (flags 1, 3, 4
// and 5), then five that show the first sheet's values.
void allocationColumns() {
  for (int c = 0; c <= 3; ++c) {
    add(field('N', 20 + c), QString(), 1, true, true);
    add(field('N', 60 + c), QString(), 3, true, true);
    add(field('N', 76 + c), QString(), 4, true, true);
    add(field('N', 88 + c), QString(), 5, true, true);
    for (const int first : {64, 24, 40, 80, 92}) add(field('N', first + c), QStringLiteral("KUNDEN"), 0, false, false);
  }
}

// EB 08 page A, line by line: two master-data values, two computed values that may be typed
// over (flags 2 and 3) and one more master-data value.
void participationLines() {
  for (int r = 0; r <= 4; ++r) {
    add(field('N', 12 + r), QStringLiteral("KUNDEN"), 1, true, false);
    add(field('N', 32 + r), QStringLiteral("KUNDEN"), 1, true, false);
    add(field('N', 47 + r), QString(), 2, true, true);
    add(field('N', 52 + r), QString(), 3, true, true);
    add(field('N', 67 + r), QStringLiteral("KUNDEN"), 1, true, false);
  }
}

// EB 12 page B: the name and the amount of each salary certificate, flag i for sheet i.
void certificateLines() {
  const int last = federal::salaryCertificateCount(QStringLiteral("BL"));
  for (int i = 0; i <= last; ++i) {
    const QString source = QStringLiteral("L%1 LAA").arg(i, 2, 10, QLatin1Char('0'));
    add(field('A', i), source, i, true, true);
    add(field('N', i), source, i, true, true);
  }
}

}  // namespace

void BlCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  if (pageCode == QLatin1String("BLB")) {
    certificateLines();
    return;
  }
  const bool listed = AddTableLinks(kLines, pageCode, onFirstSheet());
  if (pageCode == QLatin1String("SAB")) allocationColumns();
  else if (pageCode == QLatin1String("BEA")) participationLines();
  else if (!listed) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::bl
