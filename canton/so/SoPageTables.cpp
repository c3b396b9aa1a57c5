/*
 * Answers questions about a single page from static tables keyed by page code: how many values it
 * stores, its first and last field, its grid, whether it lacks an original form, and how long a
 * text may be. The hash tables are built on the first call that needs them and are only read
 * afterwards. Counts start from the federal ones and are then set per canton page, while first and
 * last fields turn to the federal forms at call time when the page has no line here. The sheet
 * calculations address values by fixed index, so counts and grid regions must agree with them.
 */
#include "canton/so/SoCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "core/FederalForms.h"
#include "federal/FederalPageCounts.h"

#include <QHash>
#include <QStringList>

namespace canton::so {
namespace {

using Counts = std::array<std::int16_t, 3>;

// Highest VA, VN and VR index per page code, over the federal pages' shared counts. The counts fix
// the layout of the stored values.
const QHash<QString, Counts>& countTable() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    // These are highest indices, not sizes: 73 means VA 0 to 73, so 74 values, and -1 means the
    // page has no values of that kind.
    pages({"GHA"}, {73, -1, -1});
    pages({"GHB"}, {26, 51, 4});
    pages({"GHC"}, {15, 44, 4});
    pages({"GHD"}, {41, 0, -1});
    pages({"VJA"}, {75, -1, -1});
    pages({"VJB"}, {20, 35, 4});
    pages({"VJC"}, {2, 14, 1});
    pages({"VJD"}, {21, -1, -1});
    pages({"E0A"}, {17, 76, 24});
    pages({"E0B"}, {14, 65, 27});
    pages({"K1A"}, {51, 117, 3});
    pages({"K1B"}, {35, 59, 11});
    pages({"E2A"}, {53, 68, -1});
    pages({"E2B"}, {21, 35, -1});
    pages({"E3A"}, {34, 44, -1});
    // VN 147 is tied to the E3 calculation, whose last line of four columns is N(144) to N(147);
    // VR 3 leaves room for its four column totals.
    pages({"E3B"}, {113, 147, 3});
    pages({"E4A"}, {14, 113, 24});
    pages({"BVA"}, {13, 48, -1});
    pages({"B1A", "BCA"}, {11, -1, 4});
    pages({"E5A"}, {1, -1, -1});
    pages({"E5B"}, {25, 63, 5});
    pages({"SAA"}, {23, 104, 68});
    pages({"SAB"}, {22, 95, 72});
    pages({"GLA"}, {33, 56, -1});
    pages({"GLB"}, {20, 87, 9});
    pages({"NGA"}, {11, 104, 4});
    pages({"HIA"}, {7, 30, 16});
    pages({"KKA"}, {46, -1, -1});
    pages({"KKB"}, {3, 25, 8});
    pages({"KKC"}, {9, 74, 7});
    pages({"KKD"}, {22, 32, 5});
    pages({"BUA"}, {19, 21, 4});
    pages({"BUB", "BKA"}, {20, 98, 11});
    // VN 90 covers 22 lines of four values, N(0) to N(87), and the carry-over line N(88) to N(90)
    // that the WK calculation fills.
    pages({"WKA"}, {136, 90, 2});
    pages({"WKB"}, {121, 85, 2});
    return pages.entries();
  }();
  return table;
}

