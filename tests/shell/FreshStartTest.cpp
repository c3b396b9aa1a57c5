// A first start of the Geneva build on a data folder that holds only its client database.
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "shell/Menu_Mdi.h"
#include "shell/ShellState.h"
#include "shell/frmLogo.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace shell_tests {
namespace {

using testing_support::must;

// An unreadable file comes back as empty bytes, so the comparison of two databases needs no error
// handling of its own.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes away two tables of the client database, so that their presence after a start proves that
// the start itself made them.
class FreshStartTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // An older client database: the start makes the tables of the version check and of the
    // reference-data update.
    auto db = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
    must(db.execute(QStringLiteral("DROP TABLE DB_Update2015")));
    must(db.execute(QStringLiteral("DROP TABLE Versionsinfo")));
  }
};

// Walks through the result of one complete start: the folders and the copied database, the values
// derived from the canton, the tables made anew, the stored settings and the visible main window.
TEST_F(FreshStartTest, PreparesTheDataFolderAndShowsTheMainWindow) {
  ASSERT_EQ(start(), std::nullopt);
  const core::Projekt& p = core::gProjekt();
  const core::RunState& state = core::runState();

  for (const char* folder : {"BackUp", "FiskaroPDF", "FiskaroLog"})
    EXPECT_TRUE(QFileInfo(dataFolder() + QLatin1String(folder)).isDir()) << folder;
  // The form-data database is a byte-for-byte copy of the program folder's FORMULAR.DTX under a
  // new name.
  EXPECT_EQ(contentOf(dataFolder() + QStringLiteral("GE/GE15J.MDB")),
            contentOf(programFolder() + QStringLiteral("FORMULAR.DTX")));

  EXPECT_EQ(p.Sprachwahl, 2);
  EXPECT_EQ(state.gTageBasis, 360);
  EXPECT_EQ(state.gMaxBeiblatt, 9);
  EXPECT_TRUE(state.gStvTarife);
  EXPECT_EQ(p.Pfad, programFolder());
  EXPECT_EQ(p.DbPfad, dataFolder());
  EXPECT_EQ(p.kunde_DB, dataFolder() + QStringLiteral("fiskaroJur.MDB"));
  EXPECT_EQ(p.Proj_DB, dataFolder() + QStringLiteral("GE/GE15J.MDB"));
  // Both sides are resolved first, so the comparison is about the folder meant and not about how
  // its path is spelled.
  EXPECT_EQ(platform::resolvePath(p.BmpsPfad()), platform::resolvePath(p.Pfad + QStringLiteral("Fisk_Bmps15/")));
  EXPECT_EQ(p.STETyp, 21);

  platform::Database& db = *core::gKundeDB();
  const auto update = must(db.tableDef(QStringLiteral("DB_Update2015")));
  // Stops the test here if the count is wrong, since the next lines index both columns.
  ASSERT_EQ(update.columns.size(), 2u);
  EXPECT_EQ(update.columns[0], (platform::ColumnDef{QStringLiteral("xmlFile"), platform::ColumnType::Text, 50}));
  EXPECT_EQ(update.columns[1], (platform::ColumnDef{QStringLiteral("Datum"), platform::ColumnType::Text, 19}));
  EXPECT_TRUE(must(db.findTable(QStringLiteral("Versionsinfo"))).has_value());

  EXPECT_EQ(userValue(cantonKey(QStringLiteral("GE")), QStringLiteral("DR_MultX")), QStringLiteral("1.28"));
  EXPECT_EQ(userValue(cantonKey(QStringLiteral("GE")), QStringLiteral("DR_MultY")), QStringLiteral("1.28"));
  // The stored factor stays at 1.28 while the run works with a scaled one: 1.28 * 125 / 126 is
  // about 1.2698. The two must not be mixed up, or the scaling would be applied twice or not at
  // all.
  EXPECT_DOUBLE_EQ(state.gDrMultX, 1.28 * 125 / 126);
  EXPECT_DOUBLE_EQ(state.gDrMultY, 1.28 * 125 / 126);

  // A fatal check, because the following lines call methods on the pointer.
  ASSERT_NE(shell::loadedMenuMdi(), nullptr);
  EXPECT_TRUE(shell::loadedMenuMdi()->isVisible());
  EXPECT_EQ(p.hwnd.data(), shell::loadedMenuMdi());
  EXPECT_EQ(shell::loadedMenuMdi()->StatusBar1Panel1().text(), QStringLiteral("Version: ") + p.VersionComplete());
  EXPECT_TRUE(state.gMainShown);
  EXPECT_TRUE(state.gMenusBuilt);
  EXPECT_EQ(state.gStartState, 1);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The splash is still loaded when start() returns. It goes only when the event loop delivers the
// main window's activation, which is why events run between the two checks.
TEST_F(FreshStartTest, TheMainWindowsFirstActivationUnloadsTheSplash) {
  ASSERT_EQ(start(), std::nullopt);
  ASSERT_NE(shell::loadedFrmLogo(), nullptr);
  runEvents();
  EXPECT_EQ(shell::loadedFrmLogo(), nullptr);
}

// Plays two program runs in one process. A table with one row is added between them; if the second
// start copied the form data again, that table would be gone and the query would fail.
TEST_F(FreshStartTest, ASecondStartKeepsTheFormDataDatabase) {
  ASSERT_EQ(start(), std::nullopt);
  // The first run's database state and windows are dropped before the test opens the form-data
  // file itself.
  core::resetDbState();
  shell::resetShell();
  {
    auto db = must(platform::Database::open(dataFolder() + QStringLiteral("GE/GE15J.MDB")));
    must(db.execute(QStringLiteral("CREATE TABLE Probe (Wert TEXT(10))")));
    must(db.execute(QStringLiteral("INSERT INTO Probe (Wert) VALUES ('bleibt')")));
  }
  core::resetRunState();
  core::resetRegKeys();
  // The run state and the registry keys were just reset, so the canton is set again before the
  // second start.
  identity(QStringLiteral("GE"));
  ASSERT_EQ(start(), std::nullopt);
  auto db = must(platform::Database::open(dataFolder() + QStringLiteral("GE/GE15J.MDB")));
  EXPECT_EQ(must(db.select(QStringLiteral("SELECT Wert FROM Probe"))).rows.size(), 1u);
}

// The program runs in the main window's event loop until the window is closed, and then ends
// through the exit of the dialog interface, as a build's main does.
TEST_F(FreshStartTest, TheProgramEndsWhenTheMainWindowCloses) {
  ASSERT_EQ(start(), std::nullopt);
  shell::Menu_Mdi* main = shell::loadedMenuMdi();
  ASSERT_TRUE(main && main->isVisible());
  bool closedInTime = true;
  // Fires only once exec() below is running. With the window as its context object, the timer does
  // nothing if the window is destroyed earlier.
  QTimer::singleShot(20, main, &QWidget::close);
  QTimer guard;
  guard.setSingleShot(true);
  // Ends the loop after five seconds, so a window that does not end the program fails the test and
  // does not hang it. Since quit() also makes exec() return 0, the flag is what tells the two ends
  // apart.
  QObject::connect(&guard, &QTimer::timeout, [&] {
    closedInTime = false;
    QCoreApplication::quit();
  });
  guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(closedInTime);
  EXPECT_EQ(shell::loadedFrmLogo(), nullptr);
  EXPECT_EQ(endsWith([] { platform::dialogs().exitProgram(0); }), 0);
}

}  // namespace
}  // namespace shell_tests
