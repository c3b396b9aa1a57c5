/*
 * Drives whole imports through the browser window and checks what reaches the client database, the
 * form data database and the message boxes. The fixture exports returns 101 and 103 from the same
 * client database that later serves as target, so a test first makes the two differ, by emptying
 * or editing the target or by running SQL on the file. Whatever a test needs from the original
 * rows, such as a GUI or another export, has to be fetched before emptyTarget(). Scripted answers
 * are used up in order, with import() adding the one for the closing message, and recorded
 * messages pile up over several runs unless cleared.
 */
#include "core/MsgBoxStyle.h"
#include "core/SchemaFormData.h"
#include "core/Texts.h"
#include "tests/transfer/ImportFixture.h"
#include "transfer/ExportFile.h"
#include "transfer/ImportJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using testing_support::must;
using transfer::frmBackDatsImpExpBlaettern;

QString t(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

class ImportTest : public testing_support::ImportFixture {};

TEST_F(ImportTest, IntoAnEmptyClientDatabaseTheClientsReturnsDeadlinesAndPagesAreAdded) {
  // Read now, because emptyTarget() deletes the row it comes from; the GUI is what identifies the
  // return once it has a new key.
  const QVariant gui101 = exportedGui(101);
  emptyTarget();
  // A value the import must not carry over: the target is expected to hold 0 afterwards.
  onFile(QStringLiteral("UPDATE A_SteuerPflV SET RollstuhlEG = -1"));
  auto window = import(exportFile());
  EXPECT_EQ(shown(), QStringList{t("msgImportAnzahl").arg(2)});
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(window->mintImpDaten(), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 2);
  const int key = returnValue("SteuerPfVlID", gui101).toInt();
  EXPECT_NE(key, 0);
  EXPECT_EQ(returnValue("Importiert", gui101).toString(), "2015-03-20 14:05:09");
  EXPECT_EQ(returnValue("RollstuhlEG", gui101).toInt(), 0);
  EXPECT_EQ(returnValue("SachbeID", gui101).toInt(), 1);  // staff not taken over
  // count() returns the first column as a number, so this reads the client's STEID, which must
  // point to the return's new key and not to 101.
  EXPECT_EQ(count("SELECT STEID FROM A_SteuerPfl WHERE SteuerPflID = ?", {returnValue("SteuerPflID", gui101)}), key);
  EXPECT_EQ(count("SELECT count(*) FROM A_Frist WHERE SteuerPflVID = ?", {key}), 1);

  ASSERT_TRUE(QFileInfo::exists(formDataPath()));
  auto forms = must(platform::Database::open(formDataPath()));
  // Page rows are keyed by a letter and the return's key, so pages A and B of the return give two
  // rows; FRAGEN below uses the bare key.
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FORMULARE WHERE Kunde_Nr IN (?, ?)",
                  {QStringLiteral("A%1").arg(key), QStringLiteral("B%1").arg(key)})
                .toInt(),
            2);
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FRAGEN WHERE Kunde_Nr = ?", {key}).toInt(), 1);
  // The underscore stands for the page letter: no page may keep the key it had in the source. This
  // needs the new key to differ from 101.
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FORMULARE WHERE Kunde_Nr LIKE '_101'").toInt(), 0);
}

