// The Liechtenstein page tables: the value counts of each page, its first and last field, its
// (empty) table regions and the pages without a pre-printed form.
#include "canton/fl/FlCantonLayer.h"

#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "forms/PageWindowState.h"

#include <QHash>
#include <QStringList>

namespace canton::fl {
namespace {

using Counts = std::array<std::int16_t, 3>;

// Highest VA, VN and VR index per page code. The counts fix the layout of the stored values.
// The annex pages' counts are the highest indexes their links, directives and hand-over
// records name.
const QHash<QString, Counts>& countTable() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages;
    pages({"GHA"}, {52, -1, -1});
    pages({"GHB"}, {1, 23, 4});
    pages({"GHC"}, {0, 20, 4});
    pages({"GHD"}, {40, 59, -1});
    pages({"DFA"}, {118, 77, 1});
    pages({"DFB"}, {0, 50, 1});
    pages({"HBA"}, {14, 84, 24});
    pages({"HDA"}, {15, 77, 55});
    pages({"HDB"}, {15, 63, 45});
    pages({"HHA"}, {17, 65, 99});
    pages({"HHB"}, {35, 35, 92});
    pages({"HIA"}, {5, 134, 104});
    pages({"HIB"}, {14, 35, 76});
    // Derived.
    pages({"HAA"}, {23, 129, 57});
    pages({"HCA"}, {15, 127, 44});
    pages({"HEA"}, {1, 44, 15});
    pages({"HFA", "HGA"}, {1, -1, 8});
    pages({"HUA"}, {24, 48, -1});
    pages({"AEA"}, {10, -1, -1});
    pages({"OPA"}, {16, -1, -1});
    pages({"OPB"}, {24, -1, -1});
    pages({"GPA", "BGA"}, {28, -1, -1});
    pages({"GPB", "GPC", "BGB"}, {15, -1, -1});
    pages({"BGC"}, {13, -1, -1});
    pages({"GPD", "BGD"}, {5, -1, -1});
    pages({"ASA"}, {18, -1, -1});
    pages({"ASB"}, {12, -1, -1});
    pages({"ALA"}, {5, -1, -1});
    pages({"MMA"}, {6, -1, -1});
    pages({"WRA"}, {3, -1, -1});
    pages({"BCA"}, {11, -1, -1});
    return pages.entries();
  }();
  return table;
}

QString fieldName(char kind, std::int16_t index) {
  return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
}

// Every page of the build has empty table regions.
const QHash<QString, GridRegion>& regionTable() {
  static const QHash<QString, GridRegion> table = [] {
    QHash<QString, GridRegion> regions;
    for (auto it = countTable().cbegin(); it != countTable().cend(); ++it) regions.insert(it.key(), {0, -1, -1, -1, -1});
    return regions;
  }();
  return table;
}

const QStringList kNoOriginalForm = {"NOA", "BBA", "BCA"};

}  // namespace

std::optional<std::array<std::int16_t, 3>> FlCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(countTable(), pageCode);
}

std::int16_t FlCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  const auto found = countTable().constFind(pageCode);
  if (found == countTable().constEnd()) return CantonLayer::ErsteLetzteFelder(pageCode);
  const std::int16_t texts = found->at(0);
  const std::int16_t numbers = found->at(1);
  forms::PageWindowState& state = forms::pageWindowState();
  state.gFirstField = texts >= 0 ? fieldName('A', 0) : fieldName('N', 0);
  state.gLastField = numbers >= 0 ? fieldName('N', numbers) : fieldName('A', texts);
  return -1;
}

void FlCantonLayer::MakeGrids(const QString& pageCode) { SetGridRegions(regionTable(), pageCode); }

bool FlCantonLayer::NoOriginalForm(const QString& pageCode) { return kNoOriginalForm.contains(pageCode); }

}  // namespace canton::fl
