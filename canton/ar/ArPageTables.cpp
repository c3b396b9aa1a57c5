// The Appenzell Ausserrhoden page tables: the value counts of its own pages and of the federal
// pages whose counts it changes, the first and last field of the build's own pages, the pages
// without an original form, the table regions and the fields left out when printing without the
// address.
#include "canton/ar/ArCantonLayer.h"

#include "canton/common/AddressFieldLists.h"
#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "canton/ju/JuGrids.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::ar {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"AAA"}, {48, 77, 3});
    pages({"AAB"}, {0, -1, -1});
    pages({"ARA"}, {21, 55, 20});
    pages({"ARB"}, {11, 15, 5});
    pages({"GHA"}, {39, -1, -1});
    pages({"GHB"}, {9, 53, 7});
    pages({"GHC"}, {13, 46, 6});
    pages({"GHD"}, {32, 23, 3});
    pages({"VJA"}, {29, -1, -1});
    pages({"VJB"}, {2, 47, 11});
    pages({"VJC"}, {9, 44, 6});
    pages({"VJD"}, {19, 25, 3});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A007", "A035"});
    pages({"GHB"}, {"N000", "N051"});
    pages({"GHC"}, {"N000", "N045"});
    pages({"GHD"}, {"N000", "A023"});
    pages({"AAA"}, {"A004", "A048"});
    pages({"AAB"}, {"A000", "A000"});
    pages({"ARA"}, {"A003", "A021"});
    pages({"ARB"}, {"N000", "N015"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> ArCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t ArCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool ArCantonLayer::NoOriginalForm(const QString& pageCode) { return WithoutOriginalFederalListSupplements(pageCode); }

void ArCantonLayer::MakeGrids(const QString&) { ju::MakeGrids(); }

void ArCantonLayer::DrawFormExtras() { SetAddressFieldsOfPrintedPage(FirstSevenOfPageAAddressFields()); }

}  // namespace canton::ar
