/*
 * Checks how communal base taxes are spread over municipalities by their keys and multiplied by
 * each municipality's rate. Names and keys come from the stored records of the annex K sheets,
 * rates from a lookup by name, and RepartitionOn writes the result into the page arrays. Sheet 0
 * shows the municipalities of the list sheet, while its totals cover all sheets. The reduction run
 * is also tested as a callback inside KalkIBCOn, which then takes the totals over into page C.
 */
#include "GeCalcFixture.h"

#include "canton/ge/GeCommunalTaxes.h"
#include "canton/ge/GeTaxReduction.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using canton::ge::CommunalBases;
using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;
using canton_testing::record;

// Two municipalities on the list sheet of annex K and one on its first supplementary sheet,
// each with the same keys for its first two bases; sample multipliers 50, 40 and 45.
class GeCommunalTaxes : public canton_testing::GeCalcFixture {
 protected:
  void SetUp() override {
    GeCalcFixture::SetUp();
    reset();
  }
  // Kept apart from SetUp so that the table of variants can return to the same state before each
  // case.
  void reset() {
    namedMultipliers = {{QStringLiteral("Valmont-sur-Rhône"), QStringLiteral("50")},
                        {QStringLiteral("Bellerive-les-Bois"), QStringLiteral("40")},
                        {QStringLiteral("Chêne-Vert"), QStringLiteral("45")}};
    sheetRecords(QStringLiteral("EBL"), {QStringLiteral("Valmont-sur-Rhône"), QStringLiteral("Bellerive-les-Bois")},
                 {QStringLiteral("60"), QStringLiteral("40")});
    sheetRecords(QStringLiteral("EB1"), {QStringLiteral("Chêne-Vert")}, {QStringLiteral("100")});
    // A fresh store gives blank pages, which removes what an earlier case computed or typed.
    pages = core::ValueStore().pages;
    // Presets the hidden values that link fields to the calculation. A test that sets some of them
    // to "0" lets typed entries stand.
    for (int page = 0; page < 4; ++page) presetAlways(pages.VD, page, 1, 20);
    set(pages, {{"AVR000", "10000"}, {"AVN036", "900"}, {"CVN024", "10000.00"}, {"CVN029", "900.00"}});
  }
  // Names and keys of one sheet at the items both routines read: page A items 6 (names), 11
  // and 21 (second key), page B items 3 and 8 (first key).
  void sheetRecords(const QString& group, const QStringList& names, const QStringList& keys) {
    // Each column has five places: names in items 6 to 10, keys from 11 and 21, and on page B from
    // 3 and 8. The sizes 25 and 12 just hold five municipalities, and a sixth name would run into
    // the keys.
    QStringList a(25);
    QStringList b(12);
    for (int j = 0; j < names.size(); ++j) {
      a[j + 5] = names.at(j);
      a[j + 10] = a[j + 20] = keys.at(j);
      b[j + 2] = b[j + 7] = keys.at(j);
    }
    records.insert(group + QStringLiteral(" A"), record(a));
    records.insert(group + QStringLiteral(" B"), record(b));
  }
  void run(int sheet, CommunalBases bases, bool repartition = true) {
    canton::ge::RepartitionOn(pages, inputs(), sheet, bases, repartition);
  }
};

// What the first sheet shows before any tax is spread: names, keys, multipliers and the two base
// amounts.
const FieldValues kPageB{{"BVA003", "Valmont-sur-Rhône"}, {"BVA004", "Bellerive-les-Bois"}, {"BVA028", "Valmont-sur-Rhône"},
                         {"BVN000", "60"},  {"BVN025", "60"},  {"BVN010", "50"},  {"BVN035", "50"},  {"BVN060", "50"},
                         {"BVN011", "40"},  {"BVR001", "10000"}, {"BVR005", "900"}};

TEST_F(GeCommunalTaxes, TaxSimulationSpreadsItsTaxesOverAllSheets) {
  // The keys total 60 + 40 + 100 = 200. The first municipality gets 10000 * 60 / 200 = 3000, 80 %
  // of it is 2400, and its multiplier of 50 gives 1200.
  run(0, CommunalBases::Taxes);
  expectTexts(pages, kPageB);
  expectTexts(pages, {{"BVN015", "3000.00"}, {"BVN005", "2400.00"}, {"BVN020", "1200.00"}, {"BVN016", "2000.00"},
                      {"BVN006", "1600.00"}, {"BVN021", "640.00"},  {"BVN040", "270.00"},  {"BVN030", "216.00"},
                      {"BVN045", "108.00"},  {"BVN065", ""},        {"BVN055", ""},        {"BVN070", ""}});
  // The totals include the municipality of the other sheet: 1200 + 640 + 1800 = 3640, where 1800
  // is 45 % of 4000. The third base has no entries and its totals stay empty.
  expectAmounts(pages, {{"BVR000", "200"}, {"BVR002", "8000"}, {"BVR003", "3640"}, {"BVR004", "200"}, {"BVR006", "720"},
                        {"BVR007", "327.60"}, {"BVR008", ""}, {"BVR009", ""}, {"BVR010", ""}, {"BVR011", ""}});
  // The other sheet's municipality is not written on this sheet.
  expectTexts(pages, {{"BVA005", ""}, {"BVN002", ""}});
}

