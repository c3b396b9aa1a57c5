/*
 * Tests cmdImport_Click as a whole: its messages, log, return value and what is left in the
 * database. SetUp writes an export file for one client and closes the fixture's database; each
 * test then queues its message box answers and calls run(). Results are read through a separate
 * connection in clients() or through the programs' own loading code, because db_ stays empty here.
 * Input errors make the run return false, while a database that cannot be opened ends the program
 * once its message is cancelled.
 */
#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "platform/Clock.h"
#include "import/ImportRun.h"
#include "tests/import/ImportFixture.h"
#include "platform/PresenceLock.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/OtherProgram.h"

#include <QFile>

#include <unistd.h>

namespace import_tests {
namespace {

class ImportRunTest : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    // Must follow the base SetUp, which sets dbPath_. The table writes the street as field 4:
    // three lengths of 000, then 016 and the 16 characters of "Bahnhofstrasse 1".
    paths_ = {writeFile(QStringLiteral("Orsa_export.txt"),
                        *platform::win1252::encode(
                            QStringLiteral("Index Mandanten\n2003\t") +
                            indexLine({{3, "Müller"}, {4, "Hans"}, {6, "1961-04-23"}, {9, "ZH"}, {11, "8000"},
                                       {12, "Zürich"}}) +
                            QStringLiteral("\nEnde Index Mandanten\nBeginn Mandant 1\n") +
                            table(QStringLiteral("STADR"), {{}, {}, {}, QStringLiteral("Bahnhofstrasse 1")}))),
              dbPath_, dir() + QStringLiteral("config/wildcards.txt"), dir() + QStringLiteral("config/wildcards.txt")};
    db_.reset();  // the run opens the database itself
  }

  bool run() {
    return clientimport::cmdImport_Click(paths_, clientimport::Language::German, chooser_,
                                         [this](const QString& line) { log_.push_back(line); });
  }
  qint64 clients() {
    auto db = platform::Database::open(dbPath_, {.exclusive = false, .readOnly = true});
    // -1 marks a database that did not open, so it cannot pass for one with 0 clients.
    return db.ok() ? db->select(QStringLiteral("SELECT COUNT(*) FROM \"A_SteuerPfl\"")).value().rows[0][0].toLongLong()
                   : -1;
  }

  clientimport::RunPaths paths_;
};

TEST_F(ImportRunTest, ImportsLogsWithTheTimeAndEndsWithItsMessage) {
  // The log lines carry the current time, so the clock is fixed; the single digits also show the
  // padding, 9:5:7 becoming 09:05:07.
  platform::clock::fix(QDateTime(QDate(2016, 3, 1), QTime(9, 5, 7)));
  dialogs().msgBoxAnswers = {1};
  EXPECT_TRUE(run());
  EXPECT_EQ(clients(), 1);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Datenimport abgeschlossen\rErstellte Mandanten: 1\r"
                                                      "Aktualisierte Mandanten: 0\rMandanten mit abgewiesenen Werten: 0"));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 64) << "the information icon";
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("FISKARO_Import"));
  EXPECT_EQ(log_.front(), QStringLiteral("01.03.2016 09:05:07: Mandant 1 wurde erstellt."));
  EXPECT_TRUE(QFile::exists(paths_.wildcardsWrite)) << "the choices are written back, also when empty";
}

TEST_F(ImportRunTest, TheProgramsReadWhatTheToolStores) {
  dialogs().msgBoxAnswers = {1};
  ASSERT_TRUE(run());
  // LoadStammdaten is given only the id of the return, so the global database has to be set before
  // it is called.
  core::gKundeDB() = testing_support::must(platform::Database::open(dbPath_));
  const auto id = core::gKundeDB()->select(QStringLiteral("SELECT \"SteuerPfVlID\" FROM \"A_SteuerPflV\"")).value();
  clients::LoadStammdaten(id.rows[0][0].toInt());
  EXPECT_EQ(core::feldText(QStringLiteral("NameSt")), QString::fromUtf8("Müller"));
  EXPECT_EQ(core::feldText(QStringLiteral("VornameSt")), QStringLiteral("Hans"));
  EXPECT_EQ(core::feldText(QStringLiteral("GeburtsDSt")), QStringLiteral("23.04.1961"));
  // Not in the export as such: built from the index fields 3 and 4, surname first.
  EXPECT_EQ(core::feldText(QStringLiteral("Adr2")), QString::fromUtf8("Müller Hans"));
  EXPECT_EQ(core::feldText(QStringLiteral("Strasse")), QStringLiteral("Bahnhofstrasse 1"));
}

