// The progress window's figures: percentage, bar, remaining time, caption and what a step changed.
#include "core/BitteWartenModel.h"

#include <gtest/gtest.h>

namespace {

using core::BitteWartenModel;

// The model is handed the time in whole seconds, so tests move it by adding to this base instead
// of waiting.
constexpr qint64 kStart = 1'000'000;

// The line "Seite 1" set here is what the repaint test later repeats to get an unchanged text. The
// final 0 is the picture.
BitteWartenModel started(qint32 maximum, const QString& title = QStringLiteral("Bitte warten")) {
  BitteWartenModel model(QStringLiteral("Verbleibende Zeit"));
  model.Start_Parameters({maximum, title, QStringLiteral("Ausdruck"), QStringLiteral("Seite 1"), 0}, kStart);
  return model;
}

TEST(BitteWartenModelTest, FourStepsFillTheBarAndAFifthChangesOnlyTheTexts) {
  BitteWartenModel model = started(4);
  EXPECT_EQ(model.percentText(), QStringLiteral("0 %"));
  EXPECT_EQ(model.barTwips(), 0);
  EXPECT_TRUE(model.remainingText().isEmpty());

  // The bar is 3345 twips × step ÷ 4, rounded with halves to even: 836.25 gives 836, 1672.5 gives
  // 1672 and 2508.75 gives 2509.
  const struct {
    const char* percent;
    int bar;
  } steps[] = {{"25 %", 836}, {"50 %", 1672}, {"75 %", 2509}, {"100 %", 3345}};
  for (const auto& step : steps) {
    const BitteWartenModel::Changes changes = model.Next_Position(QString(), kStart, false);
    EXPECT_EQ(model.percentText(), QString::fromLatin1(step.percent));
    EXPECT_EQ(model.barTwips(), step.bar) << step.percent;
    EXPECT_TRUE(changes.texts);
    EXPECT_TRUE(changes.bar);
  }
  EXPECT_EQ(model.position(), 4);

  // A step beyond the maximum leaves position and bar alone but still takes over the new
  // information line.
  const BitteWartenModel::Changes fifth = model.Next_Position(QStringLiteral("Seite 5"), kStart, false);
  EXPECT_FALSE(fifth.bar);
  EXPECT_TRUE(fifth.texts);
  EXPECT_EQ(model.information(), QStringLiteral("Seite 5"));
  EXPECT_EQ(model.percentText(), QStringLiteral("100 %"));
  EXPECT_EQ(model.barTwips(), BitteWartenModel::kBarTwips);
  EXPECT_EQ(model.position(), 4);
}

TEST(BitteWartenModelTest, LastStepOfAnyMaximumShowsAHundredPercent) {
  // The function takes the position before the step, so maximum - 1 is the last one. For 3 steps,
  // position 3 would be 4 × 100 ÷ 3 = 133 and is held at 100. With two billion steps the product
  // no longer fits 32 bits.
  for (const qint32 maximum : {1, 3, 7, 97, 99, 1000, 2'000'000'000}) {
    EXPECT_EQ(core::BitteWartenProzent(maximum - 1, maximum), 100) << maximum;
    EXPECT_EQ(core::BitteWartenProzent(maximum, maximum), 100) << "beyond the last step, " << maximum;
  }
  BitteWartenModel model = started(97);
  for (int step = 0; step < 97; ++step) model.Next_Position(QString(), kStart, false);
  EXPECT_EQ(model.percentText(), QStringLiteral("100 %"));
  EXPECT_EQ(model.barTwips(), BitteWartenModel::kBarTwips);
}

TEST(BitteWartenModelTest, PercentageIsTheIntegerPartAndZeroWithoutMaximum) {
  const struct {
    // (position + 1) × 100 ÷ maximum, cut off: 95 of 97 is 9600 ÷ 97 = 98.97, shown as 98. A
    // maximum of zero or less gives 0 and must never become a divisor.
    qint32 position, maximum, percent;
  } cases[] = {{0, 3, 33}, {1, 3, 66}, {0, 97, 1}, {95, 97, 98}, {0, 1000, 0}, {0, 0, 0}, {5, 0, 0}, {0, -4, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(core::BitteWartenProzent(c.position, c.maximum), c.percent) << c.position << " of " << c.maximum;
}

TEST(BitteWartenModelTest, WithoutMaximumTheWindowStaysEmpty) {
  // Stepping stays allowed without a maximum; no step reports a bar change.
  BitteWartenModel model = started(0);
  for (int step = 0; step < 3; ++step) {
    EXPECT_FALSE(model.Next_Position(QString(), kStart, false).bar);
    EXPECT_EQ(model.percentText(), QStringLiteral("0 %"));
    EXPECT_EQ(model.barTwips(), 0);
  }
}

TEST(BitteWartenModelTest, EstimateRoundsHalvesToEven) {
  // The estimate is elapsed ÷ (position + 1) × (maximum - position), shown in seconds up to 90 and
  // in minutes above. Halves go to the even neighbour, so 3.5 min becomes 4 and 2.5 min becomes 2.
  const struct {
    qint64 elapsed;
    qint32 position, maximum;
    const char* text;
  } cases[] = {
      {21, 0, 10, "4 min"},                      // 210 s, 3.5 min
      {15, 0, 10, "2 min"},                      // 150 s, 2.5 min
      {6, 0, 10, "60 s"},   {9, 0, 10, "90 s"},  // not above 90
      {10, 0, 10, "2 min"},                      // 100 s
      {5, 1, 2, "2 s"},                          // 2.5 s
      {7, 1, 2, "4 s"},                          // 3.5 s
      {40, 3, 4, "10 s"},                        // the position before the step: 40 ÷ 4 × 1
      {100, 4, 4, "0 s"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core::BitteWartenSchaetzung(c.elapsed, c.position, c.maximum), QString::fromLatin1(c.text))
        << c.elapsed << " s, step " << c.position + 1 << " of " << c.maximum;
}

TEST(BitteWartenModelTest, RemainingTimeShowsAfterMoreThanThreeSecondsAndAtMostOnceASecond) {
  // The model adds one second to the time passed before it estimates: 20 s after the start count
  // as 21, and 21 × 10 = 210 s are 3.5 min, shown as 4. The limit of three seconds uses the time
  // without that addition.
  const struct {
    qint64 after;
    const char* text;
  } firstSteps[] = {{20, "Verbleibende Zeit: 4 min"}, {5, "Verbleibende Zeit: 60 s"}, {4, "Verbleibende Zeit: 50 s"}};
  for (const auto& c : firstSteps) {
    BitteWartenModel model = started(10);
    model.Next_Position(QString(), kStart + c.after, false);
    EXPECT_EQ(model.remainingText(), QString::fromLatin1(c.text)) << c.after << " s after the start";
  }

  BitteWartenModel model = started(10);
  // This step shows no time but still counts, so the next one is estimated from position 1.
  model.Next_Position(QString(), kStart + 3, false);
  EXPECT_TRUE(model.remainingText().isEmpty()) << "3 s is not more than 3 s";
  model.Next_Position(QString(), kStart + 4, false);
  EXPECT_EQ(model.remainingText(), QStringLiteral("Verbleibende Zeit: 22 s"));  // 5 ÷ 2 × 9 = 22.5
  // The position is now 2, and a fresh estimate would be 5 ÷ 3 × 8 = 13 s. The old text stays
  // because no second has passed since it was set.
  model.Next_Position(QString(), kStart + 4, false);
  EXPECT_EQ(model.remainingText(), QStringLiteral("Verbleibende Zeit: 22 s")) << "unchanged within the second";
  model.Next_Position(QString(), kStart + 5, false);
  EXPECT_EQ(model.remainingText(), QStringLiteral("Verbleibende Zeit: 10 s"));  // 6 ÷ 4 × 7 = 10.5
}

TEST(BitteWartenModelTest, AStepRepaintsOnlyWhenATextChanged) {
  BitteWartenModel model = started(1000);
  // One step of 1000 is 0.1 %, cut to 0, so the texts stay while the bar is still reported as
  // changed.
  const BitteWartenModel::Changes quiet = model.Next_Position(QString(), kStart, false);
  EXPECT_FALSE(quiet.texts) << "0 % stays 0 %, no time yet, no new information";
  EXPECT_TRUE(quiet.bar);
  EXPECT_FALSE(model.Next_Position(QStringLiteral("Seite 1"), kStart, false).texts) << "the same information";
  EXPECT_TRUE(model.Next_Position(QStringLiteral("Seite 3"), kStart, false).texts);
  EXPECT_TRUE(model.Next_Position(QString(), kStart + 4, false).texts) << "the time label appears";
  EXPECT_EQ(model.information(), QStringLiteral("Seite 3")) << "an empty text keeps the line";
}

TEST(BitteWartenModelTest, MinimisedCaptionStartsWithThePercentage) {
  BitteWartenModel model = started(4, QStringLiteral("Ausdruck läuft"));
  // The third argument says whether the window is minimised. The caption is built anew from the
  // title at each step, so percentages do not pile up and the plain title returns once it is
  // false.
  model.Next_Position(QString(), kStart, true);
  EXPECT_EQ(model.caption(), QStringLiteral("25 % Ausdruck läuft"));
  model.Next_Position(QString(), kStart, true);
  EXPECT_EQ(model.caption(), QStringLiteral("50 % Ausdruck läuft"));
  model.Next_Position(QString(), kStart, false);
  EXPECT_EQ(model.caption(), QStringLiteral("Ausdruck läuft"));
}

TEST(BitteWartenModelTest, ANewJobStartsAfresh) {
  BitteWartenModel model = started(4);
  // Three late, minimised steps leave a position, a remaining time and a percentage in the
  // caption, all of which the restart has to clear.
  for (int step = 0; step < 3; ++step) model.Next_Position(QStringLiteral("alt"), kStart + 10, true);
  model.Start_Parameters({10, QStringLiteral("Export"), QStringLiteral("Daten"), QStringLiteral("Zeile"), 2},
                         kStart + 100);
  EXPECT_EQ(model.position(), 0);
  EXPECT_EQ(model.maximum(), 10);
  EXPECT_EQ(model.picture(), 2);
  EXPECT_EQ(model.caption(), QStringLiteral("Export"));
  EXPECT_EQ(model.heading(), QStringLiteral("Daten"));
  EXPECT_EQ(model.information(), QStringLiteral("Zeile"));
  EXPECT_EQ(model.percentText(), QStringLiteral("0 %"));
  EXPECT_TRUE(model.remainingText().isEmpty());
  EXPECT_EQ(model.barTwips(), 0);
  // Measured from the old start, 103 s would have passed and the label would show; from the new
  // start it is only 3 s.
  model.Next_Position(QString(), kStart + 103, false);
  EXPECT_TRUE(model.remainingText().isEmpty()) << "the throttle restarts with the job";
  model.Next_Position(QString(), kStart + 104, false);
  EXPECT_EQ(model.remainingText(), QStringLiteral("Verbleibende Zeit: 22 s"));
}

TEST(BitteWartenModelTest, TimesAreWholeSecondsAcrossMidnight) {
  const QDate day(2016, 3, 14);
  // Only a millisecond passes, yet the result is 1, because milliseconds are dropped before
  // subtracting. The date must count too: the time of day alone would give -86399.
  EXPECT_EQ(core::WholeSeconds(QDateTime(day.addDays(1), QTime(0, 0, 0))) -
                core::WholeSeconds(QDateTime(day, QTime(23, 59, 59, 999))),
            1);
  EXPECT_EQ(core::WholeSeconds(QDateTime(day, QTime(9, 26, 53, 999))) - core::WholeSeconds(QDateTime(day, QTime(0, 0))),
            9 * 3600 + 26 * 60 + 53);
}

}  // namespace
