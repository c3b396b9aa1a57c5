/*
 * Tests saving, reading, clearing and copying of form values, and the transactions and batches
 * around those writes. A row is found by its group and by a key made of page letter and return
 * number, so page B of return 1234 is B1234. Reads are served from record sets loaded when a
 * return is opened. The tests therefore compare read(), which sees that cache, with stored(),
 * rawRow() and rowCount(), which show the table. A save hands back an optional error, so
 * EXPECT_FALSE(save(...)) means that it succeeded.
 */
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "tests/core/ValueStoreFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using core::fnEnDeCr;
using testing_support::must;

class FormRowsTest : public testing_support::ValueStoreFixture {
 protected:
  // Scrambles the plain text first, as SaveRecForm expects it. An id of 0 means the open return;
  // the number SaveRecForm puts in its place stays in this local copy, so tests that need it call
  // core directly.
  std::optional<core::Error> save(const QString& letter, const QString& table, const QString& plain,
                                  const QString& group, std::int32_t id = 0) {
    return core::SaveRecForm(letter, table, fnEnDeCr(plain), group, id);
  }
  // A failed read marks the test as failed but still gives an empty string, so an empty result
  // alone does not prove success.
  QString read(const QString& letter, const QString& group, const QString& table) {
    auto value = core::ReadRecForm(letter, group, table);
    EXPECT_TRUE(value.ok());
    return value.ok() ? value.value() : QString();
  }
  // Renaming a table away makes writes to it fail while its cached rows stay readable; renaming it
  // back ends the failure.
  void renameFormulare(const char* from, const char* to) {
    testing_support::must(
        db().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QLatin1String(from), QLatin1String(to))));
  }
};

TEST_F(FormRowsTest, SaveRecFormAddsARowOnceAndThenUpdatesIt) {
  std::int32_t id = 0;
  EXPECT_FALSE(core::SaveRecForm("B", "FORMULARE", fnEnDeCr(QStringLiteral("eins")), "EBL", id));
  // The 0 passed in is replaced by the number of the open return.
  EXPECT_EQ(id, 1234);
  const QStringList first = rawRow("FORMULARE", "B1234", "EBL");
  ASSERT_EQ(first.size(), 2);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(first[1]).hasMatch())
      << first[1].toStdString();
  EXPECT_EQ(first[0], fnEnDeCr(QStringLiteral("eins")));

  // The table name is matched in any case, so this updates the row added above.
  EXPECT_FALSE(save("B", "formulare", "zwei", "EBL"));
  EXPECT_EQ(stored("FORMULARE", "B1234", "EBL"), "zwei");
  // The same GUI shows that the row was edited in place and not deleted and added again.
  EXPECT_EQ(rawRow("FORMULARE", "B1234", "EBL")[1], first[1]);
  EXPECT_EQ(rowCount("FORMULARE"), 1);
  EXPECT_EQ(read("B", "EBL", "Formulare"), "zwei");
  EXPECT_TRUE(actionLog().isEmpty());
}

TEST_F(FormRowsTest, OtherTableNamesAndNoOpenReturnDoNothing) {
  // AUFSTELLUNG is not a table these functions serve. They report success and do nothing, so a
  // wrong table name does not show up as an error.
  EXPECT_FALSE(save("A", "AUFSTELLUNG", "x", "GHS"));
  EXPECT_EQ(read("A", "GHS", "AUFSTELLUNG"), "");
  EXPECT_TRUE(core::ClearRecForm("A", "AUFSTELLUNG", "GHS").ok());

  putRow("ZUSTAND", "A1234", "GHS", "E 01.01.2015");
  // An id of blanks only counts as no open return. Saving, reading, clearing and copying then
  // succeed without touching the row, and id stays 0.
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
    // The first pass shows no box and leaves its answer unused. Assigning the list instead of
    // appending keeps that answer from piling up.
    dialogs().msgBoxAnswers = {1};
    // Number 1235 is not the open return 1234. The mismatch is logged in both passes, and in
    // internal mode also shown, but the value is still written: the first pass adds A1235, the
    // second replaces its value.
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
  // This variant takes the return number as given, 77, instead of the open return 1234. The first
  // call adds the row, the second edits it and keeps its GUI.
  EXPECT_FALSE(core::SaveRecForm_Alt("C", "UEBERGABE", fnEnDeCr(QStringLiteral("1ÿ")), "EBL", 77));
  const QString gui = rawRow("UEBERGABE", "C77", "EBL").value(1);
  EXPECT_EQ(gui.size(), 32);
  EXPECT_FALSE(core::SaveRecForm_Alt("C", "UEBERGABE", fnEnDeCr(QStringLiteral("2ÿ")), "EBL", 77));
  EXPECT_EQ(stored("UEBERGABE", "C77", "EBL"), "2ÿ");
  EXPECT_EQ(rawRow("UEBERGABE", "C77", "EBL").value(1), gui);
  EXPECT_EQ(rowCount("UEBERGABE"), 1);
}