// Both returns count as imported the second time as well, though they are updated and not added.
TEST_F(ImportTest, TheSameFileAgainFindsEveryRowByGuiAndAddsNothing) {
  emptyTarget();
  import(exportFile());
  // Not a count: this is the lowest key among the imported returns.
  const int key = count("SELECT SteuerPfVlID FROM A_SteuerPflV ORDER BY SteuerPfVlID");
  const QVariant submitted = first(kundeDb(), "SELECT Eingereicht FROM A_Frist WHERE SteuerPflVID = ?", {key});
  // Makes the target's deadline rows differ from the file, so that the second import has to write
  // the file's value back into the row it finds by GUI.
  must(kundeDb().execute(QStringLiteral("UPDATE A_Frist SET Eingereicht = 'changed'")));
  auto again = import(exportFile());
  EXPECT_EQ(again->mintImpDaten(), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_Frist"), 2);
  EXPECT_EQ(first(kundeDb(), "SELECT Eingereicht FROM A_Frist WHERE SteuerPflVID = ?", {key}), submitted);
  auto forms = must(platform::Database::open(formDataPath()));
  // Two pages for each of the two returns; a second run that inserted instead of matching would
  // give 8.
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FORMULARE").toInt(), 4);
}

// Both returns are newer in the target, yet one answer is enough: the two messages are the
// question about 103 and the closing one.
TEST_F(ImportTest, ANewerTargetIsAskedAboutAndNoToAllKeepsEveryLaterOneUnasked) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Modified = '2015-03-21 08:00:00', Ort = 'Neu'"
                                        " WHERE SteuerPfVlID IN (101, 103)")));
  dialogs().msgBoxAnswers = {core::kBtnNeinAlle};
  auto window = import(exportFile());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[1].text, t("msgImportAnzahl").arg(0));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 551);
  EXPECT_EQ(dialogs().msgBoxes[0].title, t("Warnung"));
  // Listed by postal code: 103 of client 1002 "Zabo SA" without first name comes first.
  EXPECT_EQ(dialogs().msgBoxes[0].text, t("msgImportSTE") + "\r1002 ( Zabo SA)\r" + t("msgImportSTE1"));
  // Returns the user decided to keep still count here, so this is 2 while the closing message
  // reports 0. The rows themselves keep 'Neu' and get no import stamp.
  EXPECT_EQ(window->mintImpDaten(), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE Ort = 'Neu'"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE Importiert IS NOT NULL"), 0);
}

TEST_F(ImportTest, AnEditOnTheDayOfTheExportBySecondsCountsAsNewer) {
  // The export stamped nothing into Modified; the target is edited a second after the source.
  onFile(QStringLiteral("UPDATE A_SteuerPflV SET Modified = '2015-03-20 14:05:08'"));
  // Same day and minute as the file, 14:05:09 against 14:05:08; a comparison by date alone would
  // overwrite 103 without asking.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Modified = '2015-03-20 14:05:09' WHERE SteuerPfVlID = 103")));
  dialogs().msgBoxAnswers = {core::kBtnJa};
  import(exportFile());
  // One question, for 103, and the closing message; 101 is imported unasked.
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE Importiert IS NOT NULL"), 2);
}

// With 112 also carrying the GUI of 101 there is no single match, so neither row is overwritten.
// The import adds a third row with that GUI, while 103 is matched as usual and adds nothing.
TEST_F(ImportTest, TwoTargetsWithTheSameGuiMakeTheImportAddANewReturn) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET GUI = ? WHERE SteuerPfVlID = 112"), {exportedGui(101)}));
  const int before = count("SELECT count(*) FROM A_SteuerPflV");
  import(exportFile());
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), before + 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE GUI = ?", {exportedGui(101)}), 3);
}

