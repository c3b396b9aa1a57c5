/*
 * Tests how Speichern stores the pages of a form, using a real database and hooks that record
 * their calls in a log. A save runs the calculation, the page schedules and the hand-over writer,
 * then writes the FORMULARE, UEBERGABE and ZUSTAND rows page by page, and ends with the update of
 * the parent form. The tests read the order from takeLog, the results from the tables and caches,
 * and the questions put to the user from dialogs(). Faults come from the failures map, from
 * database triggers or from a second connection. Much of the state is global, so tests that loop
 * set it again for each round.
 */
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/RecordCache.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/ValueString.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using testing_support::must;

// The answers that tests queue in msgBoxAnswers for the message box shown after a fault.
constexpr int kRetry = 4;
constexpr int kCancel = 2;

class SpeichernTest : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    // A page window is open on a page of the group "EBL" that belongs to another form code,
    // so that the calculation and the parent-form update both run for "EB".
    core::gProjekt().FB = true;
    core::gTaxForm().DBField = QStringLiteral("EBL");
    core::gTaxForm().Name = QStringLiteral("EA");
    // Both flags start out set, so that a test can see which of them a save clears.
    core::valueStore().gPageChanged = true;
    core::valueStore().gMainFormChanged = true;
    // The two pages get different values, so their records can be told apart. Wert B comes out as
    // the third field of page B's record, after two empty ones: ÿÿWert Bÿ.
    core::VA()(0, 0) = QStringLiteral("Wert A");
    core::VA()(1, 2) = QStringLiteral("Wert B");
  }

  // Saves the ordinary form. In the pattern a letter stands for a page to save and a dash for one
  // to leave out, so AB-- writes two pages and A--- one.
  void saveEB(bool noState = false, const QString& pattern = QStringLiteral("AB--")) {
    core::Speichern(false, "EB", "EBL", pattern, noState, false, false, false);
  }
  void saveGH() { core::Speichern(true, "GH", "GHS", "ABCD", false, false, false, false); }

  // The first words of the log entries.
  QStringList calls() {
    // Takes the entries out of the log, so a second call returns only what was logged since.
    // "FORMULARE A1234 EBL" becomes FORMULARE, and a hook's entry becomes the hook's name.
    QStringList names;
    for (const std::string& entry : takeLog()) names << QString::fromStdString(entry).section(QLatin1Char(' '), 0, 0);
    return names;
  }

  // Builds the record expected in FORMULARE from the values held at the moment of the call. It
  // must therefore run before a test changes those values, or the expectation moves along with
  // them.
  static QString memo(bool mainForm, std::int16_t page, const QString& key) {
    return core::MakeMemo(QStringLiteral("ÿ"), mainForm, page, core::valueCounts(*core::gTaxForms().Item(key)));
  }
};

TEST_F(SpeichernTest, SavesInTheFixedOrder) {
  // The blanks around the first record are there to be trimmed: " 1ÿ2ÿ " has to arrive as 1ÿ2ÿ
  // both in the table and in the cache.
  core::valueStore().gUebergabePages = {QStringLiteral(" 1ÿ2ÿ "), QStringLiteral("3ÿ")};
  bool changedDuringParentUpdate = false;
  // Samples the flag in the middle of the save. It may be cleared only after the parent update,
  // because a fault up to that point must leave the page marked as changed.
  onParentFormUpdate = [&] { changedDuringParentUpdate = core::valueStore().gPageChanged; };
  saveEB();
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{
                "KantonKalk 0 0 1 ''", "SavePageSchedules EBL EBA 0 0 0", "SavePageSchedules EBL EBB 0 0 0",
                "KantonWriteUebergabe EB", "FORMULARE A1234 EBL", "UEBERGABE A1234 EBL", "ZUSTAND A1234 EBL",
                "FORMULARE B1234 EBL", "UEBERGABE B1234 EBL", "ZUSTAND B1234 EBL", "ParentFormUpdate EB EBL"}));
  EXPECT_TRUE(changedDuringParentUpdate);
  EXPECT_FALSE(core::valueStore().gPageChanged);
  // EB is not a main form, so saving it must leave the main form's own flag set.
  EXPECT_TRUE(core::valueStore().gMainFormChanged);

  EXPECT_EQ(stored("FORMULARE", "A1234", "EBL"), memo(false, 0, "EBL EBA"));
  EXPECT_EQ(stored("FORMULARE", "B1234", "EBL"), memo(false, 1, "EBL EBB"));
  EXPECT_TRUE(stored("FORMULARE", "B1234", "EBL")->startsWith(QStringLiteral("2þ1þ0þ0þ59þÿÿWert Bÿ")));
  EXPECT_EQ(stored("UEBERGABE", "A1234", "EBL"), "1ÿ2ÿ");
  EXPECT_EQ(core::gUebergabeForms().Item("EBL A")->Uebergabe, "1ÿ2ÿ");
  EXPECT_EQ(stored("ZUSTAND", "A1234", "EBL"), "E 05.01.2015");
  EXPECT_EQ(stored("ZUSTAND", "B1234", "EBL"), "E 05.01.2015");
}

