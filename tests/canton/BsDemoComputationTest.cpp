// The demo company's Basel-Stadt tax computation on hand-over records stored in its form-data
// database: opened again, the return reads them, and the company window shows their figures
// with the company's letter address.
#include "canton/bs/BsFirmenBerechnung.h"
#include "canton/common/frmBerechnung.h"
#include "core/FormRows.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Carries two hand-over records through the demo company's form database into the company window
// and checks the amounts it shows. The fixture installs the Basel-Stadt computation for the length
// of a test and can write a record straight into the database. The order counts: the return is
// opened, the records are stored, the value store is emptied and the return is opened again before
// the window loads.
class BsDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  BsDemoComputation() : DemoBuildFixture("BS") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::bs::BsFirmenBerechnung>());
  }
  void TearDown() override {
    // The computation is installed globally, so it is taken out here and no later test inherits
    // it.
    canton::setFirmenBerechnung(nullptr);
    DemoBuildFixture::TearDown();
  }
  static void store(const char* group, std::initializer_list<const char*> fields) {
    QString record;
    // The separator follows the last field too: "12.5" and "10" give two separators.
    for (const char* f : fields) record += QLatin1String(f) + QChar(0xFF);
    std::int32_t id = demodata::kRheinbordReturn;
    EXPECT_EQ(core::SaveRecForm(QStringLiteral("A"), QStringLiteral("UEBERGABE"), core::fnEnDeCr(record), QLatin1String(group), id), std::nullopt);
  }
};

}  // namespace

TEST_F(BsDemoComputation, TheStoredRecordsReachTheWindow) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kRheinbordReturn, true));
  store("GHS", {"31.12.2014", "", "", "", "100000", "100000", "2000000", "", "20000000", "2000000", "100000"});
  store("ABA", {"12.5", "10"});
  // Without this the second opening could show values still held in memory instead of the stored
  // records.
  core::resetValueStore();
  ASSERT_TRUE(clients::KundeInit(demodata::kRheinbordReturn, true));
  ASSERT_TRUE(core::gProjekt().Kapital);

  canton::frmBerechnung w;
  w.Form_Load();
  EXPECT_EQ(w.VN[0]->text(), "100'000");
  EXPECT_EQ(w.VN[3]->text(), "12.500");
  EXPECT_EQ(w.VN[6]->text(), "20'000'000");
  EXPECT_EQ(w.mstrSatzGewinn, "14.0");
  // 100'000 at 14.0 % is 14'000; less the 12.5 % of the ABA record that leaves 12'250.
  EXPECT_EQ(w.VR[0]->text(), "12'250.00");
  EXPECT_EQ(w.VR[1]->text(), "7'650.00");
  EXPECT_EQ(w.VR[8]->text(), "40'000.00");
  // 7'650 + 40'000; the 12'250 is not part of it.
  EXPECT_EQ(w.VR[10]->text(), "47'650.00");
  QStringList client;
  for (std::size_t i = 10; i <= 14; ++i) client << w.txt[i]->text();
  EXPECT_TRUE(client.join(QLatin1Char('\n')).contains(QStringLiteral("Rheinbord Apparatebau AG"))) << client.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}