TEST_F(FormRowsTest, AFailedWriteIsLoggedHandedBackAndLeavesTheCacheAsTheDatabaseIs) {
  putRow("FORMULARE", "A1234", "GHS", "alt");
  renameFormulare("FORMULARE", "FORMULARE_WEG");
  // A has a row and B has none, so the two saves fail on different paths, once while editing and
  // once while adding.
  const auto edited = save("A", "FORMULARE", "neu", "GHS");
  ASSERT_TRUE(edited);
  const auto added = save("B", "FORMULARE", "neu", "GHS");
  ASSERT_TRUE(added);
  // Reading still works with the table gone because it uses the cache. It has to show the old
  // value, or none for B, and not the value that failed to reach the table.
  EXPECT_EQ(read("A", "GHS", "FORMULARE"), "alt");
  EXPECT_EQ(read("B", "GHS", "FORMULARE"), "");
  const QStringList log = actionLog();
  ASSERT_EQ(log.size(), 2);
  EXPECT_TRUE(log[0].startsWith(QStringLiteral("SaveRecForm GHS FORMULARE, %1, ").arg(edited->number())))
      << log[0].toStdString();

  // Nothing of the failed writes lingers: the next ones edit and add as the table needs.
  renameFormulare("FORMULARE_WEG", "FORMULARE");
  EXPECT_FALSE(save("A", "FORMULARE", "neu", "GHS"));
  EXPECT_FALSE(save("B", "FORMULARE", "neu", "GHS"));
  EXPECT_EQ(stored("FORMULARE", "A1234", "GHS"), "neu");
  EXPECT_EQ(stored("FORMULARE", "B1234", "GHS"), "neu");
  EXPECT_EQ(rowCount("FORMULARE"), 2);

  // The record sets are indexed by page letter from A at 0, so this closes ZUSTAND for page C. The
  // save then hands back error 91.
  core::formRecordsets().gZustandRs[2].reset();
  const auto notOpen = save("C", "ZUSTAND", "x", "GHS");
  ASSERT_TRUE(notOpen);
  EXPECT_EQ(notOpen->number(), 91);
  // E lies beyond the pages A to D, which gives a subscript error instead of a write.
  const auto badLetter = save("E", "ZUSTAND", "x", "GHS");
  ASSERT_TRUE(badLetter);
  EXPECT_EQ(badLetter->number(), core::errc::kSubscriptOutOfRange);
  // Two entries from the failed writes above and two from these refused saves.
  EXPECT_EQ(actionLog().size(), 4);
}

TEST_F(FormRowsTest, AStoredValueThatCannotBeReadIsHandedBack) {
  putRow("FORMULARE", "A1234", "GHS", "alt");
  renameColumn("FORMULARE", "Wert", "Inhalt");
  // Called directly because read() expects success.
  const auto read = core::ReadRecForm("A", "GHS", "FORMULARE");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().number, platform::dberr::kItemNotFound);
}

TEST_F(FormRowsTest, ThePagesHoldExactlyTheRowsOfTheirLetterAndReturn) {
  // Near misses for page A of return 1234: A11234 and A123 hold other numbers, and E1234 has no
  // page. a1234 differs only in case and does belong to A, so pages A and B end up with one row
  // each.
  for (const char* kunde : {"A11234", "A123", "E1234", "B1234", "a1234"})
    putRow("FORMULARE", QString::fromLatin1(kunde), "GHS", QString::fromLatin1(kunde));
  EXPECT_EQ(read("A", "GHS", "FORMULARE"), "a1234");
  EXPECT_EQ(read("B", "GHS", "FORMULARE"), "B1234");
  EXPECT_EQ(core::formRecordsets().gFormulareRs[0]->size(), 1u);
  EXPECT_EQ(core::formRecordsets().gFormulareRs[1]->size(), 1u);
  EXPECT_TRUE(core::formRecordsets().gFormulareRs[2]->empty());

  // The group is matched in any case as well, so this edits the row of a1234 and the count stays
  // at five.
  EXPECT_FALSE(save("A", "FORMULARE", "neu", "ghs"));
  EXPECT_EQ(stored("FORMULARE", "a1234", "GHS"), "neu");
  EXPECT_EQ(stored("FORMULARE", "A11234", "GHS"), "A11234");
  EXPECT_EQ(rowCount("FORMULARE"), 5);
}