// Runs the same save with one condition changed at a time and compares the set of hooks called.
// Being a set, it hides that SavePageSchedules runs once for each page.
TEST_F(SpeichernTest, EachHookRunsOnlyUnderItsConditions) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    bool noParentUpdate = false;
    bool noHandOverWriter = false;
    bool noCalculation = false;
    std::set<QString> expected;
  };
  const std::set<QString> all = {"KantonKalk", "SavePageSchedules", "KantonWriteUebergabe", "ParentFormUpdate"};
  auto without = [&](std::initializer_list<QString> left) {
    std::set<QString> names = all;
    for (const QString& name : left) names.erase(name);
    return names;
  };
  const std::vector<Case> cases = {
      {"everything", [] {}, false, false, false, all},
      {"no calculation", [] {}, false, false, true, without({"KantonKalk"})},
      {"open page of another group", [] { core::gTaxForm().DBField = "GHS"; }, false, false, false,
       without({"KantonKalk"})},
      {"no page window", [] { core::gProjekt().FB = false; }, false, false, false,
       without({"SavePageSchedules", "ParentFormUpdate"})},
      {"parent-form load running", [] { core::valueStore().gParentFormBusy = true; }, false, false, false,
       without({"SavePageSchedules"})},
      {"no hand-over writer", [] {}, false, true, false, without({"KantonWriteUebergabe"})},
      {"open page of the same form", [] { core::gTaxForm().Name = "EB"; }, false, false, false,
       without({"ParentFormUpdate"})},
      {"no parent update", [] {}, true, false, false, without({"ParentFormUpdate"})},
  };
  for (const Case& c : cases) {
    // The setUp of a case changes global state that outlives the case, so everything a case may
    // touch is put back first. gPageChanged is left alone: the first save clears it, and the later
    // ones are still expected to write their rows.
    core::gProjekt().FB = true;
    core::gTaxForm().DBField = "EBL";
    core::gTaxForm().Name = "EA";
    core::valueStore().gParentFormBusy = false;
    c.setUp();
    core::Speichern(false, "EB", "EBL", "AB--", false, c.noParentUpdate, c.noHandOverWriter, c.noCalculation);
    std::set<QString> hooks;
    int rows = 0;
    for (const QString& name : calls()) {
      if (all.count(name))
        hooks.insert(name);
      else
        ++rows;
    }
    EXPECT_EQ(hooks, c.expected) << c.name;
    // Two pages with a FORMULARE and a ZUSTAND row each. No hand-over text is set, so no UEBERGABE
    // rows add to the four, whichever hooks are left out.
    EXPECT_EQ(rows, 4) << c.name;
  }
}

