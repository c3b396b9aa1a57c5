#pragma once

// What each build's demo returns show as they are opened: the project's switches, the main
// form, the values on their pages, the main return's arrays and the records the demo's saves
// stored. One row per return, named after its build.

#include "core/HandOver.h"
#include "core/Projekt.h"
#include "tests/canton/Builds.h"
#include "tests/canton/DemoPageHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace canton_testing::opening {

// A switch of the project and the state it has once the return is open.
struct Flag {
  const char* name;
  bool core::Projekt::*member;
  bool set;
};

inline Flag kapital(bool set) { return {"Kapital", &core::Projekt::Kapital, set}; }
inline Flag verein(bool set) { return {"Verein", &core::Projekt::Verein, set}; }
inline Flag korporation(bool set) { return {"Korporation", &core::Projekt::Korporation, set}; }
inline Flag ausser(bool set) { return {"Ausser", &core::Projekt::Ausser, set}; }
inline Flag pdf417(bool set) { return {"PDF417", &core::Projekt::PDF417, set}; }
inline Flag noAssistent(bool set) { return {"NoAssistent", &core::Projekt::NoAssistent, set}; }
inline Flag zwischenJahr(bool set) { return {"Zwischen_Jahr", &core::Projekt::Zwischen_Jahr, set}; }
inline Flag hasZwischTax(bool set) { return {"HasZwischTax", &core::Projekt::HasZwischTax, set}; }

enum class Look {
  Text,          // the field's text on the page
  TitleHas,      // the page window's title holds the value
  Caption,       // the open form's caption
  Icon,          // the field has an options icon (value "1") or none (value "0")
  Linked,        // the page's linked fields number the value
  LinkedField,   // the field is one of the page's linked fields
  Hidden,        // the form of the key is hidden in the catalogue
  Picture,       // a picture of the page for the developer, named by the value
  Main,          // a value of the main return's arrays
  Sheet          // a value of the open sheet's arrays
};

// One thing looked at, on the page of `page` (opened unless it is the open one); nullptr: on
// whatever is open.
struct Sight {
  const char* page;
  Look look;
  const char* code = nullptr;  // a field ("A006"), a form's key, or an array ('D', 'N', 'R', 'A')
  int row = 0;
  int index = 0;
  const char* value = nullptr;
};

inline Sight text(const char* page, const char* field, const char* value) { return {page, Look::Text, field, 0, 0, value}; }
inline Sight titleHas(const char* page, const char* value) { return {page, Look::TitleHas, nullptr, 0, 0, value}; }
inline Sight caption(const char* page, const char* value) { return {page, Look::Caption, nullptr, 0, 0, value}; }
inline Sight icon(const char* page, const char* field, bool has) { return {page, Look::Icon, field, 0, 0, has ? "1" : "0"}; }
inline Sight linked(const char* page, int count) { return {page, Look::Linked, nullptr, 0, count, nullptr}; }
inline Sight linkedField(const char* page, const char* field) { return {page, Look::LinkedField, field, 0, 0, nullptr}; }
inline Sight hidden(const char* key) { return {nullptr, Look::Hidden, key, 0, 0, nullptr}; }
inline Sight picture(const char* page, const char* name) { return {page, Look::Picture, nullptr, 0, 0, name}; }
// The main return's array value ('D' hidden values, 'N' amounts, 'R' results, 'A' texts).
inline Sight main(const char* page, const char* array, int row, int index, const char* value) {
  return {page, Look::Main, array, row, index, value};
}
inline Sight sheet(const char* page, const char* array, int row, int index, const char* value) {
  return {page, Look::Sheet, array, row, index, value};
}

