// The demo company's return as a user meets it: typing on the modified equity and leaving the
// page saves it, and the main return shows the result after the return is opened again. With
// FISKARO_SCREENSHOTS set it leaves a picture of page B of the main return.
#include "canton/fl/FlCantonLayer.h"
#include "core/HandOver.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FlHandOverDemo : public canton_tests::DemoBuildFixture {
 protected:
  FlHandOverDemo() : DemoBuildFixture("FL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }
  const forms::Eingaben& numericField(const char* index) const {
    return window_->content().colVN.item(QLatin1String(index));
  }
  void reopenReturn() {
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(demodata::kRheinbogenReturn, true));
  }
};

TEST_F(FlHandOverDemo, SavingTheModifiedEquityChangesTheMainReturn) {
  forms::Formular& hba = openPage("HBL HBA");
  // Group 3 at 100'000 all year: 4 % of 300'000 less the 1'000 typed last gives 11'000.
  core::ValueArray& vn = core::valueStore().pages.VN;
  for (int i = 27; i <= 41; ++i) vn(0, i) = QStringLiteral("100000");
  vn(0, 83) = QString();
  vn(0, 84) = QString();
  typeOver(hba, "N082", QStringLiteral("1000"));
  EXPECT_EQ(core::valueStore().pages.VR(0, 23), QStringLiteral("11000"));
  // Closing the page saves it.
  window_->QueryUnload();
  window_->Unload();
  window_.reset();
  EXPECT_EQ(core::POD(QStringLiteral("HBL"), 0, 9), QStringLiteral("11000"));

  reopenReturn();
  openPage("GHS GHB");
  EXPECT_EQ(core::GHVN()(1, 6), QStringLiteral("11000"));
  EXPECT_EQ(numericField("006").Text, QStringLiteral("11'000.00"));
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(window_->grab().save(folder + QStringLiteral("/fl-page-GHB-equity-handed-over.png")));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