// NotErfasst wins over the flag: it empties the state even when noState is set. Otherwise noState
// leaves the table as it was, so an old state stays and a missing row is not created.
TEST_F(SpeichernTest, TheStateRowFollowsNotErfasstAndTheNoStateFlag) {
  struct Case {
    bool notErfasst;
    bool noState;
    std::optional<QString> before;
    // No value means that there is no row at all, while an empty string means a row whose state is
    // empty.
    std::optional<QString> after;
  };
  const std::vector<Case> cases = {
      {false, false, std::nullopt, QStringLiteral("E 05.01.2015")},
      {false, false, QStringLiteral("G 01.01.2015"), QStringLiteral("E 05.01.2015")},
      {true, false, QStringLiteral("G 01.01.2015"), QString()},
      {true, true, QStringLiteral("G 01.01.2015"), QString()},
      {false, true, QStringLiteral("G 01.01.2015"), QStringLiteral("G 01.01.2015")},
      {false, true, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    emptyTable("ZUSTAND");
    if (c.before) putRow("ZUSTAND", "A1234", "EBL", *c.before);
    page("EBL EBA").NotErfasst = c.notErfasst;
    saveEB(c.noState, QStringLiteral("A---"));
    EXPECT_EQ(stored("ZUSTAND", "A1234", "EBL"), c.after) << c.notErfasst << c.noState << c.before.has_value();
    // Catches a second row for the same page, which reading the value alone would not show.
    EXPECT_EQ(rowCount("ZUSTAND"), c.after ? 1 : 0);
  }
}

// Another form writes a record that is not empty; an empty one is written only over a stored
// record that its writer no longer builds, so that no reader keeps taking the old values.
TEST_F(SpeichernTest, AnotherFormWritesAnEmptyHandOverOnlyOverAStoredOne) {
  struct Case {
    const char* name;
    bool noHandOverWriter;
    bool writerFails;
    const char* afterA;  // page A held "alt"; page B held nothing
  } cases[] = {
      {"the writer built empty records", false, false, ""},
      {"no writer ran", true, false, "alt"},
      {"the writer failed and was given up", false, true, "alt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emptyTable(QStringLiteral("UEBERGABE"));
    putRow("UEBERGABE", "A1234", "EBL", "alt");
    // The cache is emptied as well as the table, so that Ueb_Read cannot answer with a value from
    // the round before.
    core::gUebergabeForms() = core::TaxForms{};
    if (c.writerFails) failures[QStringLiteral("KantonWriteUebergabe")] = 1;
    // Page A gets only blanks, which count as empty after trimming. Over the stored "alt" this is
    // written as an empty record, but only if the writer ran to its end. Page B has no stored
    // record, so nothing is written for it in any of the cases.
    core::valueStore().gUebergabePages = {QStringLiteral("   "), QString()};
    dialogs().msgBoxAnswers = {kCancel};
    core::Speichern(false, "EB", "EBL", "AB--", false, false, c.noHandOverWriter, false);
    EXPECT_EQ(stored("UEBERGABE", "A1234", "EBL"), QString::fromLatin1(c.afterA));
    EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("EBL")), QString::fromLatin1(c.afterA));
    EXPECT_EQ(stored("UEBERGABE", "B1234", "EBL"), std::nullopt);
  }
}

