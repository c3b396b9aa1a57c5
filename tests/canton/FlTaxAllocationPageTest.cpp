// The tax allocation's page B opened on the demo company's return as a user meets it: the
// reader switches it on, and the five municipality columns give their percentages, each row
// totalling 100. With FISKARO_SCREENSHOTS set it leaves a picture of the page.
#include "canton/fl/FlCantonLayer.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class FlTaxAllocationPage : public canton_tests::DemoBuildFixture {
 protected:
  FlTaxAllocationPage() : DemoBuildFixture("FL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }
  const forms::Eingaben& computed(const char* index) const { return window_->content().colVR.item(QLatin1String(index)); }
};

TEST_F(FlTaxAllocationPage, FiveMunicipalityColumnsEachRowTotalling100) {
  forms::Formular& page = openPage("HDL HDB");
  EXPECT_EQ(core::VD()(1, 0), "1");
  EXPECT_EQ(core::VD()(1, 11), "1");
  const char* names[] = {"Triesen", "Balzers", "Eschen", "Mauren"};
  for (int i = 0; i < 4; ++i) core::VA()(1, 3 + i) = QLatin1String(names[i]);
  core::VA()(1, 7) = QStringLiteral("ü");
  core::VA()(1, 8) = QStringLiteral("ü");
  const char* rows[3][5] = {{"400000", "250000", "150000", "120000", "80000"},
                            {"30000", "20000", "10000", "10000", "5000"},
                            {"12", "8", "5", "3", "2"}};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 5; ++i) core::VN()(1, 5 * row + i) = QLatin1String(rows[row][i]);
  for (int i = 0; i < 5; ++i) core::VN()(1, 15 + i) = QLatin1String(rows[2][i]);
  core::cantonLayer().KalkForm(QStringLiteral("HD"));
  page.Ctrl_Refresh(true);
  page.Draw_Form(QString(), false);
  page.resize(1000, 1400);
  QApplication::processEvents();

  // The return's own municipality comes first; every name keeps its number.
  EXPECT_FALSE(core::VA()(1, 2).isEmpty());
  EXPECT_EQ(core::VD()(0, 6), canton::fl::GemeindeNummerFL(core::VA()(1, 2)));
  EXPECT_EQ(core::VA()(1, 3), "Triesen");
  EXPECT_EQ(core::VD()(0, 7), "2");
  EXPECT_EQ(core::VD()(0, 10), "8");
  for (const int first : {16, 21}) {
    double total = 0;
    for (int i = 0; i < 5; ++i) total += core::VR()(1, first + i).toDouble();
    EXPECT_NEAR(total, 100, 1e-9) << first;
  }
  EXPECT_EQ(core::VR()(1, 16), "40");
  EXPECT_FALSE(computed("016").Text.isEmpty());
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(window_->grab().save(folder + QStringLiteral("/fl-page-HDB-municipalities.png")));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
