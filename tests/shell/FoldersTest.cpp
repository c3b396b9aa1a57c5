// The program, data and server folders the start settles, and the marker files.
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "platform/Drives.h"
#include "shell/CheckMarkerFiles.h"
#include "shell/ShellState.h"
#include "shell/StartupTrace.h"
#include "shell/frmAuswahlPfad.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include <ostream>

namespace shell_tests {
namespace {

using testing_support::must;

// A file that cannot be opened reads as empty, so comparing it with a text such as "lokal" fails
// for a missing file without a separate check.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, because opening a file for writing does not create them, and
// replaces what the file held before. A failed assertion here returns only from this helper, while
// the calling test runs on.
void write(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// Opens the database afresh by its path, so the answer comes from the file itself and not from the
// connection that the program holds.
bool hasTable(const QString& database, const QString& table) {
  auto db = must(platform::Database::open(database));
  return must(db.findTable(table)).has_value();
}

// Puts an extra table into a client database so that a test can later tell it from a copy made of
// another one. The folder must end with a slash, since the file name is appended directly.
void markClientDb(const QString& folder) {
  auto db = must(platform::Database::open(folder + QStringLiteral("fiskaroJur.MDB")));
  must(db.execute(QStringLiteral("CREATE TABLE Marke (Wert TEXT(10))")));
}

const QString kServerSetting = QStringLiteral("SERVER_DB_Pfad_J");

// A setting of blanks counts as no server at all, so there is nothing to choose between. The
// handler would reject the dialog if it did come up, which keeps a failing run from waiting for
// input.
TEST_F(StartupFixture, AServerFolderOfBlanksShowsNoChooser) {
  setUser(kRootKey, kServerSetting, QStringLiteral("   "));
  const WhenShown<shell::frmAuswahlPfad> chooser([](shell::frmAuswahlPfad& d) { d.reject(); });
  ASSERT_EQ(start(), std::nullopt);
  EXPECT_EQ(chooser.shown(), 0);
  EXPECT_FALSE(shell::startupTrace().contains(QStringLiteral("frmAuswahlPfad")));
}

// Sets up a local and a server data folder that differ in known ways: the server's client database
// carries the extra table, and two files with the content "lokal" exist only in the local folder.
// With the server setting stored, the start has two folders to offer.
class ServerFolderTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    makeDataFolder(server());
    markClientDb(server() + QLatin1Char('/'));
    write(dataFolder() + QStringLiteral("Vorlage/GE/VorlageFristen.grd"), "lokal");
    write(dataFolder() + QStringLiteral("GE/vxs15_jur/GE15GHA.VAS"), "lokal");
    setUser(kRootKey, kServerSetting, server());
  }
  // Has no slash at its end, unlike dataFolder(), so the tests add one before they append a file
  // name.
  QString server() const { return dir() + QStringLiteral("server"); }
};

TEST_F(ServerFolderTest, TheChosenServerGetsWhatItLacks) {
  QString label;
  QStringList options;
  // The handler runs while start() is showing the dialog. It copies the texts into locals because
  // they are checked only after the dialog is done.
  const WhenShown<shell::frmAuswahlPfad> chooser([&](shell::frmAuswahlPfad& d) {
    label = d.Label1().text();
    options = {d.Option1(0).text(), d.Option1(1).text()};
    // Option 0 is the local folder and option 1 the server, in the order the options are compared
    // below.
    d.Option1(1).setChecked(true);
    d.cmdOK().click();
  });
  ASSERT_EQ(start(), std::nullopt);
  ASSERT_EQ(chooser.shown(), 1);
  // The expected label is looked up in language 2, the one a Geneva start settles on when no
  // language is stored.
  EXPECT_EQ(label, core::GetSprachText(QStringLiteral("Wählen Sie bitte den Datenbankpfad aus."), 2));
  EXPECT_EQ(options, (QStringList{dataFolder(), server()}));

  const core::Projekt& p = core::gProjekt();
  const QString folder = server() + QLatin1Char('/');
  EXPECT_EQ(p.DbPfad, folder);
  EXPECT_EQ(p.kunde_DB, folder + QStringLiteral("fiskaroJur.MDB"));
  EXPECT_EQ(p.Proj_DB, folder + QStringLiteral("GE/GE15J.MDB"));
  // The open client database must be the server's as well, not just the path stored in the
  // project.
  EXPECT_EQ(core::gKundeDB()->path(), QFileInfo(folder + QStringLiteral("fiskaroJur.MDB")).absoluteFilePath());
  // What the server lacked came from the local folder; its own client database stayed.
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("GE/GE15J.MDB")));
  EXPECT_EQ(contentOf(folder + QStringLiteral("Vorlage/GE/VorlageFristen.grd")), "lokal");
  EXPECT_EQ(contentOf(folder + QStringLiteral("GE/vxs15_jur/GE15GHA.VAS")), "lokal");
  EXPECT_TRUE(hasTable(folder + QStringLiteral("fiskaroJur.MDB"), QStringLiteral("Marke")));
  // Choosing the server changes the folders of this run only; the user's stored data folder still
  // names the local one.
  EXPECT_EQ(userValue(kRootKey, QStringLiteral("DB_Pfad_J")), dataFolder());
}

