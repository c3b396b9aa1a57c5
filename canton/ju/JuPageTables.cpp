// The Jura page tables: the value counts of its own pages (form 127, which no entry reaches, has
// none) and of the federal pages whose counts it changes, the first and last field of the Jura
// pages, the pages without an original form and the address fields that printing without the
// address leaves out, which are Geneva's.
#include "canton/ju/JuCantonLayer.h"

#include "canton/common/AddressFieldLists.h"
#include "canton/common/FirstLastFields.h"
#include "canton/common/PageTable.h"
#include "canton/common/PagesWithoutOriginal.h"
#include "federal/FederalPageCounts.h"

#include <QHash>

namespace canton::ju {
namespace {

using Counts = std::array<std::int16_t, 3>;

// The counts fix the layout of the stored values.
const QHash<QString, Counts>& counts() {
  static const QHash<QString, Counts> table = [] {
    PageTable<Counts> pages(federal::federalPageCounts());
    pages({"GHA"}, {21, 2, -1});
    pages({"GHB"}, {11, 57, 7});
    pages({"GHC"}, {15, 63, 7});
    pages({"GHD"}, {26, 55, -1});
    pages({"GCA"}, {16, -1, -1});
    pages({"GCB"}, {1, 38, 7});
    pages({"GCC"}, {5, 11, 2});
    pages({"GCD"}, {2, 13, 1});
    pages({"GAA"}, {22, -1, -1});
    pages({"GAB"}, {2, 49, 9});
    pages({"GAC"}, {9, 23, 3});
    pages({"GAD"}, {14, 23, 3});
    pages({"HJA"}, {101, 47, 0});
    pages({"F6A"}, {17, 29, 5});
    pages({"F6B"}, {22, 99, 0});
    pages({"CAA"}, {11, 28, 11});
    pages({"CAB"}, {3, 21, 11});
    pages({"ABA"}, {1, -1, -1});
    pages({"ABB"}, {23, 51, 23});
    pages({"INA"}, {46, 119, 1});
    pages({"ACA"}, {40, 35, -1});
    pages({"ACB"}, {53, 28, -1});
    pages({"DDA"}, {6, 51, 17});
    pages({"DDB"}, {7, 51, 17});
    pages({"BRA"}, {8, 17, 0});
    pages({"BRB"}, {13, 19, 1});
    pages({"FNA"}, {8, 39, 1});
    pages({"FNB"}, {7, 21, 1});
    pages({"PAA"}, {14, 79, 27});
    pages({"PAB"}, {0, -1, -1});
    pages({"P2A"}, {13, 53, 26});
    pages({"RLA"}, {3, 14, 0});
    pages({"RLB"}, {9, 26, 0});
    pages({"LRA"}, {53, 21, 1});
    pages({"AAA"}, {31, 110, 0});
    return pages.entries();
  }();
  return table;
}

// The first and last field of the input order; on AAA the last comes first.
const QHash<QString, FirstLastFields>& firstLast() {
  static const QHash<QString, FirstLastFields> table = [] {
    PageTable<FirstLastFields> pages;
    pages({"GHA"}, {"A006", "A021"});
    pages({"GHB"}, {"A000", "N055"});
    pages({"GHC"}, {"A000", "N059"});
    pages({"GHD"}, {"A000", "A022"});
    pages({"GCA"}, {"A007", "A016"});
    pages({"GCB"}, {"A000", "N036"});
    pages({"GCC"}, {"N000", "N011"});
    pages({"GCD"}, {"N000", "A002"});
    pages({"GAA"}, {"A001", "A017"});
    pages({"GAB"}, {"N000", "N049"});
    pages({"GAC"}, {"A000", "N023"});
    pages({"GAD"}, {"N000", "A014"});
    pages({"HJA"}, {"A000", "A101"});
    pages({"F6A"}, {"A007", "N029"});
    pages({"F6B"}, {"N000", "A018"});
    pages({"CAA"}, {"A002", "N028"});
    pages({"CAB"}, {"N001", "A003"});
    pages({"AAA"}, {"A031", "A030"});
    pages({"LRA"}, {"A000", "A041"});
    pages({"ABA"}, {"A000", "A001"});
    pages({"ABB"}, {"A000", "A021"});
    pages({"INA"}, {"A000", "A016"});
    pages({"ACA"}, {"A001", "A033"});
    pages({"ACB"}, {"A018", "A044"});
    pages({"DDA"}, {"N000", "A004"});
    pages({"DDB"}, {"N000", "A007"});
    pages({"BRA"}, {"N000", "N017"});
    pages({"BRB"}, {"N000", "A013"});
    pages({"FNA"}, {"N000", "N037"});
    pages({"FNB"}, {"N000", "A007"});
    pages({"PAA"}, {"A001", "A008"});
    pages({"PAB"}, {"A000", "A000"});
    pages({"P2A"}, {"A001", "A007"});
    pages({"RRA"}, {"A002", "A033"});
    pages({"RRB"}, {"A000", "A000"});
    pages({"RLA"}, {"N000", "N014"});
    pages({"RLB"}, {"N000", "A009"});
    return pages.entries();
  }();
  return table;
}

constexpr const char* kWithoutOriginal[] = {"BBA", "NOA"};

}  // namespace

std::optional<std::array<std::int16_t, 3>> JuCantonLayer::AnzahlFelder(const QString& pageCode) {
  return pageEntry(counts(), pageCode);
}

std::int16_t JuCantonLayer::ErsteLetzteFelder(const QString& pageCode) {
  if (SetFirstLastFields(firstLast(), pageCode)) return -1;
  return CantonLayer::ErsteLetzteFelder(pageCode);
}

bool JuCantonLayer::NoOriginalForm(const QString& pageCode) { return WithoutOriginal(pageCode, kWithoutOriginal); }

void JuCantonLayer::DrawFormExtras() { SetAddressFieldsOfPrintedPage(GenevaAddressFields()); }

}  // namespace canton::ju