TEST_F(GeCommunalTaxes, ReductionSpreadsPageCsBaseTaxesOnPageD) {
  // Held in a variable because the callback below refers to it while the calculation runs.
  canton::ge::GeCalcInputs in = inputs();
  presetAlways(pages.VD, 2, 1, 9);
  set(pages, {{"AVA007", "6691"}, {"AVN030", "360"}});
  set(gh, {{"BVR006", "100000"}, {"BVN051", "100000"}, {"CVN037", "500000"}});
  // The callback works on the arrays of the running calculation. It fills page D from page C's
  // base taxes, and the calculation then takes D's totals back into C, so 8000 and 3640 turn up in
  // CVN006 and CVN027. This needs the callback to run between the two steps.
  canton::ge::KalkIBCOn(pages, gh, in, true, [&](core::ValueArrays& arrays) {
    canton::ge::RepartitionOn(arrays, in, 0, CommunalBases::Reduction, true);
  });
  expectTexts(pages, {{"DVA003", "Valmont-sur-Rhône"}, {"DVA023", "Valmont-sur-Rhône"}, {"DVA028", ""},
                      {"DVN015", "3000.00"}, {"DVN005", "2400.00"}, {"DVN020", "1200.00"}, {"DVN040", "270.00"},
                      {"DVN060", ""}});
  expectAmounts(pages, {{"DVR001", "10000"}, {"DVR002", "8000"}, {"DVR003", "3640"}, {"DVR005", "900"},
                        {"DVR006", "720"}, {"DVR007", "327.6"}, {"DVR009", ""}});
  // Page C's communal part is page D's totals.
  expectAmounts(pages, {{"CVN006", "8000"}, {"CVN027", "3640"}, {"CVN011", "720"}, {"CVN032", "327.6"},
                        {"CVN017", ""}, {"CVN022", ""}});
}