TEST_F(ImportTest, AReturnWithoutGroupGetsTheImportingUsersOwnGroupAndAForeignGroupIsNotChanged) {
  // A reference to the program's shared state: what is assigned here is what the next import sees
  // as the current user.
  core::Projekt& p = core::gProjekt();
  const QString sep(QChar(0xFF));
  emptyTarget();
  p.User = true;
  p.Admin = true;
  // Groups are listed between separators. With 5 before 3 the returns must get 5, the first in the
  // list and not the smallest.
  p.BGruppen = sep + "5" + sep + "3" + sep;
  onFile(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = NULL"));
  import(exportFile());
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE BGRuppe = 5"), 2);

  // A user who is not the administrator does not change a return of a group not his own.
  p.Admin = false;
  // The first import left the target's returns in group 5, which this user no longer has.
  p.BGruppen = sep + "3" + sep;
  // The file now names the user's own group, so a refusal can only come from the group stored in
  // the target. 'Neu' would show a row that was changed all the same.
  onFile(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 3, Ort = 'Neu'"));
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {core::kBtnOK, core::kBtnOK};
  auto window = import(exportFile());
  // Refused returns count as dealt with too. The three messages are one notice for each return and
  // the closing one.
  EXPECT_EQ(window->mintImpDaten(), 2);
  ASSERT_EQ(dialogs().msgBoxes.size(), 3u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(t("msgImportKeineBerechtigung")));
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE Ort = 'Neu'"), 0);
}

// The third argument ticks the box for taking over staff. After the second run each staff table
// still has 2 rows: the one emptyTarget() leaves and the one added by the first run.
TEST_F(ImportTest, CaseWorkersAreMatchedByGuiOrAddedWhenTakenOver) {
  emptyTarget();
  import(exportFile(), 7, true);
  const QVariant worker = first(kundeDb(), "SELECT SachbID FROM A_Sachbearbeiter WHERE SachbKurzBez = 'MV'");
  ASSERT_TRUE(worker.isValid());
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE SachbeID = ?", {worker}), 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE MandatID > 1"), 1);
  import(exportFile(), 7, true);
  EXPECT_EQ(count("SELECT count(*) FROM A_Sachbearbeiter"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_Mandatsleiter"), 2);
}

// Without a GUI in the file, one is built from the register row and the source key: return 101 of
// row 42 gets 42-101_ and a filler up to 32 characters. The next import from row 42 looks for that
// prefix.
TEST_F(ImportTest, AnOldFileWithoutGuiColumnsFindsItsRowsByThePrefixTheSecondTime) {
  emptyTarget();
  onFile(QStringLiteral("ALTER TABLE A_SteuerPflV DROP COLUMN GUI"));
  onFile(QStringLiteral("ALTER TABLE A_SteuerPfl DROP COLUMN GUI"));
  import(exportFile(), 42);
  // The underscore is escaped because LIKE would take it for any character. It also closes the
  // number, so the pattern for client 1 below does not match a client 12.
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE GUI LIKE '42-101\\_%' ESCAPE '\\' AND length(GUI) = 32"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl WHERE GUI LIKE '42-1\\_%' ESCAPE '\\'"), 1);
  import(exportFile(), 42);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl"), 2);
  // Another register row finds nothing by prefix: both clients' numbers are taken, and the
  // user has them imported under new numbers.
  dialogs().msgBoxAnswers = {core::kBtnNein, core::kBtnNein};
  import(exportFile(), 43);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 4);
}

TEST_F(ImportTest, AStoredOldFileWithoutGuiColumnsIsFoundAgainByItsRegisterRow) {
  // Returns 101 and 103 as an older program exported them: no GUI columns (clients, returns,
  // deadline rows, form rows) and no case-worker or mandate-leader tables.
  const QString old = dir() + QStringLiteral("in/old.T15");
  // QFile::copy does not create directories, so the folder has to exist first.
  QDir().mkpath(dir() + QStringLiteral("in"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/tests/transfer/fixtures/old-without-gui.T15"), old));
  emptyTarget();
  // Taking over staff is requested, but the file has no staff tables: the box is hidden, and both
  // returns fall to case worker 1 and mandate leader 1.
  auto window = import(old, 42, true);
  EXPECT_TRUE(window->SSCheck1().isHidden());
  EXPECT_EQ(window->mintImpDaten(), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE GUI LIKE '42-101\\_%' ESCAPE '\\' AND length(GUI) = 32"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl WHERE GUI LIKE '42-2\\_%' ESCAPE '\\'"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE SachbeID = 1 AND MandatID = 1"), 2);
  // Deadline rows get a GUI in the target even though the file has none for them.
  EXPECT_EQ(count("SELECT count(*) FROM A_Frist WHERE GUI IS NULL OR GUI = ''"), 0);
  const QVariant key = first(kundeDb(), "SELECT SteuerPfVlID FROM A_SteuerPflV WHERE GUI LIKE '42-101\\_%' ESCAPE '\\'");

  // Again from the same register row: every row is found by its prefix, the deadline rows
  // (without GUI in the file) are replaced, the pages overwritten.
  must(kundeDb().execute(QStringLiteral("UPDATE A_Frist SET Eingereicht = 'changed'")));
  import(old, 42);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_Frist"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_Frist WHERE Eingereicht = 'changed'"), 0);
  EXPECT_EQ(first(kundeDb(), "SELECT SteuerPfVlID FROM A_SteuerPflV WHERE GUI LIKE '42-101\\_%' ESCAPE '\\'"), key);
  auto forms = must(platform::Database::open(formDataPath()));
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FORMULARE").toInt(), 4);
}

// The window must ignore a click that arrives while its own import waits in a message box. A
// nested run would show further messages and use up the answers meant for the outer one.
TEST_F(ImportTest, ASecondClickOnContinueWhileTheImportRunsDoesNothing) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Modified = '2015-03-21 08:00:00' WHERE SteuerPfVlID IN (101, 103)")));
  const int returns = count("SELECT count(*) FROM A_SteuerPflV");
  // import() is not used here, because the handler has to be set between marking the rows and
  // continuing; the closing OK is therefore scripted by hand.
  auto window = browserOn(exportFile());
  ASSERT_TRUE(window->Load());
  window->cmdOKEnd_Click(1);
  // The user clicks continue again while the overwrite question is shown.
  dialogs().onMsgBox = [&](const auto&) { window->cmdOKEnd_Click(3); };
  dialogs().msgBoxAnswers = {core::kBtnJa, core::kBtnJa, core::kBtnOK};
  window->cmdOKEnd_Click(3);
  // Two overwrite questions and the closing message. The handler clicks during each of them.
  EXPECT_EQ(dialogs().msgBoxes.size(), 3u);
  EXPECT_EQ(window->mintImpDaten(), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), returns);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV WHERE Importiert IS NOT NULL"), 2);
}

