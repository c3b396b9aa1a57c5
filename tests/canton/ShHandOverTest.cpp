// The Schaffhausen hand-over writers: the exact records of each sheet, the participation
// sheet's lines by their tick, the tax allocation's sums by the columns' cantons, the shared
// writers of the capital-gain sheet, the debts list and the securities list; and the parent
// update of the certificate sheets.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::rec;

class ShHandOver : public canton_testing::HandOverFixture {
 protected:
  ShHandOver() : HandOverFixture("SH") {}
};

const QString kTick = QStringLiteral("ü");

TEST_F(ShHandOver, TheRecordsOfTheSheets) {
  expectRecords({
      {"MV", "MVA", {{'N', 0, 41, "41000"}, {'N', 0, 40, "40"}}, rec({"41000"}), {}},
      {"VJ", "VJS",
       {{'R', 1, 3, "B3"}, {'R', 1, 4, "B4"}, {'R', 2, 7, "C7"}, {'R', 2, 4, "C4"}, {'N', 1, 12, "1200"}},
       rec({"B3", "B4", "C7", "C4", "1200"}), {}},
      {"KB", "K05", {{'R', 0, 8, "8000"}, {'A', 0, 3, "Beta AG"}, {'A', 0, 4, "Zug"}}, rec({"8000", "Beta AG", "Zug"}), {}},
      {"SJ", "SJV", {{'R', 0, 0, "10"}, {'R', 0, 1, "11"}, {'R', 1, 0, "20"}, {'R', 1, 1, "21"}, {'N', 1, 20, "2020"}},
       rec({"10", "11"}), rec({"20", "21", "2020"})},
      {"WJ", "WJV", {{'R', 0, 0, "100"}, {'R', 0, 1, "101"}, {'R', 0, 2, "102"}}, rec({"100", "101", "102"}), {}},
  });
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A ticked line gives its number with a blank, name and four amounts; every other line six
// empty values; page B sums the quotas of all lines, ticked or not.
TEST_F(ShHandOver, TheParticipationSheetWritesItsTickedLinesAndAlwaysItsTotals) {
  fresh();
  for (int i = 0; i <= 9; ++i) va(0, 9 * i + 5) = QString::number(10 + i);
  vn(0, 4) = "400";
  vn(0, 94) = "9400";
  vr(1, 20) = " 20 ";
  vr(1, 22) = "22";
  vr(1, 24) = "24";
  vr(1, 23) = "23";
  vn(0, 100) = "100";
  vn(0, 101) = "101";
  write("AB", "AB0");
  EXPECT_EQ(record(0), rec(QStringList(60, QString())));
  EXPECT_EQ(record(1), rec({"20", "22", "24", "100", "101", "9800", "145", "23"}));

  va(0, 9 * 3 + 10) = kTick;
  for (int n = 6; n <= 9; ++n) vn(0, 30 + n) = QString::number(n * 100);
  write("AB", "AB2");
  const QStringList values = items(0);
  ASSERT_EQ(values.size(), 60);
  EXPECT_EQ(values.mid(18, 6), (QStringList{" 4", "13", "600", "700", "800", "900"}));
  EXPECT_EQ(values.mid(0, 18), QStringList(18, QString()));
  EXPECT_EQ(values.mid(24), QStringList(36, QString()));
}

// Sums 1 and 3 take the columns outside Schaffhausen, sums 2 and 4 those abroad ("AU", which
// counts in both); the sheet's further sums follow.
TEST_F(ShHandOver, TheTaxAllocationSumsByTheColumnsCantons) {
  struct Case {
    const char* codes[3];
    QStringList sums;
  };
  const Case cases[] = {
      {{"SH", " SH ", "SH"}, {"", "", "", ""}},
      {{"SH", "ZH", "AU"}, {"2600", "1400", "260", "140"}},
      {{"AU", "SH", "TG"}, {"2400", "1000", "240", "100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes[1]);
    fresh();
    const int columns[] = {13, 2, 3};
    for (int column = 0; column < 3; ++column) {
      va(0, columns[column]) = QLatin1String(c.codes[column]);
      vr(0, 80 + column) = QString::number(1000 + 200 * column);
      vr(0, 16 + column) = QString::number(100 + 20 * column);
    }
    write("SS", "S02");
    const QStringList values = items(0);
    ASSERT_EQ(values.size(), 35);
    EXPECT_EQ(values.mid(0, 4), c.sums);
    EXPECT_EQ(values.at(27), "3600");
    EXPECT_EQ(values.at(32), "360");
  }

  fresh();
  for (int i = 0; i <= 110; ++i) vn(0, i) = QString::number(i);
  vr(0, 11) = "0.5";
  vr(0, 12) = "1.25";
  vr(0, 63) = "2.5";
  vr(0, 64) = "-2.5";
  va(0, 9) = kTick;
  write("SS", "S00");
  const QStringList values = items(0);
  ASSERT_EQ(values.size(), 35);
  EXPECT_EQ(values.mid(4, 6), (QStringList{"3", "15", "27", "39", "51", "63"}));
  EXPECT_EQ(values.mid(10, 8), (QStringList{"111", "123", "135", "147", "159", "171", "183", "195"}));
  EXPECT_EQ(values.mid(18, 3), (QStringList{"231", "243", "255"}));
  // N092 counts in both of the overlapping sums.
  EXPECT_EQ(values.mid(21, 3), (QStringList{"321", "450", "470"}));
  // The shares are summed exactly; a sum of 0 is empty.
  EXPECT_EQ(values.mid(24, 3), (QStringList{"1.75", "", ""}));
  EXPECT_EQ(values.mid(28, 7), (QStringList{"100", kTick, "", "99", "", "101", "96"}));
}

// A saved certificate sheet computes and saves the list form BL with both its pages; the open
// sheet is put back, and no other code has a parent.
TEST_F(ShHandOver, SavingACertificateSheetComputesAndSavesTheListForm) {
  for (const QChar letter : QStringLiteral("AB"))
    addPage(QStringLiteral("BLA"), QStringLiteral("BL"), letter, QStringLiteral("AB--"), false);
  addPage(QStringLiteral("BS1"), QStringLiteral("BS"), QLatin1Char('A'), QStringLiteral("A---"), false);
  core::gTaxForm().curName = QStringLiteral("BS");
  core::gTaxForm().curDBField = QStringLiteral("BS1");
  vn(0, 0) = "1000";
  core::cantonLayer().ParentFormUpdate(QStringLiteral("BS"), QStringLiteral("BS1"));
  // The list form is read by the build's own step, computed and written by the federal routines.
  EXPECT_EQ(federal->calls, (QStringList{"CalcFederalForm(BL)", "WriteFederalForm(BL)"}));
  EXPECT_TRUE(stored(QStringLiteral("FORMULARE"), QStringLiteral("A1234"), QStringLiteral("BLA")).has_value());
  EXPECT_TRUE(stored(QStringLiteral("FORMULARE"), QStringLiteral("B1234"), QStringLiteral("BLA")).has_value());
  EXPECT_EQ(vn(0, 0), QStringLiteral("1000"));
  EXPECT_EQ(core::gTaxForm().curDBField, QStringLiteral("BS1"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  federal->calls.clear();
  for (const char* code : {"BL", "GH", "SS", "LA"}) core::cantonLayer().ParentFormUpdate(QLatin1String(code), QString());
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
