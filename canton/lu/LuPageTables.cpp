/*
 * Answers questions about a page from lookup tables keyed by its three-character code: how many
 * fields it has, which come first and last, where its grid lies and whether it lacks an original
 * form. The larger tables are function-local statics, built once on first use and only read
 * afterwards. The LuCantonLayer methods at the end pass the page code to the matching table.
 * Counts start from the federal entries, and first and last fields fall back to the base class, so
 * a page absent here can still get an answer.
 */
#include "canton/lu/LuCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "federal/FederalPageCounts.h"

#include <QHash>
#include <QStringList>

namespace canton::lu {
namespace {

using Counts = std::array<std::int16_t, 3>;

// Highest VA, VN and VR index per page code, over the federal pages' shared counts. The counts fix
// the layout of the stored values.
const QHash<QString, Counts>& countTable() {
  // The federal counts are loaded first and the entries below are laid over them; a page not
  // listed keeps its federal counts.
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    // The numbers are highest indices, not counts: 46 means the 47 fields VA 0 to 46, and -1 means
    // the page has no field of that kind.
    pages({"GHA"}, {46, -1, -1});
    pages({"GHB"}, {17, 53, 7});
    pages({"GHC"}, {21, 73, 13});
    pages({"GHD"}, {30, 38, 5});
    pages({"VJA"}, {38, -1, -1});
    pages({"VJB"}, {28, 31, 6});
    pages({"VJC"}, {20, 58, 4});
    pages({"VJD"}, {19, 19, 3});
    pages({"KGA"}, {34, -1, -1});
    pages({"KGB"}, {26, 58, 3});
    pages({"KGC"}, {24, 69, 5});
    pages({"KGD"}, {23, 19, 3});
    pages({"KLA"}, {58, -1, -1});
    pages({"KLB"}, {4, 30, 6});
    pages({"KLC"}, {16, 94, 14});
    pages({"KLD"}, {23, 20, 8});
    pages({"D2A"}, {53, 21, 2});
    pages({"D2B"}, {155, 103, 2});
    pages({"AAA"}, {16, 49, 14});
    pages({"ASA"}, {19, 60, 19});
    pages({"BLA"}, {2, -1, -1});
    pages({"BLB"}, {54, 11, -1});
    pages({"BVA"}, {5, 49, 15});
    pages({"DVA"}, {5, 61, 42});
    pages({"B6A"}, {15, 27, 7});
    pages({"ABA"}, {25, 69, 29});
    pages({"D3A"}, {39, 24, 2});
    // Must cover the indices the calculation uses: VN 0 to 129 makes 26 rows of five, and d3 sums
    // up to index 128.
    pages({"D3B"}, {101, 129, 2});
    // The three limits are independent: this page has no VN fields but VR 0 to 2.
    pages({"BCA"}, {9, -1, 2});
    pages({"B1A"}, {1, -1, -1});
    return pages.entries();
  }();
  return table;
}

// The letter gives the kind, A for VA and N for VN, followed by the index. The first field may
// have a higher index than the last (KGA runs from A031 to A030), so these pairs can't be derived
// from the counts.
const QHash<QString, FirstLastFields>& firstLastTable() {
  static const QHash<QString, FirstLastFields> table = {
      {"GHA", {"A041", "A044"}}, {"GHB", {"N000", "N022"}}, {"GHC", {"N000", "A014"}}, {"GHD", {"N001", "A017"}},
      {"VJA", {"A033", "A038"}}, {"VJB", {"N001", "N031"}}, {"VJC", {"A010", "N054"}}, {"VJD", {"N003", "A012"}},
      {"KGA", {"A031", "A030"}}, {"KGB", {"N047", "N056"}}, {"KGC", {"A017", "N065"}}, {"KGD", {"N003", "A020"}},
      {"KLA", {"A050", "A049"}}, {"KLB", {"N000", "N029"}}, {"KLC", {"N000", "N077"}}, {"KLD", {"N000", "A014"}},
      {"AAA", {"A004", "A015"}}, {"ASA", {"A003", "A018"}}, {"BLA", {"A000", "A002"}}, {"BLB", {"A048", "A054"}},
      {"D2A", {"A025", "A047"}}, {"D2B", {"A000", "A155"}}, {"DVA", {"A001", "A004"}}, {"BVA", {"N000", "N044"}},
      {"ABA", {"A000", "A016"}}, {"BCA", {"A007", "A009"}}, {"B6A", {"N000", "A015"}}, {"B1A", {"A000", "A000"}},
      {"D3A", {"A017", "A031"}}, {"D3B", {"A000", "N129"}},
  };
  return table;
}

// Only the two pages each of D2 and D3 have an entry. The five numbers are assigned by position,
// so they must keep the member order of GridRegion.
const QHash<QString, GridRegion>& regionTable() {
  static const QHash<QString, GridRegion> table = {
      {QStringLiteral("D2A"), {4, 0, 29, 0, 14}},
      {QStringLiteral("D2B"), {24, 0, 143, 0, 95}},
      {QStringLiteral("D3A"), {4, 22, 37, 0, 19}},
      {QStringLiteral("D3B"), {23, 0, 91, 0, 114}},
  };
  return table;
}

const QStringList kNoOriginalForm = {"NOA", "BBA", "BCA", "VSC", "PGC", "G2C"};

}  // namespace

std::optional<std::array<std::int16_t, 3>> LuCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(countTable(), pageCode);
}

std::int16_t LuCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  // A page found in the table ends here with -1; any other is left to the base class.
  if (SetFirstLastFields(firstLastTable(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

void LuCantonLayer::MakeGrids(const QString& pageCode) { SetGridRegions(regionTable(), pageCode); }

// The match is exact and case-sensitive, so the code must arrive in capitals and without spaces.
bool LuCantonLayer::NoOriginalForm(const QString& pageCode) { return kNoOriginalForm.contains(pageCode); }

}  // namespace canton::lu
