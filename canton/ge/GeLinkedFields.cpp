// The Geneva field links: for each page the fields the program writes, the fields filled from
// the master-data window, the fields that follow another page and the computed fields the user
// may type over, with the link cell that remembers it. A page the table does not hold gets the
// federal links.
#include "canton/ge/GeCantonLayer.h"

#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"

#include <QStringList>

#include <iterator>
#include <utility>
#include <vector>

namespace canton::ge {
namespace {

// When a line of the table applies, judged on the settings at the time of the call.
enum class When {
  // Apart from Always and Verein the conditions come in opposite pairs, so that a page's lines can
  // split on a setting and one side holds at any time. A new value needs its case in applies(),
  // which otherwise returns false and so drops the lines that use it.
  Always,
  Exempt,        // Projekt.Steuerbefreit
  NotExempt,
  Verein,        // Projekt.Verein
  GroupEAL,      // the page's group is "EAL"
  NotGroupEAL,
  GroupVAL,
  NotGroupVAL,
  ThirdL,        // the third letter of the page's group is "L"
  NotThirdL,
  GroupB3L,
  NotGroupB3L,
};

// One line of the table: the pages it belongs to (blank-separated codes), its condition, the
// target ("|" stands for the page-list separator), the caption flag, tab and overwrite flag, and
// the keys. A key run is "A007-A011"; "(n)" after a key or run gives it link cell n, "(n-m)"
// after a run pairs its keys with the cells n to m; no number is cell 0.
struct LinkLine {
  // Exactly three letters per code and a single blank between codes, none at the end: holdsPage()
  // moves on four characters at a time and stops when a terminating zero follows a code directly.
  // Another spacing would lead it past the end of the text.
  const char* pages;
  When when;
  // "DIALOG", "KUNDEN", an empty text or the pages that are followed. The text reaches the link
  // collection as it stands, apart from the replaced separator; expand() treats "DIALOG" specially
  // for the caption.
  const char* target;
  // Gives a line with another target the same caption that "DIALOG" lines get in any case.
  bool masterCaption;
  std::int16_t tab;
  bool overwrite;
  // Keys are cut by position, one letter and three digits, so "N43" would be misread. Both ends of
  // a run must have the same letter, since the second one is not looked at. Where the text goes on
  // in a further literal, the first must end with a blank, or two keys run together.
  const char* keys;
};

// Names for the bare flags in the table: kOv stands in the overwrite column, kCap in the caption
// column.
constexpr bool kOv = true;
constexpr bool kCap = true;

// All lines that name a page and apply are used together, not just the first. Page EAB in group
// "EAL" gets its three unconditional lines and the two for GroupEAL, while the two for NotGroupEAL
// are passed over. The cells of the HJ pages are the D fields that the hidden-equity calculation
// tests for "1": N143-N159(58-74) matches its a('D', i + 58), and N049 and N050 share cell 39
// because one flag governs both. A change to such a number has to be made in both places.
constexpr LinkLine kLines[] = {
    {"GHA VEA", When::Always, "DIALOG", false, 0, kOv, "A006-A010"},
    {"GHA VEA", When::Always, "DIALOG", false, 2, kOv, "A035(1) A036(1)"},

    {"GHB", When::Always, "KUNDEN", false, 0, false, "N001 N014 N015 N022 N023 N042 N043 N053 N055"},
    {"GHB", When::Always, "", false, 0, kOv,
     "N003(2) N005(3) N007(4) N009(5) N011(6) N013(7) N017(9) N019(10) N021(11) N025(13) N027(14) N029(15) "
     "N031(16) N033(17) N035(18) N037(19) N039(20) N041(21) N045(23)"},
    {"GHB", When::Always, "B3L B3A", false, 0, false, "N049 N050"},
    {"GHB", When::Always, "EAL EAB", false, 0, false, "N046"},
    {"GHB", When::Always, "GHS GHC", false, 0, kOv, "N030(33) N032(34)"},

    {"GHC", When::Always, "KUNDEN", false, 0, false,
     "N001 N010 N012 N014 N016 N018 N020-N024 N029 N030 N033 N035 N036 N038 N039 N043 N047 N048"},
    {"GHC", When::Always, "", false, 0, kOv, "N026(11) N028(12) N032(14)"},

    {"GHD", When::Always, "DIALOG", false, 2, kOv, "A028(9) A029(9)"},
    {"GHD", When::Always, "KUNDEN", false, 0, false, "A007-A009 A011-A016"},
    {"GHD", When::Always, "", false, 0, kOv, "A010(8) N001(1) N003(2) N005(3) N007(4) N009(5) N011(6) N013(7)"},

    {"CAA", When::Always, "DIALOG", false, 0, kOv, "A000 A002-A006"},

    {"VEB", When::NotExempt, "KUNDEN", false, 0, false, "N038-N041 N043 N046 N051 N053"},
    {"VEB", When::NotExempt, "", false, 0, kOv,
     "N001(1) N003(2) N005(3) N007(4) N009(5) N011(6) N013(7) N015(8) N017(9) N019(10) N021(11) N023(12) "
     "N025(13) N027(14) N029(15) N031(16) N033(17) N035(18) N037(19) N045(23)"},
    {"VEB", When::Exempt, "KUNDEN", false, 0, false, "A000-A002 N000-N053"},

    {"VEC", When::NotExempt, "KUNDEN", false, 0, false, "N038 N040 N041 N043 N044 N046"},
    {"VEC", When::NotExempt, "", false, 0, kOv,
     "N001(4) N003(5) N005(6) N007(7) N009(8) N011(9) N013(10) N015(11) N017(12) N019(13) N021(14) N023(15) "
     "N025(16) N027(17) N029(18) N031(19) N033(20) N035(21) N037(22)"},
    {"VEC", When::NotExempt, "V00 VHA|V01 VHA|V02 VHA|V03 VHA|V04 VHA", false, 0, kOv, "N000(26)"},
    {"VEC", When::Exempt, "KUNDEN", false, 0, false, "A000-A005 N000-N048"},

    {"VED", When::Always, "DIALOG", false, 2, kOv, "A028(8) A029(8)"},
    {"VED", When::Always, "KUNDEN", false, 0, false, "A022"},
    {"VED", When::NotExempt, "KUNDEN", false, 0, false, "A007-A009"},
    {"VED", When::NotExempt, "", false, 0, kOv, "N001(1) N003(2) N005(3) N007(4) N009(5) N011(6) N013(7)"},
    {"VED", When::Exempt, "KUNDEN", false, 0, false, "A000-A011 N000-N013"},

    {"SJA QEA BLA VPA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},

    {"WJA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"WJA", When::Always, "KUNDEN", false, 0, false,
     "N035 N041 N047 N052 N057 N062 N070 N078 N086 N094 N102 N110 N118 N126 N134 N142 N150 N158 N166"},

    {"EAA VAA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"EAA VAA", When::Always, "KUNDEN", false, 0, false, "N060-N064 N076 N077"},
    {"EAA VAA", When::Always, "", false, 0, kOv, "A012-A021(1) A027-A036(2) A047-A056(3)"},

    {"EAB", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"EAB", When::Always, "KUNDEN", false, 0, false,
     "A002-A006 N000 N006 N012 N018 N030 N036 N048 N054-N060 N066 N072 N073 N077-N084 N090 N096-N102 N108"},
    {"EAB", When::Always, "", false, 0, kOv, "N043-N047(41-45) N085-N089(46-50) N103-N107(51-55)"},
    {"EAB", When::NotGroupEAL, "KUNDEN", false, 0, false, "A007-A011"},
    {"EAB", When::NotGroupEAL, "KUNDEN", false, 0, kOv, "N042 N074 N076"},
    {"EAB", When::GroupEAL, "", false, 0, kOv, "N076(6) N091(11)"},
    {"EAB", When::GroupEAL, "B3L B3A", false, 0, kOv, "N042(8) N074(8)"},

    {"VAB", When::Always, "KUNDEN", kCap, 0, false, "A000 A001 N030"},
    {"VAB", When::Always, "KUNDEN", false, 0, false,
     "A002-A006 N000 N006 N012 N018 N048 N054-N060 N066 N072 N073 N077-N084 N090 N096-N102"},
    {"VAB", When::Always, "", false, 0, kOv, "N085-N089(46-50)"},
    {"VAB", When::NotGroupVAL, "KUNDEN", false, 0, false, "A007-A011 N076"},
    {"VAB", When::GroupVAL, "", false, 0, kOv, "N076(6) N091(11)"},

    {"EBA VBA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"EBA VBA", When::Always, "KUNDEN", false, 0, false, "N035-N039 N045-N049 N071-N077"},
    {"EBA VBA", When::Always, "", false, 0, kOv, "A012-A021(1) A027-A036(2) A047-A056(3)"},

    {"EBB VBB", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"EBB VBB", When::Always, "KUNDEN", false, 0, false,
     "A002-A006 N000 N006 N012 N018 N030 N036 N042 N048-N054 N060 N066 N067 N070-N077 N083 N089-N095 N101 N107"},
    {"EBB VBB", When::Always, "", false, 0, kOv, "N078-N082(40-44)"},
    {"EBB VBB", When::ThirdL, "", false, 0, kOv, "N069(6) N084(11)"},
    {"EBB VBB", When::NotThirdL, "KUNDEN", false, 0, false, "A007-A011 N024 N068 N069"},

    {"HJA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"HJA", When::Always, "KUNDEN", false, 0, false,
     "N001 N003-N006 N008 N010-N013 N015 N017-N020 N022 N024-N027 N029 N031-N034 N038-N041 N045-N048 "
     "N052-N055 N059-N062 N066-N069 N073-N076 N080-N083 N087-N090 N094-N097 N101-N104 N108-N111 N115-N118 "
     "N124 N125 N128 N129 N132 N133 N135-N138 N140 N141"},
    {"HJA", When::Always, "", false, 0, kOv,
     "N002(1) N009(2) N016(3) N023(4) N030(5) N037(6) N044(7) N049(39) N050(39) N051(8) N058(9) N065(10) "
     "N072(11) N077(40) N078(40) N079(12) N086(13) N093(14) N100(15) N107(16) N114(17) N126(18) N130(19) "
     "N134(20) N142(22) N143-N159(58-74)"},
    {"HJA", When::Always, "AAL AAA", false, 0, kOv, "N099(33) N106(34) N113(35)"},
    {"HJA", When::Always, "H00 HHA", false, 0, kOv, "N122(32)"},
    {"HJA", When::Always, "SML SMA", false, 0, kOv, "N036(29)"},
    {"HJA", When::Always, "WJV WJA", false, 0, kOv, "N043(30) N120(31)"},

    {"HJB", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"HJB", When::Always, "KUNDEN", false, 0, false, "N000-N014 N020-N035"},
    {"HJB", When::Always, "", false, 0, kOv, "N015-N019(16-20)"},

    {"HJC", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"HJC", When::Always, "KUNDEN", false, 0, false, "N000-N030 N038-N042"},
    {"HJC", When::Always, "", false, 0, kOv, "N031-N037(32-38)"},

    {"HJD", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"HJD", When::Always, "KUNDEN", false, 0, false, "N000-N013 N015 N016"},

    {"TRA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"TRA", When::Always, "KUNDEN", false, 0, false,
     "N002 N012 N020-N022 N027-N029 N032 N042 N052 N062 N072 N082 N092 N102 N117-N119 N122 N132 N142 N152 "
     "N162-N166 N167-N169(1) N172 N174-N176 N177-N179(2) N182 N187-N189(3) N192-N199 N202 N212 N220-N230 "
     "N232-N238 N240-N252 N254-N257 N259 N261-N279 N280-N282(1-3) N283-N311 N314 N316-N321 N323-N337"},
    {"TRA", When::Always, "", false, 0, kOv, "N183-N186(11-14)"},

    {"TRB", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"TRB", When::Always, "KUNDEN", false, 0, false,
     "N002 N012 N022 N032 N042 N052 N062 N070-N079 N082 N090-N099 N102 N110-N219 N221 N222 N224-N238 N243 "
     "N248-N274 N276-N283"},

    {"TRC", When::Always, "DIALOG", false, 0, false, "A000 A001"},
    {"TRC", When::Always, "KUNDEN", false, 0, false, "N000-N100 N102-N168"},

    {"AAA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"AAA", When::Always, "KUNDEN", false, 0, false,
     "N004 N010 N016 N022 N028 N034 N040 N046 N052 N058 N064 N070 N076 N082 N088 N094 N100 N106 N112 N118 "
     "N124 N130 N136 N142 N148 N154 N160 N166 N172 N178 N184 N190 N196 N202"},

    {"HHA VHA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"HHA VHA", When::Always, "KUNDEN", false, 0, false, "N005 N012 N019 N026 N033 N040 N047 N054 N061 N068"},
    {"HHA VHA", When::Always, "KUNDEN", false, 0, kOv,
     "A052-A054 A056-A058 A060-A062 A064-A066 A068-A070 A072 A074 A075 A077 A078 A080 A081 A083 A084 A086 "
     "A087 A089 A090 A092 A093 A095 A096 A098 A099 A101 N000 N007 N014 N021 N028"},
    {"HHA VHA", When::Always, "", false, 0, kOv,
     "N088(21) N096(22) N104(23) N112(24) N120(25) N128(26) N134(27) N140(28) N146(29) N152(30)"},

    {"B2A", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"B2A", When::Always, "KUNDEN", false, 0, false, "A002-A006 N010-N014 N075-N079"},

    {"B3A", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"B3A", When::Always, "KUNDEN", false, 0, false,
     "A002 A005 A007 A010 A012 A015 A017 A020 A022 A025 N000 N002 N009 N012 N013(6) N014 N016 N023 N026 "
     "N027(6) N028 N030 N037 N040 N041(6) N042 N044 N051 N054 N055(6) N056 N058 N065 N068 N069(6) N070 N071 "
     "N073-N077"},
    {"B3A", When::Always, "", false, 0, kOv,
     "N001(53) N006(68) N010(78) N011(83) N015(54) N020(69) N024(79) N025(84) N029(55) N034(70) N038(80) "
     "N039(85) N043(56) N048(71) N052(81) N053(86) N057(57) N062(72) N066(82) N067(87)"},
    {"B3A", When::Always, "WJV WJA", false, 0, kOv,
     "N003(58) N004(63) N017(59) N018(64) N031(60) N032(65) N045(61) N046(66) N059(62) N060(67)"},
    {"B3A", When::GroupB3L, "", false, 0, kOv, "A027(88) A028(89)"},
    {"B3A", When::NotGroupB3L, "KUNDEN", false, 0, false, "A027 A028 N072"},

    {"SMA", When::Always, "KUNDEN", kCap, 0, false, "A000 A001"},
    {"SMA", When::Always, "KUNDEN", false, 0, false, "A002-A007 N012-N017"},

    {"IFA VIA", When::Always, "DIALOG", false, 0, false, "A000-A002"},
    {"IFA VIA", When::Always, "KUNDEN", false, 0, false, "N005 N006 N008"},
    {"IFA VIA", When::Always, "GHS GHB", false, 0, false, "N000-N002(1) N007(3)"},
    {"IFA VIA", When::Always, "GHS GHC", false, 0, false, "N003(2) N004(2)"},

    {"IBA IVA", When::Always, "DIALOG", false, 0, false, "A000-A002"},
    {"IBA IVA", When::Always, "KUNDEN", false, 0, false, "A007-A012 N000-N064"},
    {"IBA IVA", When::Verein, "KUNDEN", false, 0, false, "N065"},

    {"IBB IRA IVB VVA", When::Always, "DIALOG", false, 0, false, "A000-A002"},
    {"IBB IRA IVB VVA", When::Always, "KUNDEN", false, 0, false, "A003-A032 N000-N074"},

    {"IBC IVC", When::Always, "DIALOG", false, 0, false, "A000-A002"},
    {"IBC IVC", When::Always, "KUNDEN", false, 0, false, "A007-A010 N000-N033"},

    {"IBD IRB IVD VVB", When::Always, "DIALOG", false, 0, false, "A000-A002"},
    {"IBD IRB IVD VVB", When::Always, "KUNDEN", false, 0, false, "A003-A022 N000-N049"},

    {"EDA EVA BCA BVA", When::Always, "DIALOG", false, 0, false, "A000 A001"},

    {"TTA", When::Always, "KUNDEN", kCap, 0, false, "A000"},
    {"TTA", When::Always, "KUNDEN", false, 0, false, "A017 A018"},

    {"TTB", When::Always, "KUNDEN", false, 0, false, "A000 A001"},
};

// The codes of a line are three letters each, one blank apart.
bool holdsPage(const LinkLine& line, const QString& pageCode) {
  // Guards the three reads below. A code of another length belongs to no line, so its page ends up
  // with the federal links.
  if (pageCode.size() != 3) return false;
  const char16_t first = pageCode.at(0).unicode();
  const char16_t second = pageCode.at(1).unicode();
  const char16_t third = pageCode.at(2).unicode();
  // For "BCA" in "EDA EVA BCA BVA" the pointer stands at offsets 0, 4 and 8 and matches at the
  // third stop. The zero after a code is tested before the step, so the pointer stays inside the
  // text. The comparison is exact, including upper and lower case.
  for (const char* code = line.pages;; code += 4) {
    if (code[0] == first && code[1] == second && code[2] == third) return true;
    if (code[3] == '\0') return false;
  }
}

bool applies(When when, const QString& group) {
  // The settings are read on each call, so a change to Steuerbefreit or Verein shows the next time
  // the links are made. The group comes from the caller, which reads it once per page.
  const core::Projekt& p = core::gProjekt();
  switch (when) {
    case When::Always: return true;
    case When::Exempt: return p.Steuerbefreit;
    case When::NotExempt: return !p.Steuerbefreit;
    case When::Verein: return p.Verein;
    case When::GroupEAL: return group == QLatin1String("EAL");
    case When::NotGroupEAL: return group != QLatin1String("EAL");
    case When::GroupVAL: return group == QLatin1String("VAL");
    case When::NotGroupVAL: return group != QLatin1String("VAL");
    // mid() gives an empty text for a group of fewer than three letters. Such a group is therefore
    // not ThirdL but NotThirdL, and the pair still covers every case. "EBL" counts as ThirdL,
    // "EBB" does not.
    case When::ThirdL: return group.mid(2, 1) == QLatin1String("L");
    case When::NotThirdL: return group.mid(2, 1) != QLatin1String("L");
    case When::GroupB3L: return group == QLatin1String("B3L");
    case When::NotGroupB3L: return group != QLatin1String("B3L");
  }
  // Reached only by a value without a case. As the switch has no default label, compilers that
  // check enum switches can report one that was forgotten.
  return false;
}

// The key of kind and index ("N043").
QString fieldKey(QChar kind, int index) { return kind + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// A line with its runs spelt out: the target, the caption and every key with its link cell.
struct ExpandedLine {
  QString target;
  QString caption;
  // In the order written in the table, which is also the order in which addLine() adds them; the
  // number is 0 where the table gives no cell.
  std::vector<std::pair<QString, std::int16_t>> keys;
};

ExpandedLine expand(const LinkLine& line) {
  ExpandedLine expanded;
  // The separator is the broken bar, code 0xA6, so "V00 VHA|V01 VHA" becomes one target that lists
  // two pages.
  expanded.target = QString::fromLatin1(line.target).replace(QLatin1Char('|'), QChar(0xA6));
  if (expanded.target == QLatin1String("DIALOG") || line.masterCaption) expanded.caption = QStringLiteral("KUNDENSTAMM");
  // Doubled blanks do no harm here, unlike in the page codes, because empty parts are skipped.
  for (const QString& run : QString::fromLatin1(line.keys).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // Taking "N085-N089(46-50)" as the example: the bracket is at position 9, so keys is
    // "N085-N089" and the text inside the bracket is "46-50". Without a bracket the whole run is
    // keys and the cell stays 0.
    const qsizetype open = run.indexOf(QLatin1Char('('));
    const QString keys = open < 0 ? run : run.left(open);
    const QChar kind = keys.at(0);
    const int first = keys.mid(1, 3).toInt();
    // More than four characters mean a run, whose second number starts at position 6, after the
    // letter, three digits, the dash and the second letter. A single key is a run from first to
    // first.
    const int last = keys.size() > 4 ? keys.mid(6, 3).toInt() : first;
    int firstCell = 0;
    bool paired = false;
    if (open >= 0) {
      const QStringList cells = run.mid(open + 1, run.size() - open - 2).split(QLatin1Char('-'));
      firstCell = cells.at(0).toInt();
      // Two numbers pair keys with cells, one number goes to all keys of the run. The second
      // number merely marks the pairing and its value is not read, so the length of the key run
      // decides where the cells end.
      paired = cells.size() == 2;
    }
    // In the example N085 gets 46 and N089 gets 46 + 89 - 85 = 50. "A012-A021(1)", which is not
    // paired, gives cell 1 to all ten keys.
    for (int index = first; index <= last; ++index)
      expanded.keys.emplace_back(fieldKey(kind, index),
                                 static_cast<std::int16_t>(paired ? firstCell + index - first : firstCell));
  }
  return expanded;
}

// The lines of the table spelt out once, in the table's order.
const std::vector<ExpandedLine>& expandedLines() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. This works because nothing here depends on the settings: conditions are not judged
  // until MakeLinkedFields() picks its lines.
  static const std::vector<ExpandedLine> lines = [] {
    std::vector<ExpandedLine> all;
    // One entry for each line and none left out, since the caller uses the same index for kLines
    // and for this vector.
    for (const LinkLine& line : kLines) all.push_back(expand(line));
    return all;
  }();
  return lines;
}

// Adds the rows of one line; a row that cannot be added is left out and the others still come.
void addLine(const LinkLine& line, const ExpandedLine& expanded) {
  // Tab and overwrite flag come from the table line, the rest from its expanded form, so both
  // arguments must have the same index. The collection is fetched here, after the caller has reset
  // it and reserved room.
  core::LinkedFields& links = core::gLinkedFields();
  for (const auto& [key, cell] : expanded.keys) {
    // Placed inside the loop so that an error costs one key and not the remainder of the line.
    // Just core::Error is held back; other exceptions leave the function.
    try {
      links.Add(key, expanded.target, expanded.caption, cell, 1, true, 0, line.tab, line.overwrite, 0);
    } catch (const core::Error&) {
    }
  }
}

}  // namespace

void GeCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  // Comes before either way out, so that neither the table's links nor the federal ones are added
  // to those of the page shown before.
  core::resetLinkedFields();
  // The lines that apply, found first so that the collection is sized once.
  std::vector<std::size_t> chosen;
  // Kept apart from chosen on purpose: a page that the table names is not handed to the federal
  // links even when none of its lines applies. It then has no links at all.
  bool listed = false;
  QString group;
  int rows = 0;
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const LinkLine& line = kLines[i];
    if (!holdsPage(line, pageCode)) continue;
    // Read at the first line that names the page, so the tax form is not asked for pages outside
    // the table. The order matters, as applies() needs the group for this same line.
    if (!listed) group = core::gTaxForm().DBField;
    listed = true;
    if (!applies(line.when, group)) continue;
    chosen.push_back(i);
    // Counts keys, not table lines: page TTA has two lines, with one key and two keys, and so
    // comes to 3. Keys that addLine() later leaves out are counted as well, which makes this an
    // upper bound.
    rows += static_cast<int>(expandedLines()[i].keys.size());
  }
  // The only place where isMainForm matters; the table makes no difference between main forms and
  // annexes.
  if (!listed) {
    core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
    return;
  }
  core::gLinkedFields().reserve(rows);
  // chosen was filled in ascending order, so the links arrive in the order of the table.
  for (const std::size_t i : chosen) addLine(kLines[i], expandedLines()[i]);
}

}  // namespace canton::ge
