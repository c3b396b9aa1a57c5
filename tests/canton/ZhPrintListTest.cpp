// The form-drawing dialog of the Zurich demo company, as `scripts/run ZH` wires it: its DA-2
// list of 30 securities needs one continuation sheet, which the list offers as "Y01", and the
// schedule rows end with the tax computation.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"

#include "forms/PrintRun.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "tools/demodata/DemoZurichAllocation.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class ZhPrintList : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  ZhPrintList() : DemoPrintWiring("ZH") {}
};

// The form keys and the schedule keys the form-drawing dialog lists; with a name, its picture
// goes to the screenshots folder.
struct Listed {
  QStringList groups;
  QStringList schedules;
};

Listed listed(const char* screenshot = nullptr) {
  Listed out;
  QStringList& groups = out.groups;
  QStringList& schedules = out.schedules;
  forms::printRun().gPdfRun = true;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (const auto& row : dialog.model().table().Cells) groups << printing::CellText(row[printing::kFormKey]).trimmed();
    for (const auto& row : dialog.model().schedules().rows()) schedules << row.key;
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); screenshot && !folder.isEmpty()) {
      QDir().mkpath(folder);
      dialog.grab().save(folder + QLatin1Char('/') + QLatin1String(screenshot));
    }
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  EXPECT_EQ(look.shown(), 1);
  return out;
}

TEST_F(ZhPrintList, TheDa2ListOffersItsOneContinuationSheet) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const auto [groups, schedules] = listed("zh-druckmitform.png");
  EXPECT_TRUE(groups.contains(QStringLiteral("DA2 D2A"))) << groups.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(groups.contains(QStringLiteral("Y01 DAA"))) << groups.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(groups.contains(QStringLiteral("Y02 DAA")));
  EXPECT_TRUE(groups.contains(QStringLiteral("BEA BEA"))) << groups.join(QLatin1Char(',')).toStdString();
  ASSERT_FALSE(schedules.isEmpty());
  EXPECT_EQ(schedules.last(), QStringLiteral("STB"));
}

// A list typed into a return that had none: once it holds more rows than page B, the print
// list offers its continuation sheet; back to 24 rows, no longer.
TEST_F(ZhPrintList, AListTypedOutsideTheDemoOffersItsContinuationSheet) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kZhAssociationReturn, true));
  EXPECT_FALSE(listed().groups.contains(QStringLiteral("Y01 DAA")));
  for (const int rows : {30, 24}) {
    SCOPED_TRACE(rows);
    // The print dialog closes the return; the menu's print command opens it again after it.
    ASSERT_TRUE(clients::KundeInit(demodata::kZhAssociationReturn, true));
    schedules::Aufstellung* list = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("DA2D2BVN170"));
    ASSERT_NE(list, nullptr);
    QString content = QString::number(rows) + QStringLiteral("¦¦");
    for (int r = 1; r <= rows; ++r)
      content += QStringLiteral("Titel %1\t%2\t100\tUS\t30.06.2014\t\t500\t75\tUSD\t30\t¦").arg(r).arg(1000 + r);
    list->Inhalt = content;
    bool unchanged = false;
    ASSERT_NO_THROW(schedules::MarkScheduleEdited(*list, 0, unchanged));
    EXPECT_EQ(listed().groups.contains(QStringLiteral("Y01 DAA")), rows > 24);
  }
}

}  // namespace
