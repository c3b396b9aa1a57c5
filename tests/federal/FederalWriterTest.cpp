/*
 * Feeds page values to the federal writer and checks the text records it composes, item by item. A
 * record holds the items of one page row, each followed by the character 0xFF, so an empty item
 * still keeps its place. write() hands over the same records array on every call, and a code
 * without a record leaves its contents alone. items() cuts a record back into its items, so the
 * expectations can go by position.
 */
#include "core/ValueStore.h"
#include "federal/FederalWriter.h"
#include "tests/federal/TableContext.h"

#include <gtest/gtest.h>

namespace {

using federal_testing::pageArrays;

const QChar kSep(0xFF);

class FederalWriterTest : public ::testing::Test {
 protected:
  void write(const QString& code, const QString& canton = QStringLiteral("GE")) {
    federal::writeFederalForm(code, form, canton, records);
  }
  // The items of page p's record, without the empty text after the last separator.
  QStringList items(int page) const {
    // A record of 1, an empty item and 3 splits into four parts, because the closing separator
    // leaves an empty one. Dropping it restores the three items.
    QStringList list = records.at(static_cast<std::size_t>(page)).split(kSep);
    EXPECT_TRUE(list.last().isEmpty()) << "the last item is followed by the separator";
    list.removeLast();
    return list;
  }

