/*
 * Asks core::cantonLayer() for the attribute of single fields and for the schedules behind their
 * icons. OptionCheck answers through the globals in pageGlobals(), which the helper option()
 * presets and reads back, while ShowFieldDialog calls the installed PageSchedules. Two recorders
 * show where a request ended: OpenedSchedules logs the schedules opened, RecordingFederalForms
 * what was passed on to the federal side.
 */
#include "GrisonsFixture.h"
#include "Recorders.h"

#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

namespace {

// Records the schedules the icons open.
class OpenedSchedules final : public forms::PageSchedules {
 public:
  // The log is a local of the test and is already gone when TearDown drops this object, so it may
  // be touched only while the test body runs.
  QStringList& opened;
  explicit OpenedSchedules(QStringList& log) : opened(log) {}
  void OpenSchedule(const QString& key, bool& first, bool& second, bool& third) override {
    // The three flags are logged as digits, so a call with all of them false ends in 000.
    opened << QStringLiteral("%1 %2%3%4").arg(key).arg(first).arg(second).arg(third);
  }
};

class GrOptions : public canton_testing::GrisonsFixture {
 protected:
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    GrisonsFixture::TearDown();
  }
  // The link is filled beforehand so that the check can tell a link cleared by OptionCheck from
  // one that was empty anyway.
  static QString option(const char* page, const char* kind, int index) {
    forms::pageGlobals().gScheduleLink = QStringLiteral("#AUFHJ0HJAVA104");
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    EXPECT_EQ(forms::pageGlobals().gScheduleLink, QString()) << page << ' ' << kind << ' ' << index;
    return forms::pageGlobals().gFieldAttribute;
  }
};

TEST_F(GrOptions, IconsAndCheckBoxGroupsPerField) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  const struct {
    const char* page;
    const char* kind;
    int index;
    bool korporation;
    const char* attribute;
  } cases[] = {
      {"GHA", "VA", 33, false, "#C6,C2"}, {"GHA", "VA", 2, false, ""},        {"GHA", "VA", 1, false, "#OL"},
      {"GHA", "VA", 39, false, "#C2,C2"}, {"VEA", "VA", 47, false, "#C1,C1"}, {"KJA", "VA", 60, false, "#C3,C3"},
      {"HJA", "VA", 110, false, "#C2,C1"}, {"HJA", "VA", 111, false, "#C2,C2"}, {"HJA", "VA", 13, false, ""},
      {"ABA", "VA", 92, false, "#C2,C2"}, {"GHB", "VN", 23, false, "#OL"},    {"GHB", "VN", 25, false, ""},
      {"ABB", "VN", 55, false, "#OL"},    {"GJB", "VA", 3, false, ""},        {"G3B", "VA", 4, false, "#C2,C2"},
      {"SSB", "VN", 0, false, ""},        {"SSB", "VA", 0, false, ""},        {"BKA", "VN", 3, false, ""},
      {"VEC", "VN", 13, false, "#OL"},    {"VEC", "VN", 13, true, ""},        {"VEC", "VN", 0, true, "#OL"},
      {"VEC", "VN", 0, false, ""},        {"VEB", "VN", 0, true, "#OL"},      {"VEB", "VN", 0, false, ""},
      {"VEB", "VN", 33, true, "#OL"},     {"D3A", "VA", 112, false, "#OL"},   {"KBA", "VN", 16, false, "#OL"},
  };
  for (const auto& c : cases) {
    // Set for each row, because the flag can turn the answer round: VEC VN 13 has "#OL" only
    // without it, VEC VN 0 only with it.
    setFlags({.Korporation = c.korporation});
    EXPECT_EQ(option(c.page, c.kind, c.index), QLatin1String(c.attribute))
        << c.page << ' ' << c.kind << ' ' << c.index << ' ' << c.korporation;
  }
  // Rows with an empty attribute are answered by the canton's table too; none of them may reach
  // the federal side.
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();

  // A page the table does not hold, or a kind it does not list, goes to the federal table.
  forms::pageGlobals().gFieldAttribute = QStringLiteral("#OL");
  // An empty result shows that the "#OL" left in the global was cleared and not handed back.
  EXPECT_EQ(option("RVA", "VA", 0), QString());
  EXPECT_EQ(option("GHA", "VN", 3), QString());
  EXPECT_EQ(federal.calls, (QStringList{"FederalFieldAttribute(RVA,VA,0)", "FederalFieldAttribute(GHA,VN,3)"}));
}

// Case does not matter in a dialog name, but the suffix does: DLGKJVN059_3 opens a schedule while
// DLGKJVN059_2 goes to the federal side.
TEST_F(GrOptions, IconsOpenTheSchedulesOfTheirFieldsAndTheRestGoesFederal) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  QStringList opened;
  forms::setPageSchedules(std::make_unique<OpenedSchedules>(opened));
  // The KB schedules are kept per form record, so their keys begin with this DBField; the WJ, KJ
  // and HJ keys do not contain it.
  core::gTaxForm().DBField = QStringLiteral("K07");
  for (const char* name : {"dlgkjvn059_3", "DLGKJVN057_3", "DLGKBVN016_0", "DLGKBVA006_0", "DLGWJVA000_0", "DLGHJVN000_1",
                           "DLGGHVA001_0", "DLGKJVN059_2"})
    core::cantonLayer().ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(opened, (QStringList{"KJAKJDVN105 000", "KJAKJDVN105 000", "K07KBAVN035 000", "K07KBAVA012 000",
                                 "WJVWJAVN039 000", "HJ0HJBVN045 000"}));
  EXPECT_EQ(federal.calls, (QStringList{"OpenDialogSchedule(DLGGHVA001_0)", "OpenDialogSchedule(DLGKJVN059_2)"}));
}

}  // namespace
