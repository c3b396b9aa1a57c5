/*
 * Runs the calculation of the Lucerne main return on values in memory and compares the fields and
 * the hand-over record it leaves. fresh() lays out a worked example, a test changes some fields,
 * and run() gives the values and a set of callbacks to the calculation, which writes its results
 * back into the same values. A further run therefore works on its own output, and a test that
 * needs a clean start calls fresh() again. A code such as BVN052 names page B, field kind VN and
 * index 52.
 */
#include "MainReturnFixture.h"

#include "canton/lu/LuMainReturn.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using canton_testing::FieldValues;

using canton_testing::allValues;

// The main return of a Lucerne company in memory, with its switches as the reader sets them
// on a new return: the worked example of a full business year 2014.
class LuMainReturn : public canton_testing::MainReturnFixture {
 protected:
  // The base clears the values first, then the example is laid over them. The recorded dates and
  // the mitarbeit switch are cleared too, so that they tell only of the runs that follow.
  void fresh() override {
    MainReturnFixture::fresh();
    dates.clear();
    mitarbeit.reset();
    master = {{"PID", "6"}, {"RegisterNr", "CH-100.3.000.666-1"}, {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"}};
    // A field is computed only while its switch is "1"; with "0" it keeps what was typed, as a
    // case below shows for BVD052.
    for (const char* code : {"AVD000", "AVD001", "AVD002", "AVD003", "BVD007", "BVD024", "BVD052", "CVD001", "CVD061",
                             "CVD064", "CVD066", "CVD067", "CVD068", "CVD069", "CVD070"})
      at(code) = QStringLiteral("1");
    // The first index 2 is page C, so these are the switches CVD029 to CVD045.
    for (int i = 29; i <= 45; ++i) gh.VD(2, i) = QStringLiteral("1");
    set({{"BVN000", "200000"}, {"BVN014", "20000"}, {"CVN000", "1000000"}, {"DVN000", "5000"},
         {"DVA017", "Unterbach"}});
  }

  // The callbacks capture this fixture and write to its members, so the inputs must not outlive
  // it. They are built anew for each pass.
  canton::lu::LuCalcInputs inputs() {
    canton::lu::LuCalcInputs in;
    in.item = recordItem();
    in.master = masterValue();
    in.setMitarbeit = [this](bool on) { mitarbeit = on; };
    in.address = letterLine;
    in.date = [this](const QString& key, QString& entry, const QString& pattern) {
      // The entry is logged as it came in, before the next line may change it.
      dates << key + QLatin1Char('|') + entry + QLatin1Char('|') + pattern;
      // Plays a date check that completes a short entry through the reference; other entries stay
      // as typed.
      if (entry == QLatin1String("1.2.14")) entry = QStringLiteral("01.02.2014");
    };
    in.municipality = QStringLiteral("Unterbach-Seeweil");
    return in;
  }

  canton::lu::LuMainReturnResult run(int passes = 1) {
    return runPasses(passes, [this] { return canton::lu::KalkHauptformularOn(gh, inputs()); });
  }

  QStringList dates;
  // Empty means the calculation never reported the switch, which differs from reporting false.
  std::optional<bool> mitarbeit;
};

TEST_F(LuMainReturn, TheWorkedExampleGivesProfitCapitalAndRecord) {
  const auto result = run();
  // The profit is 200000 - 20000 = 180000, less the 5000 of page D = 175000. The capital is
  // 1000000 + 200000 = 1200000. Neither is negative, so the sign fields stay empty.
  expect({{"DVR000", "5000"}, {"DVR001", "5000"}, {"BVR000", "200000"}, {"BVR001", "20000"}, {"BVR002", "180000"},
          {"BVN021", "5000"}, {"BVR003", "175000"}, {"BVN052", "175000"}, {"CVN001", "200000"}, {"CVN002", "1200000"},
          {"CVR001", "1200000"}, {"CVN036", "1200000"}, {"CVR004", "1200000"}, {"CVN069", "1200000"},
          {"BVA016", ""}, {"CVA017", ""}});
  // Items three and four are the taxable profit and capital, item five the signed profit. Items
  // one, two and six stay empty because no participations record is there to give a percentage.
  EXPECT_EQ(result.record, QStringLiteral("ÿÿ175000ÿ1200000ÿ175000ÿÿ1200000ÿ"));
  EXPECT_EQ(result.profit, QStringLiteral("175000"));
  EXPECT_EQ(result.place, QStringLiteral("Unterbach"));
  EXPECT_EQ(mitarbeit, std::optional<bool>(false));
  // Master data, municipality and business year on page A.
  expect({{"AVA041", "CH-100.3.000.666-1"}, {"AVA045", "6"}, {"AVA042", "Unterbach-Seeweil"},
          {"AVA023", "01.01.2014"}, {"AVA024", "31.12.2014"}});
  // A second run on its own result changes nothing.
  const QStringList once = allValues(gh);
  EXPECT_EQ(run().record, result.record);
  EXPECT_EQ(allValues(gh), once);
}

TEST_F(LuMainReturn, SignsRoundingAndTakeoversTable) {
  struct Case {
    const char* name;
    // Laid over the worked example, so a case that does not want one of its amounts has to empty
    // the field, as with BVN014.
    FieldValues typed;
    // The items of the participations' record; an empty list means that no such record exists.
    QStringList abRecord;
    FieldValues expected;
  };
  // The loss: 200000 - 250000 = -50000, less 5000 = -55000, shown as 55000 beside a "-", while
  // BVN052 keeps the sign. Rounding goes down to the hundred also below zero: 12345 gives 12300
  // and -150 gives -200. Page D: 200 - 50 = 150, which is 75.00 % of 200, split into 75 and 00.
  const Case cases[] = {
      {"a loss is shown unsigned beside its sign field",
       {{"BVN014", "250000"}},
       {},
       {{"BVR003", "55000"}, {"BVA016", "-"}, {"BVR002", "50000"}, {"BVA015", "-"}, {"BVN052", "-55000"},
        {"BVA014", ""}}},
      {"taxable profit down to 100", {{"BVN014", ""}, {"DVN000", ""}, {"BVN000", "12345"}}, {}, {{"BVN052", "12300"}}},
      {"a negative taxable profit down towards minus infinity",
       {{"BVN014", ""}, {"DVN000", ""}, {"BVN000", "0"}, {"BVN050", "150"}},
       {},
       {{"BVN052", "-200"}}},
      {"capital below 1000 is none", {{"BVN000", ""}, {"CVN000", "999"}}, {}, {{"CVN069", ""}}},
      {"a typed sign applies before the sums", {{"BVA013", "-"}, {"BVN014", ""}, {"DVN000", ""}}, {},
       {{"BVR000", "200000"}, {"BVA014", "-"}, {"BVN000", "200000"}, {"BVA013", "-"}}},
      {"participation percentage split at its point", {}, {"12.345", "", "4.5"},
       {{"BVN051", "12.345"}, {"BVN024", "12"}, {"BVA012", "345"}, {"BVD169", "12.345"}, {"CVN067", "4.5"},
        {"CVN068", "4"}, {"CVA014", "005"}, {"CVD165", "4.5"}}},
      {"a percentage without point leaves the split fields", {{"BVN024", "7"}, {"BVA012", "250"}}, {"12"},
       {{"BVN051", "12"}, {"BVN024", "7"}, {"BVA012", "250"}, {"BVD169", "12"}}},
      {"capital never below line 29", {{"CVN029", "300000"}, {"CVN040", "5000000"}}, {},
       {{"CVR004", "300000"}, {"CVN069", "300000"}}},
      {"page D's percentage split in two", {{"DVN027", "200"}, {"DVN028", "50"}}, {},
       {{"DVR004", "150"}, {"DVN033", "75.00"}, {"DVN029", "75"}, {"DVA030", "00"}, {"DVD161", "75.00"}}},
      {"a switch taken over leaves its field", {{"BVD052", "0"}, {"BVN052", "99"}}, {}, {{"BVN052", "99"}}},
      {"a typed sign and a sign field make one negative amount, apostrophes skipped",
       {{"BVA013", "-"}, {"BVN000", "-30'000"}, {"BVN014", ""}, {"DVN000", ""}}, {},
       {{"BVN000", "30000"}, {"BVA013", "-"}, {"BVR000", "30000"}, {"BVA014", "-"}, {"BVN052", "-30000"}}},
      {"signed amounts rest as whole numbers",
       {{"BVA017", "-"}, {"BVN022", "1250.5"}, {"CVN000", "-999.5"}}, {},
       {{"BVN022", "1251"}, {"BVA017", "-"}, {"CVN000", "999"}, {"CVA015", "-"}}},
  };
  for (const Case& c : cases) {
    fresh();
    set(c.typed);
    // Stored only when the case has one, so the other cases run without a participations record.
    if (!c.abRecord.isEmpty()) record("ABA A", c.abRecord);
    run();
    expect(c.expected, c.name);
  }
}

TEST_F(LuMainReturn, TheRecordHandsOverTheSignedProfitAndPositiveTaxables) {
  set({{"BVN014", "250000"}});
  // With a loss the item of the taxable profit is empty, while item five carries the signed
  // -55000.
  EXPECT_EQ(run().record, QStringLiteral("ÿÿÿ1200000ÿ-55000ÿÿ1200000ÿ"));
  // This run works on the result of the one before, where the loss already stands unsigned beside
  // its sign; it must not turn into a profit.
  EXPECT_EQ(run().profit, QStringLiteral("-55000"));
  fresh();
  set({{"BVN022", " 90000 "}});
  // An amount in BVN022 takes the place of the computed 175000 as item five, with its blanks
  // removed.
  EXPECT_EQ(run().record.split(QChar(0xFF)).value(4), QStringLiteral("90000"));
}

// A loss typed as "-30000" while the sign field still shows "-" from before stays a loss: no
// taxable profit is handed over, the federal profit is the signed loss.
TEST_F(LuMainReturn, ALossTypedWithItsSignBesideTheSignFieldStaysALoss) {
  set({{"BVA013", "-"}, {"BVN000", "-30000"}, {"BVN014", ""}, {"DVN000", ""}, {"CVN000", ""}});
  const auto first = run();
  EXPECT_EQ(first.record, QStringLiteral("ÿÿÿÿ-30000ÿÿÿ"));
  EXPECT_EQ(first.profit, QStringLiteral("-30000"));
  // Two more passes start from the resting form, 30000 beside "-", and have to give the same
  // record as the typed form.
  EXPECT_EQ(run(2).record, first.record);
  expect({{"BVN000", "30000"}, {"BVA013", "-"}, {"BVR003", "30000"}, {"BVA016", "-"}, {"BVN052", "-30000"}});
}

TEST_F(LuMainReturn, AddressesFollowTheRepresentative) {
  // Old text in all ten address fields shows that a run also clears the lines it has no content
  // for.
  for (int i = 0; i <= 9; ++i) gh.VA(0, i) = QStringLiteral("old");
  run();
  // Without a representative the first block is emptied and the letter lines stand in the second.
  expect({{"AVA000", ""}, {"AVA004", ""}, {"AVA005", "Zeile 0"}, {"AVA009", "Zeile 4"}});
  // With a representative the letter lines move to the first block and the representative takes
  // the second. Postcode and town share one line, and the unused lines become empty.
  master["VerName"] = "Treuhand Reuss";
  master["VerAdresse"] = "Seestrasse 1";
  master["VerPLZ"] = "6000";
  master["VerOrt"] = "Luzern";
  at("AVA043") = QStringLiteral("Frau Muster");
  run();
  expect({{"AVA000", "Zeile 0"}, {"AVA004", "Zeile 4"}, {"AVA005", "Treuhand Reuss"}, {"AVA006", "Seestrasse 1"},
          {"AVA007", "6000 Luzern"}, {"AVA008", ""}, {"AVA009", ""}});
  EXPECT_EQ(mitarbeit, std::optional<bool>(true));
  // With the master-data switch taken over nothing of the master data is written.
  fresh();
  at("AVD001") = QStringLiteral("0");
  at("AVD003") = QStringLiteral("0");
  run();
  expect({{"AVA041", ""}, {"AVA005", ""}, {"AVA023", ""}});
}

TEST_F(LuMainReturn, DatesAreCheckedByTheirPatternAndYearsCompleted) {
  set({{"AVA021", "1.2.14"}, {"CVA004", "kein Datum"}, {"DVA000", "14"}, {"DVA001", "Vorjahr"}});
  at("AVD003") = QStringLiteral("0");
  run();
  // Two entries reach the date check, each under its full field code: one without a pattern, one
  // with DD.MM.YYYY. The years of page D do not pass through it; 14 is completed to 2014 and a
  // text stays as it is.
  EXPECT_EQ(dates, (QStringList{"GHSGHAVA021|1.2.14|", "GHSGHCVA004|kein Datum|DD.MM.YYYY"}));
  expect({{"AVA021", "01.02.2014"}, {"CVA004", "kein Datum"}, {"DVA000", "2014"}, {"DVA001", "Vorjahr"}});
}

// The calculation has to fail as a whole: no value may be written and no switch reported before
// the error is thrown.
TEST_F(LuMainReturn, AnAmountBeyondRangeNamesItsFieldAndChangesNothing) {
  at("BVN003") = QStringLiteral("99999999999999999999");
  const QStringList before = allValues(gh);
  try {
    run();
    FAIL() << "no error";
  } catch (const core::Error& error) {
    // The message starts with group, page and field, here GHS, GHB and VN003, so that the user can
    // find the amount.
    EXPECT_TRUE(error.description().startsWith(QStringLiteral("GHSGHBVN003"))) << error.description().toStdString();
  }
  EXPECT_EQ(allValues(gh), before);
  EXPECT_FALSE(mitarbeit.has_value());
}

}  // namespace