TEST_F(FormRowsTest, AnotherConnectionsRowIsSeenOnlyAfterTheReturnOpensAgain) {
  // A second connection to the same database file writes past the record sets of the first.
  auto other = must(platform::Database::open(db().path()));
  must(other.execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES ('C1234', 'EBL', 'G', ?)"),
                     {fnEnDeCr(QStringLiteral("anderswo"))}));
  // Page C was loaded before the insert, so the new row stays unseen until openReturn() loads the
  // pages again.
  EXPECT_EQ(read("C", "EBL", "FORMULARE"), "");
  openReturn(1234);
  EXPECT_EQ(read("C", "EBL", "FORMULARE"), "anderswo");
}

TEST_F(FormRowsTest, AnUncommittedTransactionTakesItsWritesOutOfTheCachesToo) {
  putRow("ZUSTAND", "A1234", "GHS", "E 01.01.2015");
  {
    // Leaving the block without commit() rolls the writes back when the transaction object is
    // destroyed, so the braces are part of the test.
    auto transaction = must(core::FormDataTransaction::begin(db()));
    EXPECT_FALSE(save("A", "ZUSTAND", "G 05.01.2015", "GHS"));
    EXPECT_FALSE(save("B", "ZUSTAND", "G 05.01.2015", "GHS"));
    // Inside the transaction its own writes can already be read.
    EXPECT_EQ(read("B", "GHS", "ZUSTAND"), "G 05.01.2015");
  }
  // The cache has to be undone along with the table: A returns to its old value and the row added
  // for B disappears. Otherwise a later save could try to edit a row that no longer exists.
  EXPECT_EQ(read("A", "GHS", "ZUSTAND"), "E 01.01.2015");
  EXPECT_EQ(read("B", "GHS", "ZUSTAND"), "");
  EXPECT_EQ(rowCount("ZUSTAND"), 1);

  {
    auto transaction = must(core::FormDataTransaction::begin(db()));
    EXPECT_FALSE(save("B", "ZUSTAND", "G 05.01.2015", "GHS"));
    EXPECT_TRUE(transaction.commit().ok());
  }
  EXPECT_EQ(read("B", "GHS", "ZUSTAND"), "G 05.01.2015");
  EXPECT_EQ(stored("ZUSTAND", "B1234", "GHS"), "G 05.01.2015");
}

TEST_F(FormRowsTest, InABatchATransactionTakesBackOnlyItsOwnWritesAndTheBatchCommitsTheRest) {
  putRow("ZUSTAND", "A1234", "GHS", "E 01.01.2015");
  auto batch = must(core::FormDataBatch::begin(db()));
  // Only one batch can be open on the database at a time.
  EXPECT_FALSE(core::FormDataBatch::begin(db()).ok());
  {
    auto transaction = must(core::FormDataTransaction::begin(db()));
    EXPECT_FALSE(save("A", "ZUSTAND", "G 02.01.2015", "GHS"));
    // Inside a batch this commit only keeps the writes as part of the batch; nothing is final
    // until the batch itself commits.
    EXPECT_TRUE(transaction.commit().ok());
  }
  {
    auto transaction = must(core::FormDataTransaction::begin(db()));
    EXPECT_FALSE(save("B", "ZUSTAND", "G 03.01.2015", "GHS"));
    EXPECT_FALSE(save("A", "ZUSTAND", "G 04.01.2015", "GHS"));
    // One transaction at a time joins the batch, and the batch waits for it.
    EXPECT_FALSE(core::FormDataTransaction::begin(db()).ok());
    // A refused commit does no harm to the batch: it succeeds further down, once the transaction
    // has ended.
    EXPECT_FALSE(batch.commit().ok());
  }
  // The second transaction takes back its own change from 02.01. to 04.01. and the row it added
  // for B. A therefore falls back to the value of the first transaction, not to the original E
  // 01.01.2015.
  EXPECT_EQ(read("A", "GHS", "ZUSTAND"), "G 02.01.2015");
  EXPECT_EQ(read("B", "GHS", "ZUSTAND"), "");
  EXPECT_TRUE(batch.commit().ok());
  EXPECT_FALSE(db().inTransaction());
  EXPECT_EQ(stored("ZUSTAND", "A1234", "GHS"), "G 02.01.2015");
  EXPECT_EQ(rowCount("ZUSTAND"), 1);

  // After the batch a transaction is the database's own again.
  EXPECT_FALSE(core::FormDataTransaction::joinsBatch(db()));
  {
    auto transaction = must(core::FormDataTransaction::begin(db()));
    EXPECT_FALSE(save("B", "ZUSTAND", "G 05.01.2015", "GHS"));
    EXPECT_TRUE(transaction.commit().ok());
  }
  // Outside a batch, commit() ends the database transaction at once.
  EXPECT_FALSE(db().inTransaction());
  EXPECT_EQ(stored("ZUSTAND", "B1234", "GHS"), "G 05.01.2015");
}