TEST_F(SpeichernTest, TheMainFormWritesEveryPageFromTheMainFormArrays) {
  for (int page = 0; page < 4; ++page) core::GHVA()(page, 1) = QStringLiteral("haupt %1").arg(page);
  // Page A of the main form takes its hand-over from gUebergabeGH and keeps the blanks. The other
  // pages take theirs from gUebergabePages and are trimmed, so " b " becomes b, and "nicht A" must
  // not turn up anywhere.
  core::valueStore().gUebergabeGH = QStringLiteral(" gh ÿ  ");
  core::valueStore().gUebergabePages = {QStringLiteral("nicht A"), QStringLiteral(" b "), QString(),
                                        QStringLiteral("d")};
  saveGH();
  // The empty third entry is expected as a stored row: unlike EB, the main form writes empty
  // hand-overs even where nothing was stored.
  const QStringList handOvers = {" gh ÿ  ", "b", "", "d"};
  for (int page = 0; page < 4; ++page) {
    const QString letter(QChar(u'A' + page));
    const QString kunde = letter + QStringLiteral("1234");
    EXPECT_EQ(stored("FORMULARE", kunde, "GHS"), memo(true, static_cast<std::int16_t>(page), "GHS GH" + letter));
    EXPECT_TRUE(stored("FORMULARE", kunde, "GHS")->contains(QStringLiteral("haupt %1").arg(page)));
    EXPECT_EQ(stored("UEBERGABE", kunde, "GHS"), handOvers[page]);
    EXPECT_EQ(core::gUebergabeForms().Item("GHS " + letter)->Uebergabe, handOvers[page]);
    EXPECT_EQ(stored("ZUSTAND", kunde, "GHS"), "E 05.01.2015");
  }
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_FALSE(core::valueStore().gMainFormChanged);
}

TEST_F(SpeichernTest, TheFormGsIsAMainFormToo) {
  addPage("GSS", "GS", QChar(u'A'), "A---", true);
  // Each source gets its own text, so the stored record shows which one was read. The call passes
  // false for the main-form argument, so the form code GS alone has to bring about the main form's
  // treatment.
  core::GHVA()(0, 0) = QStringLiteral("Hauptformular");
  core::VA()(0, 0) = QStringLiteral("Seite");
  core::Speichern(false, "GS", "GSS", "A---", false, false, false, false);
  EXPECT_TRUE(stored("FORMULARE", "A1234", "GSS")->contains(QStringLiteral("Hauptformular")));
  EXPECT_FALSE(stored("FORMULARE", "A1234", "GSS")->contains(QStringLiteral("Seite")));
  EXPECT_EQ(stored("UEBERGABE", "A1234", "GSS"), "");
  EXPECT_FALSE(core::valueStore().gMainFormChanged);
}

TEST_F(SpeichernTest, LucerneAndSolothurnStampTheStateOfBcaForTheMainForm) {
  // Two cantons with the main form get the extra BCA rows. The other two cases change one
  // condition each: another canton, or Lucerne with a form that is not the main form.
  for (const auto& [kanton, mainForm, stamped] : {std::tuple{"LU", true, true}, std::tuple{"SO", true, true},
                                                  std::tuple{"GE", true, false}, std::tuple{"LU", false, false}}) {
    // Without this, the BCA rows stamped in one round would still be there in the next and be
    // taken for its own.
    emptyTable("ZUSTAND");
    core::gProjekt().setKanton(QLatin1String(kanton));
    if (mainForm)
      saveGH();
    else
      saveEB();
    for (const char* kunde : {"A1234", "B1234"})
      EXPECT_EQ(stored("ZUSTAND", kunde, "BCA"), stamped ? std::optional(QStringLiteral("E 05.01.2015")) : std::nullopt)
          << kanton << mainForm << kunde;
  }
}

TEST_F(SpeichernTest, ALockedReturnIsNotSaved) {
  // This field locks the return. The log must stay empty too, so the lock has to be tested before
  // the first hook runs, and the page stays marked as changed because its values were not stored.
  core::gFelder().Item(QStringLiteral("RollstuhlEG")).Wert = true;
  saveEB();
  saveGH();
  EXPECT_TRUE(takeLog().empty());
  EXPECT_EQ(rowCount("FORMULARE") + rowCount("UEBERGABE") + rowCount("ZUSTAND"), 0);
  EXPECT_TRUE(core::valueStore().gPageChanged);
}

