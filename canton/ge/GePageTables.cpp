/*
 * Answers questions about a Geneva page: how many values it stores, which fields are first and
 * last, whether it is listed as having no original form, and which table block the active field
 * lies in. The first three answers come from fixed tables keyed by page code, which is the form
 * code plus a page letter. MakeGrids also depends on shared state: it reads the open form and the
 * current field, lets geneva pick a block and copies that into the page grids. Pages without
 * Geneva rules go on to the base class or to the federal forms.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/common/CantonServicesImpl.h"
#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "federal/FederalPageCounts.h"
#include "forms/Eingaben.h"
#include "forms/FormHelpers.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <vector>

namespace canton::ge {
namespace {

using Counts = std::array<std::int16_t, 3>;

// VA, VN and VR counts (highest index) per page code. The counts fix the layout of the stored
// values.
const QHash<QString, Counts>& countTable() {
  // The federal counts are copied first, and insert replaces an entry with the same key, so a
  // Geneva page takes precedence over a federal page of the same code.
  static const QHash<QString, Counts> table = [] {
    QHash<QString, Counts> t = federal::federalPageCounts();
    // Page letters follow the position in the list: {"EA", "VA"} with two triples fills EAA, EAB,
    // VAA and VAB. A triple put in the middle would move the later pages to other letters.
    auto form = [&t](std::initializer_list<const char*> codes, std::initializer_list<Counts> pages) {
      for (const char* code : codes) {
        char letter = 'A';
        for (const Counts& counts : pages) t.insert(QLatin1String(code) + QLatin1Char(letter++), counts);
      }
    };
    // A highest index of -1 means the page has no value of that kind: GHA holds VA 0 to 53, VN 0
    // and 1, and no VR.
    form({"GH"}, {{53, 1, -1}, {3, 55, 11}, {2, 48, 6}, {32, 13, 1}});
    form({"VE"}, {{51, -1, -1}, {2, 53, 15}, {5, 48, 9}, {32, 13, 1}});
    form({"IB"}, {{12, 64, 17}, {32, 74, 11}, {10, 33, 6}, {22, 49, 7}});
    form({"IV"}, {{12, 65, 17}, {32, 74, 11}, {10, 33, 6}, {22, 49, 7}});
    form({"HJ"}, {{1, 159, 14}, {1, 42, -1}, {1, 42, -1}, {1, 16, -1}});
    form({"TR"}, {{10, 338, -1}, {1, 283, -1}, {1, 168, -1}});
    form({"EA", "VA"}, {{78, 77, 29}, {11, 113, 43}});
    form({"EB", "VB"}, {{68, 77, 29}, {11, 113, 43}});
    form({"IR", "VV"}, {{32, 74, 11}, {22, 49, 7}});
    form({"TT"}, {{24, 23, -1}, {30, 57, -1}});
    form({"WJ"}, {{73, 168, 17}});
    form({"SJ"}, {{96, 57, 8}});
    form({"BL"}, {{202, 39, -1}});
    form({"VP"}, {{122, 39, -1}});
    form({"SM"}, {{7, 21, 3}});
    form({"AA"}, {{35, 203, 8}});
    form({"HH", "VH"}, {{116, 154, 7}});
    form({"B2"}, {{11, 84, -1}});
    form({"B3"}, {{29, 77, 2}});
    form({"QE"}, {{51, 39, -1}});
    form({"ED", "EV"}, {{9, -1, -1}});
    form({"CA"}, {{8, -1, -1}});
    form({"IF", "VI"}, {{6, 8, 2}});
    form({"BC"}, {{3, -1, 10}});
    form({"BV"}, {{3, -1, 11}});
    form({"B1", "V1"}, {{1, -1, -1}});
    return t;
  }();
  return table;
}

// A pair names two end points, not an index range: GHA runs from A013 to N001, and TRA from N338
// to N321. A page missing here is left to the base class by ErsteLetzteFelder.
const QHash<QString, FirstLastFields>& firstLastTable() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A013", "N001"});
    pages({"GHB"}, {"N000", "N055"});
    pages({"GHC"}, {"N000", "N041"});
    pages({"GHD"}, {"A000", "A032"});
    pages({"VEA"}, {"A013", "A051"});
    pages({"VEB"}, {"N000", "N053"});
    pages({"VEC"}, {"N000", "N048"});
    pages({"VED"}, {"A000", "A032"});
    pages({"WJA"}, {"N000", "N168"});
    pages({"SJA"}, {"N000", "N057"});
    pages({"BLA"}, {"A002", "A202"});
    pages({"VPA"}, {"A002", "A122"});
    pages({"SMA"}, {"N000", "N021"});
    pages({"AAA"}, {"A002", "N203"});
    pages({"HHA", "VHA"}, {"A004", "N154"});
    pages({"HJA"}, {"N000", "N142"});
    pages({"HJB"}, {"N015", "N019"});
    pages({"HJC"}, {"N031", "N033"});
    pages({"HJD"}, {"N014", "N014"});
    pages({"B2A"}, {"A007", "N079"});
    pages({"B3A"}, {"N001", "N077"});
    pages({"EAA", "EBA", "VAA", "VBA"}, {"A007", "N064"});
    pages({"EAB"}, {"N001", "N113"});
    pages({"VAB"}, {"N001", "N107"});
    pages({"EBB", "VBB"}, {"N001", "N112"});
    pages({"QEA"}, {"A002", "N039"});
    pages({"TRA"}, {"N338", "N321"});
    pages({"TRB"}, {"N000", "N279"});
    pages({"TRC"}, {"A000", "A001"});
    pages({"TTA"}, {"A003", "N023"});
    pages({"TTB"}, {"A002", "N057"});
    pages({"CAA"}, {"A000", "A008"});
    pages({"IBA", "IBB", "IBC", "IBD", "IVA", "IVB", "IVC", "IVD", "IRA", "IRB", "VVA", "VVB", "IFA", "VIA"}, {"A000", "A002"});
    pages({"BCA", "BVA"}, {"A000", "A003"});
    pages({"B1A", "V1A", "BC1"}, {"A000", "A000"});
    pages({"EDA", "EVA"}, {"A008", "A009"});
    return pages.entries();
  }();
  return table;
}

// Whole page codes are compared, so one page of a form can be listed without the others, as TRC is
// without TRA.
const QStringList kNoOriginalForm = {"BBA", "NOA", "TRC", "TRD", "BCA", "B1A", "BVA", "V1A", "IFA", "VIA", "IBA", "IBB",
                                     "IBC", "IBD", "IVA", "IVB", "IVC", "IVD", "IRA", "IRB", "VVA", "VVB", "VSC", "PGC"};

// The active field as the table rules test it.
struct Active {
  // Without this flag, a page with no active field would fail each range test and land in the last
  // block.
  bool any = false;
  bool va = false;
  bool vn = false;
  std::int16_t index = 0;
  // Below leaves n out, UpTo includes it. A field that is neither VA nor VN fails all four tests
  // and so reaches the last branch of a page's rules.
  bool vaBelow(int n) const { return va && index < n; }
  bool vaUpTo(int n) const { return va && index <= n; }
  bool vnBelow(int n) const { return vn && index < n; }
  bool vnUpTo(int n) const { return vn && index <= n; }
};

Active activeField() {
  const forms::Eingaben* field = forms::currentField();
  if (field == nullptr) return {};
  return {true, field->Name == QLatin1String("VA"), field->Name == QLatin1String("VN"), field->Index};
}

// One block of a table page: lines and the VA, VN and (optional) VD runs.
struct Block {
  std::int16_t lines;
  std::int16_t vaFirst, vaLast, vnFirst, vnLast;
  // The default of -1 stands for no VD run; the fourth WJA block is the one that sets it.
  std::int16_t vdFirst = -1, vdLast = -1;
};

// Writes the VD run even when the block has none, so that no earlier run stays behind.
void apply(forms::Grids& grids, const Block& block) {
  grids.NoOfLines = block.lines;
  grids.VAsFirst = block.vaFirst;
  grids.VAsLast = block.vaLast;
  grids.VNsFirst = block.vnFirst;
  grids.VNsLast = block.vnLast;
  grids.VDsFirst = block.vdFirst;
  grids.VDsLast = block.vdLast;
}

// The block of the active field on a Geneva table page, none for an empty region; false when
// the page has no rules.
bool geneva(const QString& page, const Active& a, std::optional<Block>& block) {
  if (page == QLatin1String("AAA")) {
    if (!a.any) block.reset();
    else if (a.vaBelow(26) || a.vnBelow(144)) block = Block{24, 2, 25, 0, 143};
    else if (a.vaUpTo(30) || a.vnBelow(174)) block = Block{5, 26, 30, 144, 173};
    else block = Block{5, 31, 35, 174, 203};
  } else if (page == QLatin1String("WJA")) {
    // The VN runs of the first three blocks overlap, so the order of the tests decides: VN 30 lies
    // in both 2 to 31 and 27 to 49 and goes to the first block.
    if (!a.any) block.reset();
    else if (a.vaUpTo(16) || a.vnBelow(32)) block = Block{5, 2, 16, 2, 31};
    else if (a.vaBelow(26) || a.vnBelow(50)) block = Block{3, 17, 25, 27, 49};
    else if (a.vaBelow(35) || a.vnUpTo(64)) block = Block{3, 26, 34, 42, 64};
    else if (a.vaBelow(50) || a.vnBelow(105)) block = Block{5, 35, 49, 65, 104, 101, 185};
    else if (a.vaUpTo(64) || a.vnUpTo(144)) block = Block{5, 50, 64, 105, 144};
    else block = Block{3, 65, 73, 145, 168};
  } else if (page == QLatin1String("SJA")) {
    // VA 0 and 1 and VN 0 to 2 lie ahead of the table and get no block.
    if (!a.any || a.vaUpTo(1) || a.vnUpTo(2)) block.reset();
    else if (a.vaBelow(32) || a.vnBelow(18)) block = Block{5, 2, 31, 3, 17};
    else if (a.vaBelow(62) || a.vnUpTo(32)) block = Block{5, 32, 61, 18, 32};
    else if (a.vaBelow(92) || a.vnBelow(48)) block = Block{5, 62, 91, 33, 47};
    else block = Block{5, 92, 96, 48, 57};
  } else if (page == QLatin1String("BLA")) {
    // This page and the next two have one block whatever field is active, even with none. Here 200
    // VA values over 20 lines make ten per line, and 40 VN values make two.
    block = Block{20, 2, 201, 0, 39};
  } else if (page == QLatin1String("VPA")) {
    block = Block{20, 2, 121, 0, 39};
  } else if (page == QLatin1String("B3A")) {
    // Five lines of five VA and fourteen VN values, the same strides that participation() uses on
    // B3.
    block = Block{5, 2, 26, 0, 69};
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> GeCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(countTable(), pageCode);
}

std::int16_t GeCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (!SetFirstLastFields(firstLastTable(), pageCode)) return CantonLayer::ErsteLetzteFelder(pageCode);
  // Has to follow the table lookup, because it replaces the first field set there: a tax-exempt
  // project starts VED at A028 instead of A000.
  if (pageCode == QLatin1String("VED") && core::gProjekt().Steuerbefreit)
    forms::pageWindowState().gFirstField = QStringLiteral("A028");
  return -1;
}

void GeCantonLayer::MakeGrids(const QString& pageCode) {
  const core::TaxForm& open = core::gTaxForm();
  const QString openPage = open.Name + open.page;
  // Runs before the rules, so a page whose region is empty keeps the grids as NewGrids leaves
  // them.
  NewGrids();
  forms::Grids& grids = forms::pageGrids();
  std::optional<Block> block;
  if (!geneva(pageCode.isEmpty() ? openPage : pageCode, activeField(), block)) {
    core::federalForms().SetFederalGridRegions(openPage);
    return;
  }
  if (block) apply(grids, *block);
}

bool GeCantonLayer::NoOriginalForm(const QString& pageCode) { return kNoOriginalForm.contains(pageCode); }

}  // namespace canton::ge
