// The Glarus page tables: the value counts of its own pages and of the federal pages whose counts
// it changes, the first and last field of the Glarus pages and the pages without an original form.
#include "canton/gl/GlCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::gl {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"SRB"}, {0, -1, -1});
    pages({"GHA"}, {36, -1, -1});
    pages({"GHB"}, {8, 54, 13});
    pages({"GHC"}, {13, 59, 12});
    pages({"GHD"}, {21, 31, 3});
    pages({"NAA"}, {12, 84, 4});
    pages({"SRA"}, {3, 23, 9});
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
    pages({"GHA"}, {"A002", "A035"});
    pages({"GHB"}, {"N000", "N051"});
    pages({"GHC"}, {"N000", "N058"});
    pages({"GHD"}, {"N000", "A021"});
    pages({"SRA"}, {"N000", "A003"});
    pages({"SRB"}, {"A000", "A000"});
    return pages.entries();
  }();
  return table;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> GlCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t GlCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool GlCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresNotesAndFederalSupplements(pageCode);
}

}  // namespace canton::gl
