// The Thurgau page tables: the value counts of its own pages and of the federal pages whose counts
// it changes, the first and last field of the Thurgau pages, the pages without an original form and
// the table regions.
#include "canton/tg/TgCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "canton/ju/JuGrids.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::tg {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  // Built once, on the first call. It starts from the federal counts, so a federal page without a
  // line below keeps its own. A number is the highest index of its kind and -1 means none: HVC {2,
  // 50, 28} fits KalkFormHVOn, which uses text 2, N(50) and R(28) of page C. A calculation that
  // needs a higher index needs a higher count here.
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA"}, {50, -1, -1});
    pages({"GHB"}, {9, 42, 9});
    pages({"GHC"}, {11, 72, 14});
    pages({"GHD"}, {35, 24, 3});
    pages({"GAA"}, {49, -1, -1});
    pages({"GAB"}, {8, 20, 4});
    pages({"GAC"}, {10, 39, 8});
    pages({"GAD"}, {34, 24, 3});
    pages({"HJA"}, {12, 6, -1});
    pages({"HJB"}, {1, 20, 5});
    pages({"SAA"}, {10, 26, 1});
    pages({"HVA", "HVD", "ABD"}, {0, -1, -1});
    pages({"HVB"}, {39, -1, -1});
    pages({"HVC"}, {2, 50, 28});
    pages({"AAA"}, {29, 79, 31});
    pages({"AAB"}, {20, 35, 5});
    pages({"ABA"}, {2, -1, -1});
    pages({"ABB"}, {44, 109, 17});
    pages({"ABC"}, {1, 45, 20});
    pages({"NSA", "NDA"}, {9, 89, -1});
    pages({"BVA"}, {0, 48, 0});
    pages({"A2A"}, {6, -1, -1});
    pages({"A2B"}, {22, 62, 3});
    pages({"VJA"}, {29, -1, -1});
    pages({"VJB"}, {2, 47, 11});
    pages({"VJC"}, {9, 44, 6});
    pages({"VJD"}, {19, 25, 3});
    return pages.entries();
  }();
  return table;
}

// Each entry names the first and the last field by kind letter and three-digit index. The two may
// differ in kind, as for BVA, and the first may have the higher index, as for A2A with A005 and
// A004, so they can't be read as an index range.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A008", "A045"});
    pages({"GHB"}, {"A000", "N042"});
    pages({"GHC"}, {"N000", "N057"});
    pages({"GHD"}, {"N000", "A017"});
    pages({"GAA"}, {"A008", "A044"});
    pages({"GAB"}, {"N000", "N019"});
    pages({"GAC"}, {"N000", "N023"});
    pages({"GAD"}, {"N008", "A017"});
    pages({"HJA"}, {"A005", "N006"});
    pages({"HJB"}, {"N000", "A001"});
    pages({"SAA"}, {"N000", "A010"});
    pages({"HVA", "HVD", "ABD"}, {"A000", "A000"});
    pages({"HVB"}, {"A000", "A039"});
    pages({"HVC"}, {"N000", "A002"});
    pages({"AAA"}, {"A001", "A021"});
    pages({"AAB"}, {"A000", "A019"});
    pages({"ABA"}, {"A001", "A002"});
    pages({"ABB"}, {"A000", "N109"});
    pages({"ABC"}, {"N000", "A001"});
    pages({"A2A"}, {"A005", "A004"});
    pages({"A2B"}, {"A000", "A021"});
    pages({"NDA", "NSA"}, {"A009", "A007"});
    pages({"BVA"}, {"A000", "N047"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

// One lookup is enough, because the table already holds the federal counts with the Thurgau ones
// laid over them.
std::optional<std::array<std::int16_t, 3>> TgCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

// The Thurgau table goes first and the base class answers for the rest. Pages VJA to VJD, for
// example, have counts above but no entry in the first and last fields.
std::int16_t TgCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool TgCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresNotesAndFederalSupplements(pageCode);
}

// The page code is ignored, so each call makes the same regions, shared with ju.
void TgCantonLayer::MakeGrids(const QString&) { ju::MakeGrids(); }

}  // namespace canton::tg
