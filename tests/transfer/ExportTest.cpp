/*
 * Exercises the export from the browser window down to the written file and checks the file
 * itself, the stamps left in the client database and the messages shown. A typical test marks rows
 * through browser(), queues the answers for the dialogs, fires cmdOKEnd_Click(3) and reads the
 * target back with ExportFileReader. Two tests call WriteExportFile directly to reach failures
 * further inside. Answers have to be queued before the click, because the whole export runs inside
 * it.
 */
#include "core/Environment.h"
#include "core/MsgBoxStyle.h"
#include "core/Texts.h"
#include "tests/support/RecordingMailer.h"
#include "tests/transfer/ExportFileReader.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/ExportFile.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using testing_support::ExportFileReader;
using testing_support::must;
using transfer::frmBackDatsImpExpBlaettern;
using transfer::kHeaderRows;

QString t(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

class ExportTest : public testing_support::TransferFixture {
 protected:
  // The base fixture comes first: it provides the folder and the client database that the
  // following lines change.
  void SetUp() override {
    TransferFixture::SetUp();
    QDir().mkpath(dir() + QStringLiteral("out"));
    // Return 101 lacks its identity stamps, so the export completes them.
    must(kundeDb().execute(
        QStringLiteral("UPDATE A_SteuerPflV SET GUI = NULL, OldID = NULL, KundeID = NULL WHERE SteuerPfVlID = 101")));
    // Cleared for all clients, so that a test can tell what the export completes everywhere
    // (KundeID) from what it completes for exported clients alone (OldID: client 1 gets 1, client
    // 4 stays NULL).
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET KundeID = NULL, OldID = NULL")));
    must(kundeDb().execute(QStringLiteral("UPDATE A_Frist SET GUI = NULL")));
    // The count at the end of an export is confirmed.
    dialogs().onMsgBox = [this](const auto& call) {
      // mid(2) drops the first two characters, the place of the %1, so the tail matches whatever
      // count was filled in. The answer goes to the front of the queue, ahead of those a test has
      // queued for other messages.
      if (call.text.endsWith(t("msgExportAnzahl").mid(2))) dialogs().msgBoxAnswers.push_front(core::kBtnOK);
    };
  }

  // The browser of mode 4 with the returns marked.
  std::unique_ptr<frmBackDatsImpExpBlaettern> browser(const QStringList& marked) {
    auto window = std::make_unique<frmBackDatsImpExpBlaettern>();
    // Set ahead of Load(), so that the window loads in this mode; ticking SSCheck1 later turns 4
    // into 5, the export by mail.
    window->mbyteAktuellerTyp = 4;
    EXPECT_TRUE(window->Load());
    // Column 2 is compared with the wanted ids, and "-1" in column 0 is the mark. An id without a
    // row is passed over silently, which shows only in what is exported.
    for (int r = kHeaderRows; r < window->rowCount(); ++r)
      if (marked.contains(window->cell(r, 2))) window->setCell(r, 0, QStringLiteral("-1"));
    return window;
  }

  // A column name cannot be bound as a value, hence arg(); the quotes make SQLite take it as an
  // identifier.
  QVariant stored(const QString& column, int returnId) {
    return first(kundeDb(), QStringLiteral("SELECT \"%1\" FROM A_SteuerPflV WHERE SteuerPfVlID = ?").arg(column), {returnId});
  }
  QStringList shownMessages() {
    QStringList texts;
    for (const auto& call : dialogs().msgBoxes) texts << call.text;
    return texts;
  }
  // Looks for the one day the tests expect in new stamps, so a stamp of another date already in
  // the data does not count.
  bool stampedAny() {
    return first(kundeDb(), QStringLiteral("SELECT count(*) FROM A_SteuerPflV WHERE Exportiert LIKE '2015-03-20%'")).toInt() > 0;
  }
};

TEST_F(ExportTest, TheExportFileHoldsTheMarkedReturnsTheirRowsAndTheReferenceTables) {
  const QString target = dir() + QStringLiteral("out/x.Z15");
  auto window = browser({"101", "112", "103"});
  dialogs().saveAnswers.push_back(target);
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(shownMessages(), QStringList{t("msgExportAnzahl").arg(3)});
  EXPECT_EQ(window->result(), QDialog::Accepted);
  // No temporary database may stay behind after a finished export.
  EXPECT_FALSE(QFileInfo::exists(transfer::ExportTempPath()));

  ExportFileReader file(target, true);
  EXPECT_EQ(file.members(), QStringList{"Export.temp"});
  EXPECT_EQ(file.rows("SELECT Kanton, Version, Variante FROM tbl_Info"),
            (std::vector<QVariantList>{{"GE", "15.1.3", "0"}}));
  EXPECT_EQ(file.value("SELECT count(*) FROM A_SteuerPfl WHERE SteuerPflID = 1").toInt(), 1);
  // Three returns but two client rows: a client shared by several returns is written once.
  EXPECT_EQ(file.value("SELECT count(*) FROM A_SteuerPfl").toInt(), 2);
  EXPECT_EQ(file.columns("A_SteuerPflV").value(0), "CustomerID");
  EXPECT_EQ(file.rows("SELECT SteuerPfVlID, CustomerID FROM A_SteuerPflV ORDER BY SteuerPfVlID"),
            (std::vector<QVariantList>{{101, 0}, {103, 0}, {112, 0}}));
  // Besides the row 2/MV the table holds one row with NULL in both fields.
  EXPECT_EQ(file.value("SELECT count(*) FROM A_Sachbearbeiter WHERE SachbID IS NULL AND SachbKurzBez IS NULL").toInt(), 1);
  EXPECT_EQ(file.rows("SELECT SachbID, SachbKurzBez FROM A_Sachbearbeiter WHERE SachbID IS NOT NULL"),
            (std::vector<QVariantList>{{2, "MV"}}));
  // Empty values stay NULL, scrambled ones are as stored.
  EXPECT_TRUE(file.value("SELECT VerName FROM A_SteuerPflV WHERE SteuerPfVlID = 101").isNull());
  EXPECT_EQ(file.value("SELECT VerName FROM A_SteuerPflV WHERE SteuerPfVlID = 103"), stored("VerName", 103));
  EXPECT_EQ(file.value("SELECT NameSt FROM A_SteuerPfl WHERE SteuerPflID = 1"),
            first(kundeDb(), "SELECT NameSt FROM A_SteuerPfl WHERE SteuerPflID = 1"));
  // A readable name here would mean that the export had unscrambled the value on its way.
  EXPECT_NE(file.value("SELECT NameSt FROM A_SteuerPfl WHERE SteuerPflID = 1").toString(), "Abt AG");
  // The form-data rows of the returns with a form-data database, none of another return.
  EXPECT_EQ(file.rows("SELECT Kunde_Nr FROM GEFORMULARE ORDER BY Kunde_Nr"),
            (std::vector<QVariantList>{{"A101"}, {"A103"}, {"B101"}, {"B103"}}));
  // Kunde_Nr above is a page letter followed by the return id, so A101 and B101 are two pages of
  // 101; the marked 112 adds none. The state rows come to one for 101 and one for 103.
  EXPECT_EQ(file.value("SELECT count(*) FROM GEZUSTAND WHERE GUI IS NOT NULL").toInt(), 2);
  EXPECT_EQ(file.value("SELECT count(*) FROM GEFRAGEN").toInt(), 2);
  for (const char* table : {"GEFORMULARE", "GEUEBERGABE", "GEZUSTAND", "GEASSISTENT", "GEAUFSTELLUNG", "GEFRAGEN"})
    EXPECT_TRUE(file.tables().contains(table)) << table;
  // Of the three returns 101 and 103 have a row here; 112 is exported all the same.
  EXPECT_EQ(file.rows("SELECT SteuerPflVID FROM A_Frist ORDER BY SteuerPflVID"),
            (std::vector<QVariantList>{{101}, {103}}));
  EXPECT_FALSE(file.tables().contains("A_Vertreter"));
  // Reference tables are not cut down to the marked returns: their row counts must equal those of
  // the client database.
  for (const char* table : {"SteTyp", "Kanton", "Jahr", "Attribut", "AttrBez", "A_Mandatsleiter"})
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM %1").arg(table)),
              first(kundeDb(), QStringLiteral("SELECT count(*) FROM %1").arg(table)))
        << table;

  // The stamps of the client database.
  EXPECT_EQ(stored("Exportiert", 101), "2015-03-20 14:05:09");
  // OldID was set to NULL in SetUp and takes the return's own id.
  EXPECT_EQ(stored("OldID", 101), 101);
  // 32 characters are the hex digits of a UUID without braces or dashes.
  EXPECT_EQ(stored("GUI", 101).toString().size(), 32);
  // A GUI made separately for the file and for the database would differ here.
  EXPECT_EQ(file.value("SELECT GUI FROM A_SteuerPflV WHERE SteuerPfVlID = 101"), stored("GUI", 101));
  EXPECT_EQ(file.value("SELECT Exportiert FROM A_SteuerPflV WHERE SteuerPfVlID = 101"), "2015-03-20 14:05:09");
  EXPECT_EQ(stored("KundeID", 101).toString().size(), 32);
  // Every client that lacked a KundeID has one now, also one that was not exported.
  EXPECT_EQ(first(kundeDb(), "SELECT count(*) FROM A_SteuerPfl WHERE KundeID IS NULL OR KundeID = ''").toInt(), 0);
  EXPECT_EQ(first(kundeDb(), "SELECT OldID FROM A_SteuerPfl WHERE SteuerPflID = 1"), 1);
  EXPECT_TRUE(first(kundeDb(), "SELECT OldID FROM A_SteuerPfl WHERE SteuerPflID = 4").isNull());
  // The lock option was not ticked, so the export must leave this field alone.
  EXPECT_EQ(stored("RollstuhlEG", 101).toInt(), 0);
  EXPECT_TRUE(stored("Exportiert", 105).isNull());
  auto forms = must(platform::Database::open(formDataPath()));
  // Three rows lack a GUI before an export, as the failure test counts; 101 and 103 receive theirs
  // and one is left.
  EXPECT_EQ(first(forms, "SELECT count(*) FROM ZUSTAND WHERE GUI IS NULL").toInt(), 1);  // only 999's
  // The folder of the chosen target is remembered, with its closing slash and without the file
  // name.
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyKind, "ExportPfad", QString()), dir() + "out/");
  EXPECT_EQ(dialogs().saveRequests.at(0).filter,
            "Fiskaro ExportFile (*.Z15; *.T15)|*.Z15; *.T15|Fiskaro ExportFile (*.Z15)|*.Z15|Fiskaro ExportFile "
            "(*.T15)|*.T15|" + t("Alle Dateinen") + " (*.*)|*.*");
}