// The target is not emptied, so its FRAGEN rows for 101 and 103 exist beforehand and must survive
// a file that has no such table. Tables in the file carry the canton code in front of their name:
// GEFRAGEN belongs to FRAGEN.
TEST_F(ImportTest, AFileWithoutAFormTableLeavesTheTargetsRowsOfThatTable) {
  onFile(QStringLiteral("DROP TABLE GEFRAGEN"));
  onFile(QStringLiteral("UPDATE GEFORMULARE SET Wert = 'neu'"));
  import(exportFile());
  auto forms = must(platform::Database::open(formDataPath()));
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FRAGEN WHERE Kunde_Nr IN (101, 103)").toInt(), 2);
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FORMULARE WHERE Wert = 'neu'").toInt(), 4);
}

TEST_F(ImportTest, AReturnOfAnotherCantonMakesItsFormDataDatabase) {
  transfer::ExportOptions plain;
  plain.zipped = false;
  // Replaces the file made in SetUp. It has to come before emptyTarget(), since the export reads
  // return 105 from the client database.
  ASSERT_EQ(transfer::WriteExportFile({{105, "ZH"}}, exportFile(), plain), std::nullopt);
  emptyTarget();
  import(exportFile());
  EXPECT_TRUE(QFileInfo::exists(dir() + QStringLiteral("ZH/ZH15J.MDB")));
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 1);
}

// emptyTarget() removes the form data database, so the import has to make a new one from
// FORMULAR.DTX. With the template gone the program ends, which the test sees as an exception,
// before a return is written.
TEST_F(ImportTest, AMissingTemplateShowsItsNoticeAndEndsTheProgram) {
  emptyTarget();
  QFile::remove(dir() + QStringLiteral("FORMULAR.DTX"));
  dialogs().rtfAnswers = {0};
  EXPECT_THROW(import(exportFile()), platform::ProgramEnded);
  ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
  EXPECT_EQ(dialogs().rtfMessages[0].fileName, "NoDBF.RTF");
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 0);
}

TEST_F(ImportTest, AZippedFileIsUnpackedAndImported) {
  const QString zipped = dir() + QStringLiteral("out/x.Z15");
  // Default options pack the file; the window recognises it by the ending Z15 that browserOn()
  // sets as mstrFsZipEndung.
  ASSERT_EQ(transfer::WriteExportFile({{101, "GE"}, {103, "GE"}}, zipped, {}), std::nullopt);
  emptyTarget();
  auto window = import(zipped);
  EXPECT_EQ(window->mintImpDaten(), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 2);
}

TEST_F(ImportTest, AnArchiveMadeByAnotherZipProgramIsImported) {
  // Export.temp of returns 101 and 103, packed by Debian's "zip -j".
  const QString zipped = dir() + QStringLiteral("in/other.Z15");
  QDir().mkpath(dir() + QStringLiteral("in"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/tests/transfer/fixtures/debian-zip-j.Z15"), zipped));
  emptyTarget();
  auto window = import(zipped);
  EXPECT_EQ(window->mintImpDaten(), 2);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), 2);
  auto forms = must(platform::Database::open(formDataPath()));
  // The pages are read back as well, since the form tables have to come out of the foreign archive
  // along with the returns.
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FORMULARE").toInt(), 4);
}

