// The Zurich field options and the dialogs of the options icons: which fields get an icon or
// are check boxes, by page, kind and sheet, which pairs answer nothing, and which the federal
// routines answer.
#include "OptionsFixture.h"
#include "ZurichFixture.h"

#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using canton_testing::install;
using canton_testing::RecordingSchedules;

using ZhOptions = canton_testing::OptionsFixture<canton_testing::ZurichFixture>;

TEST_F(ZhOptions, TheDirectivesOfTheFieldsBySheet) {
  struct Case {
    const char* group;
    const char* page;
    const char* kind;
    int index;
    const char* directive;
  };
  const Case cases[] = {
      {"GHS", "GHB", "VN", 6, ""},
      {"GHS", "GHB", "VN", 7, "#OL"},
      {"GHS", "GHB", "VN", 53, "#OL"},
      {"GHS", "GHB", "VA", 5, "#C1,C1"},
      {"GHS", "GHB", "VA", 4, ""},
      {"GHS", "GHC", "VA", 13, "#C1,C1"},
      {"GHS", "GHD", "VA", 3, "#C2,C1"},
      {"GHS", "GHD", "VA", 4, "#C2,C2"},
      {"GHS", "GHD", "VA", 24, "#C2,C1"},
      {"GHS", "GHD", "VA", 25, "#C2,C2"},
      {"GHS", "GHD", "VA", 5, ""},
      {"EAA", "EAA", "VA", 37, "#C2,C1"},
      {"EAA", "EAA", "VA", 38, "#C2,C2"},
      {"EAA", "EAA", "VA", 0, "#OL"},
      {"DA2", "D2A", "VA", 24, "#C2,C2"},
      {"D3A", "D3B", "VN", 2, "#OL"},
      {"BEA", "BEA", "VN", 63, "#OL"},
      {"BE1", "BEA", "VN", 63, ""},
      {"BE9", "BEA", "VN", 63, ""},
      {"BE9", "BEA", "VN", 35, "#OL"},
      {"SAA", "SAC", "VA", 4, "#C2,C1"},
      {"VVA", "VVA", "VA", 9, "#OL"},
      // Pairs the table names that never get a directive.
      {"VJA", "VJB", "VA", 0, ""},
      {"VJA", "VJD", "VN", 3, ""},
      {"DA2", "D2B", "VN", 0, ""},
      {"DA2", "D2C", "VA", 0, ""},
      {"DA2", "D2D", "VN", 1, ""},
      {"D3A", "D3A", "VN", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " " + c.page + " " + c.kind + " " + std::to_string(c.index));
    openGroup(c.group);
    EXPECT_EQ(attribute(c.page, c.kind, c.index), QLatin1String(c.directive));
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ZhOptions, PairsTheTableDoesNotNameGoToTheFederalAttributes) {
  openGroup("GHS");
  for (const auto& [page, kind, index] : {std::tuple{"SAD", "VN", 15}, std::tuple{"GHA", "VN", 0}, std::tuple{"GHD", "VN", 2},
                                          std::tuple{"SAB", "VA", 1}, std::tuple{"D3C", "VA", 0}, std::tuple{"LAA", "VA", 3}})
    EXPECT_TRUE(attribute(page, kind, index).isEmpty()) << page;
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(SAD,VN,15)", "FederalFieldAttribute(GHA,VN,0)",
                                         "FederalFieldAttribute(GHD,VN,2)", "FederalFieldAttribute(SAB,VA,1)",
                                         "FederalFieldAttribute(D3C,VA,0)", "FederalFieldAttribute(LAA,VA,3)"}));
}

// The first field of page 2 of each tax-credit form opens its schedule, DA-3's with the single
// "&OK" button, in any case of the name; every other name goes to the federal dialogs in upper
// case.
TEST_F(ZhOptions, TheTaxCreditIconsOpenTheirSchedulesAndOtherIconsTheFederalDialogs) {
  auto& schedules = install<RecordingSchedules>(forms::setPageSchedules);
  for (const char* name : {"DLGD2VA000_1", "dlgd3va000_1", "dlgd2va000_0", "DLGGHVN007_1", "dlgbeVN063_0"})
    core::cantonLayer().ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(schedules.opened, (QStringList{"DA2D2BVN170 000", "D3AD3BVN072 100"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGD2VA000_0)", "OpenDialogSchedule(DLGGHVN007_1)",
                                         "OpenDialogSchedule(DLGBEVN063_0)"}));
}

}  // namespace