// The handler changes the stored data folder while the dialog is open and confirms the preset
// local option. The run must end up on the new folder, so the setting has to be read after the
// dialog closes and not taken from the option's text.
TEST_F(ServerFolderTest, TheLocalChoiceReadsTheDataFolderSettingAgain) {
  const QString other = dir() + QStringLiteral("anderswo");
  makeDataFolder(other);
  const WhenShown<shell::frmAuswahlPfad> chooser([&](shell::frmAuswahlPfad& d) {
    setUser(kRootKey, QStringLiteral("DB_Pfad_J"), other);
    d.cmdOK().click();
  });
  ASSERT_EQ(start(), std::nullopt);
  EXPECT_EQ(core::gProjekt().DbPfad, other + QLatin1Char('/'));
  EXPECT_EQ(core::gProjekt().kunde_DB, other + QStringLiteral("/fiskaroJur.MDB"));
  EXPECT_EQ(core::gProjekt().Proj_DB, other + QStringLiteral("/GE/GE15J.MDB"));
  // With the local choice nothing is copied to the server, so it still lacks the form-data
  // database.
  EXPECT_FALSE(QFileInfo::exists(server() + QStringLiteral("/GE/GE15J.MDB")));
}

// Calls the chooser on its own, without a start. SetUp therefore fills in by hand what the dialog
// relies on: the program and data folders, the registry keys, the program drive and the chooser's
// mode.
class DataFolderChoiceTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.Pfad = programFolder();
    p.DbPfad = dataFolder();
    // Comes before the tests store the server setting and open the dialog, which works with these
    // keys.
    core::BuildRegKeys();
    core::runState().gProgDrive = programFolder();
    shell::shellState().gAuswahlModus = 1;
  }
};

// Drive S: is mapped to \\srv\share, so the folder could also be written as S:\daten. The network
// name must stay as stored and gain only a closing backslash; the form-data path then continues
// with a forward slash, as in \\srv\share\daten\GE/GE15J.MDB.
TEST_F(DataFolderChoiceTest, AServerOnTheNetworkKeepsItsNetworkName) {
  platform::setDrives({{QStringLiteral("S:"), QStringLiteral("\\\\srv\\share")}});
  setUser(kRootKey, kServerSetting, QStringLiteral("\\\\srv\\share\\daten"));
  const WhenShown<shell::frmAuswahlPfad> chooser([](shell::frmAuswahlPfad& d) {
    d.Option1(1).setChecked(true);
    d.cmdOK().click();
  });
  shell::ShowAuswahlPfad();
  EXPECT_EQ(core::gProjekt().DbPfad, QStringLiteral("\\\\srv\\share\\daten\\"));
  EXPECT_EQ(core::gProjekt().Proj_DB, QStringLiteral("\\\\srv\\share\\daten\\GE/GE15J.MDB"));
}

