// The Obwalden hand-over writers, the parent-form update and the schedules: the records of every
// sheet with the records a writer leaves alone, the sums of the depreciation blocks rounded and the
// plain sum, form 12's emptied record, which saved property sheets bring their sheet of form 12 up
// to date and the layouts of the debts and securities lists.
// The printed schedule heading is checked over the table of builds (EveryBuildScheduleHeadingTest.cpp).
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/CataloguePages.h"
#include "tests/canton/HandOverFixture.h"

#include "core/Error.h"
#include "core/FormRows.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

// The layer with its reads and form 12's calculation recorded.
class RecordingObwalden final : public canton_testing::RecordingReads<canton::ow::OwCantonLayer> {
 public:
  void KalkBL() override { calls << QStringLiteral("KalkBL"); }
};

class OwHandOver : public canton_testing::RecordingLayerFixture<RecordingObwalden> {
 protected:
  OwHandOver() : RecordingLayerFixture("OW") {}
  static void presetRecords() {
    auto& records = core::valueStore().gUebergabePages;
    for (std::size_t p = 0; p < 4; ++p) records.at(p) = QStringLiteral("stored%1").arg(p) + canton_testing::kItemSep;
  }
};

TEST_F(OwHandOver, TheRecordsOfTheSheetsAndThoseTheyLeaveAlone) {
  const QString a = QStringLiteral("stored0") + canton_testing::kItemSep;
  const QString b = QStringLiteral("stored1") + canton_testing::kItemSep;
  struct Case {
    const char* code;
    const char* sheet;
    std::vector<canton_testing::Put> values;
    std::array<QString, 4> records;
  };
  const QString c = QStringLiteral("stored2") + canton_testing::kItemSep;
  const QString d = QStringLiteral("stored3") + canton_testing::kItemSep;
  const Case cases[] = {
      {"VK", "VKL", {{'N', 0, 80, "8000"}, {'N', 0, 86, " 86 "}}, {rec({"8000", " 86 "}), b, c, d}},
      {"WJ", "WJ0",
       {{'R', 0, 0, "10"}, {'R', 0, 2, "12"}, {'R', 1, 0, "20"}, {'R', 1, 5, "25"}},
       {rec({"10", "", "12"}), rec({"20", "", "", "", "", "25"}), c, d}},
      // Both debt columns 0: the record is the separator alone, which is stored.
      {"BT", "BT2", {}, {a, rec({""}), c, rec(QStringList(15, QString()))}},
      {"BT", "BT0", {{'R', 1, 1, "1000.40"}, {'R', 1, 2, "99"}, {'R', 1, 3, "2000.50"}}, {a, rec({"3001"}), c,
                                                                                        rec(QStringList(15, QString()))}},
      {"BL", "BL3", {{'N', 0, 0, "5"}}, {QString(), b, c, d}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(std::string(cs.code) + " " + cs.sheet);
    fresh();
    presetRecords();
    for (const auto& put : cs.values) {
      core::ValueArray& array = put.kind == 'N' ? core::VN() : core::VR();
      array(put.page, put.index) = put.value;
    }
    write(cs.code, cs.sheet);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(record(p), cs.records.at(static_cast<std::size_t>(p))) << p;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Page D: fourteen block sums, each value rounded half away from zero first, in the record's
// order, then the plain sum of the computed values 21 to 24.
TEST_F(OwHandOver, TheDepreciationSumsAreRoundedAndTheLastIsPlain) {
  const int firsts[] = {64, 69, 74, 79, 84, 44, 49, 54, 88, 92, 96, 100, 104, 108};
  for (int k = 0; k < 14; ++k) vn(3, firsts[k] + 3) = QString::number(k + 1);
  vn(3, 64) = QStringLiteral("10.4");
  vn(3, 65) = QStringLiteral("10.5");
  vn(3, 68) = QStringLiteral("500");  // between two blocks
  vn(3, 110) = QStringLiteral("-2.5");
  vr(3, 21) = QStringLiteral("10.4");
  vr(3, 22) = QStringLiteral("10.5");
  write("BT", "BT1");
  const QStringList d = items(3);
  ASSERT_EQ(d.size(), 15);
  EXPECT_EQ(d.at(0), "22");
  for (int k = 1; k < 13; ++k) EXPECT_EQ(d.at(k), QString::number(k + 1)) << k;
  EXPECT_EQ(d.at(13), "11");
  EXPECT_EQ(d.at(14), "20.9");
}

class OwParentUpdate : public OwHandOver {
 protected:
  void SetUp() override {
    OwHandOver::SetUp();
    federal = &canton_testing::registerCataloguePages({"BL0 BLA", "BL1 BLA", "BL2 BLA", "BL3 BLA", "BL4 BLA"}, "Blatt &1", true);
  }
};

// A property sheet brings its sheet of form 12 up to date: read, computed and saved; other
// property sheets and forms leave form 12 alone.
TEST_F(OwParentUpdate, WhichSavesBringTheirSheetOfFormTwelveUpToDate) {
  const canton_testing::ParentUpdateCase cases[] = {
      {"LA", "L00", {"read BL0 BL A---", "KalkBL"}, {}}, {"LA", "L07", {"read BL2 BL A---", "KalkBL"}, {}},
      {"LA", "L14 ", {"read BL4 BL A---", "KalkBL"}, {}}, {"LA", "L15", {}, {}}, {"LA", "LAA", {}, {}}, {"BL", "BL2", {}, {}},
      {"GH", "GHS", {}, {}},
  };
  expectParentUpdates(cases);
  for (const char* group : {"BL0", "BL2", "BL4"})
    EXPECT_TRUE(core::ReadRecForm(QStringLiteral("A"), QLatin1String(group), QStringLiteral("ZUSTAND"))->startsWith("E ")) << group;
  for (const char* group : {"BL1", "BL3"})
    EXPECT_FALSE(core::ReadRecForm(QStringLiteral("A"), QLatin1String(group), QStringLiteral("ZUSTAND"))->startsWith("E ")) << group;
}

QString layoutOf(const char* key) { return core::cantonLayer().AufstellungFeldZiel(QLatin1String(key)); }

TEST_F(OwHandOver, TheDebtsAndSecuritiesLayouts) {
  const QStringList debts = layoutOf("WJ0WJBVA007").split(QChar(0xA6));
  ASSERT_EQ(debts.size(), 3 + 80 + 1);
  EXPECT_EQ(debts.mid(0, 3), (QStringList{"16", "5", "2"}));
  EXPECT_EQ(debts.mid(3, 10), (QStringList{"A007", "A008", "C", "C", "C", "A009", "A010", "N000", "A011", "N001"}));
  EXPECT_EQ(debts.mid(73, 10), (QStringList{"A042", "A043", "C", "C", "C", "A044", "A045", "N014", "A046", "N015"}));
  EXPECT_EQ(debts.last(), QString());
  const QStringList second = layoutOf("WJ0WJBVA047").split(QChar(0xA6));
  EXPECT_EQ(second.mid(3, 10), (QStringList{"A047", "A048", "C", "C", "C", "A049", "A050", "N016", "A051", "N017"}));
  EXPECT_EQ(second.mid(73, 10), (QStringList{"A082", "A083", "C", "C", "C", "A084", "A085", "N030", "A086", "N031"}));
  // Compared on eleven characters.
  EXPECT_EQ(layoutOf("WJ0WJBVA047X2"), layoutOf("WJ0WJBVA047"));

  const QStringList securities = layoutOf("WJ0WJAVN096").split(QChar(0xA6));
  ASSERT_EQ(securities.size(), 3 + 150 + 1);
  EXPECT_EQ(securities.mid(0, 3), (QStringList{"25", "6", ""}));
  EXPECT_EQ(securities.mid(3, 6), (QStringList{"A000", "A001", "N000", "N001", "N002", "N003"}));
  EXPECT_EQ(securities.mid(141, 6), (QStringList{"A046", "A047", "N092", "N093", "N094", "N095"}));
  EXPECT_EQ(securities.mid(147, 6), (QStringList{"", "", "N096", "", "N097", "N098"}));
  EXPECT_TRUE(federal->calls.isEmpty());

  federal->scheduleData = QStringLiteral("federal");
  EXPECT_EQ(layoutOf("WJ0WJAVN09"), QStringLiteral("federal"));
  EXPECT_EQ(layoutOf("DA2D2AVA000"), QStringLiteral("federal"));
  EXPECT_EQ(federal->calls, (QStringList{"FederalScheduleData(WJ0WJAVN09)", "FederalScheduleData(DA2D2AVA000)"}));
}

}  // namespace
