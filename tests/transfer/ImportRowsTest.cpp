/*
 * Merges one return's deadline and page rows between two small databases, with no window or dialog
 * involved. Tests fill source and target by SQL, import source return 7 into target return 70
 * twice, and read the target back, so a second run that adds or loses rows shows up. Columns the
 * import refuses are checked through the log file in the fixture's directory.
 */
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "platform/TableDef.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/ImportRows.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using platform::Database;
using testing_support::must;

// A source and a target database with the deadline and page tables; rows of source return 7
// go to target return 70.
class ImportRowsTest : public testing_support::TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    QDir().mkpath(dir() + QStringLiteral("FiskaroLog"));
    source_.emplace(must(core::schema::createDatabase(dir() + QStringLiteral("source.db"),
                                                       {core::schema::A_Frist(), core::schema::FORMULARE()}, {})));
    target_.emplace(must(core::schema::createDatabase(dir() + QStringLiteral("target.db"),
                                                       {core::schema::A_Frist(), core::schema::FORMULARE()}, {})));
  }
  Database& source() { return *source_; }
  Database& target() { return *target_; }
  int count(Database& db, const char* sql) { return first(db, QString::fromLatin1(sql)).toInt(); }
  void merge() { transfer::ImportDetailTabelle(QStringLiteral("A_Frist"), source(), target(), 7, 70); }
  // Both runs of a test share reported_, so a column refused in the first run is already known to
  // the second.
  void mergePages() {
    transfer::ImportFormTabelle(QStringLiteral("FORMULARE"), QStringLiteral("FORMULARE"), source(), target(), 7, 70,
                                false, reported_);
  }
  // A log that cannot be opened gives an empty list; the empty part after the last line end is
  // dropped.
  QStringList logLines() const {
    QFile file(dir() + QStringLiteral("FiskaroLog/GE2015J.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

 private:
  // Both stay empty until SetUp has run; source() and target() dereference them without a check.
  std::optional<Database> source_;
  std::optional<Database> target_;
  std::set<QString> reported_;
};

// The count takes in 'alt'. With G-1 the first merge adds a row beside it and the second updates
// that row: 2. Without a GUI each merge replaces what return 70 has, 'alt' included: 1.
TEST_F(ImportRowsTest, DeadlineRowsMergeByGuiOrAreReplacedWithoutIt) {
  struct Case {
    const char* name;
    QVariant gui;
    int rowsAfterTwoMerges;  // of the target return, beside its own row "alt"
  };
  for (const Case& c : std::vector<Case>{{"with GUI", "G-1", 2}, {"without GUI", QVariant(), 1}}) {
    SCOPED_TRACE(c.name);
    must(source().execute(QStringLiteral("DELETE FROM A_Frist")));
    must(target().execute(QStringLiteral("DELETE FROM A_Frist")));
    must(source().execute(QStringLiteral("INSERT INTO A_Frist (FristID, SteuerPflVID, Eingereicht, GUI) VALUES (1, 7, 'neu', ?)"),
                          {c.gui}));
    must(target().execute(QStringLiteral("INSERT INTO A_Frist (SteuerPflVID, Eingereicht, GUI) VALUES (70, 'alt', 'G-alt')")));
    merge();
    must(source().execute(QStringLiteral("UPDATE A_Frist SET Eingereicht = 'neuer'")));
    merge();
    EXPECT_EQ(count(target(), "SELECT count(*) FROM A_Frist WHERE SteuerPflVID = 70"), c.rowsAfterTwoMerges);
    // Holds for the second case too: a row that comes without a GUI has one in the target.
    EXPECT_EQ(count(target(), "SELECT count(*) FROM A_Frist WHERE Eingereicht = 'neuer' AND GUI IS NOT NULL"), 1);
    EXPECT_EQ(count(target(), "SELECT count(*) FROM A_Frist WHERE Eingereicht = 'neu'"), 0);
  }
}

// The number after the letter must match whole: A7 and B7 become A70 and B70, while A77 belongs to
// return 77 and stays behind. 'old' is overwritten because letter A and field G1 agree.
TEST_F(ImportRowsTest, PageRowsAreReKeyedAndMatchedByPageLetterAndGroup) {
  must(source().execute(QStringLiteral(
      "INSERT INTO FORMULARE (Kunde_Nr, DBField, Wert) VALUES ('A7', 'G1', 'a'), ('B7', 'G1', 'b'), ('A77', 'G1', 'x')")));
  must(target().execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, Wert) VALUES ('A70', 'G1', 'old')")));
  mergePages();
  mergePages();
  EXPECT_EQ(first(target(), "SELECT group_concat(Kunde_Nr || '=' || Wert, ',') FROM "
                            "(SELECT * FROM FORMULARE ORDER BY Kunde_Nr)").toString(),
            "A70=a,B70=b");
}

TEST_F(ImportRowsTest, AMissingTargetColumnIsAddedOnlyWhenItsNameAndTypeArePlain) {
  must(source().execute(QStringLiteral("ALTER TABLE FORMULARE ADD COLUMN \"Extra\" TEXT(50) COLLATE NOCASE")));
  // The doubled quote is SQL's escape, so the column is really named x"; DROP and would end a
  // quoted name early if pasted into a statement.
  must(source().execute(QStringLiteral("ALTER TABLE FORMULARE ADD COLUMN \"x\"\"; DROP\" TEXT")));
  must(source().execute(QStringLiteral("ALTER TABLE FORMULARE ADD COLUMN \"Odd\" BLOB")));
  must(source().execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, Wert, Extra, \"x\"\"; DROP\", Odd) "
                                       "VALUES ('A7', 'G1', 'a', 'e', 'bad', 'b')")));
  mergePages();
  mergePages();
  EXPECT_EQ(first(target(), "SELECT Extra FROM FORMULARE WHERE Kunde_Nr = 'A70'").toString(), "e");
  const auto columns = must(target().tableDef(QStringLiteral("FORMULARE"))).columns;
  // Extra is counted here with the table's own columns; a refused column that got through would
  // raise the number.
  EXPECT_EQ(columns.size(), 5u);
  EXPECT_EQ(count(target(), "SELECT count(*) FROM sqlite_master WHERE name = 'FORMULARE'"), 1);
  const QStringList lines = logLines();
  // One line per refused column, although two merges met it.
  EXPECT_EQ(lines.filter(QStringLiteral("x\"; DROP")).size(), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("Odd")).size(), 1);
}

}  // namespace