// Each pair is first field, then last field, in that order. It does not follow the indices: GHA
// starts at A066 and ends at A020, so the pairs must not be sorted.
const QHash<QString, FirstLastFields>& firstLastTable() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A066", "A020"});
    pages({"GHB"}, {"N000", "N036"});
    pages({"GHC"}, {"N000", "A010"});
    pages({"GHD"}, {"A031", "A039"});
    pages({"VJA"}, {"A067", "A020"});
    pages({"VJB"}, {"N000", "N021"});
    pages({"VJC"}, {"N000", "N012"});
    pages({"VJD"}, {"A000", "A019"});
    pages({"E0A"}, {"A004", "N073"});
    pages({"E0B"}, {"A004", "A003"});
    pages({"K1A"}, {"N100", "N099"});
    pages({"K1B"}, {"A000", "A035"});
    pages({"E2A"}, {"A002", "A026"});
    pages({"E2B"}, {"N009", "A001"});
    pages({"E3A"}, {"A004", "A003"});
    pages({"E3B"}, {"A002", "A111"});
    pages({"E4A"}, {"N001", "A003"});
    pages({"E5A"}, {"A000", "A001"});
    pages({"E5B"}, {"A000", "A021"});
    pages({"GLA"}, {"A002", "A001"});
    pages({"GLB"}, {"A002", "N082"});
    pages({"SAA"}, {"A016", "N104"});
    pages({"SAB"}, {"A013", "A012"});
    pages({"NGA"}, {"A002", "A009"});
    pages({"HIA"}, {"N000", "A005"});
    pages({"KKA"}, {"A043", "A036"});
    pages({"KKB"}, {"N000", "N025"});
    pages({"KKC"}, {"N002", "N069"});
    pages({"KKD"}, {"N000", "A012"});
    pages({"BUA"}, {"A017", "A011"});
    pages({"BUB", "BKA"}, {"A000", "N097"});
    pages({"MAA"}, {"A007", "A017"});
    pages({"WKA"}, {"A000", "N090"});
    pages({"WKB"}, {"A000", "A121"});
    pages({"BCA"}, {"A007", "A009"});
    pages({"B1A"}, {"A000", "A000"});
    pages({"BVA"}, {"A002", "A012"});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, GridRegion>& regionTable() {
  // The numbers of a row depend on each other. For E3B, 36 lines of three texts fill 2 to 109 and
  // 36 lines of four amounts fill 0 to 143, which keeps the carry-over line from 144 outside the
  // grid.
  static const QHash<QString, GridRegion> table = {
      {QStringLiteral("E3B"), {36, 2, 109, 0, 143}},
      {QStringLiteral("WKA"), {22, 0, 131, 0, 87}},
      {QStringLiteral("WKB"), {20, 0, 119, 0, 79}},
  };
  return table;
}

const QStringList kNoOriginalForm = {"NOA", "BBA", "BKA", "BCA", "VSC", "PGC"};

// The longest text of a text field: the fields of one page and kind with their limits, a
// page and kind without fields limiting every field.
struct MaxLength {
  const char* page;
  // An initializer_list only refers to its numbers. That holds for the static table below, but a
  // MaxLength filled from a temporary list would be left dangling.
  std::initializer_list<std::int16_t> fields;
  std::int16_t length;
};

// Rows are tried from the top and the first match wins, so a row without fields would hide later
// rows of the same page.
const MaxLength kMaxLengths[] = {
    {"GHA", {}, 50},           {"VJA", {}, 50},          {"KKA", {}, 50},
    {"GHB", {0, 2, 14, 15}, 60}, {"GHB", {1, 3, 16, 24}, 50}, {"GHB", {25}, 40},
    {"GHC", {0, 2}, 50},       {"GHC", {1, 3}, 60},      {"GHC", {5, 6, 7, 8, 9, 10}, 80},
    {"VJB", {0}, 60},          {"VJB", {1, 2, 13}, 50},  {"VJC", {0}, 50},
};

}  // namespace

std::optional<std::array<std::int16_t, 3>> SoCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(countTable(), pageCode);
}

// The return value is -1 on both paths, so it does not tell whether the canton table or the
// federal forms knew the page.
std::int16_t SoCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (!SetFirstLastFields(firstLastTable(), pageCode)) {
    std::int16_t status = 0;
    core::federalForms().ErsteLetzte(pageCode, status);
  }
  return -1;
}

void SoCantonLayer::MakeGrids(const QString& pageCode) { SetGridRegions(regionTable(), pageCode); }

bool SoCantonLayer::NoOriginalForm(const QString& pageCode) { return kNoOriginalForm.contains(pageCode); }

// Only VA values have limits; 0 means that no row matches. GHB index 3 gives 50, GHB index 4 gives
// 0.
std::int16_t SoCantonLayer::FeldMaxLaenge(const QString& pageCode, const QString& name, std::int16_t index) {
  if (name != QLatin1String("VA")) return 0;
  for (const MaxLength& limit : kMaxLengths) {
    if (pageCode != QLatin1String(limit.page)) continue;
    // Has to come before the loop: an empty list would match no index there and the page would end
    // up with 0.
    if (limit.fields.size() == 0) return limit.length;
    for (const std::int16_t field : limit.fields)
      if (field == index) return limit.length;
  }
  return 0;
}

}  // namespace canton::so
