/*
 * Checks how schedule contents, inputs and question answers travel between memory, the caches of
 * the open return and the form-data database. A typical test changes an object in memory, saves it
 * and reads the row directly, so that the row, the object and the reported "unchanged" are judged
 * separately. Saving a changed content also stamps the state of its page, which tests read from
 * ZUSTAND or from the recording canton layer. Return 7 is the open one and an id of 0 stands for
 * it; other ids reach rows outside its caches. Rows written past the store become visible only
 * once the caches are loaded again.
 */
#include "schedules/QuestionAnswers.h"
#include "schedules/ScheduleStore.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "tests/schedules/ContentFixture.h"

#include <QFile>
#include <QRegularExpression>

namespace schedules_testing {
namespace {

using schedules::Aufstellung;

class ContentStore : public ContentFixture {
 protected:
  // Returns the text of the last file in the log folder's listing, since each name found replaces
  // the one before. If the folder is empty the preset name stays, the open fails and the result is
  // an empty text.
  QString logText() {
    QFile file(dir() + QStringLiteral("FiskaroLog/GE2015J.txt"));
    for (const QString& name : QDir(dir() + QStringLiteral("FiskaroLog")).entryList(QDir::Files)) file.setFileName(dir() + QStringLiteral("FiskaroLog/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }
  // Return 0 means the open return. The "unchanged" result is an output argument and is kept in
  // lastUnchanged for the test to check.
  void save(Aufstellung& a, std::int32_t returnId = 0) {
    bool unchanged = false;
    schedules::AufstellungSpeichern(a, returnId, unchanged, false);
    lastUnchanged = unchanged;
  }
  bool lastUnchanged = false;
};

TEST_F(ContentStore, SavedRowIsScrambledAndReloadsPaddedToTheColumns) {
  Aufstellung& a = define(QStringLiteral("WJVWJAVN065"), QStringLiteral("5¦4¦¦"));
  // The text starts with the number of lines, then "¦¦", then the lines, each closed by "¦" with
  // its cells divided by tabs.
  a.Inhalt = QStringLiteral("2¦¦a\tb\t¦c\td\t¦");
  a.Zustand = QStringLiteral("E 01.02.2015");
  a.Status = QStringLiteral("1");
  a.Changed = true;
  save(a);
  EXPECT_FALSE(lastUnchanged);

  const auto stored = row(a.key);
  ASSERT_TRUE(stored);
  // The column must not hold the plain text. Applying fnEnDeCr a second time restores it, so the
  // same function serves both directions.
  EXPECT_NE(stored->Wert.toString(), a.Inhalt);
  EXPECT_EQ(stored->content(), a.Inhalt);
  EXPECT_EQ(core::fnEnDeCr(stored->Zustand), QStringLiteral("E 01.02.2015"));
  EXPECT_EQ(stored->Status.toString(), QStringLiteral("1"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(stored->GUI).hasMatch()) << stored->GUI.toStdString();

  // Load takes the row from the caches, and clearing Inhalt makes sure that the text checked below
  // was really read back.
  reopen();
  a.Inhalt.clear();
  schedules::LoadScheduleContent(a);
  // The second field of Data is 4, so each line is filled up to four cells: "a\tb\t" has two tabs
  // and gains a third.
  EXPECT_EQ(a.Inhalt, QStringLiteral("2¦¦a\tb\t\t¦c\td\t\t¦"));
  EXPECT_TRUE(a.Changed);
  EXPECT_TRUE(a.Gelesen);
  EXPECT_EQ(a.Status, QStringLiteral("1"));
  EXPECT_EQ(a.Zustand, QStringLiteral("E 01.02.2015"));
}

TEST_F(ContentStore, LoadReadsOnlyTheCountedLinesAndKeepsWiderLines) {
  Aufstellung& a = define(QStringLiteral("WJVWJAVN065"), QStringLiteral("5¦3¦¦"));
  // The count says one line although two follow, and that line has four cells where Data asks for
  // three. Load drops the uncounted line but cuts no cell; the raw load returns the text as
  // stored.
  store(a.key, QStringLiteral("1¦¦a\tb\tc\td¦c¦"));
  schedules::LoadScheduleContent(a);
  EXPECT_EQ(a.Inhalt, QStringLiteral("1¦¦a\tb\tc\td¦"));
  schedules::LoadScheduleContentRaw(a);
  EXPECT_EQ(a.Inhalt, QStringLiteral("1¦¦a\tb\tc\td¦c¦"));
}

TEST_F(ContentStore, ATextThatIsNoContentLoadsEmptyAndIsLoggedWithoutTouchingTheRow) {
  // The first text has no separators at all; the second has them, but its count is not a number.
  for (const QString& bad : {QStringLiteral("garbage"), QStringLiteral("x¦¦a¦")}) {
    SCOPED_TRACE(bad.toStdString());
    // store() inserts a row and Add refuses a key it already holds, so the second pass needs the
    // old row gone and reuses the schedule of the first.
    must(db().execute(QStringLiteral("DELETE FROM AUFSTELLUNG")));
    Aufstellung& a = state().gAufstellungen.Contains(QStringLiteral("TRLTRAVX000")) ? *state().gAufstellungen.Item(QStringLiteral("TRLTRAVX000"))
                                                                                 : define(QStringLiteral("TRLTRAVX000"), QStringLiteral("4¦10¦¦"));
    // Stored as changed and with status "0", so the "-1" and the cleared flag below show that
    // nothing of a bad row is taken over.
    store(a.key, bad, true);
    schedules::LoadScheduleContent(a);
    EXPECT_EQ(a.Inhalt, QString());
    EXPECT_EQ(a.Status, QStringLiteral("-1"));
    EXPECT_FALSE(a.Changed);
    EXPECT_EQ(row(a.key)->content(), bad);
    EXPECT_TRUE(logText().contains(QStringLiteral("LoadScheduleContent TRLTRAVX000, 7")));
  }
}

TEST_F(ContentStore, AnEmptyScheduleWithoutARowStaysNullAndUnchanged) {
  Aufstellung& a = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("5¦3¦¦"));
  // A count of zero is an empty content and is stored as null. The row is still created, but no
  // page is stamped and the canton layer is not called.
  a.Inhalt = QStringLiteral("0¦¦");
  save(a);
  EXPECT_TRUE(lastUnchanged);
  ASSERT_TRUE(row(a.key));
  EXPECT_TRUE(row(a.key)->Wert.isNull());
  EXPECT_EQ(count(QStringLiteral("ZUSTAND")), 0);
  EXPECT_TRUE(recorder->calls.isEmpty());
}

TEST_F(ContentStore, EmptyingAScheduleStoresNullAndAnEmptyContentAfterwardsIsUnchanged) {
  Aufstellung& a = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("5¦3¦¦"));
  store(a.key, content({QStringLiteral("x")}));
  schedules::LoadScheduleContent(a);
  // Going from one line to none is a real change, unlike the empty save over a null row further
  // down.
  a.Inhalt = QStringLiteral("0¦¦");
  save(a);
  EXPECT_FALSE(lastUnchanged);
  EXPECT_TRUE(row(a.key)->Wert.isNull());
  // An empty text and "0¦¦" both match the stored null, so neither counts as a change.
  for (const QString& empty : {QString(), QStringLiteral("0¦¦")}) {
    a.Inhalt = empty;
    save(a);
    EXPECT_TRUE(lastUnchanged);
  }
}

TEST_F(ContentStore, TheSameContentAgainIsUnchangedButItsFlagsAreWritten) {
  Aufstellung& a = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("5¦3¦¦"));
  // Three cells already fill the three columns, so loading adds no padding and the text saved
  // again is identical to the stored one.
  store(a.key, QStringLiteral("1¦¦Dette\t10\t20¦"));
  schedules::LoadScheduleContent(a);
  a.Changed = true;
  a.Status = QStringLiteral("1");
  a.Zustand = QStringLiteral("G01.01.2015");
  save(a);
  // Only the content decides this result. The flags, the status and the state are written all the
  // same, but the page is not stamped.
  EXPECT_TRUE(lastUnchanged);
  const auto stored = row(a.key);
  EXPECT_TRUE(stored->Changed.toBool());
  EXPECT_EQ(stored->Status.toString(), QStringLiteral("1"));
  EXPECT_EQ(core::fnEnDeCr(stored->Zustand), QStringLiteral("G01.01.2015"));
  EXPECT_EQ(count(QStringLiteral("ZUSTAND")), 0);
}

TEST_F(ContentStore, AChangedContentStampsItsPageUnlessThePageIsOpen) {
  Aufstellung& a = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("5¦3¦¦"));
  a.Inhalt = content({QStringLiteral("Dette\t10\t20")});
  // Makes TRL the group of the open page. The first schedule belongs to another group and the
  // second to this one.
  core::gProjekt().FB = true;
  core::gTaxForm().DBField = QStringLiteral("TRL");
  save(a);
  // The page follows from the key: SJVSJAVA092 gives group SJV from its first three letters and
  // page A from the sixth. The date is that of the fixed test clock.
  EXPECT_EQ(zustand('A', QStringLiteral("SJV")), QStringLiteral("E 01.02.2015"));
  EXPECT_EQ(recorder->calls, QStringList{QStringLiteral("AufstellungSeitenZustand SJVSJAVA092 E 01.02.2015 7")});