TEST_F(SpeichernTest, AFailingHookIsRepeatedOnRetryAndSkippedOnCancel) {
  // The number is how often a hook runs in a save of two pages without faults. Retry adds one
  // call. Cancel adds none, and for SavePageSchedules the count stays at 2, so giving up on page A
  // does not skip page B.
  const std::vector<std::pair<QString, int>> hooks = {
      {"KantonKalk", 1}, {"SavePageSchedules", 2}, {"KantonWriteUebergabe", 1}, {"ParentFormUpdate", 1}};
  for (const auto& [hook, calledNormally] : hooks) {
    for (const int answer : {kRetry, kCancel}) {
      emptyTable("FORMULARE");
      // A successful retry clears the flag, so it is set again for each round. Otherwise the check
      // after a cancel would look at an old value.
      core::valueStore().gPageChanged = true;
      dialogs().msgBoxes.clear();
      dialogs().msgBoxAnswers = {answer};
      // Lets the hook fail once, so a retry succeeds and exactly one message box appears.
      failures[hook] = 1;
      saveEB();
      const QStringList names = calls();
      EXPECT_EQ(names.count(hook), calledNormally + (answer == kRetry ? 1 : 0)) << hook.toStdString() << answer;
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_EQ(dialogs().msgBoxes[0].text, hook + " failed, Error Nr. : 5");
      EXPECT_EQ(dialogs().msgBoxes[0].style, 21);
      // A calculation given up saves nothing; any other hook given up leaves the pages saved.
      const bool nothingSaved = hook == "KantonKalk" && answer == kCancel;
      EXPECT_EQ(rowCount("FORMULARE"), nothingSaved ? 0 : 2) << hook.toStdString() << answer;
      EXPECT_EQ(core::valueStore().gPageChanged, answer == kCancel) << hook.toStdString() << answer;
    }
  }
}

TEST_F(SpeichernTest, AFailingRowIsWrittenAgainOnRetryAndItsPageGivenUpOnCancel) {
  must(db().execute(QStringLiteral("CREATE TABLE GESPERRT (Kunde TEXT)")));
  // Rejects the insertion of a page whose customer number is listed in GESPERRT. A test can thus
  // block page A alone and lift the block again by deleting the entry.
  must(
      db().execute(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON FORMULARE WHEN NEW.Kunde_Nr IN "
                                  "(SELECT Kunde FROM GESPERRT) BEGIN SELECT RAISE(ABORT, 'Zeile gesperrt'); END")));
  core::valueStore().gUebergabePages = {QStringLiteral("a"), QStringLiteral("b")};

  must(db().execute(QStringLiteral("INSERT INTO GESPERRT VALUES ('A1234')")));
  dialogs().msgBoxAnswers = {kRetry};
  // Lifts the block while the message box is open, so that the repeated write finds the way free.
  dialogs().onMsgBox = [&](const auto&) { must(db().execute(QStringLiteral("DELETE FROM GESPERRT"))); };
  saveEB();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Zeile gesperrt")))
      << dialogs().msgBoxes[0].text.toStdString();
  // Two pages with one row in each of the three tables.
  EXPECT_EQ(rowCount("FORMULARE") + rowCount("UEBERGABE") + rowCount("ZUSTAND"), 6);
  EXPECT_FALSE(core::valueStore().gPageChanged);
  ASSERT_EQ(actionLog().size(), 1);
  EXPECT_TRUE(actionLog()[0].startsWith(QStringLiteral("SaveRecForm EBL FORMULARE, ")));

  // The trigger fires only on insertion, so the rows of the first save have to go before page A
  // can be blocked again.
  for (const char* table : {"FORMULARE", "UEBERGABE", "ZUSTAND"})
    emptyTable(QLatin1String(table));
  takeLog();
  // With the callback gone, the block stays in place and the cancel is what ends the attempt.
  dialogs().onMsgBox = {};
  must(db().execute(QStringLiteral("INSERT INTO GESPERRT VALUES ('A1234')")));
  dialogs().msgBoxAnswers = {kCancel};
  core::valueStore().gPageChanged = true;
  saveEB();
  const std::vector<std::string> log = takeLog();
  // Skips the four hook entries at the front: the calculation, two page schedules and the
  // hand-over writer. After them only page B's rows may follow, since giving up page A's first row
  // drops its hand-over and state as well.
  EXPECT_EQ(std::vector(log.begin() + 4, log.end()),
            (std::vector<std::string>{"FORMULARE B1234 EBL", "UEBERGABE B1234 EBL", "ZUSTAND B1234 EBL",
                                      "ParentFormUpdate EB EBL"}));
  EXPECT_EQ(rowCount("FORMULARE") + rowCount("UEBERGABE") + rowCount("ZUSTAND"), 3);
  EXPECT_TRUE(core::valueStore().gPageChanged);
}

