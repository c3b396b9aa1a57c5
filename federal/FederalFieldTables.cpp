/*
 * Answers three questions about a page from constant tables: which attribute a field has, which
 * fields come first and last, and which values its table region covers. Each table is built at the
 * first question and is keyed by the three-character page code. The methods write their answers
 * into shared state of the forms layer instead of returning them. They differ on an unknown page:
 * the attribute stays as it was, ErsteLetzte reports status 0, and SetFederalGridRegions falls
 * back to InitHilfsFormGrid.
 */
#include "federal/FederalCatalogue.h"
#include "federal/SheetConditions.h"

#include "core/Globals.h"
#include "core/MsgBoxVLM.h"
#include "forms/FormHelpers.h"
#include "forms/Grids.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace federal {
namespace {

// The fields of one attribute, given as single indices and ranges.
struct AttributeRule {
  AttributeRule(std::vector<std::int16_t> indices, QString attribute, When when = When::Always)
      : indices(std::move(indices)), attribute(std::move(attribute)), when(when) {}
  std::vector<std::int16_t> indices;
  QString attribute;
  When when;
};

// Both ends are included, so span(0, 46, 2) gives the 24 even indices 0, 2 … 46, and span(17, 17)
// gives a single index that can be joined to another span with +.
std::vector<std::int16_t> span(int first, int last, int step = 1) {
  std::vector<std::int16_t> indices;
  for (int i = first; i <= last; i += step) indices.push_back(static_cast<std::int16_t>(i));
  return indices;
}

// Appends to its own copy of a, so neither operand changes. span(28, 31) + span(68, 71) gives
// eight indices, 28 … 31 and then 68 … 71.
std::vector<std::int16_t> operator+(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The rules of one page, for its text and its numeric values.
struct PageAttributes {
  std::vector<AttributeRule> va;
  std::vector<AttributeRule> vn;
};

using AttributeTable = QHash<QString, PageAttributes>;

const QString OL = QStringLiteral("#OL");
const QString C11 = QStringLiteral("#C1,C1");
const QString C21 = QStringLiteral("#C2,C1");
const QString C22 = QStringLiteral("#C2,C2");

// Keyed by page code; each row names the page code and the kind ("SSA VA").
AttributeTable attributeTable() {
  AttributeTable t;
  // The first three characters of a key pick the page and its ending picks the text or the numeric
  // list, so "SSA VA" and "SSA VN" fill the two halves of one entry. Rules are assigned, not
  // appended: a second row for the same page and kind would replace the first.
  const auto row = [&t](std::initializer_list<const char*> pagesAndKinds, const std::vector<AttributeRule>& rules) {
    for (const char* key : pagesAndKinds) {
      const QString pageAndKind = QLatin1String(key);
      PageAttributes& page = t[pageAndKind.left(3)];
      (pageAndKind.endsWith(QLatin1String("VA")) ? page.va : page.vn) = rules;
    }
  };
  row({"SSA VA"}, {{{0, 11, 12, 13, 14}, OL}, {{19}, OL, When::SheetSS0}, {{21}, C11}});
  row({"SSA VN"}, {{span(28, 31) + span(68, 71) + span(92, 95), OL}, {{114, 116}, OL, When::SheetSS0}});
  row({"D3A VA", "D6A VA"}, {{{0, 80}, OL}});
  row({"D3B VA", "D6B VA"}, {{{0, 2, 4}, C21}, {{1, 3, 5}, C22}, {{6, 8}, C11}, {{7}, OL}});
  row({"M8A VN"}, {{{4}, OL}});
  row({"LAA VA"}, {{{0}, C21}, {{1}, C22}, {{6, 7, 23}, C11}});
  row({"MAA VA"}, {{{2}, OL}});
  row({"ABA VA", "A2A VA"}, {{{0}, OL}});
  // Index 37 has the same condition under which the link table points N037 at "GHS GHB", so a
  // change to one table calls for a look at the other.
  row({"ABB VN", "A2B VN"}, {{span(38, 42), OL}, {{37}, OL, When::SheetABA}, {{36}, OL, When::SheetABAInOW}});
  row({"NAA VA"}, {{{0}, OL}});
  row({"NAA VN"}, {{{75}, OL}});
  row({"AWA VA", "BEA VA", "BSA VA", "BLB VA", "SJA VA", "SKA VA", "VLA VA", "R9A VA"}, {{{0}, OL}});
  row({"BEA VN"}, {{{62}, OL}});
  row({"BSA VN"}, {{{7}, OL}});
  row({"BLA VA"}, {{span(0, 15) + span(20, 20), OL}});
  row({"BUA VA"}, {{{5}, OL}});
  row({"BUA VN"}, {{{7}, OL}});
  row({"D2A VA"}, {{{0, 82}, OL}});
  row({"D2B VA"}, {{{0, 2, 4, 6}, C21}, {{1, 3, 5, 7}, C22}, {{8, 10}, C11}, {{9}, OL}});
  row({"KKA VA", "KLA VA"}, {{{2}, OL}});
  row({"KKC VN", "KLC VN"}, {{span(86, 87) + span(121, 123), OL}});
  row({"KKD VN", "KLD VN"}, {{span(5, 8), OL}});
  row({"ZIA VA"}, {{{0, 8, 10}, OL}, {{17}, QStringLiteral("#OR")}, {{51}, C21}, {{52}, C22}});
  row({"RVA VA"}, {{{0, 6, 10, 60}, OL}, {{80}, C21}, {{81}, C22}});
  row({"RVA VN"}, {{{25, 26}, OL}});
  row({"VJA VA"}, {{{2}, OL}});
  row({"VJB VN"}, {{span(0, 46, 2), OL}});
  row({"VJD VA"}, {{{6}, C21}, {{7}, C22}});
  // The even indices 0 … 16 and 17 are the same ten numeric fields that the link table holds for
  // this page.
  row({"VJD VN"}, {{span(0, 16, 2) + span(17, 17), OL}});
  row({"VSA VA", "PGA VA"}, {{{0, 6, 11, 43}, OL}, {{27, 36, 40}, C21}, {{28, 37, 41}, C22}});
  row({"VSA VN", "PGA VN"}, {{{8, 10, 11, 12}, OL}});
  row({"VSB VN", "PGB VN"}, {{{8}, OL}});
  row({"G2C VA", "VSC VA", "PGC VA"}, {{{0, 1}, OL}});
  row({"G2C VN", "VSC VN", "PGC VN"}, {{{0}, OL}});
  row({"VTA VA"}, {{{9}, C21}, {{10}, C22}});
  row({"VTA VN"}, {{{5}, OL}});
  row({"WJA VA", "WKA VA"}, {{{40}, OL}});
  row({"WJA VN", "WKA VN"}, {{{80}, OL, When::FirstSheet}});
  row({"WJB VN", "WKB VN"}, {{{80, 83}, OL, When::FirstSheet}});
  row({"EPA VA"},
      {{{0, 6}, OL},
       {{16}, QStringLiteral("#C5,C1")},
       {{17}, QStringLiteral("#C5,C2")},
       {{18}, QStringLiteral("#C5,C3")},
       {{19}, QStringLiteral("#C5,C4")},
       {{20}, QStringLiteral("#C5,C5")}});
  row({"G2A VA"}, {{{1, 7}, OL}, {{30, 32}, C21}, {{31, 33}, C22}});
  row({"G2B VN"}, {{{8}, OL}});
  return t;
}

// The local static is built once and never changed afterwards, so iterators into it stay valid
// between calls.
const AttributeTable& attributes() {
  static const AttributeTable table = attributeTable();
  return table;
}

struct FirstLast {
  QString first;
  QString last;
};

QHash<QString, FirstLast> firstLastTable() {
  QHash<QString, FirstLast> t;
  // Fields are named by kind and three-digit index, A for a text and N for a numeric value. A page
  // may start with one kind and end with the other, as D3A does with A078 and N057.
  const auto row = [&t](std::initializer_list<const char*> pages, const char* first, const char* last) {
    for (const char* page : pages) t.insert(QLatin1String(page), {QLatin1String(first), QLatin1String(last)});
  };
  row({"D3A", "D6A"}, "A078", "N057");
  row({"D3B", "D6B"}, "A000", "A013");
  row({"ZIA"}, "A007", "A050");
  row({"LAA"}, "A000", "A036");
  row({"VJA"}, "A007", "A028");
  row({"VJB"}, "N000", "N047");
  row({"VJC"}, "A000", "N044");
  row({"VJD"}, "N000", "A017");
  row({"ABA"}, "A004", "A004");
  row({"ABB"}, "A000", "A021");
  row({"AWA"}, "N000", "A011");
  row({"BEA"}, "A002", "A016");
  row({"BSA"}, "A000", "A014");
  row({"D2A"}, "A079", "N070");
  row({"D2B"}, "N000", "A015");
  row({"E2A"}, "A000", "A119");
  row({"RVA"}, "A059", "A067");
  row({"RVB", "VLB", "R9B", "VSC", "PGC", "EPB", "EPC", "G2C"}, "A000", "A000");
  row({"SJA", "SKA"}, "A007", "N019");
  row({"SJB", "SKB"}, "A000", "A051");
  row({"VLA", "R9A"}, "A006", "N059");
  row({"VSA", "PGA"}, "A008", "A039");
  row({"VSB", "PGB", "G2B"}, "A000", "N007");
  row({"VTA"}, "A023", "A022");
  row({"BLA"}, "A000", "A016");
  row({"BLB"}, "A008", "A010");
  row({"WJA", "WKA"}, "A000", "N082");
  row({"WJB", "WKB"}, "A000", "A041");
  row({"KKA"}, "A007", "A028");
  row({"KKB"}, "N051", "N049");
  row({"KKC"}, "N120", "N119");
  row({"KKD"}, "N004", "A008");
  row({"BUA"}, "N000", "A010");
  row({"BUB", "BKA"}, "A000", "N101");
  row({"EPA"}, "A024", "A023");
  row({"G2A"}, "A000", "A027");
  row({"MAA"}, "A007", "A018");
  row({"NAA"}, "A004", "A011");
  row({"SSA"}, "A011", "N107");
  row({"M8A"}, "A000", "A022");
  return t;
}

const QHash<QString, FirstLast>& firstLast() {
  static const QHash<QString, FirstLast> table = firstLastTable();
  return table;
}

// The table region of a page: lines, then first and last text, numeric and hidden value.
struct Region {
  // Ranges include both ends, and -1 marks a page without hidden values in its table. For BEA with
  // 8 lines, texts 2 … 17 are 16 values or two per line, and numerics 0 … 55 are 56 values or
  // seven per line.
  std::int16_t lines;
  std::int16_t vaFirst, vaLast, vnFirst, vnLast, vdFirst, vdLast;
};

QHash<QString, Region> regionTable() {
  QHash<QString, Region> t;
  const auto row = [&t](std::initializer_list<const char*> pages, Region region) {
    for (const char* page : pages) t.insert(QLatin1String(page), region);
  };
  row({"D3A", "D6A"}, {19, 0, 75, 0, 56, 0, 95});
  row({"G2B", "PGB", "VSB"}, {8, 0, 15, 0, 7, -1, -1});
  row({"ZIA"}, {10, 17, 46, 3, 42, -1, -1});
  row({"BEA"}, {8, 2, 17, 0, 55, -1, -1});
  row({"RVA"}, {10, 9, 58, 0, 22, -1, -1});
  row({"D1A"}, {13, 0, 64, 0, 38, -1, -1});
  row({"D2A"}, {13, 0, 77, 0, 64, -1, -1});
  row({"VLA", "R9A"}, {30, 8, 157, 0, 59, -1, -1});
  row({"BLB"}, {16, 0, 15, 0, 15, -1, -1});
  row({"WJA", "WJB", "WKA", "WKB"}, {20, 0, 39, 0, 79, -1, -1});
  return t;
}

const QHash<QString, Region>& regions() {
  static const QHash<QString, Region> table = regionTable();
  return table;
}

}  // namespace

// The first rule that lists the index and whose condition holds decides. If none applies, or kind
// is neither VA nor VN, gFieldAttribute keeps its earlier value, so a caller that needs a default
// must set it beforehand.
void FederalCatalogue::FederalFieldAttribute(const QString& pageCode, const QString& kind, std::int16_t index) {
  const auto found = attributes().constFind(pageCode);
  if (found == attributes().constEnd()) return;
  const bool text = kind == QLatin1String("VA");
  if (!text && kind != QLatin1String("VN")) return;
  for (const AttributeRule& rule : text ? found->va : found->vn) {
    if (std::find(rule.indices.begin(), rule.indices.end(), index) == rule.indices.end()) continue;
    // The open sheet is looked up only for a conditional rule that lists the index. A failed
    // condition moves on to the next rule, so one index may have several conditional rules.
    if (rule.when != When::Always && !SheetContext::open(pageCode.left(2)).holds(rule.when)) continue;
    forms::pageGlobals().gFieldAttribute = rule.attribute;
    return;
  }
}

// status is the found flag: -1 for a known page, 0 for an unknown one. In the second case
// gFirstField and gLastField still hold their earlier values, so status has to be tested before
// they are used.
void FederalCatalogue::ErsteLetzte(const QString& pageCode, std::int16_t& status) {
  const auto found = firstLast().constFind(pageCode);
  if (found == firstLast().constEnd()) {
    status = 0;
    if (core::runState().gInternalMode) core::MsgBoxVLM(QStringLiteral("Not Found (ErsteLetzte)"), 0, QString());
    return;
  }
  status = -1;
  forms::PageWindowState& state = forms::pageWindowState();
  state.gFirstField = found->first;
  state.gLastField = found->last;
}

void FederalCatalogue::SetFederalGridRegions(const QString& pageCode) {
  forms::Grids& grids = forms::pageGrids();
  // Cleared before the lookup so that no range of an earlier page survives on an unknown one. The
  // Arts range is not in the table and stays -1 for known pages too.
  grids.VDsFirst = grids.VDsLast = grids.ArtsFirst = grids.ArtsLast = -1;
  const auto found = regions().constFind(pageCode);
  if (found == regions().constEnd()) {
    forms::InitHilfsFormGrid();
    return;
  }
  grids.NoOfLines = found->lines;
  grids.VAsFirst = found->vaFirst;
  grids.VAsLast = found->vaLast;
  grids.VNsFirst = found->vnFirst;
  grids.VNsLast = found->vnLast;
  grids.VDsFirst = found->vdFirst;
  grids.VDsLast = found->vdLast;
}

}  // namespace federal