  Aufstellung& own = define(QStringLiteral("TRLTRBVX000"), QStringLiteral("4¦10¦¦"));
  own.Inhalt = content({QStringLiteral("Ventes\t1000")});
  save(own);
  // TRLTRBVX000 belongs to group TRL, which is open, so its page gets no row.
  EXPECT_EQ(zustand('B', QStringLiteral("TRL")), std::nullopt);
}

TEST_F(ContentStore, MarkingEditedStampsTheLinkedSchedulesWithThisStatus) {
  Aufstellung& a = define(QStringLiteral("WJVWJAVN065"), QStringLiteral("5¦3¦¦"));
  Aufstellung& shows = define(QStringLiteral("WJVWJBVN065"), QStringLiteral("5¦3¦¦"));
  Aufstellung& other = define(QStringLiteral("WJVWJCVN065"), QStringLiteral("5¦3¦¦"));
  shows.LinkedTo = a.key;
  other.LinkedTo = QStringLiteral("wjvwjavn065");  // links compare exactly
  a.Inhalt = content({QStringLiteral("x\t1\t2")});
  // Differs from the "-1" that define() sets, so a "0" in the linked schedule can only have been
  // copied from here.
  a.Status = QStringLiteral("0");
  bool unchanged = false;
  schedules::MarkScheduleEdited(a, 0, unchanged);
  EXPECT_EQ(a.Zustand, QStringLiteral("E 01.02.2015"));
  EXPECT_TRUE(shows.Changed);
  EXPECT_EQ(shows.Status, QStringLiteral("0"));
  EXPECT_EQ(shows.Zustand, QStringLiteral("E 01.02.2015"));
  // The linked schedule is saved too, although it has no content of its own.
  ASSERT_TRUE(row(shows.key));
  EXPECT_EQ(row(shows.key)->Status.toString(), QStringLiteral("0"));
  EXPECT_FALSE(other.Changed);
  EXPECT_FALSE(row(other.key));
}

TEST_F(ContentStore, SheetStatesFollowTheCantonRules) {
  Aufstellung& a = define(QStringLiteral("WHVWHBVN072"), QStringLiteral("12¦3¦¦"));
  // UpdateSheetStates takes the state already scrambled; zustand() unscrambles it, so the expected
  // values are plain.
  const QString stateText = core::fnEnDeCr(QStringLiteral("E 01.02.2015"));
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  // With 31 lines both extra sheets are marked, with 5 both are cleared. The test does not fix the
  // limit between the two.
  a.Inhalt = content(QStringList(31, QStringLiteral("x")));
  schedules::UpdateSheetStates(a, stateText, kReturn);
  EXPECT_EQ(zustand('A', QStringLiteral("WMA")), QStringLiteral("E 01.02.2015"));
  EXPECT_EQ(zustand('A', QStringLiteral("WOA")), QStringLiteral("E 01.02.2015"));
  a.Inhalt = content(QStringList(5, QStringLiteral("x")));
  schedules::UpdateSheetStates(a, stateText, kReturn);
  // A cleared sheet keeps its ZUSTAND row with an empty state; without a row zustand() would
  // return nothing.
  EXPECT_EQ(zustand('A', QStringLiteral("WMA")), QString());
  EXPECT_EQ(zustand('A', QStringLiteral("WOA")), QString());
  EXPECT_TRUE(recorder->calls.isEmpty());

  core::gProjekt().setKanton(QStringLiteral("ZG"));
  Aufstellung& c = define(QStringLiteral("WHVWHCVA096"), QStringLiteral("12¦3¦¦"));
  Aufstellung& zgOn = define(QStringLiteral("WH0WHCVA102"), QStringLiteral("12¦3¦¦"));
  zgOn.Inhalt = content({QStringLiteral("x")});
  schedules::UpdateSheetStates(c, stateText, kReturn);
  EXPECT_EQ(zustand('A', QStringLiteral("WOA")), QString());  // DruckKV off: the WHV keys count
  c.Inhalt = content({QStringLiteral("x")});
  schedules::UpdateSheetStates(c, stateText, kReturn);
  EXPECT_EQ(zustand('A', QStringLiteral("WOA")), QStringLiteral("E 01.02.2015"));
  core::gProjekt().DruckKV = -1;  // now the WH0 keys count
  c.Inhalt.clear();
  // Both schedules are emptied so that the line added next to the WH0 schedule alone decides the
  // state.
  zgOn.Inhalt.clear();
  schedules::UpdateSheetStates(c, stateText, kReturn);
  EXPECT_EQ(zustand('A', QStringLiteral("WOA")), QString());
  zgOn.Inhalt = content({QStringLiteral("x")});
  schedules::UpdateSheetStates(c, stateText, kReturn);
  EXPECT_EQ(zustand('A', QStringLiteral("WOA")), QStringLiteral("E 01.02.2015"));

  core::gProjekt().setKanton(QStringLiteral("GE"));
  schedules::UpdateSheetStates(a, stateText, kReturn);
  // This single call is the only one recorded: Geneva passes the state to the canton layer, ZH and
  // ZG did not.
  EXPECT_EQ(recorder->calls, QStringList{QStringLiteral("AufstellungSeitenZustand WHVWHBVN072 E 01.02.2015 7")});
}

TEST_F(ContentStore, AnotherReturnsRowIsWrittenByItsIdAndKey) {
  Aufstellung& a = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("5¦3¦¦"));
  store(a.key, content({QStringLiteral("open")}));
  // Gives returns 7 and 8 the same key, so a save that looked up the key alone would hit the wrong
  // row.
  store(a.key, content({QStringLiteral("other")}), false, 8);
  a.Inhalt = content({QStringLiteral("new")});
  save(a, 8);
  EXPECT_FALSE(lastUnchanged);
  EXPECT_EQ(row(a.key, 8)->content(), content({QStringLiteral("new")}));
  // The identifier written by store() is still there, so the row was updated and not replaced.
  EXPECT_EQ(row(a.key, 8)->GUI, QStringLiteral("G-SJVSJAVA092"));
  EXPECT_EQ(row(a.key)->content(), content({QStringLiteral("open")}));
  EXPECT_EQ(zustand('A', QStringLiteral("SJV"), 8), QStringLiteral("E 01.02.2015"));