TEST_F(SpeichernTest, AFailedCommitIsOfferedAgainAndRolledBackOnCancel) {
  // A row of ZUSTAND adds a dangling reference that is checked only at the commit.
  must(db().execute(QStringLiteral("CREATE TABLE ELTERN (Nr INTEGER PRIMARY KEY)")));
  must(db().execute(
      QStringLiteral("CREATE TABLE KIND (Nr INTEGER REFERENCES ELTERN(Nr) DEFERRABLE INITIALLY DEFERRED)")));
  // Storing a state also inserts 99 into KIND, which has no match in ELTERN. The reference is
  // deferred, so each row is accepted and only the commit fails. This needs foreign keys to be
  // enforced on the connection.
  must(db().execute(
      QStringLiteral("CREATE TRIGGER verweis AFTER INSERT ON ZUSTAND BEGIN INSERT INTO KIND VALUES (99); END")));

  core::setCachedUebergabe(QStringLiteral("EBL"), QStringLiteral("A"), QStringLiteral("gespeichert"));
  core::valueStore().gUebergabePages = {QStringLiteral("neu Aÿ"), QStringLiteral("neu Bÿ")};
  dialogs().msgBoxAnswers = {kCancel};
  saveEB();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 21);
  // Cancelling at the commit takes back the whole save, unlike cancelling at a single row, which
  // gives up only that page.
  EXPECT_EQ(rowCount("FORMULARE") + rowCount("UEBERGABE") + rowCount("ZUSTAND"), 0);
  EXPECT_TRUE(core::valueStore().gPageChanged);
  // The hand-over cache holds again what is stored, like the row caches.
  EXPECT_EQ(core::gUebergabeForms().Count(), 1);
  EXPECT_EQ(core::gUebergabeForms().Item("EBL A")->Uebergabe, "gespeichert");

  dialogs().msgBoxAnswers = {kRetry};
  // A commit refused for a deferred reference leaves the transaction open in SQLite. Deleting the
  // dangling row therefore belongs to the same transaction, and the second commit can succeed.
  dialogs().onMsgBox = [&](const auto&) { must(db().execute(QStringLiteral("DELETE FROM KIND"))); };
  saveEB();
  // The list was not cleared, so this is one box from each of the two saves.
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(rowCount("FORMULARE") + rowCount("ZUSTAND"), 4);
  EXPECT_FALSE(core::valueStore().gPageChanged);
}

