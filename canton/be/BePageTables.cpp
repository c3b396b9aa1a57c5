// The Bern page tables: the value counts of its own pages and of the federal pages whose counts it
// changes, the first and last field of the Bern pages, the pages without an original form and the
// address fields that printing without the address leaves out.
#include "canton/be/BeCantonLayer.h"

#include "canton/common/AddressFieldLists.h"
#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::be {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA", "VJA"}, {71, -1, -1});
    pages({"GHB"}, {19, 49, 4});
    pages({"GHC"}, {13, 39, 6});
    pages({"GHD"}, {29, 21, -1});
    pages({"VJB"}, {19, 41, 4});
    pages({"VJC"}, {6, 24, 5});
    pages({"VJD"}, {48, 5, -1});
    pages({"E0A"}, {21, 73, 20});
    pages({"E1A"}, {26, 44, 16});
    pages({"E2A"}, {14, 115, 71});
    pages({"E3A"}, {24, 66, 16});
    pages({"E4A"}, {54, 65, 2});
    pages({"E5A"}, {14, 120, 72});
    pages({"VVA"}, {12, -1, -1});
    return pages.entries();
  }();
  return table;
}

// The first and last field of the input order; on several pages the last comes first.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A005", "A018"});
    pages({"GHB"}, {"N000", "N023"});
    pages({"GHC"}, {"N029", "N020"});
    pages({"GHD", "VJD"}, {"A000", "A027"});
    pages({"VJA"}, {"A008", "A018"});
    pages({"VJB"}, {"N000", "N025"});
    pages({"VJC"}, {"N000", "N020"});
    pages({"E0A"}, {"A017", "A010"});
    pages({"E1A"}, {"A026", "A025"});
    pages({"E2A", "E5A"}, {"A003", "A014"});
    pages({"E3A"}, {"N000", "A020"});
    pages({"E4A"}, {"A003", "A024"});
    pages({"VVA"}, {"A000", "A012"});
    return pages.entries();
  }();
  return table;
}

constexpr const char* kWithoutOriginal[] = {"BBA", "VSC", "PGC", "G2C"};

constexpr AddressFields kAddressFields[] = {
    {"GHA", "0-7 37-40 44-58", ""},
    {"VSA", "0-8 15 16 18 19 21 22 24 25", "0 2 4 6"},
    {"E0A E1A E2A E3A E4A E5A", "0-7", ""},
};

}  // namespace

std::optional<std::array<std::int16_t, 3>> BeCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t BeCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool BeCantonLayer::NoOriginalForm(const QString& pageCode) { return WithoutOriginal(pageCode, kWithoutOriginal); }

void BeCantonLayer::DrawFormExtras() { SetAddressFieldsOfPrintedPage(kAddressFields); }

}  // namespace canton::be