  Aufstellung& fresh = define(QStringLiteral("SJVSJAVA002"), QStringLiteral("5¦9¦¦"));
  fresh.Inhalt = content({QStringLiteral("n")});
  bool unchanged = false;
  // Return 9 has no row for this key, so one is inserted with a new identifier, and the open
  // return gets none.
  schedules::AufstellungSpeichern_DS(fresh, 9, unchanged);
  ASSERT_TRUE(row(fresh.key, 9));
  EXPECT_EQ(row(fresh.key, 9)->GUI.size(), 32);
  EXPECT_FALSE(row(fresh.key));
}

TEST_F(ContentStore, AFailingWriteLeavesDatabaseAndMemoryAsBefore) {
  Aufstellung& a = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("5¦3¦¦"));
  Aufstellung& shows = define(QStringLiteral("SJVSJBVA092"), QStringLiteral("5¦3¦¦"));
  shows.LinkedTo = a.key;
  store(a.key, content({QStringLiteral("old")}));
  schedules::LoadScheduleContent(a);
  // The trigger refuses only the insert for the linked schedule. The row of the edited one could
  // still be written, so its old content afterwards shows that both saves succeed or fail
  // together.
  must(db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON AUFSTELLUNG WHEN NEW.Key = 'SJVSJBVA092' "
                                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
  a.Inhalt = content({QStringLiteral("new")});
  bool unchanged = false;
  EXPECT_THROW(schedules::MarkScheduleEdited(a, 0, unchanged), core::Error);
  EXPECT_EQ(a.Inhalt, content({QStringLiteral("new")}));  // the caller's own edit stays
  // The marks for the linked schedule and the new Zustand must not survive in memory when the
  // database keeps the old rows.
  EXPECT_FALSE(shows.Changed);
  EXPECT_EQ(a.Zustand, QString());
  EXPECT_EQ(row(a.key)->content(), content({QStringLiteral("old")}));
  EXPECT_EQ(count(QStringLiteral("ZUSTAND")), 0);
  EXPECT_TRUE(logText().contains(QStringLiteral("AufstellungSpeichern SJVSJBVA092")));
  // The cache was rolled back with the database: a later save writes the row afresh.
  must(db().execute(QStringLiteral("DROP TRIGGER refuse")));
  schedules::MarkScheduleEdited(a, 0, unchanged);
  EXPECT_EQ(row(a.key)->content(), content({QStringLiteral("new")}));
}

TEST_F(ContentStore, ALockedReturnIsNeverWritten) {
  // This field of the open return locks it. The save calls below then return without an exception
  // and write no row, leaving a note in the log.
  core::gFelder().Item(QStringLiteral("RollstuhlEG")).Wert = true;
  Aufstellung& a = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("5¦3¦¦"));
  a.Inhalt = content({QStringLiteral("x")});
  bool unchanged = false;
  schedules::MarkScheduleEdited(a, 0, unchanged);
  // The lock is read from the open return but holds for a save to return 8 as well.
  save(a, 8);
  state().gEingabeDefs.Add(QStringLiteral("TRLTRAVN001")).Inhalt = QStringLiteral("1¦");
  schedules::SaveInputContent(QStringLiteral("TRLTRAVN001"), 0, false);
  EXPECT_EQ(count(QStringLiteral("AUFSTELLUNG")), 0);
  EXPECT_EQ(a.Zustand, QString());
  EXPECT_TRUE(logText().contains(QStringLiteral("Gesperrt")));
}

