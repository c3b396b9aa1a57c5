// The Basel-Stadt annex forms of the demo company as the program shows them: form 12a built
// from the saved salary certificate, the minimum-tax sheet's capitalised value, and the income
// statement's row values kept through a save while its rows are not computed.
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "tests/canton/DemoBuildFixture.h"

#include <gtest/gtest.h>

namespace {

class BsDemoForms : public canton_tests::DemoBuildFixture {
 protected:
  BsDemoForms() : DemoBuildFixture("BS") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }
  static void save() {
    const core::TaxForm form = core::gTaxForm();
    core::Speichern(false, form.Name, form.DBField, form.Pages, false, true, true, true);
  }
  void reopen(const char* key) {
    window_->Unload();
    window_.reset();
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(build().demoReturn, true));
    openPage(key);
  }
};

TEST_F(BsDemoForms, Form12aAndTheMinimumTaxSheetShowWhatTheDemoSaved) {
  openPage("BLA BLA");
  EXPECT_EQ(field("A006").Text, QStringLiteral("Lukas Merian, Rheinweg 3, 4058 Basel"));
  EXPECT_EQ(field("N000").Text, QStringLiteral("86'500.00"));
  EXPECT_EQ(field("A005").Text, QStringLiteral("CH-270.3.020.020-0"));
  openPage("HJA HJA");
  EXPECT_EQ(field("R012").Text, QStringLiteral("13'000.00"));
  EXPECT_EQ(field("R013").Text, QStringLiteral("200'000.00"));
}

// With the rows not computed, the values typed into them come back from the hidden copies the
// page stores, which the reader puts back when the page opens.
TEST_F(BsDemoForms, TheIncomeStatementsTypedRowsSurviveASaveWhileTheyAreNotComputed) {
  openPage("AEA AEA");
  core::valueStore().pages.VD(0, 1) = QStringLiteral("0");
  typeOver(*window_, "N022", QStringLiteral("1500"));
  typeOver(*window_, "N033", QStringLiteral("300"));
  save();
  reopen("AEA AEA");
  EXPECT_EQ(field("N022").Text, QStringLiteral("1'500.00"));
  EXPECT_EQ(field("N033").Text, QStringLiteral("300.00"));
  // The total takes the typed row and the demo's second row as its schedule left it (12'000).
  EXPECT_EQ(field("R001").Text, QStringLiteral("13'500.00"));
}

}  // namespace