// A save and the parent save it brings about reach the disk together: at a fault between them
// the disk holds neither, so a crash there leaves the return as it was.
TEST_F(SpeichernTest, TheFormAndItsParentAreCommittedTogether) {
  putRow("FORMULARE", "A1234", "GHS", "alt");
  // A second connection sees only committed data, so it shows what would be left if the program
  // ended at that moment.
  auto other = must(platform::Database::open(dir() + QStringLiteral("GE15J.mdb")));
  const auto onDisk = [&](const char* kunde, const char* group) {
    const auto rows = must(other.select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                        {QLatin1String(kunde), QLatin1String(group)}));
    return rows.rows.empty() ? QStringLiteral("none") : core::fnEnDeCr(rows.rows.front().at(0).toString());
  };
  // The parent update saves the main form, as the allocation sheets' saves do.
  QStringList seenBetween;
  onParentFormUpdate = [&] {
    seenBetween << onDisk("A1234", "EBL");
    // The nested save passes true for noParentUpdate, so it does not call this hook again and
    // recurse without end.
    core::Speichern(true, "GH", "GHS", "A---", false, true, false, true);
    seenBetween << onDisk("A1234", "GHS");
  };
  saveEB();
  // Before the nested save EB's page is not on disk, and after it the main form still has its old
  // text. The inner save must therefore leave the commit to the outer one.
  EXPECT_EQ(seenBetween, (QStringList{"none", "alt"}));
  EXPECT_EQ(onDisk("A1234", "EBL"), memo(false, 0, "EBL EBA"));
  EXPECT_EQ(onDisk("A1234", "GHS"), memo(true, 0, "GHS GHA"));
  EXPECT_FALSE(core::valueStore().gPageChanged);

  // The program ending at that point (an exception no step catches) stores nothing of either.
  emptyTable(QStringLiteral("FORMULARE"));
  putRow("FORMULARE", "A1234", "GHS", "alt");
  onParentFormUpdate = [&] {
    core::Speichern(true, "GH", "GHS", "A---", false, true, false, true);
    throw std::runtime_error("ended");
  };
  EXPECT_THROW(saveEB(), std::runtime_error);
  EXPECT_EQ(onDisk("A1234", "EBL"), "none");
  EXPECT_EQ(onDisk("A1234", "GHS"), "alt");
  // Reads through the program's own row cache, which must fall back to the old value together with
  // the table.
  EXPECT_EQ(core::ReadRecForm(QStringLiteral("A"), QStringLiteral("GHS"), QStringLiteral("FORMULARE")).value(), "alt");
  EXPECT_TRUE(core::valueStore().gPageChanged);
}