TEST_F(ExportTest, TheOptionsLockTheReturnsOrDropTheirGroup) {
  core::Projekt& p = core::gProjekt();
  p.User = true;
  p.Admin = true;
  struct Case {
    const char* name;
    bool lock;
    bool withoutGroup;
  };
  const Case cases[] = {{"lock", true, false}, {"without group", false, true}, {"neither", false, false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lock case leaves RollstuhlEG set, which would spoil the two cases after it.
    must(kundeDb().execute("UPDATE A_SteuerPflV SET RollstuhlEG = 0 WHERE SteuerPfVlID = 109"));
    // A new name for each pass, o1.t15 to o3.t15, so no pass meets the target of an earlier one.
    const QString target = dir() + QStringLiteral("out/o%1.t15").arg(++n);
    auto window = browser({"109"});
    window->SSCheck2().setChecked(c.lock);
    window->chkBenutzer().setChecked(c.withoutGroup);
    dialogs().saveAnswers.push_back(target);
    window->cmdOKEnd_Click(3);
    ExportFileReader file(target, false);
    EXPECT_EQ(stored("RollstuhlEG", 109).toInt() != 0, c.lock);
    EXPECT_EQ(file.value("SELECT RollstuhlEG FROM A_SteuerPflV").toInt(), 0);  // the copy keeps its value
    // Without the group the copy has NULL; the client database keeps its 3 either way.
    EXPECT_EQ(file.value("SELECT BGRuppe FROM A_SteuerPflV").isNull(), c.withoutGroup);
    EXPECT_EQ(stored("BGRuppe", 109), 3);
  }
}

TEST_F(ExportTest, WhatIsMarkedAndTheTargetDecideWhetherAndHowTheFileIsWritten) {
  struct Case {
    const char* name;
    QStringList marked;
    QString targetName;  // empty: the dialog is cancelled
    QString message;     // empty: none
    // Read for the cases that write a file; for the others it has no effect.
    bool zipped;
    // Doubles as the sign of success: when empty, the window must stay unaccepted, no return may
    // be stamped and no file written.
    QStringList exported;
  };
  const Case cases[] = {
      {"nothing marked", {}, "a.Z15", t("msgExp6"), true, {}},
      {"zipped by a lower-case extension", {"103"}, "b.z15", QString(), true, {"103"}},
      {"plain", {"103"}, "c.T15", QString(), false, {"103"}},
      {"another extension", {"103"}, "d.zip", t("msgExp8"), true, {}},
      {"the dialog cancelled", {"103"}, QString(), QString(), true, {}},
      {"a name that is none", {"103"}, "e|f.Z15", t("msgExp3"), true, {}},
      {"a canton without form data: no prefixed tables", {"105"}, "g.Z15", QString(), true, {"105"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs().msgBoxes.clear();
    // An answer left over from a case that stopped early would otherwise be taken by the next one.
    dialogs().saveAnswers.clear();
    // Only the error message needs an answer here; the closing count is answered by the hook in
    // SetUp.
    if (!c.message.isEmpty()) dialogs().msgBoxAnswers.push_back(1);
    // Clears the stamps of the case before, so that stampedAny() speaks for the current one; 104
    // is left as it is.
    must(kundeDb().execute("UPDATE A_SteuerPflV SET Exportiert = NULL WHERE SteuerPfVlID <> 104"));
    const QString target = dir() + QStringLiteral("out/") + c.targetName;
    auto window = browser(c.marked);
    // An optional without a value stands for the cancelled dialog.
    dialogs().saveAnswers.push_back(c.targetName.isEmpty() ? std::optional<QString>() : std::optional<QString>(target));
    window->cmdOKEnd_Click(3);
    // Three outcomes: the error text, silence after a cancel, or the count, which is 1 in the
    // cases that write a file.
    const QStringList expected = !c.message.isEmpty()     ? QStringList{c.message}
                                 : c.exported.isEmpty() ? QStringList()
                                                        : QStringList{t("msgExportAnzahl").arg(c.exported.size())};
    EXPECT_EQ(shownMessages(), expected);
    EXPECT_EQ(window->result() == QDialog::Accepted, !c.exported.isEmpty());
    EXPECT_EQ(stampedAny(), !c.exported.isEmpty());
    if (c.exported.isEmpty()) {
      // With an empty targetName the target is the out folder itself, which does exist, so that
      // case is left out of the check.
      EXPECT_TRUE(c.targetName.isEmpty() || !QFileInfo::exists(target));
      continue;
    }
    QFile raw(target);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // A plain SQLite database begins with these 15 characters; a zip archive does not.
    EXPECT_EQ(raw.read(15) == "SQLite format 3", !c.zipped);
    raw.close();
    ExportFileReader file(target, c.zipped);
    QStringList ids;
    for (const QVariantList& row : file.rows("SELECT SteuerPfVlID FROM A_SteuerPflV")) ids << row.at(0).toString();
    EXPECT_EQ(ids, c.exported);
    // filter() matches parts of names: 103 brings GEFORMULARE and so one hit, 105 brings none.
    EXPECT_EQ(file.tables().filter("FORMULARE").size(), c.exported.contains("105") ? 0 : 1);
  }
}

TEST_F(ExportTest, AHiddenMarkedRowIsNotExported) {
  auto window = browser({"101", "103"});
  // The filter is set after the marking, so 101 keeps its mark but is out of sight; 103 stays
  // visible.
  window->chooseFilter(8, QStringLiteral("Bernex"));
  dialogs().saveAnswers.push_back(dir() + QStringLiteral("out/h.T15"));
  window->cmdOKEnd_Click(3);
  ExportFileReader file(dir() + QStringLiteral("out/h.T15"), false);
  EXPECT_EQ(file.rows("SELECT SteuerPfVlID FROM A_SteuerPflV"), (std::vector<QVariantList>{{103}}));
  EXPECT_TRUE(stored("Exportiert", 101).isNull());
}

TEST_F(ExportTest, AFailureLeavesNoStampAndAnExistingTargetAsItWas) {
  const QString target = dir() + QStringLiteral("out/old.Z15");
  // ASSERT_TRUE returns from the function it stands in, here the lambda, not from the test.
  const auto writeOld = [&] {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("the earlier export");
  };
  // Also false when the target cannot be opened, so a deleted file counts as changed.
  const auto unchanged = [&] {
    QFile old(target);
    return old.open(QIODevice::ReadOnly) && old.readAll() == "the earlier export";
  };
  writeOld();

  // A write failure in the zip step.
  transfer::ExportOptions options;
  // Replaces the zip step: it writes nothing and returns an error code, so the export fails at the
  // point where its database is to become the target.
  options.zip = [](int, const QString&, const core::FileNameRecord&) { return 21; };
  const std::optional<QString> failed = transfer::WriteExportFile({{101, "GE"}, {103, "GE"}}, target, options);
  ASSERT_TRUE(failed.has_value());
  EXPECT_TRUE(failed->startsWith(t("msgExpZip"))) << failed->toStdString();
  EXPECT_TRUE(unchanged());
  EXPECT_FALSE(stampedAny());
  // Completed identities must not survive a failed export, neither in the client database nor in
  // the form data, where the three rows still lack their GUI.
  EXPECT_TRUE(stored("GUI", 101).isNull());
  auto forms = must(platform::Database::open(formDataPath()));
  EXPECT_EQ(first(forms, "SELECT count(*) FROM ZUSTAND WHERE GUI IS NULL").toInt(), 3);
  EXPECT_FALSE(QFileInfo::exists(transfer::ExportTempPath()));

  // A failing step inside the export of a return names its routine.
  const std::optional<QString> missing = transfer::WriteExportFile({{4711, "GE"}}, target, {});
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->endsWith(" in ExportMandant")) << missing->toStdString();
  EXPECT_TRUE(unchanged());
  EXPECT_FALSE(stampedAny());

  // A folder without write permission, and a write-protected target.
  auto window = browser({"101"});
  // One answer for each of the two refused clicks below.
  dialogs().msgBoxAnswers = {1, 1};
  // The folder can be entered and read but not written. This takes an account bound by
  // permissions; root on Unix writes regardless.
  QFile::setPermissions(dir() + "out", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  dialogs().saveAnswers.push_back(target);
  window->cmdOKEnd_Click(3);
  // Write access returns before the second click, so that this one is stopped by the protected
  // file and not by the folder.
  QFile::setPermissions(dir() + "out", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QFile::setPermissions(target, QFileDevice::ReadOwner);
  dialogs().saveAnswers.push_back(target);
  // The same window is used again: a refused target leaves it open with its marks.
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(shownMessages(), (QStringList{t("msgExp4"), t("msgExp5")}));
  EXPECT_TRUE(unchanged());
  EXPECT_FALSE(stampedAny());
}

TEST_F(ExportTest, TheExportByMailHandsExportZ15ToTheMailProgram) {
  struct Case {
    std::int16_t language;
    QString body;
  };
  const QString version = core::gProjekt().VersionComplete();
  // Day and month carry no leading zero in the body, while the time does: 20.3.2015 14:05:09.
  const Case cases[] = {
      {1, "Die Daten wurden in der Version GE " + version + " am 20.3.2015 14:05:09 erstellt."},
      {2, QString::fromUtf8("Les données ont été fournies dans la version GE ") + version + " en 20.3.2015 14:05:09."},
      {3, "I dati sono stati forniti nella versione GE " + version + " al 20.3.2015 14:05:09."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // setMailer takes ownership; the raw pointer stays to read what was recorded and must not be
    // used once the next pass has set its own mailer.
    auto* mailer = new testing_support::RecordingMailer;
    platform::setMailer(std::unique_ptr<platform::Mailer>(mailer));
    auto window = browser({"103"});
    // Set after the window is built, so the body has to follow the language at the time of
    // sending.
    core::gProjekt().Sprachwahl = c.language;
    // Ticking the box switches the open window from mode 4 to 5; unticking it below switches back.
    window->SSCheck1().setChecked(true);
    EXPECT_EQ(window->mbyteAktuellerTyp, 5);
    window->cmdOKEnd_Click(3);
    ASSERT_EQ(mailer->sent.size(), 1u);
    const auto& sent = mailer->sent.front();
    EXPECT_EQ(sent.message.subject, t("ExportdateiVon") + " fiskaro");
    EXPECT_EQ(sent.message.body, c.body);
    ASSERT_EQ(sent.message.attachments.size(), 1u);
    // The mail gets a fixed file name in the temporary folder, so no save dialog may appear.
    EXPECT_EQ(sent.message.attachments[0].path, core::GetTmpDir() + "/Export.Z15");
    // Zip archives start with the letters PK.
    EXPECT_TRUE(sent.attachmentBytes[0].startsWith("PK"));
    EXPECT_TRUE(dialogs().saveRequests.empty());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    window->SSCheck1().setChecked(false);
    EXPECT_EQ(window->mbyteAktuellerTyp, 4);
    // The language is global state and would reach later tests if it were left changed.
    core::gProjekt().Sprachwahl = 1;
  }
}

TEST_F(ExportTest, AMailProgramThatDoesNotAnswerIsAskedAgainUntilCancelled) {
  auto* mailer = new testing_support::RecordingMailer;
  // One result is used per attempt: the first click takes both NotAnswering, the second click
  // takes Cancelled.
  mailer->results = {platform::MailResult::NotAnswering, platform::MailResult::NotAnswering,
                     platform::MailResult::Cancelled};
  platform::setMailer(std::unique_ptr<platform::Mailer>(mailer));
  auto window = browser({"103"});
  window->SSCheck1().setChecked(true);
  // The first answer asks for another attempt, the second gives up, which makes two attempts and
  // two messages.
  dialogs().msgBoxAnswers = {core::kBtnWiederholen, 2};
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(mailer->sent.size(), 2u);
  EXPECT_EQ(shownMessages(), (QStringList{t("Ihr E-Mail Client antwortet nicht."), t("Ihr E-Mail Client antwortet nicht.")}));
  EXPECT_NE(window->result(), QDialog::Accepted);  // the window stays open
  // A cancel inside the mail program shows nothing, and stamps and locks nothing.
  dialogs().msgBoxes.clear();
  // Ticked before the cancelled attempt, so that a lock set too early would show.
  window->SSCheck2().setChecked(true);
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(mailer->sent.size(), 3u);
  EXPECT_TRUE(shownMessages().isEmpty());
  EXPECT_FALSE(stampedAny());
  EXPECT_EQ(stored("RollstuhlEG", 103).toInt(), 0);

  // Handed over: stamped, locked and counted.
  mailer->results = {platform::MailResult::HandedOver};
  // The window still holds its mark and the lock option, so one more click is enough; it makes the
  // fourth recorded attempt.
  window->cmdOKEnd_Click(3);
  EXPECT_EQ(mailer->sent.size(), 4u);
  EXPECT_EQ(shownMessages(), QStringList{t("msgExportAnzahl").arg(1)});
  EXPECT_EQ(stored("Exportiert", 103), "2015-03-20 14:05:09");
  EXPECT_NE(stored("RollstuhlEG", 103).toInt(), 0);
}

TEST_F(ExportTest, AStampThatCannotBeCommittedIsReportedWithTheFileInPlace) {
  const QString target = dir() + QStringLiteral("out/held.T15");
  // Another program reads the client database and keeps its read open: the stamps cannot be
  // committed (after the busy timeout).
  const QString name = QStringLiteral("reader");
  {
    // The block ends the connection and its queries before removeDatabase, which wants all handles
    // gone.
    QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    reader.setDatabaseName(dir() + QStringLiteral("fiskaroJur.MDB"));
    ASSERT_TRUE(reader.open());
    QSqlQuery begin(reader);
    ASSERT_TRUE(begin.exec(QStringLiteral("BEGIN")));
    QSqlQuery read(reader);
    // BEGIN alone takes no lock in SQLite; the first read does, and the open transaction keeps it
    // until the ROLLBACK.
    ASSERT_TRUE(read.exec(QStringLiteral("SELECT count(*) FROM A_SteuerPflV")) && read.next());
    transfer::ExportOptions options;
    // Set by hand, since no window derives it from the extension here.
    options.zipped = false;
    const std::optional<QString> failed = transfer::WriteExportFile({{103, "GE"}}, target, options);
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->startsWith(t("msgExpNichtMarkiert"))) << failed->toStdString();
    QSqlQuery end(reader);
    end.exec(QStringLiteral("ROLLBACK"));
    reader.close();
  }
  QSqlDatabase::removeDatabase(name);
  // The file is put in place before the stamps are committed, so a failed commit leaves it there
  // with its return unmarked.
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_FALSE(stampedAny());
}

}  // namespace
