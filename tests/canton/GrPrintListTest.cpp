// The form-drawing dialog of the Graubünden demo company, as `scripts/run GR` wires it: its
// list holds the barcode row first, then the main return, the securities with the supplement
// that the demo return fills and not the others, and the schedule rows up to the tax
// computation.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"

#include "forms/PrintRun.h"

#include <gtest/gtest.h>

namespace {

class GrPrintList : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  GrPrintList() : DemoPrintWiring("GR") {}
};

TEST_F(GrPrintList, TheDataSheetComesFirstThenTheMainReturnAndTheFilledSupplements) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  QStringList groups;
  QStringList schedules;
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (const auto& row : dialog.model().table().Cells) groups << printing::CellText(row[printing::kFormKey]).trimmed();
    for (const auto& row : dialog.model().schedules().rows()) schedules << row.key;
    EXPECT_EQ(dialog.model().options().paper, 0);
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      dialog.grab().save(folder + QStringLiteral("/gr-druckmitform.png"));
    }
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);

  ASSERT_GE(groups.size(), 2);
  EXPECT_EQ(groups.first(), QStringLiteral("BCA BCA"));
  EXPECT_EQ(groups.at(1), QStringLiteral("GHS GHA"));
  EXPECT_TRUE(groups.contains(QStringLiteral("W01 WMA"))) << groups.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(groups.contains(QStringLiteral("W02 WMA")));
  EXPECT_TRUE(groups.contains(QStringLiteral("G2A G2A"))) << groups.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(schedules.contains(QStringLiteral("WJVWJAVN039"))) << schedules.join(QLatin1Char(',')).toStdString();
  ASSERT_FALSE(schedules.isEmpty());
  EXPECT_EQ(schedules.last(), QStringLiteral("STB"));
}

}  // namespace