TEST_F(ContentStore, InputsAreSavedWithTheirPageStateOnRequest) {
  Aufstellung& input = state().gEingabeDefs.Add(QStringLiteral("SJVSJAVN001"));
  // Inputs use the same type as schedules, but their text has no line count in front and is stored
  // as it is.
  input.Inhalt = QStringLiteral("Dupont¦1500¦");
  input.Status = QStringLiteral("1");
  // With true as the last argument only the row is written and its page is left alone.
  schedules::SaveInputContent(input.key, 0, true);
  EXPECT_EQ(row(input.key)->content(), input.Inhalt);
  EXPECT_EQ(row(input.key)->Zustand.toString(), QString());
  EXPECT_EQ(count(QStringLiteral("ZUSTAND")), 0);
  // The content has not changed since the first save, yet the page is stamped now: for inputs the
  // argument decides.
  schedules::SaveInputContent(input.key, 0, false);
  EXPECT_EQ(zustand('A', QStringLiteral("SJV")), QStringLiteral("E 01.02.2015"));
}

class Answers : public ContentFixture {};

TEST_F(Answers, TheFirstAnswerAddsTheRowAndTheNextUpdatesIt) {
  core::Frage& q = state().gAufFragen.Add(QStringLiteral("WJVWJAVD020VD021"));
  q.Value = -1;
  q.ValueEF = 0;
  q.Changed = true;
  // The id goes in and out: 0 selects the open return and comes back as 7.
  std::int32_t id = 0;
  schedules::SaveScheduleQuestionAnswer(q.key, id);
  EXPECT_EQ(id, kReturn);
  auto rows = must(db().select(QStringLiteral("SELECT GUI, Value, ValueEG, Changed FROM FRAGEN WHERE Kunde_Nr = 7")));
  ASSERT_EQ(rows.rows.size(), 1u);
  const QString gui = rows.rows.front().at(0).toString();
  EXPECT_EQ(gui.size(), 32);
  EXPECT_EQ(rows.rows.front().at(1).toInt(), -1);
  // The column ValueEG holds what the object calls ValueEF.
  EXPECT_EQ(rows.rows.front().at(2).toInt(), 0);

  q.Value = 0;
  q.ValueEF = -1;
  schedules::SaveScheduleQuestionAnswer(q.key, id);
  rows = must(db().select(QStringLiteral("SELECT GUI, Value, ValueEG FROM FRAGEN")));
  ASSERT_EQ(rows.rows.size(), 1u);
  // The same identifier and still one row show that the second answer updated the first.
  EXPECT_EQ(rows.rows.front().at(0).toString(), gui);
  EXPECT_EQ(rows.rows.front().at(1).toInt(), 0);
  EXPECT_EQ(rows.rows.front().at(2).toInt(), -1);

  std::int32_t other = 8;
  state().gZifferFragen.Add(QStringLiteral("WJVWJAVD030")).Value = -1;
  schedules::SaveFigureQuestionAnswer(QStringLiteral("WJVWJAVD030"), other);
  schedules::SaveScheduleQuestionAnswer(q.key, other);
  rows = must(db().select(QStringLiteral("SELECT key, Value, ValueEG FROM FRAGEN WHERE Kunde_Nr = 8 ORDER BY key")));
  // Sorted by key, the schedule question (D020) comes before the figure question (D030).
  ASSERT_EQ(rows.rows.size(), 2u);
  EXPECT_EQ(rows.rows.at(0).at(2).toInt(), -1);  // the schedule question: only ValueEF
  EXPECT_EQ(rows.rows.at(1).at(1).toInt(), -1);  // the figure question
  EXPECT_EQ(must(db().select(QStringLiteral("SELECT COUNT(*) FROM FRAGEN WHERE Kunde_Nr = 7"))).rows.front().at(0).toInt(), 1);
  // A key that is not in the collection throws instead of creating an answer.
  EXPECT_THROW(schedules::SaveScheduleQuestionAnswer(QStringLiteral("missing"), id), core::Error);
}