// The main return's hidden values of the row that a fresh return switches on.
inline std::vector<Sight> switchedOn(int row, std::initializer_list<int> indexes) {
  std::vector<Sight> sights;
  for (const int index : indexes) sights.push_back(main(nullptr, "D", row, index, "1"));
  return sights;
}
inline std::vector<Sight> switchedOnFromTo(int row, int first, int last) {
  std::vector<Sight> sights;
  for (int index = first; index <= last; ++index) sights.push_back(main(nullptr, "D", row, index, "1"));
  return sights;
}
inline std::vector<Sight> joined(std::initializer_list<std::vector<Sight>> parts) {
  std::vector<Sight> all;
  for (const std::vector<Sight>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A record the demo's saves stored for a page of a form.
struct Record {
  std::int16_t page;
  const char* group;
  // Its items from `from` on; with `whole`, the record split at each separator is this list.
  std::vector<const char*> items = {};
  int from = 0;
  bool whole = false;
  int count = -1;         // its number of items
  int splitAtLeast = -1;  // at least this many parts split at each separator
};

// The record as the demo's saves stored it for the open return.
inline void expectRecord(const Record& record) {
  SCOPED_TRACE(std::string(record.group) + " " + std::to_string(record.page));
  const QString stored = core::Ueb_Read(record.page, QLatin1String(record.group));
  QStringList expected;
  for (const char* item : record.items) expected << QString::fromUtf8(item);
  const QStringList items = canton_tests::recordItems(stored);
  if (record.whole) {
    EXPECT_EQ(stored.split(QChar(0xFF)), expected) << stored.toStdString();
  } else if (!expected.isEmpty()) {
    EXPECT_EQ(items.mid(record.from, expected.size()), expected) << stored.toStdString();
  }
  if (record.count >= 0) {
    EXPECT_EQ(items.size(), record.count) << stored.toStdString();
  }
  if (record.splitAtLeast >= 0) {
    EXPECT_GE(stored.split(QChar(0xFF)).size(), record.splitAtLeast) << stored.toStdString();
  }
}

struct Opening {
  const char* name;  // the test-name suffix, the canton code first
  const char* kanton;
  std::int32_t returnId = 0;  // 0: the build's demo company; else a return of another kind
  std::vector<Flag> flags = {};
  std::optional<std::int16_t> sprachwahl = std::nullopt;
  std::optional<std::int16_t> language = std::nullopt;
  const char* mainFormKey = "GHS GHA";  // nullptr: not looked at
  std::vector<Sight> sights = {};
  // Each page of the main return was stored with its state, as the program saves it.
  bool pagesStoredWithState = false;
  std::vector<Record> records = {};
};

inline void PrintTo(const Opening& row, std::ostream* out) { *out << row.name; }

inline const Opening kOpenings[] = {
    {.name = "BE",
     .kanton = "BE",
     .flags = {kapital(true), pdf417(false)},
     .sights = joined({{text("GHS GHA", "A006", "CH-035.3.039.039-9"), text("GHS GHA", "A000", "Treuhand Emmenhalden AG"),
                        text("GHS GHA", "A019", "01.01.2014"), linked("GHS GHA", 15)},
                       // A fresh main return starts with its links switched on and a year of 360 days.
                       switchedOn(1, {1, 3, 4, 5, 6, 8, 13, 14, 21, 23, 24, 25, 151, 152}),
                       {main(nullptr, "D", 1, 150, "360")}})},
    {.name = "BL",
     .kanton = "BL",
     .flags = {kapital(true), pdf417(false)},
     .sights = joined({{text("GHS GHA", "A042", "CH-280.3.033.033-3"), text("GHS GHA", "A044", "933"), linked("GHS GHA", 13)},
                       switchedOnFromTo(1, 0, 36)}),
     // Basel-Landschaft's shares of the profit and the capital beside the whole profit.
     .records = {{.page = 0, .group = "GHS", .items = {"148752", "165280", "165280", "1071000"}, .from = 12, .count = 16,
                  .splitAtLeast = 17}}},
    // The saved return: profit 42'000 less the surplus of 10'000 − 4'000, capital 80'000 and 15'000.
    {.name = "BL_Verein",
     .kanton = "BL",
     .returnId = demodata::kBlAssociationReturn,
     .flags = {verein(true)},
     .mainFormKey = nullptr,
     .records = {{.page = 0, .group = "VJA", .items = {"36000"}, .count = 7, .splitAtLeast = 8},
                 {.page = 0, .group = "VJA", .items = {"36000", "95000", "36000"}, .from = 4}}},
    {.name = "BS",
     .kanton = "BS",
     .flags = {kapital(true)},
     .sprachwahl = 1,
     .sights = {text("GHS GHA", "A001", "Rheinbord Apparatebau AG"), text("GHS GHA", "A008", "Rheinhalden"),
                main(nullptr, "D", 1, 152, "360")},
     .pagesStoredWithState = true},
    {.name = "FL",
     .kanton = "FL",
     .flags = {kapital(true)},
     .sights = {titleHas("GHS GHA", "Steuererklärung"), text("GHS GHA", "A048", "LI7008800001234567890"),
                text("GHS GHA", "A049", "Rheintalbank Schaan"), text("GHS GHA", "A052", "Rheinbogen Handels AG"),
                text("GHS GHA", "A008", "Rheinbogen Handels AG"),
                // The master-data fields are linked; the contact block has its options icon.
                linkedField("GHS GHA", "A033"), icon("GHS GHA", "A002", true), icon("GHS GHA", "A017", true),
                text("GHS GHC", "N000", "1'000'000.00"), text("GHS GHD", "N031", "12'500.00"), main(nullptr, "D", 3, 1, "1")}},
    {.name = "GL",
     .kanton = "GL",
     .flags = {kapital(true), pdf417(true), noAssistent(false)},
     .sights = joined({{text("GHS GHA", "A000", "Glarus Nord / Näfels")},
                       {main(nullptr, "D", 0, 106, "1"), main(nullptr, "D", 1, 150, "1"), main(nullptr, "D", 2, 57, "1"),
                        main(nullptr, "D", 3, 8, "1"), main(nullptr, "D", 2, 50, "")},
                       // The federal participation form's head names the municipality as the build shows it.
                       {text("ABA ABA", "A005", "Glarus Nord / Näfels")}})},
    {.name = "GR",
     .kanton = "GR",
     .flags = {kapital(true)},
     .sights = {titleHas("GHS GHA", "Formular 11a"), text("GHS GHA", "A000", "Alpina Holz AG"),
                text("GHS GHA", "A044", "01.01.2014"), text("GHS GHB", "N000", "100'000.00"),
                text("GHS GHB", "R008", "115'000.00")}},
    {.name = "LU",
     .kanton = "LU",
     .flags = {kapital(true)},
     .sights = {titleHas("GHS GHA", "Steuererklärung"), text("GHS GHB", "N000", "200'000.00"),
                text("GHS GHC", "N000", "1'000'000.00"),
                // A new main return starts with its link flags on.
                main(nullptr, "D", 1, 7, "1"), main(nullptr, "D", 0, 150, "0")},
     // The demo save computed the main return last, with the figures of the company's sheets.
     .records = {{.page = 0,
                  .group = "GHS",
                  .items = {"19.967", "19.967", "182500", "1330000", "182550", "15.000", "1330000", ""},
                  .whole = true}}},
    {.name = "NE",
     .kanton = "NE",
     .flags = {kapital(true), pdf417(false), noAssistent(true), zwischenJahr(true), hasZwischTax(false)},
     .language = 1,
     .sights = joined({{text("GHS GHA", "A002", "Horlogerie Pouillerel SA"), text("GHS GHA", "A006", "Fiduciaire du Littoral SA"),
                        text("GHS GHA", "A019", "01.01.2014"), icon("GHS GHA", "A000", true), icon("GHS GHA", "A006", true),
                        icon("GHS GHA", "A019", true), icon("GHS GHA", "A001", false)},
                       {main(nullptr, "D", 0, 0, "1"), main(nullptr, "D", 0, 1, "1"), main(nullptr, "D", 1, 7, "1"),
                        main(nullptr, "D", 1, 38, "1"), main(nullptr, "D", 3, 8, "1"), main(nullptr, "D", 1, 6, "360"),
                        picture("GHS GHA", "ne-gha.png"),
                        // The canton column takes the separate statement, the federal one the
                        // profit of chiffre 6.
                        main(nullptr, "D", 1, 150, "0"), main(nullptr, "R", 1, 4, "815000"), main(nullptr, "R", 1, 8, "826656")}}),
     // The hidden equity's two amounts as its calculation gives them (excess debt 1,400,000 +
     // 240,000 − 1,462,500 allowed; 18,000 less the interest of 3.75 % on −177,500); the main
     // return's record with its empty first field; the supplementary information stores none;
     // the securities statement's first sheet carries the totals of its continuation sheet
     // beside its own.
     .records = {{.page = 0, .group = "CPA", .items = {"177500", "24656"}, .count = 2},
                 {.page = 0, .group = "GHS", .items = {"", "", "", "815000", "826656", "826656", "4477500", ""}, .whole = true},
                 {.page = 0, .group = "ARS", .items = {""}, .whole = true},
                 {.page = 0, .group = "WJ1", .items = {"50000", "50000", "1250", "50000", "50000", "1250"}, .count = 6},
                 {.page = 0, .group = "WJ0", .items = {"315000", "315000", "4570", "265000", "265000", "3320"}, .count = 6}}},
    {.name = "NE_Verein",
     .kanton = "NE",
     .returnId = demodata::kNeAssociationReturn,
     .flags = {verein(true), kapital(false)},
     .mainFormKey = "VJS VJA",
     .sights = {text("VJS VJB", "N000", "38'000.00"), text("VJS VJD", "A016", "Val-de-Pouillerel"), hidden("GHS GHA")},
     .records = {{.page = 0, .group = "VJS", .items = {"8500", "8500", "64000", "64000", "8500"}, .count = 5}}},
    {.name = "NW",
     .kanton = "NW",
     .flags = {kapital(true), pdf417(false)},
     .sights = {text("GHS GHA", "A000", "CH-150.3.075.075-5"), main("GHS GHD", "R", 3, 0, "-250000"),
                main(nullptr, "N", 3, 7, "140000"), main(nullptr, "R", 3, 2, "-110000"),
                // The federal column follows the state one.
                main(nullptr, "N", 3, 8, "-250000"), main("GHS GHB", "R", 1, 3, "295000"), main(nullptr, "R", 1, 8, "295000"),
                main(nullptr, "N", 2, 11, "2170000")},
     // The federal profit, the participation deduction (no form AB: none of the profit), the
     // state profit, the capital and the state deduction.
     .records = {{.page = 0, .group = "GHS", .items = {"295000", "0.000", "295000", "2670000", ""}, .count = 5}}},
    {.name = "NW_Korporation",
     .kanton = "NW",
     .returnId = demodata::kNwCorporationReturn,
     .flags = {korporation(true)},
     .mainFormKey = "KJS KJA",
     .sights = {text("KJS KJB", "N000", "80'000.00")}},
    {.name = "NW_Verein",
     .kanton = "NW",
     .returnId = demodata::kNwAssociationReturn,
     .flags = {verein(true)},
     .mainFormKey = "VJS VJA",
     .sights = {text("VJS VJB", "N000", "12'000.00")}},
    {.name = "SH",
     .kanton = "SH",
     .flags = {kapital(true)},
     .sights = {text("GHS GHA", "A041", "928"), text("GHS GHA", "A018", "31.12.2014"), linked("GHS GHA", 21)},
     .pagesStoredWithState = true,
     // The taxable profit less the other cantons' 44'444, the capital less their 493'827.
     .records = {{.page = 0, .group = "GHS", .items = {"79012", "123456", "123456", "", "740740"}, .from = 4, .splitAtLeast = 11}}},
    {.name = "SO",
     .kanton = "SO",
     .flags = {kapital(true)},
     .sights = {titleHas("GHS GHA", "Steuererklärung"),
                // The computation puts the UID where the reader left the running number.
                text("GHS GHA", "A069", "CHE-000.000.505"), text("GHS GHB", "N000", "200'000.00"),
                text("GHS GHC", "N000", "800'000.00"),
                // A new main return starts with its link flags on.
                main(nullptr, "D", 1, 13, "1"), main(nullptr, "D", 0, 100, "1")},
     .records = {{.page = 0, .group = "GHS", .items = {"0.000", "0.000", "200000", "200000", "200000", "1000000", ""}, .whole = true}}},
    {.name = "SZ",
     .kanton = "SZ",
     .flags = {kapital(true), pdf417(false), noAssistent(true)},
     .sights = joined({{text("GHS GHA", "A001", "Mythenblick Apparatebau AG"), picture("GHS GHA", "sz-gha.png")},
                       {main(nullptr, "D", 0, 100, "1"), main(nullptr, "D", 0, 127, "1"), main(nullptr, "D", 1, 49, "1"),
                        main(nullptr, "D", 2, 37, "1"), main(nullptr, "D", 1, 150, "360")}}),
     // Depreciation's four items, the sector accounts' one, three of each page of the securities
     // sheets and the main return's fourteen.
     .records = {{.page = 1, .group = "AAA", .count = 4},
                 {.page = 1, .group = "SRA", .count = 1},
                 {.page = 0, .group = "WJ0", .count = 3},
                 {.page = 1, .group = "WJ0", .count = 3},
                 {.page = 0, .group = "WJ1", .count = 3},
                 {.page = 1, .group = "WJ1", .count = 3},
                 {.page = 0, .group = "GHS", .count = 14}}},
    {.name = "SZ_Verein",
     .kanton = "SZ",
     .returnId = demodata::kSzAssociationReturn,
     .flags = {verein(true)},
     .mainFormKey = "VJS VJA",
     .sights = {text("VJS VJB", "N000", "28'000.00"), sheet(nullptr, "D", 1, 0, "1"), sheet(nullptr, "D", 1, 2, "1"),
                sheet("CVA CVA", "A", 0, 0, "ü")},
     .records = {{.page = 0, .group = "VJS", .items = {"ü"}, .from = 3, .count = 6}}},
    // The holding's record: the capital and the profits of its page D.
    {.name = "SZ_Holding",
     .kanton = "SZ",
     .returnId = demodata::kSzHoldingReturn,
     .mainFormKey = nullptr,
     .records = {{.page = 0, .group = "GHS", .items = {"8000000", "120000", "120000", "120000", "8000000"}, .from = 9, .count = 14}}},
    {.name = "TG",
     .kanton = "TG",
     .flags = {kapital(true), ausser(false), pdf417(true), noAssistent(false)},
     .sights = {// The letter address from the master data, its salutation first.
                text("GHS GHA", "A000", "Sehr geehrte Damen und Herren"), text("GHS GHA", "A001", "Thurau Präzisionsmechanik AG"),
                text("GHS GHA", "A028", "Treuhand Thurgau AG"), main(nullptr, "D", 0, 0, "1"), main(nullptr, "D", 0, 1, "1"),
                main(nullptr, "D", 1, 22, "1"), main(nullptr, "D", 2, 57, "1"), main(nullptr, "D", 3, 8, "1"),
                picture("GHS GHA", "tg-gha.png")},
     // The participation form's percentage and the hidden equity's amounts, as their saves
     // stored them, and the main return's seven items.
     .records = {{.page = 2, .group = "ABA", .count = 2},
                 {.page = 0, .group = "BVA", .count = 2},
                 {.page = 0, .group = "ABA", .items = {""}, .whole = true},
                 {.page = 0, .group = "GHS", .count = 7}}},
    {.name = "TG_Ausser",
     .kanton = "TG",
     .returnId = demodata::kSeerheinReturn,
     .flags = {ausser(true), kapital(false)},
     .mainFormKey = "GAS GAA",
     .sights = {text("GAS GAB", "N000", "1'250'000.00"), picture("GAS GAB", "tg-gab.png"),
                text("GAS GAA", "A007", "Sitz in Schaffhausen")},
     .records = {{.page = 0, .group = "GAS", .count = 7}, {.page = 1, .group = "GAS", .count = 1}, {.page = 2, .group = "ABA", .count = 2}}},
    {.name = "TI",
     .kanton = "TI",
     .flags = {kapital(true), pdf417(true), noAssistent(false)},
     .sprachwahl = 3,
     .language = 2,
     .sights = joined({{text("GHS GHA", "A011", "937"), text("GHS GHA", "A001", "Castagneto Meccanica SA"), linked("GHS GHA", 16)},
                       // A fresh main return starts with every link of page B switched on.
                       switchedOnFromTo(1, 0, 33)})},
    {.name = "UR",
     .kanton = "UR",
     .flags = {kapital(true), pdf417(false)},
     .sights = joined({{text("GHS GHA", "A001", "945"), text("GHS GHA", "A000", "Reussfeld"), text("GHS GHA", "A018", "01.01.2014"),
                        linked("GHS GHA", 19)},
                       // The pair's two values (40 and 42) agree.
                       switchedOn(1, {46, 47, 49, 52, 53, 150, 151, 0, 2, 42, 40}),
                       {main(nullptr, "D", 1, 152, "360")}})},
    {.name = "VS",
     .kanton = "VS",
     .flags = {kapital(true), pdf417(true), noAssistent(false)},
     .sprachwahl = 2,
     .sights = {caption("GHS GHA", "Déclaration d'impôt"), text("GHS GHA", "A000", "621.003.000072.140"),
                // The letter address from its salutation on, as the main return's calculation fills it.
                text("GHS GHA", "A001", "Madame, Monsieur"), text("GHS GHA", "A002", "Rhônemont Constructions SA"),
                main(nullptr, "D", 0, 1, "1"), main(nullptr, "D", 0, 2, "1"), main(nullptr, "D", 1, 26, "1"),
                main(nullptr, "D", 2, 12, "1"), main(nullptr, "D", 3, 8, "1"),
                // The main return takes the intercantonal sheet's shares.
                main(nullptr, "N", 1, 26, "236000"), main(nullptr, "N", 1, 28, "59000"), main(nullptr, "N", 2, 12, "3637500")},
     // The intercantonal sheet's Valais shares and its one column outside the canton, as its
     // save stored them, and the main return's record, which takes the sheet's shares.
     .records = {{.page = 0, .group = "SAA", .items = {"3637500", "236000", "1212500", "59000"}, .count = 4},
                 {.page = 0, .group = "GHS", .items = {"", "236000", "295000", "295000", "3637500"}, .count = 6}}},
    // No Valais share yet: the whole amounts stand in for it.
    {.name = "VS_Verein",
     .kanton = "VS",
     .returnId = demodata::kVsAssociationReturn,
     .flags = {verein(true)},
     .mainFormKey = "VJS VJA",
     .sights = {text("VJS VJB", "N025", "45'000.00")},
     .records = {{.page = 0, .group = "VJS", .items = {"45000", "45000", "150000", "150000", "", "45000"}, .count = 6}}},
    {.name = "ZH",
     .kanton = "ZH",
     .flags = {kapital(true)},
     .sprachwahl = 1,
     .sights = {text("GHS GHA", "A007", "Seeweid Maschinenbau AG"), linked("GHS GHA", 16), main(nullptr, "D", 1, 150, "360")},
     .pagesStoredWithState = true},
};

}  // namespace canton_testing::opening
