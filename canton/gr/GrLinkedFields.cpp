// The Graubünden field links: for each page the fields that show the master data, the fields
// edited through the master-data window, the fields that follow another page and the computed
// fields the user may type over, each with the hidden value that remembers it. A page the
// table does not hold gets the federal links.
#include "canton/gr/GrCantonLayer.h"

#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"

#include <QStringList>

#include <cstdint>
#include <iterator>
#include <vector>

namespace canton::gr {
namespace {

// The kinds of link. Each fixes the source (unless a page is given), the caption, whether the
// field starts linked and whether the user may type over it.
enum class Cls {
  M,   // master data, its icon opens the master-data window
  K,   // master data
  K0,  // master data, starts unlinked
  D,   // master data edited through the master-data window
  C,   // computed on the page
  C0,  // computed on the page, starts unlinked
  P,   // from another page
  P0,  // from another page, starts unlinked
};

enum class When { Always, Korporation, NotKorporation };

// One line of the table: the pages it belongs to (blank-separated codes), its condition, kind,
// source page(s), hidden value, master-data tab, whether typing over is refused for a page
// link, and the keys. Keys: "A001", a run "A001-A005", a stepped run "N001+7*7" (first, step,
// count), and "(n)" after a key for its own hidden value. A source with "#" names the sheets 0
// to 9 of a series: the k-th key of the line takes sheet k and hidden value vd + k. A source
// with "*" names the ten sheets of a series at once, joined by "¦".
struct LinkLine {
  const char* pages;
  When when;
  Cls cls;
  const char* source;
  std::int16_t vd;
  std::int16_t tab;
  bool noOverwrite;
  const char* keys;
};

constexpr When kAll = When::Always;
constexpr bool kFixed = true;

constexpr LinkLine kLines[] = {
    {"GHA", kAll, Cls::D, "", 1, 0, false, "A001-A005 A025-A027"},
    {"GHA", kAll, Cls::D, "", 2, 2, false, "A040-A042"},
    {"GHA", kAll, Cls::D, "", 3, 2, false, "A019-A022"},
    {"GHA", kAll, Cls::D, "", 3, 0, false, "A028"},
    {"GHA", kAll, Cls::M, "", 0, 0, false, "A023 A024"},

    {"GHB", kAll, Cls::M, "", 0, 0, false, "A000-A002 A015"},
    {"GHB", kAll, Cls::C0, "", 0, 0, false,
     "N001(1) N003(2) N005(3) N007(4) N009(5) N011(6) N013(7) N015(8) N017(9) N019(10) N021(11) N023(12) N031(16) "
     "N035(18) N039(20) N041(21) N043(22)"},
    {"GHB", kAll, Cls::P0, "GHS GHD", 13, 0, false, "N024 N025"},
    {"GHB", kAll, Cls::P0, "HBL HBA", 16, 0, false, "N032"},
    {"GHB", kAll, Cls::P0, "HBL HBB", 16, 0, false, "N033"},
    {"GHB", kAll, Cls::P0, "ABA ABB", 19, 0, false, "N036 N037"},
    {"GHB", kAll, Cls::P, "HBL HBB", 25, 0, false, "N026"},
    {"GHB", kAll, Cls::K0, "", 0, 0, false, "N027"},

    {"GHC", kAll, Cls::M, "", 0, 0, false, "A000-A002 A012"},
    {"GHC", kAll, Cls::C0, "", 0, 0, false, "N001(1) N011(2) N019(3)"},
    {"GHC", kAll, Cls::K0, "", 0, 0, false, "N003 N009 N010 N018 N020 N021"},

    {"GHD VED", kAll, Cls::M, "", 0, 0, false, "A000-A002 A040"},
    {"GHD VED", kAll, Cls::C, "", 0, 0, false, "N008(1) N009(2) N010(3) N011(4) N012(5) N013(6) N014(7) N015(8) N007(9)"},

    {"AAA ARA", kAll, Cls::M, "", 0, 0, false, "A000-A004 A017"},
    {"AAA ARA", kAll, Cls::C, "", 1, 0, false, "N003+5*6"},
    {"AAA ARA", kAll, Cls::C, "", 2, 0, false, "N004+5*6"},
    {"AAA ARA", kAll, Cls::C, "", 3, 0, false, "N054-N059"},
    {"AAA ARA", kAll, Cls::C, "", 4, 0, false, "N084-N089"},
    {"AAA ARA", kAll, Cls::K, "", 0, 0, false, "N048-N053 N060-N065 N072-N083 N090-N095"},

    {"AAB", kAll, Cls::M, "", 0, 0, false, "A000-A002 A023"},
    {"AAB", kAll, Cls::K, "", 0, 0, false, "N004-N007"},

    {"ABA", kAll, Cls::M, "", 0, 0, false, "A000-A002 A093"},
    {"ABA", kAll, Cls::K, "", 100, 0, false,
     "A007+9*10 N002 N009 N012 N019 N022 N029 N032 N039 N042 N049 N052 N059 N062 N069 N072 N079 N082 N089 N092 N099"},

    {"ABB", kAll, Cls::M, "", 0, 0, false, "A000-A003"},
    {"ABB", kAll, Cls::K, "", 0, 0, false, "N003+6*10"},
    {"ABB", kAll, Cls::C, "", 1, 0, false, "N004+6*10"},
    {"ABB", kAll, Cls::C, "", 2, 0, false, "N005+6*10"},
    {"ABB", kAll, Cls::P, "K0# KBA", 4, 0, false, "N001+6*10"},
    {"ABB", kAll, Cls::P0, "GHS GHB", 3, 0, false, "N060"},

    {"BSA", kAll, Cls::M, "", 0, 0, false, "A033-A036 A000 A001"},
    {"BSA", kAll, Cls::K0, "", 0, 0, false, "N008 N042"},

    {"VEA", kAll, Cls::D, "", 1, 0, false, "A001-A005 A025-A027"},
    {"VEA", kAll, Cls::D, "", 2, 2, false, "A040-A042"},
    {"VEA", kAll, Cls::D, "", 3, 2, false, "A019-A022 A028"},
    {"VEA", kAll, Cls::M, "", 0, 0, false, "A023 A024"},

    {"VEB", kAll, Cls::M, "", 0, 0, false, "A000-A002 A008"},
    {"VEB", kAll, Cls::C0, "", 0, 0, false,
     "N001(1) N003(2) N005(3) N007(4) N009(5) N011(6) N013(7) N012(7) N015(8) N025(12) N029(14) N031(15) N033(16)"},
    {"VEB", kAll, Cls::P0, "VEA VED", 9, 0, false, "N018 N019"},
    {"VEB", kAll, Cls::P0, "HBL HBA", 12, 0, false, "N026"},
    {"VEB", kAll, Cls::P0, "HBL HBB", 12, 0, false, "N027"},
    {"VEB", kAll, Cls::K0, "", 0, 0, false, "N014 N021"},
    {"VEB", kAll, Cls::C, "", 18, 0, false, "N020"},
    {"VEB", When::Korporation, Cls::P0, "GOS GOA", 17, 0, false, "N000"},

    {"VEC", kAll, Cls::M, "", 0, 0, false, "A000-A002 A013"},
    {"VEC", When::NotKorporation, Cls::P, "WJV WJA", 2, 0, false, "N013 N014"},
    {"VEC", When::NotKorporation, Cls::P, "HJ0 HJA", 3, 0, false, "N015 N016"},
    {"VEC", When::Korporation, Cls::P0, "GOS GOA", 1, 0, false, "N000"},
    {"VEC", kAll, Cls::K0, "", 0, 0, false, "N009 N001-N005"},

    {"WJA", kAll, Cls::M, "", 0, 0, false, "A061-A064 N036-N038"},
    {"WJA", kAll, Cls::C, "", 0, 0, false, "A060(1) N046(6) N047(7)"},
    {"WJA", kAll, Cls::P, "D2L D2A", 2, 0, false, "N042-N044"},
    {"WJA", kAll, Cls::P, "D3L D3A", 3, 0, false, "N045"},
    {"WJA", kAll, Cls::P, "D2L D2A", 8, 0, false, "N048"},
    {"WJA", kAll, Cls::K, "", 0, 0, false, "N049"},

    {"WJB", kAll, Cls::M, "", 0, 0, false, "A180-A183"},
    {"WMA", kAll, Cls::M, "", 0, 0, false, ""},
    {"SJA SJB", kAll, Cls::M, "", 0, 0, false, "A060-A063"},
    {"K5A", kAll, Cls::M, "", 0, 0, false, "A000-A003"},

    {"KJA", kAll, Cls::D, "", 1, 0, false, "A001-A005 A053-A055"},
    {"KJA", kAll, Cls::D, "", 3, 2, false, "A048-A050"},
    {"KJA", kAll, Cls::D, "", 3, 0, false, "A056 A057"},
    {"KJA", kAll, Cls::M, "", 0, 0, false, "A051 A052"},

    {"KJB", kAll, Cls::M, "", 0, 0, false, "A000-A002 A009"},
    {"KJB", kAll, Cls::K0, "", 0, 0, false, "N011 N012"},
    {"KJB", kAll, Cls::P0, "KJA KJD", 0, 0, kFixed, "N013"},

    {"KJC", kAll, Cls::M, "", 0, 0, false, "A000-A002 A006"},
    {"KJC", kAll, Cls::P, "HJ0 HJA", 1, 0, false, "N000 N001"},
    {"KJC", kAll, Cls::P, "WJV WJA", 0, 0, false, "N012(3) N013(3) N014(7) N015(7)"},
    {"KJC", kAll, Cls::C0, "", 6, 0, false, "N018 N019"},
    {"KJC", kAll, Cls::P, "AAA AAB", 0, 0, false, "N026(4) N027(4) N028(5) N029(5)"},

    {"KJD", kAll, Cls::M, "", 0, 0, false, "A000-A003"},
    {"KJD", kAll, Cls::C, "", 1, 0, false, "N001+7*7"},
    {"KJD", kAll, Cls::K0, "", 0, 0, false, "N005+7*7 N062+7*7"},
    {"KJD", kAll, Cls::C, "", 2, 0, false, "N057+7*7"},
    {"KJD", kAll, Cls::C, "", 3, 0, false, "N059+7*7"},

    {"HBA", kAll, Cls::M, "", 0, 0, false, "A000-A003"},
    {"HBA", kAll, Cls::P, "HJ0 HJB", 1, 0, false, "N000 N011"},
    {"HBA", kAll, Cls::P, "H0* HVA", 2, 0, false, "N001 N012"},
    {"HBA", kAll, Cls::K0, "", 0, 0, false, "N008 N021 N023-N025"},

    {"HBB", kAll, Cls::M, "", 0, 0, false, "A000-A003"},
    {"HBB", kAll, Cls::P, "HJ0 HJB", 1, 0, false, "N002 N046 N068"},
    {"HBB", kAll, Cls::P, "H0* HVA", 2, 0, false, "N003 N047 N069"},
    {"HBB", kAll, Cls::K0, "", 0, 0, false, "N096 N097"},

    {"G3A GJA", kAll, Cls::D, "", 1, 0, false, "A001-A005 A052-A054"},
    {"G3A GJA", kAll, Cls::D, "", 2, 2, false, "A046-A048"},
    {"G3A GJA", kAll, Cls::D, "", 3, 2, false, "A013-A017"},
    {"G3A GJA", kAll, Cls::M, "", 0, 0, false, "A050 A051"},

    {"G3B GJB", kAll, Cls::M, "", 0, 0, false, "A000-A002 A030"},

    {"GOA", kAll, Cls::M, "", 0, 0, false, "A008-A011"},
    {"GOA", kAll, Cls::P, "HJ0 HJB", 1, 0, false, "N009"},
    {"GOA", kAll, Cls::P, "H0* HVA", 2, 0, false, "N010"},
    {"GOA", kAll, Cls::P, "WJV WJA", 3, 0, false, "N011"},
    {"GOA", kAll, Cls::P, "SJV SJA", 4, 0, false, "N024"},
    {"GOA", kAll, Cls::K, "", 0, 0, false, "N027"},

    {"GOB", kAll, Cls::M, "", 0, 0, false, "A000-A002 A008"},
    {"GOB", kAll, Cls::P, "HJ0 HJA", 1, 0, false, "N000"},
    {"GOB", kAll, Cls::P, "WJV WJA", 2, 0, false, "N004"},
    {"GOB", kAll, Cls::P, "SJV SJA", 3, 0, false, "N009-N011"},
    {"GOB", kAll, Cls::K, "", 0, 0, false, "N016"},

    {"D2A", kAll, Cls::M, "", 0, 0, false, "A100-A103"},
    {"D2A", kAll, Cls::C, "", 1, 0, false, "N067 N066"},
    {"D2B D3B", kAll, Cls::M, "", 0, 0, false, "A000-A003"},
    {"D3A", kAll, Cls::M, "", 0, 0, false, "A112-A115"},

    {"SSA", kAll, Cls::M, "", 0, 0, false, "A000-A002 A012"},
    {"SSA GZA", kAll, Cls::K, "", 0, 0, false,
     "N033 N040 N041 N043 N052 N060 N067 N068 N070 N079 N087 N094 N095 N097 N106"},
    {"SSA", kAll, Cls::K, "", 0, 0, false, "N000-N026"},
    {"GZA", kAll, Cls::M, "", 0, 0, false, "A000-A002 A016 A011"},
    {"GZA", kAll, Cls::K, "", 0, 0, false, "N006 N013 N014 N016 N025"},

    {"HJA", kAll, Cls::M, "", 0, 0, false, "A000-A002 A113"},

    {"HJB", kAll, Cls::M, "", 0, 0, false, "A000-A003"},
    {"HJB", kAll, Cls::K, "", 0, 0, false, "N004+5*9"},
    {"HJB", kAll, Cls::C, "", 0, 0, false, "N050(1) N051(2) N052(3)"},

    {"HVA", kAll, Cls::M, "", 0, 0, false, "A000-A002 A013"},
    {"HVA", kAll, Cls::K, "", 1, 0, false, "A003-A008 A014"},
    {"HVA", kAll, Cls::C, "", 0, 0, false, "N007(2) N008(2) N009(3) N010(4) N011(4)"},
    {"HVA", kAll, Cls::K0, "", 0, 0, false, "N003 N006"},

    {"KBA", kAll, Cls::M, "", 0, 0, false, "A000-A002 A014"},
    {"KBA", kAll, Cls::K, "", 1, 0, false, "A003 A004"},
    {"KBA", kAll, Cls::C, "", 0, 0, false, "N003(3) N007(3) N011(3) N021(4) N027(4) N033(4) N019(2) N025(2) N031(2)"},

    {"BCA BKA BVA", kAll, Cls::M, "", 0, 0, false, "A000-A004"},
    {"BCA BKA BVA", kAll, Cls::K, "", 0, 0, false, "A006-A009 A012 A013 N000-N005"},
};

// The codes of a line are three letters each, one blank apart; they compare exactly.
bool holdsPage(const LinkLine& line, const QString& pageCode) {
  for (const QString& code : QString::fromLatin1(line.pages).split(QLatin1Char(' ')))
    if (code == pageCode) return true;
  return false;
}

bool applies(When when) {
  switch (when) {
    case When::Always: return true;
    case When::Korporation: return core::gProjekt().Korporation;
    case When::NotKorporation: return !core::gProjekt().Korporation;
  }
  return false;
}

QString fieldKey(QChar kind, int index) { return kind + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// The source of the k-th key of a line.
QString sourceOf(const LinkLine& line, int k) {
  switch (line.cls) {
    case Cls::M:
    case Cls::K:
    case Cls::K0: return QStringLiteral("KUNDEN");
    case Cls::D: return QStringLiteral("DIALOG");
    case Cls::C:
    case Cls::C0: return QString();
    case Cls::P:
    case Cls::P0: break;
  }
  QString source = QString::fromUtf8(line.source);
  if (source.contains(QLatin1Char('#'))) return source.replace(QLatin1Char('#'), QString::number(k));
  if (source.contains(QLatin1Char('*'))) {
    QStringList sheets;
    for (int sheet = 0; sheet <= 9; ++sheet) sheets << QString(source).replace(QLatin1Char('*'), QString::number(sheet));
    return sheets.join(QChar(0xA6));
  }
  return source;
}

// One key of a line with its hidden value.
struct Key {
  QString key;
  std::int16_t vd;
};

std::vector<Key> keysOf(const LinkLine& line) {
  std::vector<Key> keys;
  const bool perSheet = QByteArrayView(line.source).contains('#');
  for (const QString& token : QString::fromLatin1(line.keys).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const qsizetype open = token.indexOf(QLatin1Char('('));
    const QString run = open < 0 ? token : token.left(open);
    const std::int16_t vd = open < 0 ? line.vd : static_cast<std::int16_t>(token.mid(open + 1, token.size() - open - 2).toInt());
    const QChar kind = run.at(0);
    const int first = run.mid(1, 3).toInt();
    int step = 1;
    int count = 1;
    if (run.size() > 4 && run.at(4) == QLatin1Char('-')) {
      count = run.mid(6, 3).toInt() - first + 1;
    } else if (run.size() > 4 && run.at(4) == QLatin1Char('+')) {
      const qsizetype times = run.indexOf(QLatin1Char('*'));
      step = run.mid(5, times - 5).toInt();
      count = run.mid(times + 1).toInt();
    }
    for (int i = 0; i < count; ++i) {
      const auto sheetVd = static_cast<std::int16_t>(perSheet ? vd + static_cast<int>(keys.size()) : vd);
      keys.push_back({fieldKey(kind, first + i * step), sheetVd});
    }
  }
  return keys;
}

bool startsLinked(Cls cls) { return cls != Cls::K0 && cls != Cls::C0 && cls != Cls::P0; }

bool mayOverwrite(const LinkLine& line) {
  switch (line.cls) {
    case Cls::M:
    case Cls::K:
    case Cls::K0: return false;
    case Cls::D:
    case Cls::C:
    case Cls::C0: return true;
    case Cls::P:
    case Cls::P0: return !line.noOverwrite;
  }
  return false;
}

// Adds the rows of one line; a row that cannot be added is left out and the others still come.
void addLine(const LinkLine& line) {
  core::LinkedFields& links = core::gLinkedFields();
  const QString caption = line.cls == Cls::M || line.cls == Cls::D ? QStringLiteral("KUNDENSTAMM") : QString();
  const std::vector<Key> keys = keysOf(line);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    try {
      links.Add(keys[k].key, sourceOf(line, static_cast<int>(k)), caption, keys[k].vd, 1, startsLinked(line.cls), 0, line.tab,
                mayOverwrite(line), 0);
    } catch (const core::Error&) {
    }
  }
}

}  // namespace

void GrCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  bool listed = false;
  for (const LinkLine& line : kLines) {
    if (!holdsPage(line, pageCode)) continue;
    listed = true;
    if (applies(line.when)) addLine(line);
  }
  if (!listed) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::gr
