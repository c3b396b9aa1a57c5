// The Appenzell Innerrhoden page tables: the value counts of the main return's pages, the first and
// last field of the main return's pages, the pages without an original form and the fields left out
// when printing without the address.
#include "canton/ai/AiCantonLayer.h"

#include "canton/common/AddressFieldLists.h"
#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::ai {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA"}, {43, -1, -1});
    pages({"GHB"}, {9, 53, 7});
    pages({"GHC"}, {13, 46, 6});
    pages({"GHD"}, {24, 23, 3});
    pages({"VJA"}, {29, -1, -1});
    pages({"VJB"}, {2, 47, 11});
    pages({"VJC"}, {9, 44, 6});
    pages({"VJD"}, {19, 25, 3});
    return pages.entries();
  }();
  return table;
}

// GHD's paging ends on its place field.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A007", "A035"});
    pages({"GHB"}, {"N000", "N051"});
    pages({"GHC"}, {"N000", "N045"});
    pages({"GHD"}, {"N000", "A023"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> AiCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t AiCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool AiCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresAndFederalSupplements(pageCode);
}

void AiCantonLayer::DrawFormExtras() { SetAddressFieldsOfPrintedPage(FirstSevenOfPageAAddressFields()); }

}  // namespace canton::ai