TEST_F(FormRowsTest, ABatchEndingWithoutCommitTakesBackEveryCommittedTransactionInIt) {
  putRow("ZUSTAND", "A1234", "GHS", "E 01.01.2015");
  {
    auto batch = must(core::FormDataBatch::begin(db()));
    for (const char* letter : {"A", "B"}) {
      auto transaction = must(core::FormDataTransaction::begin(db()));
      EXPECT_FALSE(save(letter, "ZUSTAND", "G 02.01.2015", "GHS"));
      // Both commits succeed, and the values can be read until the block ends, but they depend on
      // the batch.
      EXPECT_TRUE(transaction.commit().ok());
    }
    EXPECT_EQ(read("B", "GHS", "ZUSTAND"), "G 02.01.2015");
  }
  EXPECT_FALSE(db().inTransaction());
  // The batch was destroyed without commit(), so table and cache return to the state before it,
  // although each transaction in it had committed.
  EXPECT_EQ(read("A", "GHS", "ZUSTAND"), "E 01.01.2015");
  EXPECT_EQ(read("B", "GHS", "ZUSTAND"), "");
  EXPECT_EQ(stored("ZUSTAND", "A1234", "GHS"), "E 01.01.2015");
  EXPECT_EQ(rowCount("ZUSTAND"), 1);

  // A batch is refused inside a transaction of the caller.
  auto transaction = must(core::FormDataTransaction::begin(db()));
  EXPECT_FALSE(core::FormDataBatch::begin(db()).ok());
}

TEST_F(FormRowsTest, ClearRecFormEmptiesTheRowAndTheCachedHandOver) {
  putRow("UEBERGABE", "B1234", "EBL", "5ÿ6ÿ");
  putRow("FORMULARE", "B1234", "EBL", "werte");
  // Hand-over texts have a cache of their own, keyed by group and letter as in EBL B. It is filled
  // here so that clearing has something to empty.
  core::setCachedUebergabe("EBL", "B", QStringLiteral("5ÿ6ÿ"));
  const QString gui = rawRow("UEBERGABE", "B1234", "EBL").value(1);

  EXPECT_TRUE(core::ClearRecForm("B", "UEBERGABE", "EBL").ok());
  // Clearing empties the value but keeps the row and its GUI.
  EXPECT_EQ(rawRow("UEBERGABE", "B1234", "EBL"), (QStringList{"", gui}));
  EXPECT_EQ(core::gUebergabeForms().Item("EBL B")->Uebergabe, "");

  // A marker text: clearing the FORMULARE row of the same page and group must not touch the cached
  // hand-over.
  core::setCachedUebergabe("EBL", "B", QStringLiteral("bleibt"));
  EXPECT_TRUE(core::ClearRecForm("B", "FORMULARE", "EBL").ok());
  EXPECT_EQ(stored("FORMULARE", "B1234", "EBL"), "");
  EXPECT_EQ(core::gUebergabeForms().Item("EBL B")->Uebergabe, "bleibt");

  // There is no row for D and VSA. Clearing adds none, so the count stays at 1, but it leaves an
  // empty entry in the hand-over cache.
  EXPECT_TRUE(core::ClearRecForm("D", "UEBERGABE", "VSA").ok());
  EXPECT_EQ(core::gUebergabeForms().Item("VSA D")->Uebergabe, "");
  EXPECT_EQ(rowCount("UEBERGABE"), 1);
}

