// The Liechtenstein field links: for each page the fields that show the master data, the
// fields edited through the master-data window, the fields that follow another page and the
// fields the build's calculation writes, each with the hidden value that remembers it. A page
// the table does not hold gets the federal links.
#include "canton/fl/FlCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

namespace canton::fl {
namespace {

// The kinds of row. The master-data kinds fix every column but the key; a page link and an
// own row take their hidden value, start state and (page link) overwrite permission from
// the line.
enum class Profile {
  M,     // master data, its icon opens the master-data window
  m,     // master data
  k,     // master data, hidden value 1
  U,     // master data, hidden value 100, starts unlinked
  u,     // master data, hidden value 100
  D,     // edited in the master-data window
  T,     // edited in the master-data window's tab 2, hidden value 1
  Page,  // from the named page(s)
  Own,   // written by the build's calculation
};

// The sheets a line serves: every sheet, the sheet of the named group only, every other.
enum class Sheet { Any, Only, Except };

// The hidden value of a row: fixed, or computed from the field's index as
// (index + add) / divide.
struct Vd {
  std::int16_t fixed = 0;
  bool fromIndex = false;
  int add = 0;
  int divide = 1;

  std::int16_t of(int index) const {
    return fromIndex ? static_cast<std::int16_t>((index + add) / divide) : fixed;
  }
};

constexpr Vd vd(std::int16_t n) { return {n, false, 0, 1}; }
constexpr Vd byIndex(int add = 0, int divide = 1) { return {0, true, add, divide}; }

// One line of the table. Keys: "A001", a run "A001-A005", a stepped run "N007+8*16" (first,
// step, count).
struct LinkLine {
  const char* page;
  Sheet sheet;
  const char* group;
  Profile profile;
  const char* keys;
  const char* source = "";
  Vd hidden = {};
  bool linked = true;
  bool overwrite = true;
};

constexpr Sheet kAny = Sheet::Any;
constexpr bool kYes = true;
constexpr bool kNo = false;
using enum Profile;

const LinkLine kLines[] = {
    {"GHA", kAny, "", T, "A000 A017 A019-A020"},
    {"GHA", kAny, "", M, "A001-A006 A009-A011 A033"},
    {"GHA", kAny, "", m, "A032 A051"},

    {"GHB", kAny, "", U, "A000 N022"},
    {"GHB", kAny, "", Page, "N000-N003 N011-N014 N017", "DFL DFA", vd(1), kYes, kNo},
    {"GHB", kAny, "", Page, "N004-N005", "HDL HDA", vd(1), kYes, kNo},
    {"GHB", kAny, "", Page, "N006", "HBL HBA", vd(1), kYes, kNo},
    {"GHB", kAny, "", Page, "N007", "GHS GHC", vd(1), kYes, kNo},
    {"GHB", kAny, "", Page, "N008-N010 N018-N021", "DFL DFB", vd(1), kYes, kNo},
    {"GHB", kAny, "", Page, "N023", "H00 HHB¦I00 HIB", vd(1), kYes, kNo},

    {"GHC", kAny, "", U, "A000"},
    {"GHC", kAny, "", k, "N011-N012"},
    {"GHC", kAny, "", Page, "N003 N008 N010", "DFL DFA", vd(1), kYes, kNo},
    {"GHC", kAny, "", Page, "N004-N006 N013-N019", "DFL DFB", vd(1), kYes, kNo},
    {"GHC", kAny, "", Page, "N020", "HBL HBA", vd(1), kYes, kNo},

    {"GHD", kAny, "", U, "A031"},
    {"GHD", kAny, "", Own, "N032 N035 N038 N041 N044 N048", "", vd(1)},
    {"GHD", kAny, "", Own, "N045", "", vd(2)},

    {"DFA", kAny, "", M, "A000-A001"},
    {"DFA", kAny, "", Page, "A074 N061", "HCS HCA", vd(1), kNo, kYes},
    {"DFA", kAny, "", Page, "A080 A113 N063 N075", "HCS HCA", vd(3), kNo, kYes},
    {"DFA", kAny, "", Page, "N074", "HCH HCA", vd(3), kNo, kYes},
    {"DFA", kAny, "", Page, "N024-N026", "HCH HCA", byIndex(-23), kNo, kYes},
    {"DFA", kAny, "", Page, "N029", "HAH HAA", vd(4), kNo, kYes},
    {"DFA", kAny, "", Page, "N031", "HAH HAA", vd(5), kNo, kYes},
    {"DFA", kAny, "", Page, "N066", "HAS HAA", vd(4), kNo, kYes},
    {"DFA", kAny, "", Page, "N068", "HAS HAA", vd(5), kNo, kYes},
    {"DFA", kAny, "", Page, "A116 N076-N077", "H00 HHA¦I00 HIA", vd(6), kNo, kYes},

    {"DFB", kAny, "", Page, "N000", "HAH HAA", vd(1), kNo, kYes},
    {"DFB", kAny, "", Page, "N001", "HBL HBA", vd(2), kNo, kYes},
    {"DFB", kAny, "", Page, "N002", "HCH HCA", vd(3), kNo, kYes},
    {"DFB", kAny, "", Page, "N027-N029", "HBL HBA", byIndex(-23), kNo, kYes},
    {"DFB", kAny, "", Page, "N031", "HGL HGA", vd(7), kNo, kYes},
    {"DFB", kAny, "", Page, "N033", "HEL HEA", vd(8), kNo, kYes},
    {"DFB", kAny, "", Page, "N034", "HFL HFA", vd(9), kNo, kYes},
    {"DFB", kAny, "", Page, "N035", "HDL HDB", vd(10), kNo, kYes},
    {"DFB", kAny, "", Page, "N037-N042", "HBL HBA", byIndex(-26), kNo, kYes},
    {"DFB", kAny, "", Page, "N043", "H00 HHA¦I00 HIA", vd(17), kNo, kYes},
    {"DFB", kAny, "", Page, "N045-N046", "HFL HFA", byIndex(-27), kNo, kYes},
    {"DFB", kAny, "", Page, "N047", "HDL HDB", vd(23), kNo, kYes},
    {"DFB", kAny, "", Page, "N048", "HBL HBA", vd(20), kNo, kYes},
    {"DFB", kAny, "", Page, "N049", "H00 HHB", vd(21), kNo, kYes},
    {"DFB", kAny, "", Page, "N050", "I00 HIB", vd(22), kNo, kYes},

    // The commercial-law fixed-asset sheet; the tax-law sheet follows it.
    {"HAA", Sheet::Only, "HAH", M, "A000-A001"},
    {"HAA", Sheet::Only, "HAH", m, "A002-A003 N007+8*16"},
    {"HAA", Sheet::Except, "HAH", M, "A000-A001"},
    {"HAA", Sheet::Except, "HAH", m, "A002-A003 A020-A023 N000-N001"},
    {"HAA", Sheet::Except, "HAH", Page, "A004-A019", "HAH HAA", byIndex()},
    {"HAA", Sheet::Except, "HAH", Page, "N002-N129", "HAH HAA", byIndex(100)},

    {"HBA", kAny, "", M, "A000-A001"},
    {"HBA", kAny, "", m, "N057-N061"},
    {"HBA", kAny, "", Page, "N052", "HCH HCA¦HCS HCA", vd(1)},
    {"HBA", kAny, "", Page, "N056", "HCH HCA¦HCS HCA", vd(2)},
    {"HBA", kAny, "", Page, "N081", "DFL DFB", vd(3)},

    // The tax-law participation sheet follows the commercial-law one.
    {"HCA", Sheet::Only, "HCS", M, "A000-A001"},
    {"HCA", Sheet::Only, "HCS", m, "A002-A015 N000+10*8"},
    {"HCA", Sheet::Only, "HCS", Page, "N001-N009 N011-N019 N021-N029 N031-N039 N081-N089 N091-N099 N101-N127",
     "HCH HCA", byIndex()},
    {"HCA", Sheet::Except, "HCS", M, "A000-A001"},
    {"HCA", Sheet::Except, "HCS", m, "A002-A003"},

    {"HDA", kAny, "", M, "A000-A001"},
    {"HDA", kAny, "", m, "A002 A011-A014 N025 N027 N029 N031 N033 N037 N064-N067"},
    {"HDA", kAny, "", Page, "N047", "DFL DFB", vd(0), kYes, kNo},
    {"HDA", kAny, "", Page, "N053-N057", "H00 HHB", vd(0), kYes, kNo},
    {"HDA", kAny, "", Page, "N058-N062", "I00 HIB", vd(0), kYes, kNo},
    {"HDA", kAny, "", Own, "N044-N046", "", vd(11)},
    {"HDA", kAny, "", Own, "N049-N051", "", vd(12)},
    {"HDA", kAny, "", Own, "N069-N071", "", vd(13)},
    {"HDA", kAny, "", Own, "N074-N076", "", vd(14)},

    {"HDB", kAny, "", m, "A002 N051-N052 N055-N061 N063"},
    {"HDB", kAny, "", Page, "N049-N050", "GHS GHB", vd(0), kYes, kNo},
    {"HDB", kAny, "", Own, "N062", "", vd(11)},

    {"HEA", kAny, "", M, "A000-A001"},
    {"HEA", kAny, "", Own, "N002+3*15", "", byIndex(4, 3)},
    {"HFA", kAny, "", M, "A000-A001"},
    {"HGA", kAny, "", M, "A000-A001"},

    {"HUA", kAny, "", D, "A000-A005"},
    {"HUA", kAny, "", u,
     "N008-N009 N011 N015 N017-N018 N021 N023-N024 N027 N029-N030 N033 N035-N036 N039 N041-N042 N045 N047-N048"},
    {"HUA", kAny, "", Own, "A024", "", vd(1), kNo},

    {"AEA", kAny, "", D, "A000-A005"},
    {"AEA", kAny, "", m, "A006"},
    {"ALA", kAny, "", D, "A000-A001 A003-A005"},
    {"MMA", kAny, "", D, "A000-A006"},
    {"WRA", kAny, "", D, "A002-A003"},
    {"OPA", kAny, "", D, "A000-A005"},
    {"GPA", kAny, "", D, "A028"},
    {"GPD", kAny, "", D, "A002-A005"},
    {"BGA", kAny, "", D, "A028"},
    {"BGD", kAny, "", D, "A002-A005"},
    {"ASA", kAny, "", D, "A001 A004-A005"},
    {"ASB", kAny, "", m, "A008-A009"},
    {"ASC", kAny, "", m, "A000 A005-A006"},

    {"CSA", kAny, "", M, "A001 A005-A012"},
    {"CSA", kAny, "", T, "A002-A004"},
    {"CSA", kAny, "", U, "N008 N010 N014 N018"},
    {"CSA", kAny, "", Own, "N001 N003 N005 N007", "", byIndex(3, 2)},
    {"CSA", kAny, "", Own, "N011", "", vd(6)},

    {"BCA", kAny, "", D, "A000-A006"},
    {"BCA", kAny, "", M, "A011"},
};

// The columns a profile gives a row other than its key.
struct Columns {
  QString relatedForms;
  QString caption;
  std::int16_t vd;
  bool linked;
  std::int16_t tab;
  bool overwrite;
};

Columns columnsOf(const LinkLine& line, int index) {
  const QString kunden = QStringLiteral("KUNDEN");
  const QString dialog = QStringLiteral("DIALOG");
  const QString stamm = QStringLiteral("KUNDENSTAMM");
  switch (line.profile) {
    case M: return {kunden, stamm, 0, true, 0, false};
    case m: return {kunden, {}, 0, true, 0, false};
    case k: return {kunden, {}, 1, true, 0, false};
    case U: return {kunden, {}, 100, false, 0, false};
    case u: return {kunden, {}, 100, true, 0, false};
    case D: return {dialog, stamm, 0, true, 0, true};
    case T: return {dialog, stamm, 1, true, 2, true};
    case Page: return {QString::fromUtf8(line.source), {}, line.hidden.of(index), line.linked, 0, line.overwrite};
    case Own: return {{}, {}, line.hidden.of(index), line.linked, 0, true};
  }
  return {};
}

bool serves(const LinkLine& line, const QString& group) {
  switch (line.sheet) {
    case Sheet::Any: return true;
    case Sheet::Only: return group == QLatin1String(line.group);
    case Sheet::Except: return group != QLatin1String(line.group);
  }
  return false;
}

void addLine(const LinkLine& line) {
  core::LinkedFields& links = core::gLinkedFields();
  for (const QString& key : ExpandFieldKeys(line.keys)) {
    const Columns c = columnsOf(line, key.mid(1).toInt());
    // A row that cannot be added is left out; the others still come.
    try {
      links.Add(key, c.relatedForms, c.caption, c.vd, 1, c.linked, 0, c.tab, c.overwrite, 0);
    } catch (const core::Error&) {
    }
  }
}

}  // namespace

void FlCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  const QString group = core::gTaxForm().DBField;
  bool listed = false;
  for (const LinkLine& line : kLines) {
    if (pageCode != QLatin1String(line.page)) continue;
    listed = true;
    if (serves(line, group)) addLine(line);
  }
  if (!listed) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::fl
