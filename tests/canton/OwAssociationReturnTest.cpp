// The Obwalden associations' return on its arrays with inputs of the test: the contact block
// from the representative or from the client's own address, the loss carry-forward of the odd
// column and the copy of the even one, the profit after the open loss, and the amounts of the
// securities and debts list.
#include "canton/ow/OwAssociationReturn.h"

#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Fixture that runs the calculation on in-memory arrays: a test fills pages(), master and records,
// calls run() and reads the same arrays back. Values computed by one run stay there for the next
// unless the test clears them.
class OwAssociationReturn : public canton_testing::SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    open("VJS", "VJ");
    in.municipality = QStringLiteral("Giswilmatt");
    // The %1 takes the number of the address line asked for, so "Zeile 3, Zeile 4" in a result
    // shows which two lines were joined.
    addressLine = QStringLiteral("Zeile %1");
  }
  QString run() {
    // The calculation hands the birth date out through a callback as well as writing it to the
    // arrays; the lambda keeps it so that a test can compare both.
    return canton::ow::KalkVJOn(pages(), in, [this](const QString& date) { birthDate = date; });
  }

  QString birthDate;
};

TEST_F(OwAssociationReturn, TheContactBlockFromTheRepresentativeOrTheClient) {
  pages().VD(kA, 1) = pages().VD(kA, 2) = QStringLiteral("1");
  pages().VA(kD, 17) = QStringLiteral("Giswil");
  pages().VA(kA, 15) = QStringLiteral("1.2.1990");
  // No key starting with Ver is present here, which makes the calculation fall back on the
  // client's own address lines and telephone number.
  master = {{"PID", "951"}, {"TelGSt", "041 555 51 51"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
  EXPECT_EQ(run(), QStringLiteral("Giswil"));
  EXPECT_EQ(pages().VA(kA, 0), QStringLiteral("Giswilmatt"));
  EXPECT_EQ(pages().VA(kA, 1), QStringLiteral("951"));
  EXPECT_EQ(pages().VA(kA, 19), QStringLiteral("Zeile 1"));
  EXPECT_EQ(pages().VA(kA, 20), QStringLiteral("Zeile 3, Zeile 4"));
  EXPECT_EQ(pages().VA(kA, 21), QStringLiteral("041 555 51 51"));
  EXPECT_EQ(pages().VA(kA, 22), QString());
  // The typed 1.2.1990 is padded to 01.02.1990, both in the field itself and in the date given to
  // the callback.
  EXPECT_EQ(pages().VA(kA, 15), QStringLiteral("01.02.1990"));
  EXPECT_EQ(birthDate, QStringLiteral("01.02.1990"));
  EXPECT_EQ(pages().VA(kA, 17), QStringLiteral("31.12.2014"));
  master.insert(QStringLiteral("VerName"), QStringLiteral("Treuhand AG"));
  master.insert(QStringLiteral("VerVorname"), QStringLiteral("Ruth"));
  master.insert(QStringLiteral("VerAdresse"), QStringLiteral("Seeweg 4"));
  master.insert(QStringLiteral("VerPLZ"), QStringLiteral("6060"));
  master.insert(QStringLiteral("VerOrt"), QStringLiteral("Sarnaheim"));
  master.insert(QStringLiteral("VerTel"), QStringLiteral("041"));
  run();
  EXPECT_EQ(pages().VA(kA, 19), QStringLiteral("Treuhand AG"));
  EXPECT_EQ(pages().VA(kA, 20), QStringLiteral("Seeweg 4, 6060 Sarnaheim"));
  EXPECT_EQ(pages().VA(kA, 23), QStringLiteral("Ruth"));
  EXPECT_EQ(pages().VA(kA, 25), QStringLiteral("6060 Sarnaheim"));
  EXPECT_EQ(pages().VA(kA, 36), QStringLiteral("041"));
}

TEST_F(OwAssociationReturn, TheLossCarryForwardAndTheProfitAfterTheOpenLoss) {
  // Column 1 with its flags on; column 0 follows it row by row.
  for (int i = 0; i <= 8; ++i) pages().VD(kD, i) = QStringLiteral("1");
  // The three amounts add up to -8000 + 3000 + 6000 = 1000. No loss is left over, and the
  // expectations below want VR(kD, 3) and VN(kB, 41) empty.
  pages().VN(kD, 1) = QStringLiteral("-8000");
  pages().VN(kD, 3) = QStringLiteral("3000");
  pages().VN(kD, 5) = QStringLiteral("6000");
  run();
  EXPECT_EQ(pages().VN(kD, 0), QStringLiteral("-8000"));
  EXPECT_EQ(pages().VN(kD, 15), QStringLiteral("-8000"));
  EXPECT_EQ(pages().VN(kD, 14), QStringLiteral("-8000"));
  EXPECT_EQ(pages().VR(kD, 3), QString());
  EXPECT_EQ(pages().VN(kB, 41), QString());

  // Without this the flags and amounts of column 1 would still be set and would mix with the
  // column 0 case that follows.
  pages().clear();
  pages().VD(kD, 7) = QStringLiteral("1");
  pages().VD(kB, 5) = QStringLiteral("1");
  pages().VN(kD, 0) = QStringLiteral("-12000");
  pages().VN(kB, 0) = QStringLiteral("50000");
  pages().VN(kB, 14) = QStringLiteral("10000");
  pages().VN(kB, 34) = QStringLiteral("5000");
  pages().VN(kB, 6) = QStringLiteral("typed");
  run();
  EXPECT_EQ(pages().VR(kD, 2), QStringLiteral("-12000"));
  // 50000 - 10000 - 5000 = 35000. The open loss of -12000 then appears as a positive 12000 and
  // leaves 35000 - 12000 = 23000.
  EXPECT_EQ(pages().VR(kB, 8), QStringLiteral("35000"));
  EXPECT_EQ(pages().VN(kB, 40), QStringLiteral("12000"));
  EXPECT_EQ(pages().VN(kB, 42), QStringLiteral("23000"));
  EXPECT_EQ(pages().VN(kB, 46), QStringLiteral("23000"));
  // Text typed into this field does not survive the run; the calculation empties it.
  EXPECT_EQ(pages().VN(kB, 6), QString());
}

TEST_F(OwAssociationReturn, TheAmountsOfTheSecuritiesAndDebtsList) {
  for (int i = 1; i <= 5; ++i) pages().VD(kB, i) = QStringLiteral("1");
  for (const int i : {1, 3, 4}) pages().VD(kC, i) = QStringLiteral("1");
  // The bars only make the record readable; the calculation expects kSep between the items. The
  // third item, 300, ends up in VN(kB, 5) and the first, 100, in VN(kB, 17).
  records.insert(QStringLiteral("WJ00"), QStringLiteral("100|200|300|").replace(QLatin1Char('|'), kSep));
  // The fifth item is empty on purpose: the sixth, 60, must still reach VR(kC, 4), so empty items
  // have to keep their place when the record is split.
  records.insert(QStringLiteral("WJ01"), QStringLiteral("10|20|30|40||60|").replace(QLatin1Char('|'), kSep));
  pages().VN(kB, 11) = QStringLiteral("11");
  pages().VD(kB, 20) = QStringLiteral("1");
  pages().VN(kC, 16) = QStringLiteral("typed");
  run();
  EXPECT_EQ(pages().VN(kB, 5), QStringLiteral("300"));
  EXPECT_EQ(pages().VN(kB, 17), QStringLiteral("100"));
  EXPECT_EQ(pages().VN(kB, 15), QStringLiteral("20"));
  EXPECT_EQ(pages().VN(kB, 10), QStringLiteral("11")) << "the column follows its neighbour";
  EXPECT_EQ(pages().VN(kC, 14), QStringLiteral("100"));
  EXPECT_EQ(pages().VN(kC, 15), QStringLiteral("200"));
  EXPECT_EQ(pages().VN(kC, 27), QStringLiteral("10"));
  EXPECT_EQ(pages().VN(kC, 29), QStringLiteral("30"));
  EXPECT_EQ(pages().VN(kC, 16), QString());
  EXPECT_EQ(pages().VR(kC, 0), QStringLiteral("100"));
  EXPECT_EQ(pages().VR(kC, 2), QStringLiteral("40"));
  EXPECT_EQ(pages().VR(kC, 4), QStringLiteral("60"));
  // Without the list its sum is empty.
  records.clear();
  // Repeated on the filled arrays, so the 100 from the first run must be removed and not merely
  // left unwritten.
  run();
  EXPECT_EQ(pages().VN(kB, 17), QString());
}

}  // namespace
