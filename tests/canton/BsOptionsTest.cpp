// The Basel-Stadt field options and the dialogs of the options icons: which fields get an
// icon or are check boxes, by page, kind and sheet, and which keys the federal routines answer.
#include "BaselFixture.h"
#include "OptionsFixture.h"

#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingSchedules;

using BsOptions = canton_testing::OptionsFixture<canton_testing::BaselFixture>;

TEST_F(BsOptions, TheAttributesOfTheFieldsBySheet) {
  struct Case {
    const char* group;
    const char* page;
    const char* kind;
    int index;
    const char* attribute;
  };
  const Case cases[] = {
      {"GHS", "GHA", "VA", 0, "#OL"},    {"GHS", "GHA", "VA", 27, "#OL"},   {"GHS", "GHA", "VA", 1, ""},
      {"GHS", "GHB", "VN", 46, "#OL"},   {"GHS", "GHB", "VN", 47, ""},      {"GHS", "GHB", "VN", 48, "#OL"},
      {"GHS", "GHC", "VN", 131, "#OL"},  {"GHS", "GHD", "VA", 22, "#C1,C1"}, {"GHS", "GHD", "VA", 25, ""},
      {"GHS", "GHD", "VA", 2, "#C2,C1"}, {"GHS", "GHD", "VA", 3, "#C2,C2"}, {"GHS", "GHD", "VA", 39, "#C1,C1"},
      {"GHS", "GHD", "VN", 4, "#OL"},    {"VJS", "VJD", "VA", 14, "#C2,C2"}, {"VJS", "VJD", "VA", 18, ""},
      {"GGS", "GGD", "VA", 11, "#C1,C1"}, {"GPS", "GPD", "VA", 5, "#C1,C1"}, {"GPS", "GPB", "VN", 37, "#OL"},
      {"GL0", "GLA", "VN", 3, "#OL"},    {"GL1", "GLA", "VN", 3, ""},       {"GL1", "GLA", "VA", 5, "#OL"},
      {"HV0", "HVA", "VA", 9, "#OL"},    {"HV3", "HVA", "VA", 9, ""},       {"HV3", "HVA", "VA", 5, "#OL"},
      {"HV2", "HVA", "VN", 27, ""},      {"HV0", "HVA", "VN", 27, "#OL"},   {"ABA", "ABC", "VN", 20, "#OL"},
      {"AB1", "ABC", "VN", 20, ""},      {"AB1", "ABC", "VN", 12, "#OL"},   {"WJ0", "WJB", "VN", 42, "#OL"},
      {"VV0", "VVA", "VN", 52, "#OL"},   {"VV0", "VVA", "VN", 50, ""},      {"ANA", "ANA", "VA", 17, "#C2,C1"},
      {"AN2", "ANA", "VA", 18, "#C2,C2"}, {"ANA", "ANB", "VA", 22, "#C2,C2"}, {"BLA", "BLA", "VN", 11, "#OL"},
      {"BLA", "BLA", "VA", 17, "#OL"},   {"BLA", "BLA", "VA", 18, ""},      {"AEA", "AEA", "VN", 22, "#OL"},
      {"AVA", "AVA", "VA", 2, "#OL"},    {"FRA", "FRA", "VA", 0, "#OL"},
      // Keys that answer nothing for any field.
      {"ANA", "ANA", "VN", 8, ""},       {"ANA", "ANB", "VN", 0, ""},       {"WJ0", "WJA", "VN", 0, ""},
      {"WJ0", "WJA", "VR", 1, ""},       {"WJ0", "WJB", "VR", 0, ""},
  };
  for (const Case& c : cases) {
    openGroup(c.group);
    EXPECT_EQ(attribute(c.page, c.kind, c.index), QLatin1String(c.attribute)) << c.group << " " << c.page << " " << c.kind << c.index;
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(QLatin1Char(' ')).toStdString();
}

TEST_F(BsOptions, KeysTheTableDoesNotHoldGoToTheFederalAttributes) {
  openGroup("GHS");
  for (const auto& [page, kind, index] : {std::tuple{"GHA", "VN", 3}, std::tuple{"GHB", "VA", 2}, std::tuple{"RVA", "VA", 10},
                                          std::tuple{"GGC", "VN", 1}, std::tuple{"GHC", "VR", 4}})
    attribute(page, kind, index);
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHA,VN,3)", "FederalFieldAttribute(GHB,VA,2)",
                                         "FederalFieldAttribute(RVA,VA,10)", "FederalFieldAttribute(GGC,VN,1)",
                                         "FederalFieldAttribute(GHC,VR,4)"}));
}

// The three icons of the associations' securities list open its schedule, in any case of the
// name; every other name goes to the federal dialogs in upper case.
TEST_F(BsOptions, TheSecuritiesIconsOpenTheScheduleAndOtherIconsTheFederalDialogs) {
  auto& schedules = install<RecordingSchedules>(forms::setPageSchedules);
  for (const char* name : {"dlgvvvn048_0", "DLGVVVA007_0", "DlgVvVa000_1", "dlgvvvn048_1", "DLGGHVN025_1", "dlgzivA017_0"})
    core::cantonLayer().ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(schedules.opened, (QStringList{"VV0VVBVD005 000", "VV0VVBVD005 000", "VV0VVBVD005 000"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGVVVN048_1)", "OpenDialogSchedule(DLGGHVN025_1)",
                                         "OpenDialogSchedule(DLGZIVA017_0)"}));
}

}  // namespace