  core::ValueArrays form = pageArrays();
  std::array<QString, core::kPageRows> records;
};

TEST_F(FederalWriterTest, CodesWithoutARecordWriteNothing) {
  form.VR(0, 0) = QStringLiteral("5");
  // The preset text shows whether a code touches the record. The list has rv in lower case because
  // RV does write one.
  records[0] = QStringLiteral("as loaded");
  for (const char* code : {"ZI", "NA", "D3", "G2", "EP", "TT", "KK", "BU", "rv", "KL"}) {
    write(QLatin1String(code));
    EXPECT_EQ(records[0], QStringLiteral("as loaded")) << code;
    EXPECT_TRUE(records[1].isEmpty()) << code;
  }
}

TEST_F(FederalWriterTest, EveryItemIsFollowedByTheSeparator) {
  form.VR(0, 0) = QStringLiteral("1");
  form.VR(0, 2) = QStringLiteral("3");
  write(QStringLiteral("RV"));
  EXPECT_EQ(records[0], QStringLiteral("1") + kSep + kSep + QStringLiteral("3") + kSep);
  EXPECT_TRUE(records[1].isEmpty());
  EXPECT_TRUE(records[2].isEmpty());
  EXPECT_TRUE(records[3].isEmpty());
}

TEST_F(FederalWriterTest, AnItemNeverCarriesTheSeparator) {
  // A 0xFF inside a value would split it in two and shift the items behind it, so it is taken out.
  // The trailing space stays.
  form.VA(0, 7) = QStringLiteral("Jean") + kSep + QStringLiteral("Dupont ");
  write(QStringLiteral("MA"));
  EXPECT_EQ(items(0), QStringList{QStringLiteral("JeanDupont ")});
}

TEST_F(FederalWriterTest, SalaryCertificateTakesTheFirstAddressLinesWhenTheOthersAreBlank) {
  for (int i = 8; i <= 12; ++i) form.VA(0, i) = QStringLiteral("line %1").arg(i);
  form.VA(0, 15) = QStringLiteral("   ");
  form.VN(0, 14) = QStringLiteral("100.4");
  form.VN(0, 19) = QStringLiteral("0.6");
  form.VR(0, 1) = QStringLiteral("7");
  write(QStringLiteral("LA"));
  const QStringList list = items(0);
  ASSERT_EQ(list.size(), 10);
  EXPECT_EQ(list.mid(0, 6), (QStringList{"7", "line 8", "line 9", "line 10", "line 11", "line 12"}));
  EXPECT_EQ(list.at(8), QStringLiteral("101"));

  form.VA(0, 13) = QStringLiteral("Own name");
  write(QStringLiteral("LA"));
  EXPECT_EQ(items(0).at(1), QStringLiteral("Own name"));
}

TEST_F(FederalWriterTest, CertificatesRepeatTheirFirstAmountsAtTheEnd) {
  // The values run from 1.5 to 10.5, so rounding before adding shows: 1.5 and 2.5 give 2 + 3 = 5,
  // not 4, and 3.5 to 6.5 give 22, not 20. The amounts repeated from item 12 on stay unrounded.
  for (int i = 0; i <= 9; ++i) form.VN(0, i) = QString::number(i + 1) + QStringLiteral(".5");
  form.VA(0, 3) = QStringLiteral("Name");
  write(QStringLiteral("BS"));
  const QStringList list = items(0);
  ASSERT_EQ(list.size(), 18);
  EXPECT_EQ(list.at(1), QStringLiteral("5"));   // 2 + 3, each rounded
  EXPECT_EQ(list.at(2), QStringLiteral("22"));  // 4 + 5 + 6 + 7
  EXPECT_EQ(list.at(5), QStringLiteral("Name"));
  EXPECT_EQ(list.mid(12), (QStringList{"1.5", "2.5", "3.5", "4.5", "5.5", "6.5"}));
}

TEST_F(FederalWriterTest, DebtListOfPartnershipsHasAFifthItemOnlyInSomeBuilds) {
  form.VN(1, 20) = QStringLiteral("9");
  // VN(1, 20) becomes the fifth item of page row 1 for SO, LU and OW, while GE and ZH stop at
  // four.
  for (const auto& [canton, count] : {std::pair{"SO", 5}, {"LU", 5}, {"OW", 5}, {"GE", 4}, {"ZH", 4}}) {
    write(QStringLiteral("SK"), QLatin1String(canton));
    EXPECT_EQ(items(1).size(), count) << canton;
  }
  write(QStringLiteral("SK"), QStringLiteral("SO"));
  EXPECT_FALSE(items(1).at(4).isEmpty());
  // An empty value 20 keeps its place: the fifth item is empty.
  form.VN(1, 20).clear();
  write(QStringLiteral("SK"), QStringLiteral("SO"));
  ASSERT_EQ(items(1).size(), 5);
  EXPECT_EQ(items(1).at(4), QString());
}

TEST_F(FederalWriterTest, AllocationSheetSplitsItsAmountsIntoAbroadAndOtherCantons) {
  // The canton code in VA(0, 3 + k) belongs to the amounts in VR(0, 54 + k) and VR(0, 78 + k). The
  // padded lower-case sz still matches SZ, and the fourth code stays empty.
  form.VA(0, 3) = QStringLiteral(" sz ");
  form.VA(0, 4) = QStringLiteral("AU");
  form.VA(0, 5) = QStringLiteral("ZH");
  const char* first[] = {"5000", "1000.4", "200.6", "7"};
  const char* second[] = {"40", "10", "20", "3"};
  for (int k = 0; k <= 3; ++k) {
    form.VR(0, 54 + k) = QLatin1String(first[k]);
    form.VR(0, 78 + k) = QLatin1String(second[k]);
  }
  form.VN(0, 112) = QStringLiteral("360");
  form.VA(0, 19) = QStringLiteral("01.01.2014");
  form.VR(0, 30) = QStringLiteral("33.333");
  form.VR(0, 31) = QStringLiteral("33.334");
  write(QStringLiteral("SS"), QStringLiteral("SZ"));
  QStringList list = items(0);
  ASSERT_EQ(list.size(), 46);
  EXPECT_EQ(list.at(0), QStringLiteral("360"));
  EXPECT_EQ(list.at(5), QStringLiteral("01.01.2014"));
  EXPECT_EQ(list.at(35), QStringLiteral("66.667"));  // quota 1, unrounded
  // Own canton skipped; the empty code counts as another canton.
  EXPECT_EQ(list.mid(42), (QStringList{"1000", "1208", "10", "33"}));

  // The full name is recognised as SZ too, so the total stays 1208. Seen from UR it is another
  // canton, and its 5000 makes 6208.
  form.VA(0, 3) = QStringLiteral("SCHWYZ");
  write(QStringLiteral("SS"), QStringLiteral("SZ"));
  EXPECT_EQ(items(0).at(43), QStringLiteral("1208"));
  write(QStringLiteral("SS"), QStringLiteral("UR"));
  EXPECT_EQ(items(0).at(43), QStringLiteral("6208"));
}

TEST_F(FederalWriterTest, FormTwelveLeavesItsStoredRecord) {
  // The value in VR(0, 0) would show up if BL composed a record from it.
  form.VR(0, 0) = QStringLiteral("5");
  write(QStringLiteral("BL"));
  EXPECT_TRUE(records[0].isEmpty());
}

}  // namespace
