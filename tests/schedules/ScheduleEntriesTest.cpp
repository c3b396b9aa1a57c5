/*
 * Inserts and deletes entries of a schedule that is shown on an open page and checks the shifted
 * lines in memory and in the database. Both operations first save the page, then move the lines,
 * and read the page again if something has moved. The recorder's list of calls makes that order
 * visible. If the save fails or the return is locked, the lines stay where they are.
 */
#include "schedules/ScheduleEntries.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleRoutines.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleTransfer.h"

#include "core/Projekt.h"
#include "core/ScheduleHooks.h"
#include "tests/schedules/ContentFixture.h"

namespace schedules_testing {
namespace {

using schedules::Aufstellung;

class Entries : public ContentFixture {
 protected:
  // The real schedule routines are installed after the base set-up, so that saving the page
  // reaches the schedule code. The open form's key, "TRL TRA", is made of its DBField, Name and
  // Pages and must match the key used in shown().
  void SetUp() override {
    ContentFixture::SetUp();
    core::setScheduleHooks(std::make_unique<schedules::ScheduleRoutines>());
    core::gProjekt().FB = true;
    core::TaxForm& open = core::gTaxForm();
    open.DBField = QStringLiteral("TRL");
    open.Name = QStringLiteral("TR");
    open.Pages = QStringLiteral("A");
    open.key = QStringLiteral("TRL TRA");
  }
  // The schedule with these lines, shown on its page as a load leaves it.
  Aufstellung& shown(const QStringList& lines, int block = 1, int rows = 4) {
    // With the defaults this gives "4¦1¦1¦A002¦A003¦A004¦A005¦": the rows, a 1, the lines per
    // entry, then one cell code for each row.
    QString data = QStringLiteral("%1¦1¦%2¦").arg(rows).arg(block);
    for (int r = 0; r < rows; ++r) data += QStringLiteral("A%1¦").arg(2 + r, 3, 10, QLatin1Char('0'));
    Aufstellung& a = define(QStringLiteral("TRLTRAVX005"), data);
    core::gTaxForms().Item(QStringLiteral("TRL TRA"))->Aufstellungen = a.key;
    store(a.key, content(lines), true);
    schedules::RecalcScheduleTotals(a.key, false, false);
    // Cleared last, so that the recorder holds just the calls of the operation under test and none
    // from the preparation.
    recorder->calls.clear();
    return a;
  }
};

TEST_F(Entries, InsertingAndDeletingShiftTheLines) {
  // The entry number counts blocks, not lines. An insert goes after the entry named, so 0 means
  // before the first; a delete removes the entry named. With blocks of two, inserting after entry
  // 1 puts two empty lines between B and C.
  struct Case {
    const char* name;
    int block;
    int rows;
    bool insert;
    int entry;
    QStringList lines;
    QString expected;
  };
  const QStringList abc = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  const Case cases[] = {
      {"delete the second", 1, 4, false, 2, abc, QStringLiteral("2¦¦A¦C¦")},
      {"insert before the first", 1, 4, true, 0, abc, QStringLiteral("4¦¦¦A¦B¦C¦")},
      {"insert after the last", 1, 4, true, 3, abc, QStringLiteral("4¦¦A¦B¦C¦¦")},
      {"delete the only one", 1, 4, false, 1, {QStringLiteral("A")}, QStringLiteral("0¦¦")},
      {"insert a block of two", 2, 4, true, 1, abc + QStringList{QStringLiteral("D")}, QStringLiteral("6¦¦A¦B¦¦¦C¦D¦")},
      // Three lines do not fit two rows, so the page save leaves the content as it is.
      {"delete an incomplete block", 2, 2, false, 2, abc, QStringLiteral("2¦¦A¦B¦")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one key, so both the table and the state in memory are emptied before each
    // of them.
    must(db().execute(QStringLiteral("DELETE FROM AUFSTELLUNG")));
    schedules::resetScheduleState();
    Aufstellung& a = shown(c.lines, c.block, c.rows);
    if (c.insert)
      schedules::InsertScheduleEntry(a, c.entry);
    else
      schedules::DeleteScheduleEntry(a, c.entry);
    EXPECT_EQ(schedules::ScheduleContent::parse(a.Inhalt).text(), c.expected);
    EXPECT_EQ(schedules::ScheduleContent::parse(row(a.key)->content()).text(), c.expected);
    EXPECT_EQ(a.Zustand, QStringLiteral("E 01.02.2015"));
    // The first KantonKalk comes with the page save; KantonLesen and the second KantonKalk come
    // with reading the page again after the move.
    EXPECT_EQ(recorder->calls.filter(QStringLiteral("Kanton")).join(QStringLiteral(", ")).toStdString(),
              "KantonKalk , KantonLesen TRL TR A, KantonKalk ");
  }
}

TEST_F(Entries, AnEntryPastTheEndChangesNothingButThePageIsSaved) {
  Aufstellung& a = shown({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  const QString before = row(a.key)->content();
  // With three entries, 3 is the highest number that either call accepts.
  schedules::InsertScheduleEntry(a, 4);
  schedules::DeleteScheduleEntry(a, 4);
  EXPECT_EQ(row(a.key)->content(), before);
  // One KantonKalk for each of the two calls and no KantonLesen: both saved the page, but nothing
  // moved, so nothing was read again.
  EXPECT_EQ(recorder->calls.filter(QStringLiteral("Kanton")).join(QStringLiteral(", ")).toStdString(), "KantonKalk , KantonKalk ");
  EXPECT_GT(count(QStringLiteral("FORMULARE")), 0);
}

TEST_F(Entries, APageThatCannotBeSavedKeepsWhatWasTypedAndMovesNothing) {
  Aufstellung& a = shown({QStringLiteral("A"), QStringLiteral("B")});
  // The trigger makes each UPDATE of the table fail. It is created after shown(), whose own writes
  // have to succeed.
  must(db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON AUFSTELLUNG BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
  core::VA()(0, 3) = QStringLiteral("typed");
  schedules::DeleteScheduleEntry(a, 1);
  EXPECT_EQ(core::VA()(0, 3), QStringLiteral("typed"));
  // The page still counts as changed, so the typed value is not taken for saved.
  EXPECT_TRUE(core::valueStore().gPageChanged);
  EXPECT_EQ(schedules::ScheduleContent::parse(a.Inhalt).text(), content({QStringLiteral("A"), QStringLiteral("B")}));
  // Reading the page again would put stored values in place of the typed one.
  EXPECT_EQ(recorder->calls.filter(QStringLiteral("KantonLesen")), QStringList());
}

TEST_F(Entries, ALockedReturnMovesNothing) {
  Aufstellung& a = shown({QStringLiteral("A"), QStringLiteral("B")});
  core::gFelder().Item(QStringLiteral("RollstuhlEG")).Wert = true;
  schedules::DeleteScheduleEntry(a, 1);
  EXPECT_EQ(row(a.key)->content(), content({QStringLiteral("A"), QStringLiteral("B")}));
  // A locked return stops before the page save, unlike an entry past the end: no call is recorded
  // and no form row is written.
  EXPECT_TRUE(recorder->calls.isEmpty());
  EXPECT_EQ(count(QStringLiteral("FORMULARE")), 0);
}

}  // namespace
}  // namespace schedules_testing