// A page that another program stored after this one read it is not written over: the stored
// page stays and becomes the page's values here, the values typed here are shown beside the
// stored ones and logged, and the page's hand-over record and state stay the other program's.
TEST_F(SpeichernTest, APageAnotherProgramStoredMeanwhileIsKeptAndTheTypedValuesShown) {
  core::VN()(0, 0) = QStringLiteral("500000");
  core::valueStore().gUebergabePages = {QStringLiteral("erstÿ"), QString()};
  saveEB(false, QStringLiteral("A---"));
  ASSERT_EQ(stored("FORMULARE", "A1234", "EBL"), memo(false, 0, "EBL EBA"));

  // Another program, which read the page before, stores 111111.
  auto other = must(platform::Database::open(dir() + QStringLiteral("GE15J.mdb")));
  // Loads the page with its present stamp over the second connection. The write further down then
  // renews the stamp, and that is how this program's older copy is recognised.
  auto theirs = must(core::RecordCache::load(other, QStringLiteral("FORMULARE"), QStringLiteral("DBField"),
                                             QStringLiteral("Kunde_Nr"), QStringLiteral("A1234")));
  must(theirs.setVersionColumn(core::kPageVersionColumn));
  // The value is changed only so that memo builds the other program's record from it. It goes back
  // to 500000 before this program saves.
  core::VN()(0, 0) = QStringLiteral("111111");
  const QString stored111111 = memo(false, 0, "EBL EBA");
  must(theirs.write(other, QStringLiteral("EBL"), {{QStringLiteral("Wert"), core::fnEnDeCr(stored111111)}}));
  // The hand-over is changed as well, so the test can tell that "meinsÿ" was not written over it.
  must(other.execute(QStringLiteral("UPDATE UEBERGABE SET Wert = ? WHERE DBField = 'EBL'"), {core::fnEnDeCr(QStringLiteral("ihrsÿ"))}));

  // This program types into another field and saves its older copy of the page.
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"),
                          core::gProjekt().Pfad + QStringLiteral("SprachWahl.xml")));
  // The copied file supplies the wording of the message. The reset makes sure that it is read, and
  // not texts loaded earlier.
  core::resetSprachTexts();
  dialogs().msgBoxAnswers = {1};
  core::VN()(0, 0) = QStringLiteral("500000");
  core::VA()(0, 1) = QStringLiteral("Bemerkung");
  core::valueStore().gUebergabePages = {QStringLiteral("meinsÿ"), QString()};
  // Moves the clock one day on. A state stamped by this save would read 06.01.2015, so finding
  // 05.01.2015 afterwards proves that the row was left alone.
  platform::clock::fix(QDateTime(QDate(2015, 1, 6), QTime(9, 0)));
  saveEB(false, QStringLiteral("A---"));
  EXPECT_EQ(stored("FORMULARE", "A1234", "EBL"), stored111111);
  EXPECT_EQ(stored("UEBERGABE", "A1234", "EBL"), "ihrsÿ");
  EXPECT_EQ(stored("ZUSTAND", "A1234", "EBL"), "E 05.01.2015");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString& shown = dialogs().msgBoxes[0].text;
  EXPECT_TRUE(shown.contains(QStringLiteral("EBL EBA"))) << shown.toStdString();
  // Each differing field is named by its kind and a three-digit index, with the stored value
  // before the typed one. A000 is equal on both sides and must not be listed.
  EXPECT_TRUE(shown.contains(QStringLiteral("N000: gespeichert «111111», hier «500000»"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("A001: gespeichert «», hier «Bemerkung»"))) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("A000"))) << shown.toStdString();
  EXPECT_TRUE(actionLog().join('\n').contains(QStringLiteral("N000: gespeichert «111111», hier «500000»")));
  // The page now holds the stored values, so leaving it again stores what the other program did.
  EXPECT_EQ(core::VN()(0, 0), "111111");
  EXPECT_EQ(core::VA()(0, 1), "");
  EXPECT_TRUE(core::valueStore().gPageChanged);
  dialogs().msgBoxes.clear();
  // The second save starts from the values taken over, so it passes without a message, and the
  // record holds the other program's 111111 beside the newly typed text.
  core::VA()(0, 1) = QStringLiteral("später");
  saveEB(false, QStringLiteral("A---"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(stored("FORMULARE", "A1234", "EBL")->contains(QStringLiteral("ÿ111111ÿ")));
  EXPECT_TRUE(stored("FORMULARE", "A1234", "EBL")->contains(QStringLiteral("späterÿ")));
}

// A form-data database from before the stamp gets its column when a return opens on it, with
// its rows as they were; one that cannot be written opens without it.
TEST_F(SpeichernTest, AnOlderDatabaseGetsTheStampColumnWhenAReturnOpens) {
  const auto columns = [&](platform::Database& db) {
    QStringList names;
    for (const auto& column : must(db.tableDef(QStringLiteral("FORMULARE"))).columns) names << column.name;
    return names;
  };
  // Brings the table back to its older form. The check after it makes sure that the column is
  // really gone, as the test would otherwise prove nothing.
  must(db().execute(QStringLiteral("ALTER TABLE FORMULARE DROP COLUMN Stand")));
  ASSERT_FALSE(columns(db()).contains(QStringLiteral("Stand")));
  putRow("FORMULARE", "A1234", "EBL", "alt");
  // Only putRow ran since the column was dropped, so the column has to come from the opening of
  // the return that goes with it.
  EXPECT_TRUE(columns(db()).contains(QStringLiteral("Stand")));
  EXPECT_EQ(core::ReadRecForm(QStringLiteral("A"), QStringLiteral("EBL"), QStringLiteral("FORMULARE")).value(), "alt");

  must(db().execute(QStringLiteral("ALTER TABLE FORMULARE DROP COLUMN Stand")));
  auto readOnly = must(platform::Database::open(dir() + QStringLiteral("GE15J.mdb"), {.readOnly = true}));
  // The column cannot be added on a read-only connection. Opening must succeed all the same, and
  // the stored page must stay readable without it.
  EXPECT_TRUE(core::OpenFormRecordsets(readOnly, 1234).ok());
  EXPECT_FALSE(columns(readOnly).contains(QStringLiteral("Stand")));
  EXPECT_EQ(core::ReadRecForm(QStringLiteral("A"), QStringLiteral("EBL"), QStringLiteral("FORMULARE")).value(), "alt");
}

}  // namespace
