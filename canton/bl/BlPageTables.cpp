// The Basel-Landschaft page tables: the value counts of its own pages and of the federal pages
// whose counts it changes, the first and last field of the pages, the line tables of the list pages
// (EB 04 holds three, and the one of the active field is set up) and the pages that have no
// pre-printed form.
#include "canton/bl/BlCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "core/TaxForms.h"
#include "federal/FederalPageCounts.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"

#include <QHash>

namespace canton::bl {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA"}, {55, -1, -1});
    pages({"GHB"}, {4, 51, 7});
    pages({"GHC"}, {7, 42, 6});
    pages({"GHD"}, {39, 34, 3});
    pages({"VJA"}, {64, -1, -1});
    pages({"VJB"}, {4, 36, 10});
    pages({"VJC"}, {3, 17, 2});
    pages({"VJD"}, {19, 25, 3});
    pages({"E1A", "V1A"}, {14, 79, 25});
    pages({"E2A", "V2A"}, {20, 107, 3});
    pages({"E3A"}, {65, 65, 2});
    pages({"EEA"}, {14, 62, -1});
    pages({"E4A", "V4A"}, {31, 48, 8});
    pages({"WJA"}, {60, 59, 5});
    pages({"WJB"}, {59, 62, 8});
    pages({"E6A"}, {9, 47, 2});
    pages({"E6B"}, {42, 43, 15});
    pages({"SAA"}, {30, 70, 79});
    pages({"SAB"}, {49, 98, 78});
    pages({"BEA"}, {52, 72, 6});
    pages({"BEB"}, {30, 33, 13});
    pages({"SRA"}, {6, 71, 37});
    pages({"VVA"}, {19, -1, -1});
    pages({"FRA"}, {31, -1, -1});
    pages({"BLA"}, {8, -1, -1});
    pages({"BLB"}, {30, 25, -1});
    pages({"KKA"}, {35, -1, -1});
    pages({"KKC"}, {5, 178, 18});
    pages({"KKD"}, {16, 33, 3});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A014", "A054"});
    pages({"GHB"}, {"N024", "N049"});
    pages({"GHC"}, {"N000", "N042"});
    pages({"GHD"}, {"N017", "A016"});
    pages({"VJA"}, {"A005", "A063"});
    pages({"VJB"}, {"N000", "N022"});
    pages({"VJC"}, {"N000", "N015"});
    pages({"VJD"}, {"N000", "A019"});
    pages({"E1A", "V1A"}, {"A004", "N079"});
    pages({"E2A", "V2A"}, {"A004", "N107"});
    pages({"E3A"}, {"A004", "A059"});
    pages({"EEA"}, {"A004", "N062"});
    pages({"E4A", "V4A"}, {"A004", "N048"});
    pages({"WJA"}, {"A004", "N056"});
    pages({"WJB"}, {"A000", "N062"});
    pages({"E6A"}, {"N000", "N012"});
    pages({"E6B"}, {"A000", "N042"});
    pages({"SAA"}, {"A004", "N069"});
    pages({"SAB"}, {"N000", "A044"});
    pages({"BEA"}, {"N000", "N066"});
    pages({"BEB"}, {"A000", "N031"});
    pages({"BLA"}, {"A004", "A004"});
    pages({"BLB"}, {"A027", "A030"});
    pages({"SRA"}, {"N000", "A005"});
    pages({"VVA"}, {"A000", "A019"});
    pages({"FRA"}, {"A003", "A023"});
    return pages.entries();
  }();
  return table;
}

const QHash<QString, GridRegion>& grids() {
  static const QHash<QString, GridRegion> table = {
      {QStringLiteral("E1A"), {8, 4, 11, 0, 79}},   {QStringLiteral("V1A"), {8, 4, 11, 0, 79}},
      {QStringLiteral("E2A"), {11, 4, 14, 0, 54}},  {QStringLiteral("V2A"), {11, 4, 14, 0, 54}},
      {QStringLiteral("WJA"), {19, 4, 60, 0, 56}},  {QStringLiteral("WJB"), {18, 0, 53, 0, 53}},
  };
  return table;
}

// The three tables of EB 04, tested in order on the active field: the kind and index decide;
// text fields 21 and 22, numeric fields 17 and 18 and no active field have none.
std::optional<GridRegion> accrualsTable() {
  const forms::Eingaben* field = forms::currentField();
  if (field == nullptr) return std::nullopt;
  const bool text = field->Name == QLatin1String("VA");
  const bool numeric = field->Name == QLatin1String("VN");
  const int i = field->Index;
  if ((text && i < 15) || (numeric && i <= 10)) return GridRegion{11, 4, 14, 0, 10};
  if ((text && i <= 20) || (numeric && i <= 16)) return GridRegion{6, 15, 20, 11, 16};
  if ((text && i >= 23) || (numeric && i >= 19)) return GridRegion{6, 23, 28, 19, 48};
  return std::nullopt;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> BlCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t BlCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

void BlCantonLayer::MakeGrids(const QString& pageCode) {
  const core::TaxForm& open = core::gTaxForm();
  const QString code = pageCode.isEmpty() ? open.Name + open.page : pageCode;
  if (code == QLatin1String("E4A") || code == QLatin1String("V4A")) {
    SetGridRegion(accrualsTable());
    return;
  }
  const auto found = grids().constFind(code);
  if (found == grids().constEnd()) {
    SetOpenPageFederalGridRegions();
    return;
  }
  SetGridRegion(*found);
}

bool BlCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresNotesAndFederalSupplements(pageCode);
}

}  // namespace canton::bl
