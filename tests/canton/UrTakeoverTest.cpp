// The Uri previous-year takeover through the carry-over window's real services: last year's
// sheets of a small old return in memory, the new return's pages written into a fresh
// UR/UR15J.MDB (the main return, the unticked rows and the stamp are checked over the table of
// builds).
#include "tests/canton/TakeoverFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/UriFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 46;
constexpr std::int32_t kNew = 81;

class UrTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::UriFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {};

// Sheets AA0 and AA1 of last year give this year's AA0 and AA1 with their texts and their
// closing values as opening values; AA2 and AA3 are stored empty. The allocation sheets carry
// their texts only, both series without their place-and-date line.
TEST_F(UrTakeoverTest, TheDepreciationAndAllocationSheets) {
  for (const char* sheet : {"AA0", "AA1"})
    oldPage(QLatin1String(sheet), kA, [sheet](core::ValueArrays& v) {
      v.VA(kA, 3) = QLatin1String(sheet);
      v.VA(kA, 17) = QStringLiteral("place, date");
      v.VA(kA, 18) = QStringLiteral("A18");
      for (int i = 14; i <= 20; ++i) v.VR(kA, i) = QString::number(i * 100);
      v.VR(kA, 13) = QStringLiteral("dropped");
      v.VN(kA, 7) = QStringLiteral("dropped");
    });
  oldPage(QStringLiteral("AS0"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 23) = QStringLiteral("A23");
    v.VA(kA, 22) = QStringLiteral("place, date");
    v.VN(kA, 1) = QStringLiteral("dropped");
  });
  // A sheet without a state of last year is not read.
  oldPage(QStringLiteral("AS1"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("unrecorded"); }, false);
  tick({"AA0", "AS0"});
  EXPECT_TRUE(takeOver());
  for (const char* sheet : {"AA0", "AA1"})
    EXPECT_EQ(carried(sheet, kA), (QStringList{QStringLiteral("A003=") + QLatin1String(sheet), "A018=A18", "N000=1400",
                                                 "N001=1500", "N002=1600", "N003=1700", "N004=1800", "N005=1900", "N006=2000"}))
        << sheet;
  for (const char* sheet : {"AA2", "AA3", "AS1", "AS2", "AS3"}) EXPECT_TRUE(carried(sheet, kA).isEmpty()) << sheet;
  EXPECT_EQ(carried("AS0", kA), QStringList{"A023=A23"});
}

TEST_F(UrTakeoverTest, TheParticipationsDivisionalAccountsAndCostProof) {
  oldPage(QStringLiteral("AB2"), kA, [](core::ValueArrays& v) {
    for (const int i : {0, 2, 3, 4, 18, 19, 21, 22, 20}) v.VA(kA, i) = QStringLiteral("A%1").arg(i);
    for (const int i : {0, 2, 3, 5, 22, 23, 35}) v.VN(kA, i) = QString::number(i + 1);
  });
  oldPage(QStringLiteral("SRA"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 37) = QStringLiteral("A37");
    v.VN(kA, 0) = QStringLiteral("dropped");
  });
  oldPage(QStringLiteral("SRA"), kB, [](core::ValueArrays& v) {
    v.VA(kB, 6) = QStringLiteral("B6");
    v.VR(kB, 0) = QStringLiteral("dropped");
  });
  oldPage(QStringLiteral("N07"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 9) = QStringLiteral("A9");
    v.VN(kA, 99) = QStringLiteral("99");
    v.VR(kA, 0) = QStringLiteral("dropped");
    v.VD(kA, 0) = QStringLiteral("0");
  });
  tick({"ABA", "SRA", "N00"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("AB2", kA), (QStringList{"A000=A0", "A002=A2", "A004=A4", "A018=A18", "A021=A21", "A022=A22",
                                               "N000=1", "N002=3", "N005=6", "N022=23"}));
  for (const char* sheet : {"ABA", "AB1", "AB9"}) EXPECT_TRUE(carried(sheet, kA).isEmpty()) << sheet;
  EXPECT_EQ(carried("SRA", kA), QStringList{"A037=A37"});
  EXPECT_EQ(carried("SRA", kB), QStringList{"A006=B6"});
  EXPECT_EQ(carried("N07", kA), (QStringList{"A009=A9", "N099=99"}));
  EXPECT_TRUE(carried("N19", kA).isEmpty());
  EXPECT_TRUE(carried("N08", kA).isEmpty()) << "the sheet after a filled one starts empty";
}

// An error while storing AB3 leaves the sheets before it stored and the later ones unwritten,
// after one message ending in the form's tag; the next ticked row is still carried. The
// allocation sheets' tag is "ASA".
TEST_F(UrTakeoverTest, AFailingSheetEndsItsSeriesAndTheNextRowIsCarried) {
  oldPage(QStringLiteral("SRA"), kA, [](core::ValueArrays& v) { v.VA(kA, 3) = QStringLiteral("carried"); });
  tick({"ABA", "SRA"});
  services_->failingGroup = QStringLiteral("AB3");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << dialogs().msgBoxes.back().text.toStdString() << "/" << dialogs().msgBoxes.front().text.toStdString();
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nAB"));
  for (const char* sheet : {"ABA", "AB1", "AB2"}) EXPECT_TRUE(newPage(QLatin1String(sheet), kA)) << sheet;
  for (const char* sheet : {"AB3", "AB4", "AB9"}) EXPECT_FALSE(newPage(QLatin1String(sheet), kA)) << sheet;
  EXPECT_EQ(carried("SRA", kA), QStringList{"A003=carried"});

  const std::pair<const char*, const char*> tags[] = {{"AS1", "ASA"}, {"AA0", "AA"}, {"N03", "NG"}, {"GHS", "GH"}};
  for (const auto& [group, tag] : tags) {
    dialogs().msgBoxes.clear();
    services_->forms.clear();
    tick({"AA0", "AS0", "N00", "GHS"});
    services_->failingGroup = QLatin1String(group);
    EXPECT_FALSE(takeOver()) << group;
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << group;
    EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\n") + QLatin1String(tag));
  }
}

}  // namespace
