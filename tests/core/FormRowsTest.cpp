#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "tests/core/ValueStoreFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using core::fnEnDeCr;

class FormRowsTest : public testing_support::ValueStoreFixture {
 protected:
  std::optional<core::Error> save(const QString& letter, const QString& table, const QString& plain,
                                  const QString& group, std::int32_t id = 0) {
    return core::SaveRecForm(letter, table, fnEnDeCr(plain), group, id);
  }
  QString read(const QString& letter, const QString& group, const QString& table) {
    auto value = core::ReadRecForm(letter, group, table);
    EXPECT_TRUE(value.ok());
    return value.ok() ? value.value() : QString();
  }
  void renameFormulare(const char* from, const char* to) {
    testing_support::must(
        db().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QLatin1String(from), QLatin1String(to))));
  }
};

TEST_F(FormRowsTest, SaveRecFormAddsARowOnceAndThenUpdatesIt) {
  std::int32_t id = 0;
  EXPECT_FALSE(core::SaveRecForm("B", "FORMULARE", fnEnDeCr(QStringLiteral("eins")), "EBL", id));
  EXPECT_EQ(id, 1234);
  const QStringList first = rawRow("FORMULARE", "B1234", "EBL");
  ASSERT_EQ(first.size(), 2);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(first[1]).hasMatch())
      << first[1].toStdString();
  EXPECT_EQ(first[0], fnEnDeCr(QStringLiteral("eins")));

  EXPECT_FALSE(save("B", "formulare", "zwei", "EBL"));
  EXPECT_EQ(stored("FORMULARE", "B1234", "EBL"), "zwei");
  EXPECT_EQ(rawRow("FORMULARE", "B1234", "EBL")[1], first[1]);
  EXPECT_EQ(rowCount("FORMULARE"), 1);
  EXPECT_EQ(read("B", "EBL", "Formulare"), "zwei");
  EXPECT_TRUE(actionLog().isEmpty());
}

TEST_F(FormRowsTest, OtherTableNamesAndNoOpenReturnDoNothing) {
  EXPECT_FALSE(save("A", "AUFSTELLUNG", "x", "GHS"));
  EXPECT_EQ(read("A", "GHS", "AUFSTELLUNG"), "");
  EXPECT_TRUE(core::ClearRecForm("A", "AUFSTELLUNG", "GHS").ok());

  putRow("ZUSTAND", "A1234", "GHS", "E 01.01.2015");
  core::gFelder().Item(QStringLiteral("SteuerPfVlID")).Wert = QStringLiteral("  ");
  std::int32_t id = 0;
  EXPECT_FALSE(core::SaveRecForm("A", "ZUSTAND", fnEnDeCr(QStringLiteral("G 02.01.2015")), "GHS", id));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(read("A", "GHS", "ZUSTAND"), "");
  EXPECT_TRUE(core::ClearRecForm("A", "ZUSTAND", "GHS").ok());
  EXPECT_TRUE(core::CopyRecForm("B", "ZUSTAND", "GHS", "GHS", "A").ok());
  EXPECT_EQ(stored("ZUSTAND", "A1234", "GHS"), "E 01.01.2015");
  EXPECT_EQ(rowCount("ZUSTAND"), 1);
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(FormRowsTest, ARowOfAnotherReturnIsLoggedAndTheValueWrittenDirectly) {
  putRow("FORMULARE", "A1234", "GHS", "alt");
  for (const bool internal : {false, true}) {
    core::runState().gInternalMode = internal;
    dialogs().msgBoxAnswers = {1};
    EXPECT_FALSE(save("A", "FORMULARE", internal ? "zwei" : "eins", "GHS", 1235));
    EXPECT_EQ(stored("FORMULARE", "A1235", "GHS"), internal ? "zwei" : "eins");
    EXPECT_EQ(dialogs().msgBoxes.size(), internal ? 1u : 0u);
  }
  EXPECT_EQ(dialogs().msgBoxes[0].text, "SaveRecForm GHS FORMULARE 0 Falsche Kundennummer");
  EXPECT_EQ(stored("FORMULARE", "A1234", "GHS"), "alt");
  EXPECT_EQ(rowCount("FORMULARE"), 2);
  const QStringList log = actionLog();
  ASSERT_EQ(log.size(), 2);
  EXPECT_TRUE(log[0].startsWith(QStringLiteral("SaveRecForm  GHS FORMULARE, 0, Falsche Kundennummer, ")))
      << log[0].toStdString();
}

TEST_F(FormRowsTest, SaveRecFormAltAddsOrEditsTheRowOfTheGivenReturn) {
  EXPECT_FALSE(core::SaveRecForm_Alt("C", "UEBERGABE", fnEnDeCr(QStringLiteral("1ÿ")), "EBL", 77));
  const QString gui = rawRow("UEBERGABE", "C77", "EBL").value(1);
  EXPECT_EQ(gui.size(), 32);
  EXPECT_FALSE(core::SaveRecForm_Alt("C", "UEBERGABE", fnEnDeCr(QStringLiteral("2ÿ")), "EBL", 77));
  EXPECT_EQ(stored("UEBERGABE", "C77", "EBL"), "2ÿ");
  EXPECT_EQ(rawRow("UEBERGABE", "C77", "EBL").value(1), gui);
  EXPECT_EQ(rowCount("UEBERGABE"), 1);
}

TEST_F(FormRowsTest, DatabaseErrorsAreLoggedAndHandedBack) {
  renameFormulare("FORMULARE", "FORMULARE_WEG");
  const auto error = save("A", "FORMULARE", "x", "GHS");
  ASSERT_TRUE(error);
  const auto read = core::ReadRecForm("A", "GHS", "FORMULARE");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().number, error->number());

  const QStringList log = actionLog();
  ASSERT_EQ(log.size(), 1);
  EXPECT_TRUE(log[0].startsWith(QStringLiteral("SaveRecForm GHS FORMULARE, %1, ").arg(error->number())))
      << log[0].toStdString();

  core::formRecordsets().gZustandRs[2].reset();
  const auto notOpen = save("C", "ZUSTAND", "x", "GHS");
  ASSERT_TRUE(notOpen);
  EXPECT_EQ(notOpen->number(), 91);
  const auto badLetter = save("E", "ZUSTAND", "x", "GHS");
  ASSERT_TRUE(badLetter);
  EXPECT_EQ(badLetter->number(), core::errc::kSubscriptOutOfRange);
  EXPECT_EQ(actionLog().size(), 3);
}

