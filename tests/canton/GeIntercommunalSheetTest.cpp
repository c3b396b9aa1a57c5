// A supplementary sheet of the intercommunal allocation (form IR, or VV for associations)
// computed by the Geneva layer: hand-over records of the four allocation sheets and of IB,
// multipliers of kind 19 for 2014 from a small client database.
#include "GeCalcFixture.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/SchemaClientDb.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::FieldValues;
using canton_testing::record;

// One municipality per supplementary sheet, two on the list sheet; every key of a row is the
// same for all bases, 300 in total.
struct SheetRows {
  const char* sheet;
  std::vector<std::pair<const char*, const char*>> rows;
};
const std::vector<SheetRows> kSheets = {
    {"L", {{"Valmont-sur-Rhône", "60"}, {"Bellerive-les-Bois", "40"}}},
    {"1", {{"Chêne-Vert", "100"}}},
    {"2", {{"Mont-Clair", "50"}}},
    {"3", {{"Val-Fleuri", "50"}}},
};

class GeIntercommunalSheet : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir()).Kapital = true;
    auto db = core::schema::createClientDb(dir() + QStringLiteral("fiskaroJur.MDB"), 2015);
    ASSERT_TRUE(db.ok());
    core::gKundeDB().emplace(std::move(db).value());
    run("INSERT INTO VGemeinde (VGmdID, GmdName, BFSNr) VALUES (1, 'Valmont-sur-Rhône', 6691), "
        "(2, 'Bellerive-les-Bois', 6692), (3, 'Chêne-Vert', 6693), (4, 'Mont-Clair', 6694), (5, 'Val-Fleuri', 6695)");
    // Multipliers 50, 40, 45, 30 and 20; those of another year or kind are not taken.
    run("INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 14, 1, 19, 50), (2, 14, 2, 19, 40), (3, 14, 3, 19, 45), (4, 14, 4, 19, 30), (5, 14, 5, 19, 20), "
        "(6, 13, 4, 19, 99), (7, 14, 4, 18, 98)");
    core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Atelier Lumen SA"));
    core::gFelder().Add(QStringLiteral("RegisterNr"), QStringLiteral("CH-660-0000001-1"));
    core::ValueArray& main = core::GHVA();
    main(0, 24) = QStringLiteral("ü");
    main(0, 31) = QStringLiteral("01.01.2014");
    main(0, 32) = QStringLiteral("31.12.2014");
    // The bases of IB: page A items 5 to 7, page C items 1 and 2.
    core::setCachedUebergabe(QStringLiteral("IBS"), QStringLiteral("A"), record({"", "", "", "", "30000", "3000", "600"}));
    core::setCachedUebergabe(QStringLiteral("IBS"), QStringLiteral("C"), record({"15000", "1500"}));
    sheets(QStringLiteral("EB"));
    for (int page = 0; page < 2; ++page)
      for (int i = 1; i <= 20; ++i) core::valueStore().pages.VD(page, i) = QStringLiteral("1");
  }
  static void run(const char* sql) { ASSERT_TRUE(core::gKundeDB()->execute(QString::fromUtf8(sql)).ok()); }

  // The names and keys of the sheets at the items both routines read: page A items 6 (names),
  // 11, 16 and 21 (second and third keys), page B items 3 and 8 (first key).
  static void sheets(const QString& kind) {
    for (const SheetRows& sheet : kSheets) {
      QStringList a(25);
      QStringList b(12);
      for (std::size_t j = 0; j < sheet.rows.size(); ++j) {
        a[j + 5] = QString::fromUtf8(sheet.rows[j].first);
        a[j + 10] = a[j + 15] = a[j + 20] = b[j + 2] = b[j + 7] = QLatin1String(sheet.rows[j].second);
      }
      const QString group = kind + QLatin1String(sheet.sheet);
      core::setCachedUebergabe(group, QStringLiteral("A"), record(a));
      core::setCachedUebergabe(group, QStringLiteral("B"), record(b));
    }
  }
  static void kalkIR(const char* dbField) {
    core::gTaxForm().curDBField = QLatin1String(dbField);
    canton::ge::GeCantonLayer().KalkIR();
  }
  static core::ValueArrays& pages() { return core::valueStore().pages; }
};