TEST_F(GeCommunalTaxes, VariantsOfTheSpreading) {
  // One variant: prepare alters the state after the reset, and expected lists just the fields that
  // matter for it.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool repartition;
    FieldValues expected;
  };
  // Without an allocation the keys and multipliers are still shown, but base amounts and shares
  // stay empty. An unknown municipality keeps its share of 3000 but gets no tax, so the total
  // falls to 640 + 1800 = 2440.
  const std::vector<Case> cases = {
      {"no intercommunal allocation", [] {}, false,
       {{"BVN000", "60"}, {"BVN010", "50"}, {"BVR000", "200"}, {"BVR001", ""}, {"BVN015", ""}, {"BVN005", ""},
        {"BVN020", ""}, {"BVR002", ""}, {"BVR003", ""}}},
      {"no keys", [this] {
         // With no keys the total is empty. The base amount is still shown, but it is not divided
         // by a zero total.
         sheetRecords(QStringLiteral("EBL"), {QStringLiteral("Valmont-sur-Rhône")}, {QString()});
         sheetRecords(QStringLiteral("EB1"), {QStringLiteral("Chêne-Vert")}, {QString()});
       }, true,
       {{"BVR000", ""}, {"BVR001", "10000"}, {"BVN015", ""}, {"BVN005", ""}, {"BVN020", ""}, {"BVR002", ""}}},
      {"unknown municipality", [this] { namedMultipliers.remove(QStringLiteral("Valmont-sur-Rhône")); }, true,
       {{"BVN010", ""}, {"BVN015", "3000.00"}, {"BVN005", "2400.00"}, {"BVN020", ""}, {"BVR003", "2440"}}},
      {"listed on two sheets", [this] {
         // The two entries for one name are not merged: the row keeps the share for its key of 60.
         // The total tax is 1200 + 640 + 2000 = 3840, since the 4000 of the other sheet now counts
         // at 50 %.
         sheetRecords(QStringLiteral("EB1"), {QStringLiteral("Valmont-sur-Rhône")}, {QStringLiteral("100")});
       }, true,
       {{"BVR000", "200"}, {"BVN015", "3000.00"}, {"BVR002", "8000"}, {"BVR003", "3840"}}},
      {"links released", [this] {
         // With these links at "0" the typed name, key and multiplier stay. The keys total 240,
         // and 10000 * 100 / 240 = 4166.67 becomes 4166.65, a multiple of 0.05. The second base
         // takes over the typed name and multiplier.
         pages.VD(1, 1) = pages.VD(1, 6) = QStringLiteral("0");
         set(pages, {{"BVA003", "Typed"}, {"BVN000", "100"}, {"BVN010", "30"}});
       }, true,
       {{"BVA003", "Typed"}, {"BVA008", "Typed"}, {"BVN010", "30"}, {"BVN035", "30"}, {"BVR000", "240"},
        {"BVN015", "4166.65"}, {"BVN020", "1000.00"}}},
      {"80 % rounded up to 0.05", [this] {
         set(pages, {{"AVR000", "1234.55"}});
         // A single municipality carries the whole amount once the EB1 records are gone. 80 % of
         // 1234.55 is 987.64, which becomes 987.65.
         sheetRecords(QStringLiteral("EBL"), {QStringLiteral("Valmont-sur-Rhône")}, {QStringLiteral("1")});
         records.remove(QStringLiteral("EB1 A"));
         records.remove(QStringLiteral("EB1 B"));
       }, true,
       {{"BVN015", "1234.55"}, {"BVN005", "987.65"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The reset has to come before prepare, because a case may remove records or multipliers that
    // the next one needs.
    reset();
    k.prepare();
    run(0, CommunalBases::Taxes, k.repartition);
    expectTexts(pages, k.expected);
  }
}

TEST_F(GeCommunalTaxes, SupplementarySheetWritesPagesAAndBFromTheRecordsOfIB) {
  // A supplementary sheet takes its base amounts from these records and not from the page: 10000
  // and 900 for the taxes, 5000 and 450 for the reduction.
  records.insert(QStringLiteral("IBS A"), record({"", "", "", "", "10000", "900", ""}));
  records.insert(QStringLiteral("IBS C"), record({"5000", "450"}));
  sheetRecords(QStringLiteral("EB2"), {QStringLiteral("Chêne-Vert")}, {QStringLiteral("100")});
  // Without EB1 the keys again total 60 + 40 + 100 = 200, now with the third municipality on EB2.
  records.remove(QStringLiteral("EB1 A"));
  records.remove(QStringLiteral("EB1 B"));
  // Both runs write to the same arrays, the taxes to page A and the reduction to page B, so
  // neither may disturb the other's page. The reduction starts from half the base, and its total
  // of 1820 is half of 3640.
  run(2, CommunalBases::Taxes);
  run(2, CommunalBases::Reduction);
  // Its own row is the municipality of EB2; those of EBL are the other sheets'.
  expectTexts(pages, {{"AVA003", "Chêne-Vert"}, {"AVN010", "45"}, {"AVR001", "10000"}, {"AVN015", "5000.00"},
                      {"AVN005", "4000.00"}, {"AVN020", "1800.00"}, {"BVA003", "Chêne-Vert"}, {"BVR001", "5000"},
                      {"BVN015", "2500.00"}, {"BVN005", "2000.00"}, {"BVN020", "900.00"}, {"BVR005", "450"}});
  expectAmounts(pages, {{"AVR000", "200"}, {"AVR002", "8000"}, {"AVR003", "3640"}, {"BVR002", "4000"},
                        {"BVR003", "1820"}});
}

TEST_F(GeCommunalTaxes, ADatabaseErrorLeavesThePageAsItWas) {
  set(pages, {{"BVN015", "1.00"}});
  canton::ge::GeCalcInputs in = inputs();
  // The failure comes from the lookup of a multiplier, in the middle of the calculation.
  in.multiplierByName = [](const QString&) -> QString {
    throw core::Error(core::errc::kInvalidArgument, QStringLiteral("no database"));
  };
  EXPECT_THROW(canton::ge::RepartitionOn(pages, in, 0, CommunalBases::Taxes, true), core::Error);
  // The old amount is still there, and neither name nor base amount was written. The lookups must
  // therefore be finished before the first field changes.
  expectTexts(pages, {{"BVN015", "1.00"}, {"BVA003", ""}, {"BVR001", ""}});
}

// The last character is the sheet number. Where it is not a digit, as in IBS or IRx, the result is
// 0, the first sheet.
TEST(GeCommunalTaxSheet, SheetNumberFromTheDbField) {
  EXPECT_EQ(canton::ge::repartitionSheet(QStringLiteral("IBS")), 0);
  EXPECT_EQ(canton::ge::repartitionSheet(QStringLiteral("IR1")), 1);
  EXPECT_EQ(canton::ge::repartitionSheet(QStringLiteral("VV3")), 3);
  EXPECT_EQ(canton::ge::repartitionSheet(QStringLiteral("IRx")), 0);
}

}  // namespace
