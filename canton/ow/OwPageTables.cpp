// The Obwalden page tables: the value counts of its own pages and of the federal pages whose counts
// it changes, the first and last field of the pages, the line tables of the list pages (the debts
// page holds two, and the one of the active field is set up) and the pages that have no pre-printed
// form.
#include "canton/ow/OwCantonLayer.h"

#include "canton/common/FirstLastFields.h"
#include "canton/common/GridRegions.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "core/TaxForms.h"
#include "federal/FederalPageCounts.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"

#include <QHash>

namespace canton::ow {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA"}, {46, -1, -1});
    pages({"GHB"}, {7, 25, 3});
    pages({"GHC"}, {13, 48, 6});
    pages({"GHD"}, {22, 30, 3});
    pages({"VJA"}, {49, -1, -1});
    pages({"VJB"}, {2, 47, 11});
    pages({"VJC"}, {9, 44, 6});
    pages({"VJD"}, {23, 25, 3});
    pages({"WJA", "BTA"}, {53, 101, 2});
    pages({"WJB"}, {88, 31, 3});
    pages({"BTB"}, {63, 48, 3});
    pages({"BTC"}, {14, 30, 8});
    pages({"BTD"}, {21, 112, 35});
    pages({"SRA"}, {7, 78, 34});
    pages({"SRB"}, {0, -1, -1});
    pages({"VKA"}, {0, 88, 3});
    pages({"FRA"}, {15, -1, -1});
    pages({"BLA"}, {74, 77, 2});
    pages({"BCA"}, {10, -1, 2});
    pages({"NAA"}, {12, 84, 4});
    return pages.entries();
  }();
  return table;
}

// On VJA the first field has a higher index than the last.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A023", "A037"});
    pages({"GHB"}, {"N000", "N025"});
    pages({"GHC"}, {"N000", "N048"});
    pages({"GHD"}, {"N001", "A011"});
    pages({"BTA", "WJA"}, {"A000", "N101"});
    pages({"BTB"}, {"A000", "N045"});
    pages({"BTC"}, {"A000", "N030"});
    pages({"BTD"}, {"A000", "A016"});
    pages({"BLA"}, {"A004", "A071"});
    pages({"SRA"}, {"N000", "A007"});
    pages({"SRB"}, {"A000", "A000"});
    pages({"WJB"}, {"A007", "A088"});
    pages({"ABA"}, {"A000", "A004"});
    pages({"ABB"}, {"A000", "A016"});
    pages({"VJA"}, {"A022", "A021"});
    pages({"VJB"}, {"N000", "N043"});
    pages({"VJC"}, {"A000", "N044"});
    pages({"VJD"}, {"N001", "A017"});
    pages({"VKA"}, {"N000", "N086"});
    pages({"BCA"}, {"A008", "A010"});
    pages({"FRA"}, {"A009", "A015"});
    return pages.entries();
  }();
  return table;
}

// The securities tables of the supplementary sheets and of the associations' list.
const QHash<QString, GridRegion>& grids() {
  static const QHash<QString, GridRegion> table = {
      {QStringLiteral("BTA"), {24, 0, 47, 0, 95}},
      {QStringLiteral("WJA"), {24, 0, 47, 0, 95}},
  };
  return table;
}

// The two tables of the debts page, by the active field: the first for text fields below 47
// or numeric fields below 16, the second for text fields up to 86 or numeric fields below 32;
// none for other fields and when no field is active.
std::optional<GridRegion> debtsTable() {
  const forms::Eingaben* field = forms::currentField();
  if (field == nullptr) return std::nullopt;
  const bool text = field->Name == QLatin1String("VA");
  const bool numeric = field->Name == QLatin1String("VN");
  const int i = field->Index;
  if ((text && i < 47) || (numeric && i < 16)) return GridRegion{8, 0, 46, 0, 15};
  if ((text && i <= 86) || (numeric && i < 32)) return GridRegion{8, 47, 86, 16, 31};
  return std::nullopt;
}

}  // namespace

std::optional<std::array<std::int16_t, 3>> OwCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t OwCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

void OwCantonLayer::MakeGrids(const QString& pageCode) {
  const core::TaxForm& open = core::gTaxForm();
  const QString code = pageCode.isEmpty() ? open.Name + open.page : pageCode;
  if (code == QLatin1String("WJB")) {
    SetGridRegion(debtsTable());
    return;
  }
  SetGridRegions(grids(), code);
}

bool OwCantonLayer::NoOriginalForm(const QString& pageCode) {
  return WithoutOriginalEnclosuresNotesAndFederalSupplements(pageCode);
}

}  // namespace canton::ow