// The first line of the file names the program folder and the second the data folder. The local
// choice takes the second, drops the line end and adds the closing slash, so /test/daten becomes
// /test/daten/ in place of the fixture's data folder.
TEST_F(DataFolderChoiceTest, TheLocalChoiceInTheTestEnvironmentTakesItsDataFolder) {
  core::gProjekt().TestVersion = true;
  write(programFolder() + QStringLiteral("FiskaroTestumgebung.txt"), "/anderes/programm\r\n/test/daten\r\n");
  const WhenShown<shell::frmAuswahlPfad> chooser([](shell::frmAuswahlPfad& d) { d.cmdOK().click(); });
  shell::ShowAuswahlPfad();
  EXPECT_EQ(core::gProjekt().DbPfad, QStringLiteral("/test/daten/"));
}

// An empty allUsers means that the machine value is not written at all, which is a different case
// from a stored "0".
struct SharedCase {
  const char* name;
  std::optional<QString> allUsers;
  bool moves;
};

// GoogleTest finds this overload through the type's namespace and then shows the case by its name
// in a failure, not as raw bytes.
void PrintTo(const SharedCase& c, std::ostream* out) { *out << c.name; }

class SharedFolderTest : public StartupFixture, public ::testing::WithParamInterface<SharedCase> {};

// Starts on the shared folder while the documents folder already holds one of the same files.
// Moving must fill in what the documents lack and leave "eigene" in place of the shared "geteilt".
TEST_P(SharedFolderTest, MovesToTheDocumentsUnlessTheMachineKeepsIt) {
  const SharedCase& c = GetParam();
  makeDataFolder(sharedFolder());
  write(sharedFolder() + QStringLiteral("Vorlage/GE/VorlageFristen.grd"), "geteilt");
  write(documentsFolder() + QStringLiteral("Vorlage/GE/VorlageFristen.grd"), "eigene");
  // The same folder, spelled in other letters.
  const QString setting = dir() + QStringLiteral("shared/VELMONT/fiskaro/");
  setUser(kRootKey, QStringLiteral("DB_Pfad_J"), setting);
  if (c.allUsers) setMachine(kRootKey, QStringLiteral("AllUsers_J"), *c.allUsers);

  ASSERT_EQ(start(), std::nullopt);
  const core::Projekt& p = core::gProjekt();
  // Neither outcome rewrites the stored setting; the move shows only in the folders of the run.
  EXPECT_EQ(userValue(kRootKey, QStringLiteral("DB_Pfad_J")), setting);
  EXPECT_EQ(contentOf(documentsFolder() + QStringLiteral("Vorlage/GE/VorlageFristen.grd")), "eigene");
  if (c.moves) {
    EXPECT_EQ(p.DbPfad, documentsFolder());
    EXPECT_TRUE(QFileInfo::exists(documentsFolder() + QStringLiteral("fiskaroJur.MDB")));
    EXPECT_EQ(p.kunde_DB, documentsFolder() + QStringLiteral("fiskaroJur.MDB"));
  } else {
    // When the data stays, the folder keeps the spelling of the setting, with its own upper and
    // lower case.
    EXPECT_EQ(p.DbPfad, setting);
    EXPECT_FALSE(QFileInfo::exists(documentsFolder() + QStringLiteral("fiskaroJur.MDB")));
  }
}

