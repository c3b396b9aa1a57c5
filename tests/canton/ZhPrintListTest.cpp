// The form-drawing dialog of the Zurich demo company, as `scripts/run ZH` wires it: its DA-2
// list of 30 securities needs one continuation sheet, which the list offers as "Y01", and the
// schedule rows end with the tax computation.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"

#include "forms/PrintRun.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class ZhPrintList : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  ZhPrintList() : DemoPrintWiring("ZH") {}
};

TEST_F(ZhPrintList, TheDa2ListOffersItsOneContinuationSheet) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  QStringList groups;
  QStringList schedules;
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (const auto& row : dialog.model().table().Cells) groups << printing::CellText(row[printing::kFormKey]).trimmed();
    for (const auto& row : dialog.model().schedules().rows()) schedules << row.key;
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      dialog.grab().save(folder + QStringLiteral("/zh-druckmitform.png"));
    }
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);

  EXPECT_TRUE(groups.contains(QStringLiteral("DA2 D2A"))) << groups.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(groups.contains(QStringLiteral("Y01 DAA"))) << groups.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(groups.contains(QStringLiteral("Y02 DAA")));
  EXPECT_TRUE(groups.contains(QStringLiteral("BEA BEA"))) << groups.join(QLatin1Char(',')).toStdString();
  ASSERT_FALSE(schedules.isEmpty());
  EXPECT_EQ(schedules.last(), QStringLiteral("STB"));
}

}  // namespace
