// The Uri page tables: the value counts of its own pages and of the federal pages whose counts it
// changes, the first and last field of the Uri pages and the pages without an original form.
#include "canton/ur/UrCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::ur {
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
    pages({"EGA"}, {12, -1, -1});
    pages({"EVA"}, {3, -1, -1});
    pages({"BJA"}, {22, -1, -1});
    pages({"BJB"}, {10, 9, 1});
    pages({"AAA"}, {18, 55, 20});
    pages({"ASA"}, {23, 91, 20});
    pages({"ABA"}, {22, 66, 4});
    pages({"NGA"}, {9, 99, 4});
    pages({"SRA"}, {37, 33, 26});
    pages({"SRB"}, {6, 109, 14});
    pages({"SSA"}, {21, 116, 93});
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
    pages({"AAA"}, {"A003", "A018"});
    pages({"ABA"}, {"A000", "A021"});
    pages({"ASA"}, {"A003", "A023"});
    pages({"NGA"}, {"A004", "N084"});
    pages({"SRA"}, {"A003", "N033"});
    pages({"SRB"}, {"N000", "A002"});
    pages({"BJA"}, {"A002", "A022"});
    pages({"BJB"}, {"N000", "A010"});
    pages({"EGA"}, {"A000", "A012"});
    pages({"EVA"}, {"A000", "A003"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> UrCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t UrCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool UrCantonLayer::NoOriginalForm(const QString& pageCode) { return WithoutOriginalFederalListSupplements(pageCode); }

}  // namespace canton::ur