// Only "1" keeps the data in the shared folder; a stored "0" acts like a missing value.
const SharedCase kSharedCases[] = {
    {"no machine setting", std::nullopt, true},
    {"machine setting 0", QStringLiteral("0"), true},
    {"machine setting 1", QStringLiteral("1"), false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SharedFolderTest, ::testing::ValuesIn(kSharedCases));

// The administration tool stores the data folder for all users (in its own spelling of the
// name); a user without a setting of his own starts there.
TEST_F(StartupFixture, AUserWithoutADataFolderOfHisOwnStartsOnTheFolderOfAllUsers) {
  const QString shared = dir() + QStringLiteral("all-users/");
  makeDataFolder(shared);
  // A value of the user's own would decide the folder, so it has to go before the machine's value
  // can take effect.
  platform::settings().deleteValue(platform::Hive::CurrentUser, kRootKey, QStringLiteral("DB_Pfad_J"));
  setMachine(kRootKey, QStringLiteral("DB_PFAD_J"), shared);
  ASSERT_EQ(start(), std::nullopt);
  EXPECT_EQ(core::gProjekt().DbPfad, shared);
  EXPECT_EQ(core::gProjekt().kunde_DB, shared + QStringLiteral("fiskaroJur.MDB"));
}

// The stored program folder leads to the file, and the file's two lines then replace both folders:
// the run works in testprogram/ and testdata/, although the settings still name the fixture's
// folders.
TEST_F(StartupFixture, TheTestEnvironmentNamesTheProgramAndDataFolders) {
  const QString program = dir() + QStringLiteral("testprogram/");
  const QString data = dir() + QStringLiteral("testdata/");
  makeProgramFolder(program);
  makeDataFolder(data);
  write(programFolder() + QStringLiteral("FiskaroTestumgebung.txt"), (program + "\r\n" + data + "\r\n").toUtf8());
  setUser(kRootKey, QStringLiteral("Pfad_J"), programFolder());

  ASSERT_EQ(start(), std::nullopt);
  const core::Projekt& p = core::gProjekt();
  EXPECT_TRUE(p.TestVersion);
  EXPECT_EQ(p.Pfad, program);
  EXPECT_EQ(p.DbPfad, data);
  EXPECT_EQ(p.kunde_DB, data + QStringLiteral("fiskaroJur.MDB"));
  EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("GE/GE15J.MDB")));
  // The form-data database is made in the named data folder, and the usual one must stay
  // untouched.
  EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("GE")));
}

TEST_F(StartupFixture, TheTestMarkerFileSetsTheTestMarker) {
  shell::CheckMarkerFiles();
  EXPECT_FALSE(core::runState().gTestMarker);
  EXPECT_FALSE(core::gProjekt().TestVersion);

  // The check works only once per run state, so without this reset the second call would return
  // before it looked for the new file.
  core::resetRunState();
  write(programFolder() + QStringLiteral("fiskarotest.txt"), "");
  shell::CheckMarkerFiles();
  EXPECT_TRUE(core::runState().gTestMarker);
  EXPECT_EQ(core::runState().gProgDrive, programFolder());
}

// Between the two calls the stored program folder, the marker file and the arguments all change.
// Each expectation holds the value of the first call, so any part that ran twice would show.
TEST_F(StartupFixture, ASecondCheckOfTheMarkerFilesDoesNothing) {
  setUser(kRootKey, QStringLiteral("Pfad_J"), programFolder());
  shell::CheckMarkerFiles({QStringLiteral("--internal"), QStringLiteral("/GE15")});
  setUser(kRootKey, QStringLiteral("Pfad_J"), dir() + QStringLiteral("anderswo/"));
  write(programFolder() + QStringLiteral("FiskaroTest.TXT"), "");
  shell::CheckMarkerFiles({});
  const core::RunState& state = core::runState();
  EXPECT_TRUE(state.gInternalMode);
  EXPECT_FALSE(state.gTestMarker);
  EXPECT_EQ(shell::shellState().gCommandLine, QStringLiteral("/GE15"));
  EXPECT_EQ(core::gProjekt().Pfad, programFolder());
}

// The option is matched in lower case only and may stand anywhere. What remains is joined with
// single blanks: /K, --internal and GE15 give "/K GE15", while --INTERNAL stays in the command
// line as an ordinary argument.
TEST_F(StartupFixture, TheInternalOptionIsTakenOutOfTheCommandLine) {
  const struct {
    QStringList arguments;
    bool internal;
    QString commandLine;
  } cases[] = {
      {{}, false, QString()},
      {{QStringLiteral("--internal")}, true, QString()},
      {{QStringLiteral("/K"), QStringLiteral("--internal"), QStringLiteral("GE15")}, true, QStringLiteral("/K GE15")},
      {{QStringLiteral("--INTERNAL"), QStringLiteral("x")}, false, QStringLiteral("--INTERNAL x")},
  };
  for (const auto& c : cases) {
    // Needed for each case, because a second check on the same run state would leave the values of
    // the case before.
    core::resetRunState();
    shell::CheckMarkerFiles(c.arguments);
    EXPECT_EQ(core::runState().gInternalMode, c.internal) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(shell::shellState().gCommandLine, c.commandLine) << c.arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace shell_tests