// The target keeps its returns here, and the number of them before and after shows that nothing
// was added. Each file fails at a different point, from its ending to its content.
TEST_F(ImportTest, BadFilesAreNamedInAMessageAndNothingIsWritten) {
  const QString notes = writeFile(QStringLiteral("out/notes.txt"), "hello");
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* expected;  // the message's key, or "" for the unreadable file naming it
  };
  QFile whole(exportFile());
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray database = whole.readAll();
  whole.close();
  const QString wrongTables = dir() + QStringLiteral("out/wrong.T15");
  {
    // The block closes the database before its bytes are read below.
    auto other = must(platform::Database::create(wrongTables));
    must(other.execute(QStringLiteral("CREATE TABLE A_SteuerPfl (SteuerPflID INTEGER)")));
  }
  QFile wrong(wrongTables);
  ASSERT_TRUE(wrong.open(QIODevice::ReadOnly));
  const QByteArray withoutReturns = wrong.readAll();
  const QString otherMember = dir() + QStringLiteral("out/other.Z15");
  ASSERT_EQ(core::ZipFiles(1, otherMember, {notes}), 0);
  QFile archive(otherMember);
  ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
  const QByteArray archiveWithoutExport = archive.readAll();
  // The database in a.zip is a good one, so its ending alone causes the refusal. b.Z15 merely
  // starts like an archive, c.Z15 is a real archive holding just notes.txt, e.T15 is a real
  // database without the returns table, and f.T15 is the first third of a good one.
  const std::vector<Case> cases = {
      {"a.zip", database, "msgExp8"},
      {"b.Z15", "PK no archive at all", ""},
      {"c.Z15", archiveWithoutExport, ""},
      {"d.T15", "not a database, just text", ""},
      {"e.T15", withoutReturns, ""},
      {"f.T15", database.left(database.size() / 3), ""},
  };
  const int returns = count("SELECT count(*) FROM A_SteuerPflV");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs().msgBoxes.clear();
    // Two answers are ready because a file may cause more than one message; the checks look at the
    // last.
    dialogs().msgBoxAnswers = {0, 0};
    const QString path = writeFile(QStringLiteral("in/") + QLatin1String(c.name), c.bytes);
    auto window = import(path);
    EXPECT_EQ(window->mintImpDaten(), 0);
    ASSERT_FALSE(dialogs().msgBoxes.empty());
    const QString last = dialogs().msgBoxes.back().text;
    // An empty key means there is no fixed text to compare, so the message must contain the file's
    // path.
    if (*c.expected)
      EXPECT_EQ(last, t(c.expected));
    else
      EXPECT_TRUE(last.contains(path)) << last.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), returns);
  }
}

