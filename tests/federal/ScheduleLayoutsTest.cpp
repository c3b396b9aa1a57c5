// Layouts of the federal schedules, the salary-certificate copies and the dialog fields.
#include "tests/federal/FederalFixture.h"

#include "core/CantonServices.h"
#include "federal/ScheduleLayouts.h"
#include "forms/PageSchedules.h"
#include "schedules/ScheduleState.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::FederalFixture;

class ScheduleLayoutsTest : public FederalFixture {
 protected:
  // The schedules live in a state shared by the whole program. They are dropped here before the
  // base cleans up, so the next test does not find them.
  void TearDown() override {
    schedules::resetScheduleState();
    FederalFixture::TearDown();
  }
  static QString data(const char* key) { return core::federalForms().FederalScheduleData(QLatin1String(key)); }
};

// A layout is a text of fields that each end in a bar: rows, columns, an empty field, then the
// cells row by row. 1¦2¦¦A018¦N003¦ is thus one row with the cells A018 and N003, and an empty
// field is a blank cell.
TEST_F(ScheduleLayoutsTest, LayoutsNameTheCellsOfEachSchedule) {
  // Start and end are compared, so the size, the first cells and the last row are covered. The
  // last DA2 row is a total row: its 11 fields include blanks before and between N065 to N069.
  const struct {
    const char* key;
    const char* begins;
    const char* ends;
  } cases[] = {
      {"L00LAAVA018", "1¦2¦¦A018¦N003¦", "1¦2¦¦A018¦N003¦"},
      {"L00LAAVN000", "1¦2¦¦¦N000¦", "1¦2¦¦¦N000¦"},
      {"L00LAAVN002", "1¦5¦¦¦¦¦¦N002¦", "1¦5¦¦¦¦¦¦N002¦"},
      {"L00LAAVN006", "1¦2¦¦¦N006¦", "1¦2¦¦¦N006¦"},
      {"L00LAAVA025", "1¦2¦¦A025¦N018¦", "1¦2¦¦A025¦N018¦"},
      {"L00LAAVA026", "2¦1¦¦A026¦A027¦", "2¦1¦¦A026¦A027¦"},
      {"DA2D2AVN065", "14¦11¦¦A000¦A001¦A002¦N000¦A003¦N001¦N002¦N003¦A004¦N004¦A005¦",
       "A072¦A073¦A074¦N060¦A075¦N061¦N062¦N063¦A076¦N064¦A077¦¦¦¦N065¦¦N066¦N067¦N068¦¦N069¦¦"},
      {"D3ED3AVN054", "19¦7¦¦A000¦A001¦N000¦N001¦A002¦N002¦A003¦", "A071¦¦¦N054¦N055¦¦N056¦¦"},
      {"RVARVAVA009", "10¦6¦¦A009¦A010¦A011¦N003¦A013¦N004¦A014¦", "A054¦A055¦A056¦N021¦A058¦N022¦"},
      {"PGAPGAVA015", "4¦6¦¦A015¦A016¦N000¦A017¦N001¦D015¦", "A024¦A025¦N006¦A026¦N007¦D018¦"},
      {"G2AG2BVA000", "8¦3¦¦A000¦A001¦N000¦A002¦", "A014¦A015¦N007¦"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const QString layout = data(c.key);
    EXPECT_TRUE(layout.startsWith(QString::fromUtf8(c.begins))) << layout.toStdString();
    EXPECT_TRUE(layout.endsWith(QString::fromUtf8(c.ends))) << layout.toStdString();
  }
}

TEST_F(ScheduleLayoutsTest, InterestLayoutHasTenRowsOfSevenAndATotal) {
  // Row r, counted from 0, begins at item 3 + 7 × r, so the tenth row is at 66 and the total row
  // at 73. From row to row the A numbers rise by 3 and the N numbers by 4: A017 + 27 = A044, N003
  // + 36 = N039.
  const QStringList items = data("ZIAZIAVN043").split(QStringLiteral("¦"));
  // rows, columns, empty, 77 cells and the empty text after the last bar.
  ASSERT_EQ(items.size(), 3 + 77 + 1);
  EXPECT_EQ(items.mid(0, 3), (QStringList{"11", "7", ""}));
  EXPECT_EQ(items.mid(3, 7), (QStringList{"A017", "A018", "N003", "A019", "N004", "N005", "N006"}));
  EXPECT_EQ(items.mid(66, 7), (QStringList{"A044", "A045", "N039", "A046", "N040", "N041", "N042"}));
  EXPECT_EQ(items.mid(73, 7), (QStringList{"", "", "", "", "", "", "N043"}));
}

TEST_F(ScheduleLayoutsTest, OnlyTheFirstElevenCharactersCountAndUnknownKeysHaveNone) {
  EXPECT_EQ(data("D3ED3AVN054_extra"), data("D3LD3AVN054"));
  // Rules out that the two keys above are equal merely because neither has a layout.
  EXPECT_FALSE(data("D3LD3AVN054").isEmpty());
  // The further certificate sheets have no layout of their own here; their schedules get it by
  // copying the one of L00, as the tests below show.
  EXPECT_EQ(data("L01LAAVA018"), QString());
  EXPECT_EQ(data("XXAXXAVA000"), QString());
  EXPECT_EQ(data(""), QString());
}

// The salary-certificate pages of a canton and the eleven schedules of sheet L00.
class SalaryCopiesTest : public ScheduleLayoutsTest {
 protected:
  // The order matters: the schedules are added in this order, and the expected list of copies is
  // built from it.
  static constexpr const char* kKeys[] = {"L00LAAVN000", "L00LAAVA018", "L00LAAVA019", "L00LAAVA020",
                                          "L00LAAVN006", "L00LAAVA021", "L00LAAVA024", "L00LAAVA025",
                                          "L00LAAVA026", "L00LAAVA028", "L00LAAVN002"};
  // Sets up what the registration works from: the canton's build, the forms L00 to L30 and the
  // eleven schedules of L00. There are more forms than either tested build uses, so the number of
  // copies has to come from the build.
  void prepare(const QString& kanton) {
    build(kanton);
    for (int n = 0; n <= 30; ++n) core::gTaxForms().Add(QStringLiteral("L%1 LAA").arg(n, 2, 10, QLatin1Char('0')));
    for (const char* key : kKeys) {
      // Add hands back a reference to the stored entry, so the assignments below fill the schedule
      // in place.
      schedules::Aufstellung& a = schedules::scheduleState().gAufstellungen.Add(QLatin1String(key));
      a.Data = data(key);
      a.Titel = QStringLiteral("Titel ") + QLatin1String(key);
      a.RelatedForm = QStringLiteral("L00 LAA");
    }
  }
  static QStringList keys() {
    QStringList list;
    const auto& all = schedules::scheduleState().gAufstellungen;
    // This collection counts from 1, so the loop runs up to and including Count().
    for (int i = 1; i <= all.Count(); ++i) list << all.Item(i).key;
    return list;
  }
};

TEST_F(SalaryCopiesTest, LaMakesTheSheetsOfTheBuildInKeyOrder) {
  // The second value is the last sheet number of the build. The keys expected are 11 + 11 × 25 =
  // 286 for BL and 11 + 11 × 11 = 132 for LU.
  for (const auto& [kanton, last] : {std::pair{"BL", 25}, std::pair{"LU", 11}}) {
    SCOPED_TRACE(kanton);
    // Both shared collections are emptied before each round; otherwise the second canton would
    // start with the forms and schedules of the first.
    schedules::resetScheduleState();
    core::resetTaxForms();
    prepare(QLatin1String(kanton));
    core::federalForms().RegisterFormLAKeys(QStringLiteral("LA"));
    QStringList expected;
    for (const char* key : kKeys) expected << QLatin1String(key);
    // The originals stay in front. After them come all sheets of the first schedule, then all of
    // the second, and so on: mid(3) cuts off L00, and the sheet number takes its place.
    for (const char* key : kKeys)
      for (int n = 1; n <= last; ++n) expected << QStringLiteral("L%1").arg(n, 2, 10, QLatin1Char('0')) + QLatin1String(key).mid(3);
    EXPECT_EQ(keys(), expected);
  }
  // Reads what the last round, LU, has left behind. A copy differs from its original in key and
  // related form; layout and title are taken over unchanged, so the title still names L00.
  const schedules::Aufstellung* copy = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("L07LAAVA018"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->RelatedForm, QStringLiteral("L07 LAA"));
  EXPECT_EQ(copy->Data, QStringLiteral("1¦2¦¦A018¦N003¦"));
  EXPECT_EQ(copy->Titel, QStringLiteral("Titel L00LAAVA018"));
}

TEST_F(SalaryCopiesTest, OtherSetsMakeNothing) {
  prepare(QStringLiteral("BL"));
  // The name has to match exactly, so even la in small letters adds nothing to the eleven
  // schedules.
  for (const char* set : {"D2", "VS", "la", ""}) core::federalForms().RegisterFormLAKeys(QLatin1String(set));
  EXPECT_EQ(keys().size(), 11);
}

class RecordingSchedules final : public forms::PageSchedules {
 public:
  // Holds a reference to the test's list, which must outlive this object. Both recorders write to
  // the same list, so the order between them can be checked as well.
  explicit RecordingSchedules(QStringList& calls) : calls_(calls) {}
  void OpenSchedule(const QString& key, bool& a, bool& b, bool& c) override {
    // The three flags are written as 0 or 1, which makes them part of the compared text.
    calls_ << QStringLiteral("OpenSchedule(%1,%2,%3,%4)").arg(key).arg(a).arg(b).arg(c);
  }

 private:
  QStringList& calls_;
};

class RecordingServices final : public core::CantonServices {
 public:
  explicit RecordingServices(QStringList& calls) : calls_(calls) {}
  void ShowFrmOverwrite() override { calls_ << QStringLiteral("ShowFrmOverwrite"); }

 private:
  QStringList& calls_;
};

TEST_F(ScheduleLayoutsTest, DialogFieldsOpenTheirSchedulesAndOthersTheOverwriteWindow) {
  QStringList calls;
  auto previousSchedules = forms::setPageSchedules(std::make_unique<RecordingSchedules>(calls));
  auto previousServices = core::setCantonServices(std::make_unique<RecordingServices>(calls));
  // The first four keys lead to a schedule. The last differs from the fourth in its final digit
  // alone and still goes to the overwrite window, so the ending of the key counts too.
  for (const char* key : {"DLGZIVA017_0", "DLGRVVA010_0", "DLGD3VA000_0", "DLGD2VA000_0", "DLGGHVA006_0", "DLGD2VA000_1"})
    core::federalForms().OpenDialogSchedule(QLatin1String(key));
  // The former services return before the checks, which also removes the recorders while the list
  // they refer to still exists.
  forms::setPageSchedules(std::move(previousSchedules));
  core::setCantonServices(std::move(previousServices));
  EXPECT_EQ(calls, (QStringList{"OpenSchedule(ZIAZIAVN043,0,0,0)", "OpenSchedule(RVARVAVA009,0,0,0)",
                                "OpenSchedule(D3LD3AVN054,0,0,0)", "OpenSchedule(DA2D2AVN065,0,0,0)",
                                "ShowFrmOverwrite", "ShowFrmOverwrite"}));
}

}  // namespace
