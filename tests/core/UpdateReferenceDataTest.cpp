/*
 * Checks the import of reference data from XML files into the client database at program start. A
 * file's time is compared with the time recorded for it in DB_Update2015, and newer files are
 * read. If there are rows to import, the database is first opened exclusively as a probe and a
 * progress window is shown; files without rows are just recorded. A run that has imported or
 * recorded something ends with a compaction, which leaves a backup. The tests judge a run by
 * tables, records, log, dialogs and counters of loads and exclusive openings.
 */
#include "core/UpdateReferenceData.h"

#include "core/Globals.h"
#include "core/ReferenceFiles.h"
#include "core/Texts.h"
#include "platform/PresenceLock.h"
#include "tests/core/ReferenceUpdateFixture.h"
#include "tests/support/OtherProgram.h"

#include <gtest/gtest.h>

namespace {

using core::runState;
using core::UpdateReferenceData;
using testing_support::must;
using testing_support::OtherProgram;
using testing_support::ReferenceUpdateFixture;

// A single complete row, so a loaded file shows as a count of 1 in the table.
const QString kKanton = QStringLiteral("<Kanton><KantonID>25</KantonID><KantonBez>Genf</KantonBez></Kanton>");

class UpdateReferenceDataTest : public ReferenceUpdateFixture {};

TEST_F(UpdateReferenceDataTest, AFileIsLoadedWhenItIsNineSecondsNewerOrTheUpdateIsForced) {
  struct Case {
    const char* name;
    const char* datum;  // nullptr: no record
    int seconds;        // the file's time after base()
    bool force;
    bool loaded;
  };
  // The limit is nine seconds: against a record of 10:22:33 a file of 10:22:41 is left alone and
  // one of 10:22:42 is loaded. Force loads a file even when it is older. A record that cannot be
  // read counts like no record, although the file is 60 seconds older than base().
  const Case cases[] = {
      {"8 s later", "31.01.2015 10:22:33", 8, false, false},
      {"9 s later", "31.01.2015 10:22:33", 9, false, true},
      {"60 s older", "31.01.2015 10:22:33", -60, false, false},
      {"60 s older, forced", "31.01.2015 10:22:33", -60, true, true},
      {"unchanged, forced", "31.01.2015 10:22:33", 0, true, true},
      {"points as time separator, 8 s later", "31.01.2015 10.22.33", 8, false, false},
      {"points as time separator, 9 s later", "31.01.2015 10.22.33", 9, false, true},
      {"no record", nullptr, 0, false, true},
      {"a record that cannot be read", "kaputt", -60, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both tables are emptied so that a row or record of the case before cannot decide this one.
    must(db().execute(QStringLiteral("DELETE FROM DB_Update2015")));
    must(db().execute(QStringLiteral("DELETE FROM Kanton")));
    if (c.datum) record(QStringLiteral("Kanton"), QLatin1String(c.datum));
    const QDateTime fileTime = base().addSecs(c.seconds);
    writeReference(QStringLiteral("Kanton"), kKanton, fileTime);
    runState().gForceRefUpdate = c.force;
    dialogs().progressStarts.clear();

    UpdateReferenceData();

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kanton")), c.loaded ? 1 : 0);
    EXPECT_EQ(dialogs().progressStarts.size(), c.loaded ? 1u : 0u);
    // At most one record per file: loading replaces the time already there instead of adding a
    // second record.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DB_Update2015")), c.datum || c.loaded ? 1 : 0);
    // After a load the record holds the file's own time, written with colons. Otherwise the old
    // text stays untouched, points included. The other branch needs a record text, which holds
    // because the one case without a record is loaded.
    if (c.loaded)
      EXPECT_EQ(recorded(QStringLiteral("Kanton")), fileTime.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    else
      EXPECT_EQ(recorded(QStringLiteral("Kanton")), QLatin1String(c.datum));
  }
}

TEST_F(UpdateReferenceDataTest, NoNewerFileOpensNothing) {
  writeReference(QStringLiteral("Kanton"), kKanton);
  writeReference(QStringLiteral("Fuss_VGmd_GE14"), QString());
  record(QStringLiteral("Kanton"), QStringLiteral("31.01.2015 10:22:33"));
  // The record is seven seconds later than the file, so this file is not newer either.
  record(QStringLiteral("Fuss_VGmd_GE14"), QStringLiteral("31.01.2015 10:22:40"));
  const int loads = core::ReferenceXmlLoads();

  UpdateReferenceData();

  // The decision rests on the file times, so not one XML file is read when nothing is newer.
  EXPECT_EQ(core::ReferenceXmlLoads(), loads);
  EXPECT_EQ(exclusiveOpenings(), 0);
  EXPECT_TRUE(dialogs().progressStarts.empty());
  EXPECT_EQ(dialogs().progressUnloads, 0);
  EXPECT_TRUE(clientBackups().empty());
  EXPECT_FALSE(runState().gRefImported);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kanton")), 0);
}

TEST_F(UpdateReferenceDataTest, NewerFilesWithoutRowsAreRecordedAndCompactedWithoutProbeOrProgress) {
  writeReference(QStringLiteral("Kanton"), QString());
  // Rows under other names are no rows of the table.
  writeReference(QStringLiteral("Sprache"), QStringLiteral("<Kanton><KantonID>1</KantonID></Kanton>"
                                                           "<sprache><SpracheID>1</SpracheID></sprache>"));

  UpdateReferenceData();

  // A file without usable rows is still recorded, or it would be read again at the next start. The
  // second file shows that row names must match the table in case as well: "sprache" is no row of
  // Sprache.
  EXPECT_EQ(recorded(QStringLiteral("Kanton")), QStringLiteral("31.01.2015 10:22:33"));
  EXPECT_EQ(recorded(QStringLiteral("Sprache")), QStringLiteral("31.01.2015 10:22:33"));
  EXPECT_EQ(
      count(QStringLiteral("SELECT COUNT(*) FROM Kanton")) + count(QStringLiteral("SELECT COUNT(*) FROM Sprache")), 0);
  EXPECT_EQ(exclusiveOpenings(), 0);
  EXPECT_TRUE(dialogs().progressStarts.empty());
  EXPECT_EQ(dialogs().progressUnloads, 0);
  // The backup is the visible trace of the compaction.
  EXPECT_EQ(clientBackups().size(), 1u);
  EXPECT_TRUE(runState().gRefImported);
  ASSERT_TRUE(core::gKundeDB().has_value());
  // The compaction must hand the database back open for shared use.
  EXPECT_FALSE(core::gKundeDB()->options().exclusive);
}

TEST_F(UpdateReferenceDataTest, RowsAreImportedAfterTheProbeWithTheProgressWindow) {
  writeReference(QStringLiteral("Kanton"),
                 kKanton + QStringLiteral("<Kanton><KantonID>26</KantonID><KantonBez>Zürich</KantonBez></Kanton>"));
  // The file name carries a suffix that the table lacks: Fuss_VGmd_GE14 fills Fuss_VGmd, and
  // WAEHRUNG_Def14 fills WAEHRUNG_Def. The row elements bear the table's name, while the time is
  // recorded under the file's name.
  writeReference(QStringLiteral("Fuss_VGmd_GE14"),
                 QStringLiteral("<Fuss_VGmd><FussVGmdID>1</FussVGmdID><VGmdID>6621</VGmdID><JahrID>14</JahrID>"
                                "<FussTypID>19</FussTypID><Steuerfuss>45.5</Steuerfuss></Fuss_VGmd>"));
  writeReference(QStringLiteral("WAEHRUNG_Def14"), QStringLiteral("<WAEHRUNG_Def><DefID>1</DefID><Code>CHF</Code>"
                                                                  "<Bez>Franken</Bez></WAEHRUNG_Def>"));
  writeReference(QStringLiteral("Sprache"), QString());

  UpdateReferenceData();

  EXPECT_EQ(exclusiveOpenings(), 1);
  ASSERT_EQ(dialogs().progressStarts.size(), 1u);
  const platform::ProgressStart& start = dialogs().progressStarts[0];
  EXPECT_EQ(start.maximum, 4);
  // GetSprachText gives an empty text for an unknown key. Without this check, two empty titles
  // would compare as equal.
  ASSERT_FALSE(core::GetSprachText(QStringLiteral("Bitte Warten")).isEmpty());
  EXPECT_EQ(start.title, core::GetSprachText(QStringLiteral("Bitte Warten")));
  EXPECT_EQ(start.line1, QStringLiteral("Ihre Datenbank wird aktualisiert."));
  EXPECT_EQ(start.line2, QStringLiteral("Dieser Vorgang kann einige Minuten dauern."));
  EXPECT_EQ(start.picture, 0);
  // As many steps as the maximum announced at the start, so the bar reaches its end.
  EXPECT_EQ(dialogs().progressSteps.size(), 4);
  EXPECT_EQ(dialogs().progressUnloads, 1);
  EXPECT_FALSE(dialogs().progressShown());
  EXPECT_EQ(clientBackups().size(), 1u);
  EXPECT_TRUE(runState().gRefImported);

  EXPECT_EQ(rows(QStringLiteral("SELECT KantonID, KantonBez FROM Kanton ORDER BY rowid")),
            (std::vector<std::string>{"25|Genf", "26|Zürich"}));
  EXPECT_EQ(rows(QStringLiteral("SELECT VGmdID, Steuerfuss FROM Fuss_VGmd")), (std::vector<std::string>{"6621|45.5"}));
  EXPECT_EQ(rows(QStringLiteral("SELECT DefID, Code, Bez FROM WAEHRUNG_Def")),
            (std::vector<std::string>{"1|CHF|Franken"}));
  for (const char* name : {"Kanton", "Fuss_VGmd_GE14", "WAEHRUNG_Def14", "Sprache"})
    EXPECT_EQ(recorded(QLatin1String(name)), QStringLiteral("31.01.2015 10:22:33")) << name;
  ASSERT_TRUE(core::gKundeDB().has_value());
  EXPECT_FALSE(core::gKundeDB()->options().exclusive);

  // Nothing newer now; the run has imported, so the update still ends with the compaction.
  dialogs().progressStarts.clear();
  UpdateReferenceData();
  // The counter runs on from the first update, so 1 means that no further probe took place.
  EXPECT_EQ(exclusiveOpenings(), 1);
  EXPECT_TRUE(dialogs().progressStarts.empty());
  // gRefImported is still set from the first run, and that alone brings on the second compaction.
  EXPECT_EQ(clientBackups().size(), 2u);
  EXPECT_TRUE(runState().gRefImported);
}

TEST_F(UpdateReferenceDataTest, AnotherProgramHoldingTheClientDatabaseStopsTheUpdate) {
  writeReference(QStringLiteral("Kanton"), kKanton);
  writeReference(QStringLiteral("Sprache"), QString());
  // Holds the lock file of the client database as another program would, until the end of the
  // test.
  OtherProgram other(platform::PresenceLock::lockFilePath(core::gProjekt().kunde_DB), false);
  // Without a lock really held, the checks below would say nothing about a blocked update.
  ASSERT_TRUE(other.holds());
  dialogs().msgBoxAnswers = {1};

  UpdateReferenceData();

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgDatenkonvertierung")));
  EXPECT_TRUE(dialogs().progressStarts.empty());
  ASSERT_FALSE(dialogs().busyChanges.empty());
  // The last change must switch the busy state off, or it would outlast the abandoned update.
  EXPECT_FALSE(dialogs().busyChanges.back());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kanton")), 0);
  // Sprache has no rows and could have been recorded without the probe, but the update stops
  // before it records anything.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DB_Update2015")), 0);
  EXPECT_FALSE(runState().gRefImported);
  EXPECT_TRUE(clientBackups().empty());
}

TEST_F(UpdateReferenceDataTest, FilesWithoutRowsAreRecordedWhileAnotherProgramHoldsTheClientDatabase) {
  writeReference(QStringLiteral("Kanton"), QString());
  OtherProgram other(platform::PresenceLock::lockFilePath(core::gProjekt().kunde_DB), false);
  ASSERT_TRUE(other.holds());

  // With no rows to import there is no probe, so the lock does not stop the files from being
  // recorded; it gets in the way of the compaction alone.
  UpdateReferenceData();

  // The compaction gives up quietly and the client database is open again.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(exclusiveOpenings(), 0);
  EXPECT_TRUE(clientBackups().empty());
  ASSERT_TRUE(core::gKundeDB().has_value());
  EXPECT_FALSE(core::gKundeDB()->options().exclusive);
  EXPECT_EQ(recorded(QStringLiteral("Kanton")), QStringLiteral("31.01.2015 10:22:33"));
}

TEST_F(UpdateReferenceDataTest, AMalformedOrFailingFileLeavesItsTableAndItsTimeAsTheyWere) {
  // This row makes the first Land row of the file an update, from CH to FL, and not an insert.
  must(db().execute(QStringLiteral("INSERT INTO Land (LandID, LandCode) VALUES (1, 'CH')")));
  record(QStringLiteral("Land"), QStringLiteral("01.01.2015 00:00:00"));
  // The closing tag is missing, so the file is not well-formed.
  writeReference(QStringLiteral("Kanton"), QStringLiteral("<Kanton><KantonID>25</KantonID>"));
  // The second row breaks the unique index: the first row, its update and the record go too.
  writeReference(QStringLiteral("Land"), QStringLiteral("<Land><LandID>1</LandID><LandCode>FL</LandCode></Land>"
                                                        "<Land><LandID>2</LandID><LandCode>FL</LandCode></Land>"));
  // No such table in the client database.
  writeReference(QStringLiteral("Formular"), QStringLiteral("<Formular><FormularID>1</FormularID></Formular>"));
  writeReference(QStringLiteral("Sprache"), QStringLiteral("<Sprache><SpracheID>1</SpracheID>"
                                                           "<SpracheBez>Deutsch</SpracheBez></Sprache>"));

  UpdateReferenceData();

  // Faults in single files go to the log and do not interrupt the user.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  // One file is one unit of work: when its second row fails, the update of the first is undone and
  // CH is back. The recorded time stays old, so the file counts as newer again.
  EXPECT_EQ(rows(QStringLiteral("SELECT LandID, LandCode FROM Land")), (std::vector<std::string>{"1|CH"}));
  EXPECT_EQ(recorded(QStringLiteral("Land")), QStringLiteral("01.01.2015 00:00:00"));
  EXPECT_EQ(recorded(QStringLiteral("Kanton")), std::nullopt);
  EXPECT_EQ(recorded(QStringLiteral("Formular")), std::nullopt);
  EXPECT_TRUE(logged(QStringLiteral("UpdateReferenceData: Land, 3022")));
  EXPECT_TRUE(logged(QStringLiteral("UpdateReferenceData: Formular, 3265")));
  // The sound file beside them is imported and recorded.
  EXPECT_EQ(rows(QStringLiteral("SELECT SpracheID, SpracheBez FROM Sprache")), (std::vector<std::string>{"1|Deutsch"}));
  EXPECT_EQ(recorded(QStringLiteral("Sprache")), QStringLiteral("31.01.2015 10:22:33"));
  EXPECT_EQ(dialogs().progressSteps.size(), 2);

  // They are tried again at the next start.
  const int loads = core::ReferenceXmlLoads();
  UpdateReferenceData();
  // Sprache is recorded by now and is not read, so the five loads fall on the three files that
  // failed.
  EXPECT_EQ(core::ReferenceXmlLoads(), loads + 5);
}

TEST_F(UpdateReferenceDataTest, AFileThatKeepsFailingCompactsNothing) {
  // No such table in the client database: the file fails at every start.
  writeReference(QStringLiteral("Formular"), QStringLiteral("<Formular><FormularID>1</FormularID></Formular>"));
  // Two starts are needed: if the first set gRefImported in spite of the failure, the second would
  // compact, and so would every later start with this file.
  for (int start = 0; start < 2; ++start) {
    UpdateReferenceData();
    EXPECT_TRUE(logged(QStringLiteral("UpdateReferenceData: Formular, 3265"))) << start;
    EXPECT_FALSE(runState().gRefImported) << start;
    EXPECT_TRUE(clientBackups().empty()) << start;
  }
}

TEST_F(UpdateReferenceDataTest, AMissingTableOfRecordsIsReportedAndStopsTheUpdate) {
  // Without this table no file time can be compared. Unlike a missing target table, which is
  // logged and skipped, this ends the whole update with a message.
  must(db().execute(QStringLiteral("DROP TABLE DB_Update2015")));
  writeReference(QStringLiteral("Kanton"), kKanton);
  dialogs().msgBoxAnswers = {1};

  UpdateReferenceData();

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // Just the error number at the end is compared; the wording before it is left open.
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" 3265"))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("Fiskaro Genf"));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kanton")), 0);
  EXPECT_TRUE(dialogs().progressStarts.empty());
}

}  // namespace