// All five municipalities share the 80 % of each base by their keys; the sheet's own row is
// taxed at its own multiplier, the totals at each municipality's.
const FieldValues kSecondSheet{
    {"AVA000", "CH-660-0000001-1"}, {"AVA001", "Atelier Lumen SA"}, {"AVA002", "01.01.2014 - 31.12.2014"},
    {"BVA002", "01.01.2014 - 31.12.2014"}, {"AVA003", "Mont-Clair"}, {"AVA028", "Mont-Clair"}, {"AVA004", ""},
    {"AVN000", "50"}, {"AVN010", "30"}, {"AVN035", "30"}, {"AVN060", "30"},
    {"AVN015", "5000.00"}, {"AVN005", "4000.00"}, {"AVN020", "1200.00"},
    {"AVN040", "500.00"}, {"AVN030", "400.00"}, {"AVN045", "120.00"},
    {"AVN065", "100.00"}, {"AVN055", "80.00"}, {"AVN070", "24.00"},
    {"BVA003", "Mont-Clair"}, {"BVA023", "Mont-Clair"}, {"BVN010", "30"},
    {"BVN015", "2500.00"}, {"BVN005", "2000.00"}, {"BVN020", "600.00"},
    {"BVN040", "250.00"}, {"BVN030", "200.00"}, {"BVN045", "60.00"}};
const FieldValues kSecondSheetTotals{
    {"AVR000", "300"}, {"AVR001", "30000"}, {"AVR002", "24000"}, {"AVR003", "9280"},
    {"AVR004", "300"}, {"AVR005", "3000"}, {"AVR006", "2400"}, {"AVR007", "928"},
    {"AVR008", "300"}, {"AVR009", "600"}, {"AVR010", "480"}, {"AVR011", "185.6"},
    {"BVR000", "300"}, {"BVR001", "15000"}, {"BVR002", "12000"}, {"BVR003", "4640"},
    {"BVR004", "300"}, {"BVR005", "1500"}, {"BVR006", "1200"}, {"BVR007", "464"}, {"BVR008", ""}};

TEST_F(GeIntercommunalSheet, SecondSheetSpreadsIBsBasesOverTheFourAllocationSheets) {
  kalkIR("IR2");
  expectTexts(pages(), kSecondSheet);
  expectAmounts(pages(), kSecondSheetTotals);
}

TEST_F(GeIntercommunalSheet, EachSheetTakesItsOwnRowsAndTheOthersForTheTotals) {
  struct Case {
    const char* dbField;
    FieldValues expected;
  };
  const std::vector<Case> cases = {
      {"IR1", {{"AVA003", "Chêne-Vert"}, {"AVN010", "45"}, {"AVN015", "10000.00"}, {"AVN020", "3600.00"},
               {"BVN015", "5000.00"}, {"BVN020", "1800.00"}}},
      {"IR3", {{"AVA003", "Val-Fleuri"}, {"AVN010", "20"}, {"AVN015", "5000.00"}, {"AVN020", "800.00"},
               {"BVN015", "2500.00"}, {"BVN020", "400.00"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dbField);
    pages().clear();
    for (int page = 0; page < 2; ++page)
      for (int i = 1; i <= 20; ++i) pages().VD(page, i) = QStringLiteral("1");
    kalkIR(k.dbField);
    expectTexts(pages(), k.expected);
    expectAmounts(pages(), kSecondSheetTotals);
  }
}

TEST_F(GeIntercommunalSheet, WithoutTheAllocationOnlyKeysAndMultipliersAreFilled) {
  core::GHVA()(0, 24).clear();
  kalkIR("IR2");
  expectTexts(pages(), {{"AVA003", "Mont-Clair"}, {"AVN000", "50"}, {"AVN010", "30"}, {"AVR001", ""},
                        {"AVN015", ""}, {"AVN005", ""}, {"AVN020", ""}, {"BVR001", ""}, {"BVN015", ""}});
  expectAmounts(pages(), {{"AVR000", "300"}, {"AVR002", ""}, {"AVR003", ""}, {"BVR000", "300"}, {"BVR003", ""}});
}

// An association's return reads the VB sheets and takes the switch from its own return.
TEST_F(GeIntercommunalSheet, AnAssociationReadsItsOwnSheetsAndSwitch) {
  core::gProjekt().Kapital = false;
  sheets(QStringLiteral("VB"));
  for (const SheetRows& sheet : kSheets)
    for (const char* page : {"A", "B"})
      core::setCachedUebergabe(QStringLiteral("EB") + QLatin1String(sheet.sheet), QLatin1String(page), QString());
  kalkIR("VV2");
  // The main return's switch does not count for an association.
  expectTexts(pages(), {{"AVA003", "Mont-Clair"}, {"AVN010", "30"}, {"AVR001", ""}, {"AVN015", ""}});

  core::setCachedUebergabe(QStringLiteral("VES"), QStringLiteral("A"), record({"", "", "ü"}));
  kalkIR("VV2");
  expectTexts(pages(), kSecondSheet);
  expectAmounts(pages(), kSecondSheetTotals);
}

TEST_F(GeIntercommunalSheet, ADatabaseErrorEndsTheRoutine) {
  run("DROP TABLE Fuss_VGmd");
  EXPECT_THROW(kalkIR("IR2"), core::Error);
  expectTexts(pages(), {{"AVA003", ""}, {"AVR001", ""}});
}

}  // namespace