TEST_F(FormRowsTest, ClearRecFormEmptiesTheRowAndTheCachedHandOver) {
  putRow("UEBERGABE", "B1234", "EBL", "5ÿ6ÿ");
  putRow("FORMULARE", "B1234", "EBL", "werte");
  core::setCachedUebergabe("EBL", "B", QStringLiteral("5ÿ6ÿ"));
  const QString gui = rawRow("UEBERGABE", "B1234", "EBL").value(1);

  EXPECT_TRUE(core::ClearRecForm("B", "UEBERGABE", "EBL").ok());
  EXPECT_EQ(rawRow("UEBERGABE", "B1234", "EBL"), (QStringList{"", gui}));
  EXPECT_EQ(core::gUebergabeForms().Item("EBL B")->Uebergabe, "");

  core::setCachedUebergabe("EBL", "B", QStringLiteral("bleibt"));
  EXPECT_TRUE(core::ClearRecForm("B", "FORMULARE", "EBL").ok());
  EXPECT_EQ(stored("FORMULARE", "B1234", "EBL"), "");
  EXPECT_EQ(core::gUebergabeForms().Item("EBL B")->Uebergabe, "bleibt");

  EXPECT_TRUE(core::ClearRecForm("D", "UEBERGABE", "VSA").ok());
  EXPECT_EQ(core::gUebergabeForms().Item("VSA D")->Uebergabe, "");
  EXPECT_EQ(rowCount("UEBERGABE"), 1);
}

TEST_F(FormRowsTest, CopyRecFormCopiesTheScrambledValueAndKeepsTheCacheInStep) {
  putRow("UEBERGABE", "B1234", "EBL", "1ÿ2ÿ");
  putRow("UEBERGABE", "A1234", "EB2", "alt");
  const QString raw = rawRow("UEBERGABE", "B1234", "EBL").value(0);

  EXPECT_TRUE(core::CopyRecForm("A", "UEBERGABE", "EB2", "EBL", "B").ok());
  EXPECT_EQ(rawRow("UEBERGABE", "A1234", "EB2").value(0), raw);
  EXPECT_EQ(core::gUebergabeForms().Item("EB2 A")->Uebergabe, "1ÿ2ÿ");

  EXPECT_TRUE(core::CopyRecForm("B", "UEBERGABE", "EB3", "EBL").ok());
  const QStringList added = rawRow("UEBERGABE", "B1234", "EB3");
  ASSERT_EQ(added.size(), 2);
  EXPECT_EQ(added[0], raw);
  EXPECT_EQ(added[1].size(), 32);
  EXPECT_NE(added[1], rawRow("UEBERGABE", "B1234", "EBL").value(1));
  EXPECT_EQ(core::gUebergabeForms().Item("EB3 B")->Uebergabe, "1ÿ2ÿ");

  EXPECT_TRUE(core::CopyRecForm("C", "FORMULARE", "EBL", "EBL", "B").ok());
  EXPECT_EQ(stored("FORMULARE", "C1234", "EBL"), "");
  EXPECT_EQ(core::gUebergabeForms().Item("EBL C"), nullptr);
}

TEST_F(FormRowsTest, UebReadTakesTheCacheThenTheTable) {
  core::setCachedUebergabe("GHS", "B", QStringLiteral("c1ÿc2ÿ"));
  putRow("UEBERGABE", "B1234", "GHS", "t1ÿt2ÿ");
  putRow("UEBERGABE", "C1234", "GHS", "t1ÿ t2ÿt3ÿ");
  EXPECT_EQ(core::Ueb_Read(1, "GHS"), "c1ÿc2ÿ");
  EXPECT_EQ(core::Ueb_Read(2, "GHS"), "t1ÿ t2ÿt3ÿ");
  EXPECT_EQ(core::Ueb_Read_FromForm(1, "GHS"), "t1ÿt2ÿ");
  EXPECT_EQ(core::POD("GHS", 1, 2), "c2");
  EXPECT_EQ(core::POD("GHS", 2, 2), "t2");
  EXPECT_EQ(core::POD("GHS", 2, 0), "");

  core::setFormDataDatabase({});
  EXPECT_EQ(core::Ueb_Read(3, "GHS"), "");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(FormRowsTest, UebReadReportsErrors) {
  dialogs().msgBoxAnswers = {1, 1, 1};
  EXPECT_EQ(core::Ueb_Read(4, "GHS"), "");
  renameFormulare("UEBERGABE", "UEBERGABE_WEG");
  EXPECT_EQ(core::Ueb_Read(0, "EBL"), "");
  EXPECT_EQ(core::Ueb_Read_FromForm(-1, "EBL"), "");
  ASSERT_EQ(dialogs().msgBoxes.size(), 3u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, "Ueb_Read 4 GHS");
  EXPECT_EQ(dialogs().msgBoxes[1].text, "Ueb_Read_FromDB$ 0 EBL");
  EXPECT_EQ(dialogs().msgBoxes[2].text, "Ueb_Read_FromDB$ -1 EBL");
}

}  // namespace
