/*
 * Answers what the canton layer asks about a page by its three-letter code: the highest field
 * indexes, the first and last field, where the repeated lines lie, and whether the code is listed
 * as having no original form. The static tables are built on first use and then only read; the
 * GrCantonLayer methods at the end look the code up in them. The tables describe the same fields
 * the calculations address by number, so an index used there has to fit the ranges here. For the
 * first and last field, a code that is not found goes on to the base class.
 */
#include "canton/gr/GrCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "federal/FederalPageCounts.h"
#include "forms/Grids.h"

#include <QHash>
#include <QStringList>

namespace canton::gr {
namespace {

using Counts = std::array<std::int16_t, 3>;

// Highest VA, VN and VR index per page code, over the federal pages' shared counts. The counts fix
// the layout of the stored values.
const QHash<QString, Counts>& countTable() {
  // A value is the highest index, not the number of fields: {47, -1, -1} for GHA means VA 0 to 47,
  // and -1 marks an array the page does not use. The lambda runs once, on the first call.
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA"}, {47, -1, -1});
    pages({"GHB"}, {17, 43, 8});
    pages({"GHC"}, {12, 33, 2});
    pages({"GHD"}, {40, 15, 3});
    pages({"G3A", "GJA"}, {55, -1, -1});
    pages({"G3B", "GJB"}, {30, 3, -1});
    pages({"VEA"}, {47, -1, -1});
    pages({"VEB"}, {8, 33, 10});
    pages({"VEC"}, {13, 23, 3});
    pages({"VED"}, {40, 15, 3});
    pages({"KJA"}, {60, -1, -1});
    pages({"KJB"}, {11, 23, 4});
    pages({"KJC"}, {8, 40, 7});
    // 159 and 18 are the last VN and VR cells that the column totals of the partnership form
    // reach, 154 + 5 and 13 + 5. A longer loop there needs higher numbers here.
    pages({"KJD"}, {3, 159, 18});
    pages({"K5A"}, {28, -1, -1});
    pages({"BSA"}, {36, 51, 7});
    pages({"BSB", "KBB", "SSB"}, {0, -1, -1});
    pages({"WJA"}, {64, 49, 2});
    pages({"WJB"}, {183, 107, 2});
    pages({"WMA"}, {184, 107, 2});
    pages({"D2A"}, {103, 68, 4});
    pages({"D3A"}, {116, 87, 2});
    pages({"D2B", "D3B"}, {9, -1, -1});
    pages({"SJA"}, {63, 19, 1});
    pages({"SJB"}, {63, 20, 1});
    pages({"HJA"}, {123, 19, 1});
    pages({"HJB"}, {3, 52, -1});
    pages({"HVA"}, {14, 11, -1});
    pages({"ABA"}, {93, 101, -1});
    pages({"ABB"}, {3, 60, 23});
    pages({"KBA"}, {14, 39, 8});
    pages({"AAA", "ARA"}, {17, 95, -1});
    pages({"AAB"}, {23, 37, 7});
    pages({"SSA"}, {12, 107, -1});
    pages({"GZA"}, {16, 107, -1});
    pages({"HBA"}, {22, 27, -1});
    pages({"HBB"}, {9, 97, 49});
    pages({"GOA"}, {11, 27, 1});
    pages({"GOB"}, {8, 16, 1});
    pages({"BCA", "BKA", "BVA"}, {14, 5, -1});
    pages({"B1A"}, {5, -1, -1});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, FirstLastFields>& firstLastTable() {
  // A field is named by the letter of its array and a three-digit index, so A041 is VA 41. The
  // pair marks the two ends of a field order, not an index range: HBB starts at N091 and ends at
  // N090, and BSB starts and ends at A000. Code must not count from one to the other.
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A000", "A041"});
    pages({"GHB"}, {"A003", "N038"});
    pages({"GHC"}, {"N000", "N025"});
    pages({"GHD", "VED"}, {"A003", "A039"});
    pages({"G3A", "GJA"}, {"A000", "A049"});
    pages({"G3B", "GJB"}, {"N000", "A028"});
    pages({"GOA"}, {"N000", "N026"});
    pages({"GOB", "KJB"}, {"N000", "N014"});
    pages({"WJA"}, {"A000", "N048"});
    pages({"WJB", "WMA"}, {"A000", "N107"});
    pages({"SJA"}, {"A000", "N019"});
    pages({"SJB"}, {"A000", "N020"});
    pages({"BSA"}, {"A002", "N045"});
    pages({"BSB", "B1A", "KBB", "SSB"}, {"A000", "A000"});
    pages({"ABA"}, {"A003", "A102"});
    pages({"ABB"}, {"N000", "N060"});
    pages({"AAA", "ARA"}, {"A005", "N083"});
    pages({"AAB"}, {"N000", "A022"});
    pages({"VEA"}, {"A000", "A043"});
    pages({"VEB"}, {"N000", "N033"});
    pages({"VEC"}, {"N000", "N007"});
    pages({"KJA"}, {"A000", "A034"});
    pages({"KJC"}, {"N000", "N034"});
    pages({"KJD"}, {"N000", "A023"});
    pages({"HBA"}, {"N000", "N025"});
    pages({"HBB"}, {"N091", "N090"});
    pages({"D2A"}, {"A000", "N065"});
    pages({"D2B", "D3B"}, {"A009", "A008"});
    pages({"D3A"}, {"A000", "N087"});
    pages({"SSA"}, {"A003", "N107"});
    pages({"GZA"}, {"A009", "N107"});
    pages({"HJA"}, {"A004", "N019"});
    pages({"HJB"}, {"N000", "N051"});
    pages({"HVA"}, {"A011", "N011"});
    pages({"KBA"}, {"A005", "N039"});
    pages({"K5A"}, {"A004", "A028"});
    pages({"BCA", "BKA", "BVA"}, {"A010", "A011"});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, GridRegion>& regionTable() {
  // The five numbers are the line count, the first and last VA index and the first and last VN
  // index. Both ranges divide evenly by the line count: HJA has 10 lines over VA 3 to 112, which
  // makes 11 cells a line, and over VN 0 to 19, which makes 2. A pair of -1 stands for no VA cells
  // in the lines.
  static const QHash<QString, GridRegion> table = [] {
    PageTable<GridRegion> pages;
    pages({"SJA", "SJB"}, {10, 0, 59, 0, 19});
    pages({"WJA"}, {12, 0, 59, 0, 35});
    pages({"WJB", "WMA"}, {36, 0, 179, 0, 107});
    pages({"D2A"}, {10, 0, 99, 0, 59});
    pages({"D3A"}, {28, 0, 111, 0, 83});
    pages({"AAA", "ARA"}, {12, 0, 11, 0, 71});
    pages({"ABA"}, {10, 3, 92, 0, 99});
    pages({"ABB"}, {10, -1, -1, 0, 59});
    pages({"HJA"}, {10, 3, 112, 0, 19});
    pages({"HJB"}, {10, -1, -1, 0, 49});
    return pages.entries();
  }();
  return table;
}

// The real-estate list keeps one kind value per line behind its text values.
constexpr std::int16_t kHjaArtsFirst = 114;

const QStringList kNoOriginalForm = {"NOA", "BBA", "VSC", "PGC", "G2C"};

}  // namespace

std::optional<std::array<std::int16_t, 3>> GrCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(countTable(), pageCode);
}

std::int16_t GrCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  // A code found in the table gives -1; otherwise the result of the base class is passed on.
  if (!SetFirstLastFields(firstLastTable(), pageCode)) return CantonLayer::ErsteLetzteFelder(pageCode);
  return -1;
}

void GrCantonLayer::MakeGrids(const QString& pageCode) {
  // The test below compares addresses, so the pointer has to lead into this same static table;
  // equal numbers under another code do not match. HJA must keep its entry, because the iterator
  // found for it is dereferenced directly.
  const GridRegion* region = SetGridRegions(regionTable(), pageCode);
  // Of the table pages only the real-estate list keeps its kind values.
  if (region == nullptr || region != &*regionTable().constFind(QStringLiteral("HJA"))) return;
  forms::Grids& grids = forms::pageGrids();
  // For the 10 lines of HJA the range is 114 to 114 + 10 - 1 = 123, which is also the highest VA
  // index of HJA in the count table.
  grids.ArtsFirst = kHjaArtsFirst;
  grids.ArtsLast = static_cast<std::int16_t>(kHjaArtsFirst + region->lines - 1);
}

// The match is exact and case-sensitive, on the whole page code.
bool GrCantonLayer::NoOriginalForm(const QString& pageCode) { return kNoOriginalForm.contains(pageCode); }

}  // namespace canton::gr