TEST_F(FormRowsTest, CopyRecFormCopiesTheScrambledValueAndKeepsTheCacheInStep) {
  putRow("UEBERGABE", "B1234", "EBL", "1ÿ2ÿ");
  putRow("UEBERGABE", "A1234", "EB2", "alt");
  const QString raw = rawRow("UEBERGABE", "B1234", "EBL").value(0);

  // The target comes first, as letter, table and group, then the source group and letter: page B's
  // EBL goes to page A's EB2.
  EXPECT_TRUE(core::CopyRecForm("A", "UEBERGABE", "EB2", "EBL", "B").ok());
  // The scrambled value is carried over as it is, while the hand-over cache receives the readable
  // text.
  EXPECT_EQ(rawRow("UEBERGABE", "A1234", "EB2").value(0), raw);
  EXPECT_EQ(core::gUebergabeForms().Item("EB2 A")->Uebergabe, "1ÿ2ÿ");

  // Without a source letter the target letter serves for both, so this copies within page B.
  EXPECT_TRUE(core::CopyRecForm("B", "UEBERGABE", "EB3", "EBL").ok());
  const QStringList added = rawRow("UEBERGABE", "B1234", "EB3");
  ASSERT_EQ(added.size(), 2);
  EXPECT_EQ(added[0], raw);
  EXPECT_EQ(added[1].size(), 32);
  // An added row gets a GUI of its own; only the value is copied.
  EXPECT_NE(added[1], rawRow("UEBERGABE", "B1234", "EBL").value(1));
  EXPECT_EQ(core::gUebergabeForms().Item("EB3 B")->Uebergabe, "1ÿ2ÿ");

  // Only UEBERGABE has a row for B1234, so there is no source here. The copy still succeeds, and
  // as the table is FORMULARE no hand-over entry appears.
  EXPECT_TRUE(core::CopyRecForm("C", "FORMULARE", "EBL", "EBL", "B").ok());
  EXPECT_EQ(stored("FORMULARE", "C1234", "EBL"), "");
  EXPECT_EQ(core::gUebergabeForms().Item("EBL C"), nullptr);
}

TEST_F(FormRowsTest, UebReadTakesTheCacheThenTheTable) {
  // Cache and table hold different texts for page B, so the result tells which of them was read.
  // Page C has a table row only.
  core::setCachedUebergabe("GHS", "B", QStringLiteral("c1ÿc2ÿ"));
  putRow("UEBERGABE", "B1234", "GHS", "t1ÿt2ÿ");
  putRow("UEBERGABE", "C1234", "GHS", "t1ÿ t2ÿt3ÿ");
  EXPECT_EQ(core::Ueb_Read(1, "GHS"), "c1ÿc2ÿ");
  EXPECT_EQ(core::Ueb_Read(2, "GHS"), "t1ÿ t2ÿt3ÿ");
  // This function goes past the cache: for the same page it gives the table's text.
  EXPECT_EQ(core::Ueb_Read_FromForm(1, "GHS"), "t1ÿt2ÿ");
  // Pages count from 0 but pieces from 1: page 1 is B, and piece 2 of its cached text is c2.
  EXPECT_EQ(core::POD("GHS", 1, 2), "c2");
  // The second piece is stored with a leading blank, which POD removes.
  EXPECT_EQ(core::POD("GHS", 2, 2), "t2");
  EXPECT_EQ(core::POD("GHS", 2, 0), "");

  // With no database set, a page that is not cached reads as empty, and no box appears.
  core::setFormDataDatabase({});
  EXPECT_EQ(core::Ueb_Read(3, "GHS"), "");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(FormRowsTest, UebReadReportsErrors) {
  dialogs().msgBoxAnswers = {1, 1, 1};
  // The pages run from 0 to 3, so 4 is out of range. Ueb_Read reports this itself, even outside
  // internal mode.
  EXPECT_EQ(core::Ueb_Read(4, "GHS"), "");
  renameColumn("UEBERGABE", "Wert", "Inhalt");
  EXPECT_EQ(core::Ueb_Read(0, "EBL"), "");  // a missing column is reported in internal mode only
  core::runState().gInternalMode = true;
  EXPECT_EQ(core::Ueb_Read(0, "EBL"), "");
  EXPECT_EQ(core::Ueb_Read_FromForm(-1, "EBL"), "");
  // Four calls but three boxes: the read from the renamed column outside internal mode stayed
  // silent.
  ASSERT_EQ(dialogs().msgBoxes.size(), 3u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, "Ueb_Read 4 GHS");
  // The name in the text shows where the error was caught: index 4 in Ueb_Read, the later two in
  // the table read that both functions share.
  EXPECT_EQ(dialogs().msgBoxes[1].text, "Ueb_Read_FromDB$ 0 EBL");
  EXPECT_EQ(dialogs().msgBoxes[2].text, "Ueb_Read_FromDB$ -1 EBL");
}

}  // namespace