// The trigger makes the same step fail each time it is tried. A retry therefore leads to the same
// question again, and the number of messages is the number of scripted answers plus the closing
// one.
TEST_F(ImportTest, AFailedStepIsRetriedLeftOutOrEndsTheImport) {
  // The target's page table refuses the pages of 103, which is listed first.
  onFile(QStringLiteral("UPDATE GEFORMULARE SET Wert = 'boom' WHERE Kunde_Nr LIKE '_103'"));
  const QVariant gui103 = exportedGui(103);
  struct Case {
    const char* name;
    std::deque<int> answers;
    int imported;  // mintImpDaten
    int returns;   // in the client database afterwards
    QStringList notImported;
  };
  const std::vector<Case> cases = {
      // Ignore leaves out the refused pages alone: the return, its deadline row and its
      // other form rows arrive.
      {"ignore", {core::kBtnIgnorieren}, 2, 2, {}},
      {"retry, then ignore", {core::kBtnWiederholen, core::kBtnIgnorieren}, 2, 2, {}},
      // Abort ends the run: neither the failed return nor the one after it arrives.
      {"abort", {core::kBtnAbbruch}, 0, 0, {"Zabo SA", "Holding Abt AG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emptyTarget();
    {
      // emptyTarget() has just deleted this database, so each case builds it again with its
      // trigger. The block closes it before the import opens it.
      auto forms = must(core::schema::createFormDataDb(formDataPath()));
      must(forms.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON FORMULARE WHEN NEW.Wert = 'boom' "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = c.answers;
    auto window = import(exportFile());
    ASSERT_EQ(dialogs().msgBoxes.size(), c.answers.size() + 1);
    EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith("Error Nr. "));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 18);
    EXPECT_EQ(window->mintImpDaten(), c.imported);
    EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), c.returns);
    // Clients must agree with returns: after an abort the client of the failed return may not stay
    // behind either.
    EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl"), c.returns);
    QString closing = t("msgImportAnzahl").arg(c.imported);
    if (!c.notImported.isEmpty()) closing += "\r" + t("msgImportNichtImportiert") + "\r" + c.notImported.join('\r');
    EXPECT_EQ(dialogs().msgBoxes.back().text, closing);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // After an abort there is no return whose key could be looked up.
    if (c.returns == 0) continue;
    const QVariant key = returnValue("SteuerPfVlID", gui103);
    EXPECT_EQ(count("SELECT count(*) FROM A_Frist WHERE SteuerPflVID = ?", {key}), 1);
    auto forms = must(platform::Database::open(formDataPath()));
    // substr drops the page letter, leaving the key. The pages of 103 are missing while its
    // ZUSTAND and FRAGEN rows are there, so the failed step took nothing else with it.
    EXPECT_EQ(first(forms, "SELECT count(*) FROM FORMULARE WHERE substr(Kunde_Nr, 2) = ?", {key.toString()}).toInt(), 0);
    EXPECT_EQ(first(forms, "SELECT count(*) FROM ZUSTAND WHERE substr(Kunde_Nr, 2) = ?", {key.toString()}).toInt(), 1);
    EXPECT_EQ(first(forms, "SELECT count(*) FROM FRAGEN WHERE Kunde_Nr = ?", {key}).toInt(), 1);
  }
}

// Here the source is a folder with its own client database and, one level below, the canton's form
// data. The copy has to be made before emptyTarget(), or it would hold no returns.
TEST_F(ImportTest, APreviousDataFolderGivesItsReturnsOfTheCantonWithTheirPages) {
  const QString previous = dir() + QStringLiteral("Daten14/");
  QDir().mkpath(previous + QStringLiteral("GE"));
  ASSERT_TRUE(QFile::copy(dir() + QStringLiteral("fiskaroJur.MDB"), previous + QStringLiteral("fiskaroJur.MDB")));
  {
    auto forms = must(core::schema::createFormDataDb(previous + QStringLiteral("GE/GE14J.MDB")));
    must(forms.execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, Wert) VALUES ('A102', 'G', 'v')")));
    must(forms.execute(QStringLiteral("INSERT INTO FRAGEN (Kunde_Nr, key, Value) VALUES (102, 'Q', -1)")));
  }
  emptyTarget();
  // Built by hand because browserOn() is fixed to mode 3 and filter year 2014. Filter year 2013
  // goes with the file GE14J.MDB, as 2014 goes with ZH15J.MDB in the canton test.
  auto window = std::make_unique<frmBackDatsImpExpBlaettern>();
  window->mbyteAktuellerTyp = 1;
  window->mintFilterjahr = 2013;
  window->mstrAktuelleWahl = previous + QStringLiteral("GE");
  ASSERT_TRUE(window->Load());
  EXPECT_EQ(window->mintAnzDaten(), 1);  // 102; 111 is of ZH
  EXPECT_TRUE(window->SSCheck1().isHidden());
  window->cmdOKEnd_Click(1);
  dialogs().msgBoxAnswers = {core::kBtnOK};
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(window->mintImpDaten(), 1);
  // The target was emptied, so the one row present is the imported return; its page A102 must now
  // be filed under A and this key.
  const QVariant key = first(kundeDb(), "SELECT SteuerPfVlID FROM A_SteuerPflV");
  ASSERT_TRUE(key.isValid());
  auto forms = must(platform::Database::open(dir() + QStringLiteral("GE/GE14J.MDB")));
  EXPECT_EQ(first(forms, "SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ?", {"A" + key.toString()}).toString(), "v");
  EXPECT_EQ(first(forms, "SELECT count(*) FROM FRAGEN WHERE Kunde_Nr = ?", {key}).toInt(), 1);
}

}  // namespace