TEST_F(Answers, AReturnOpenedAfterAnotherShowsItsOwnAnswersAndContents) {
  core::Frage& q = state().gAufFragen.Add(QStringLiteral("WJVWJAVD020VD021"));
  Aufstellung& a = define(QStringLiteral("SJVSJAVA092"), QStringLiteral("5¦3¦¦"));
  // Written past the caches, so this answer of return 8 reaches memory only when that return is
  // opened below.
  must(db().execute(QStringLiteral("INSERT INTO FRAGEN (Kunde_Nr, key, GUI, Value, ValueEG, Changed) VALUES (8, ?, 'g', -1, -1, -1)"),
                    {q.key}));
  // Leaves answers and content of return 7 in memory that differ from those of return 8, so
  // anything carried over would show.
  q.Value = 0;
  q.Changed = true;
  a.Inhalt = content({QStringLiteral("of return 7")});
  a.Changed = true;
  must(core::OpenReturnRecordsets(db(), 8));
  // Has to follow the opening of the recordsets, because the answers are filled from those of the
  // return now open.
  schedules::ResetReturnContents();
  EXPECT_EQ(q.Value, -1);
  EXPECT_EQ(q.ValueEF, -1);
  // The flag starts cleared although the stored row has -1 in Changed.
  EXPECT_FALSE(q.Changed);
  EXPECT_EQ(a.Inhalt, QString());
  // Contents are only emptied, not read: Gelesen stays false until LoadScheduleContent sets it.
  EXPECT_FALSE(a.Gelesen);
  EXPECT_FALSE(a.Changed);
  EXPECT_EQ(a.Status, QStringLiteral("-1"));
  must(core::OpenReturnRecordsets(db(), 9));
  schedules::ResetReturnContents();
  // Return 9 has no answer stored, so the value goes back to 0 and does not keep the -1 of return
  // 8.
  EXPECT_EQ(q.Value, 0);
}

}  // namespace
}  // namespace schedules_testing