TEST_F(ImportRunTest, BadInputShowsItsMessageAndWritesNothing) {
  const struct {
    const char* name;
    // Runs after the fresh SetUp and reads paths_ and dbPath_ only then, so it damages the files
    // of the current round.
    std::function<void()> spoil;
    const char* message;  // the start of the message
  } cases[] = {
      {"export file removed", [this] { QFile::remove(paths_.exportFile); }, "Die Datei "},
      {"no WGemeinde",
       [this] {
         // The connection closes at the end of the lambda, before the run opens the database
         // itself.
         auto db = testing_support::must(platform::Database::open(dbPath_));
         (void)testing_support::must(db.execute(QStringLiteral("DROP TABLE \"WGemeinde\"")));
       },
       "Die Datei "},
      {"no database",
       [this] {
         QFile::remove(dbPath_);
         QFile file(dbPath_);
         file.open(QIODevice::WriteOnly);
         file.write(QByteArray(4096, 'x'));
       },
       "Warnung: FISKARO.mdb ist schreibgeschützt!"},
      {"read-only",
       [this] { QFile::setPermissions(dbPath_, QFileDevice::ReadOwner | QFileDevice::ReadUser); },
       "Warnung: FISKARO.mdb ist schreibgeschützt!"},
      {"export index lines and client blocks out of step",
       [this] {
         QFile file(paths_.exportFile);
         file.open(QIODevice::Append);
         file.write("Beginn Mandant 2\n");  // two client blocks for one index line
       },
       "Die Datei "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // File permissions do not hold for root.
    if (QLatin1String(c.name) == QLatin1String("read-only") && ::geteuid() == 0) continue;
    // Each case gets a new fixture by hand. The old database is removed because SetUp creates one
    // at the same kind of path, and log_ is cleared because SetUp leaves it alone.
    TearDown();
    QFile::remove(dbPath_);
    log_.clear();
    SetUp();
    c.spoil();
    dialogs().msgBoxAnswers = {2};  // OK or Cancel
    // The start of the message decides which outcome is expected, so a new case that fails on
    // opening must begin with Warnung.
    const bool openFailure = QString::fromUtf8(c.message).startsWith(QStringLiteral("Warnung"));
    if (openFailure) {
      EXPECT_THROW(run(), platform::ProgramEnded);
      EXPECT_EQ(dialogs().exitCode, 0);
      EXPECT_EQ(dialogs().msgBoxes.at(0).style, 21);
      EXPECT_EQ(log_.size(), 1u);
      EXPECT_TRUE(log_.value(0).contains(dbPath_)) << "the log names the real path";
    } else {
      EXPECT_FALSE(run());
      // The first letter of the case name picks the file the message must name: e for the export
      // file, anything else for the database. New names have to keep to this.
      EXPECT_TRUE(dialogs().msgBoxes.at(0).text.contains(QFileInfo(c.name[0] == 'e' ? paths_.exportFile : dbPath_).filePath()));
      // In the out-of-step case this shows that the first client, complete in itself, is not
      // stored either.
      EXPECT_EQ(clients(), 0);
    }
    EXPECT_EQ(dialogs().msgBoxes.at(0).text.left(qsizetype(strlen(c.message))), QString::fromUtf8(c.message));
    // Gives back write access after the read-only case, before the next round or the final cleanup
    // handles the file.
    QFile::setPermissions(dbPath_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

TEST_F(ImportRunTest, TheOpenFailureSpeaksTheWindowsLanguage) {
  QFile::remove(dbPath_);
  dialogs().msgBoxAnswers = {2};
  // Cancelling ends the program as in German; only the text changes with the language, not the
  // title.
  EXPECT_THROW(clientimport::cmdImport_Click(paths_, clientimport::Language::French, chooser_, [](const QString&) {}),
               platform::ProgramEnded);
  EXPECT_EQ(dialogs().msgBoxes.at(0).text, QString::fromUtf8("Attention: FISKARO.mdb est protégé!"));
  EXPECT_EQ(dialogs().msgBoxes.at(0).title, QStringLiteral("FISKARO_Import"));
  EXPECT_FALSE(QFile::exists(dbPath_)) << "no database is made";
}

TEST_F(ImportRunTest, RetryOpensAgainOnceTheOtherProgramLetsGo) {
  testing_support::OtherProgram other(platform::PresenceLock::lockFilePath(dbPath_), true);
  // Without the lock held the first attempt would succeed and the retry would not be tested.
  ASSERT_TRUE(other.holds());
  dialogs().onMsgBox = [&](const auto&) { other.release(); };
  // The lock is released while the warning is shown, 4 answers it with a retry that now succeeds,
  // and 1 answers the closing message.
  dialogs().msgBoxAnswers = {4, 1};
  EXPECT_TRUE(run());
  EXPECT_EQ(dialogs().msgBoxes.at(0).text, QString::fromUtf8("Warnung: FISKARO.mdb ist schreibgeschützt!"));
  EXPECT_EQ(clients(), 1);
}

}  // namespace
}  // namespace import_tests
