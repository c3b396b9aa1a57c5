// The Zug page tables: the value counts of its own pages and of the federal pages whose counts it
// changes, the first and last field of the Zug pages, the two six-line tables of the receivables
// and liabilities pages, the pages without an original and the text lengths.
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "core/TaxForms.h"
#include "federal/FederalPageCounts.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"

#include <QHash>

namespace canton::zg {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"ABA", "BLD"}, {25, 48, 18});
    pages({"BCA"}, {10, -1, 4});
    pages({"BLA"}, {1, -1, -1});
    pages({"BLB"}, {28, 61, -1});
    pages({"BLC"}, {5, 31, 12});
    pages({"VJD", "WJB"}, {0, -1, -1});
    pages({"GHA"}, {39, -1, -1});
    pages({"GHB"}, {15, 48, 7});
    pages({"GHC"}, {11, 63, 9});
    pages({"GHD"}, {33, 19, 2});
    pages({"VJA"}, {40, -1, -1});
    pages({"VJB"}, {10, 55, 15});
    pages({"VJC"}, {14, 33, 5});
    pages({"WJA", "WJC"}, {39, 35, 2});
    pages({"WJD"}, {45, 76, 10});
    return pages.entries();
  }();
  return table;
}

// The first and last field of the input order; on several pages the last comes first.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A039", "A036"});
    pages({"GHB"}, {"N024", "N047"});
    pages({"GHC", "VJB"}, {"N000", "N045"});
    pages({"GHD"}, {"N000", "A024"});
    pages({"VJA"}, {"A000", "A036"});
    pages({"VJC"}, {"A011", "A014"});
    pages({"VJD", "WJB", "BLC"}, {"A000", "A000"});
    pages({"WJA"}, {"A002", "A039"});
    pages({"WJC"}, {"A000", "A039"});
    pages({"WJD"}, {"A000", "A031"});
    pages({"BLA"}, {"A000", "A001"});
    pages({"BLB"}, {"A026", "A025"});
    pages({"BLD"}, {"A023", "A017"});
    pages({"BCA"}, {"A008", "A009"});
    return pages.entries();
  }();
  return table;
}

// The two tables of six lines of a receivables or liabilities page; the one holding the
// current field is the current grid: VA 2 to 19 with VN 0 to 17, or VA 20 to 37 with VN 18
// to 35.
std::optional<GridRegion> receivablesTable() {
  const forms::Eingaben* field = forms::currentField();
  if (field == nullptr) return std::nullopt;
  const bool first = (field->Name == QLatin1String("VA") && field->Index < 20) ||
                     (field->Name == QLatin1String("VN") && field->Index < 18);
  const std::int16_t base = first ? 2 : 20;
  return GridRegion{6, base, static_cast<std::int16_t>(base + 17), static_cast<std::int16_t>(base - 2),
                    static_cast<std::int16_t>(base + 15)};
}

struct MaxLength {
  const char* key;
  std::int16_t first, last;
  std::int16_t length;
};

constexpr MaxLength kMaxLengths[] = {
    {"GHB VA", 0, 15, 70},
    {"GHC VA", 0, 0, 60},
    {"GHC VA", 5, 9, 60},
};

}  // namespace

std::optional<std::array<std::int16_t, 3>> ZgCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t ZgCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

void ZgCantonLayer::MakeGrids(const QString& pageCode) {
  const core::TaxForm& open = core::gTaxForm();
  const QString code = pageCode.isEmpty() ? open.Name + open.page : pageCode;
  if (code != QLatin1String("WJA") && code != QLatin1String("WJC")) {
    SetOpenPageFederalGridRegions();
    return;
  }
  SetGridRegion(receivablesTable());
}

bool ZgCantonLayer::NoOriginalForm(const QString& pageCode) {
  for (const char* code : {"NOA", "BBA", "BCA", "VSC", "PGC"})
    if (pageCode == QLatin1String(code)) return true;
  return false;
}

std::int16_t ZgCantonLayer::FeldMaxLaenge(const QString& pageCode, const QString& name, std::int16_t index) {
  const QString key = pageCode + QLatin1Char(' ') + name;
  for (const MaxLength& limit : kMaxLengths)
    if (key == QLatin1String(limit.key) && index >= limit.first && index <= limit.last) return limit.length;
  return 0;
}

}  // namespace canton::zg
