// The figures the demo's save stored for the Nidwalden forms besides the main return, worked by
// hand from the demo's seeds: form 6K's totals and record, the licence-box account's shares,
// the corporation's and the association's profits and records, and the company window on the
// company and on the corporation.
#include "tests/canton/DemoBuildFixture.h"

#include "canton/common/frmBerechnung.h"
#include "core/HandOver.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/MenuModel.h"
#include "tests/canton/RecordItems.h"
#include "tools/demodata/DemoNidwaldenReturn.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

QStringList items(const QString& record) {
  QStringList all = record.split(QChar(0xFF));
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

class NwDemoForms : public canton_tests::DemoBuildFixture {
 protected:
  NwDemoForms() : DemoBuildFixture("NW") {}
  void openReturn(std::int32_t id) {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(id, true));
    core::gProjekt().menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    core::cantonLayer().MakeMenuFormulare();
  }
  static QStringList values(const core::ValueArray& array, int page, std::initializer_list<int> indices) {
    QStringList shown;
    for (const int i : indices) shown << array(page, i);
    return shown;
  }
  QStringList window() {
    installTaxComputation();
    QStringList shown;
    EXPECT_EQ(runTaxComputation([&](QWidget& w) {
                auto& c = dynamic_cast<canton::frmBerechnung&>(w);
                for (const std::size_t i : {0, 1, 2}) shown << c.VN[i]->text();
                for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 10}) shown << c.VR[i]->text();
              }),
              1);
    return shown;
  }
};

// Form 6K: the three securities of the schedule in lines 0 to 2 (quantity, tax value, gross
// yield), the bank debt and its interest, the yield of the real estate; the licence-box
// account: 150,000 of 400,000 from licences.
TEST_F(NwDemoForms, TheCompanysForm6KAndLicenceBoxAccountAndItsWindow) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const core::ValueArrays& p = core::valueStore().pages;
  openPage("WJV WJA");
  EXPECT_EQ(values(p.VR, kA, {0, 1, 2}), (QStringList{"50200", "283000", "2470"}));
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("WJV"))), (QStringList{"50200", "283000", "2470"}));
  openPage("WJV WJB");
  EXPECT_EQ(values(p.VR, kB, {0, 1}), (QStringList{"350000", "5250"}));
  openPage("WJV WJC");
  EXPECT_EQ(values(p.VR, kC, {5, 6, 7, 8}), (QStringList{"", "30000", "", "14.29"}));
  openPage("LXA LXA");
  EXPECT_EQ(values(p.VN, kA, {1}), QStringList{"250000"});
  EXPECT_EQ(values(p.VR, kA, {10, 9, 12, 11}), (QStringList{"37.50", "62.5", "", "100"}));
  EXPECT_EQ(p.VA(kA, 2), "2014");
  // 295,000 profit and 2,670,000 capital of an ordinary company.
  EXPECT_EQ(window(), (QStringList{"295'000", "295'000", "2'670'000", "17'700.00", "25'075.00", "267.00", "17'967.00",
                                   "9'163.15", "6'647.80", "2'156.05", "17'967.00", "43'042.00"}));
}

// The corporation: 80,000 less 10,000 in both columns and a capital of 500,000; its window reads
// the corporation's record.
TEST_F(NwDemoForms, TheCorporationsReturnAndWindow) {
  ASSERT_NO_FATAL_FAILURE(openReturn(demodata::kNwCorporationReturn));
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("KJS"))), (QStringList{"70000", "", "70000", "500000", ""}));
  openPage("KJS KJB");
  EXPECT_EQ(values(core::valueStore().pages.VR, kB, {0, 1, 2, 3, 4, 5, 6, 7, 8}),
            (QStringList{"80000", "10000", "70000", "70000", "80000", "10000", "70000", "70000", ""}));
  EXPECT_EQ(window(), (QStringList{"70'000", "70'000", "500'000", "4'200.00", "5'950.00", "50.00", "4'250.00", "2'167.50",
                                   "1'572.50", "510.00", "4'250.00", "10'200.00"}));
}

// The association: 12,000 in both columns of page B and a taxable capital of 60,000.
TEST_F(NwDemoForms, TheAssociationsRecord) {
  ASSERT_NO_FATAL_FAILURE(openReturn(demodata::kNwAssociationReturn));
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("VJS"))), (QStringList{"12000", "12000", "60000"}));
  openPage("VJS VJC");
  EXPECT_EQ(values(core::valueStore().pages.VR, kC, {0, 2}), (QStringList{"60000", "60000"}));
}

}  // namespace
