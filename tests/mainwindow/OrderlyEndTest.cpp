// The orderly end of the program: a database that cannot be opened, a program switch and a
// new data folder end through "EXIT" where asked and the main window's unload.
#include "core/DBOeffnen.h"
#include "core/EndInOrder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "shell/Menu_Mdi.h"
#include "shell/PageLifecycle.h"
#include "shell/ProgramEnd.h"
#include "shell/ReturnServices.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace mainwindow_tests {
namespace {

using core::Hive;

class OrderlyEndTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    core::setEndInOrder(&shell::EndThroughUnload);
  }

  QString setting(const QString& key, const char* name) {
    return store().value(Hive::CurrentUser, key, QLatin1String(name)).value_or(QStringLiteral("<none>"));
  }
};

TEST_F(OrderlyEndTest, ADatabaseThatCannotBeOpenedSavesTheOpenPageAndTheMasterDataBeforeTheEnd) {
  shell::Menu_Mdi& main = loadMainWindow();
  main.show();
  core::Projekt& p = core::gProjekt();
  const QString fdf = writeFile(QStringLiteral("WEGGE15J.fdf"), "fdf");
  p.FDFWegleitung = fdf;
  openReturn();
  shell::LoadToobarForms(QStringLiteral("GHS GHA"));
  ASSERT_TRUE(p.FB);
  p.Magnification = 125;
  core::valueStore().gPageChanged = true;  // an edit not saved yet
  calls().clear();
  dialogs().msgBoxAnswers = {1};

  EXPECT_THROW((void)core::DBOeffnen(dir() + QStringLiteral("fehlt/fiskaroJur.MDB"), false, false),
               platform::ProgramEnded);

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("DBOeffnen"));
  EXPECT_FALSE(p.FB) << "EXIT closed the page";
  EXPECT_TRUE(calls().contains(QStringLiteral("KantonWriteUebergabe(GH)"))) << calls().join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(calls().contains(QStringLiteral("SaveCurrentStammdaten")));
  const core::RegKeys& keys = core::regKeys();
  EXPECT_EQ(setting(keys.gRegKeyKanton, "MDI_WindowState"), QStringLiteral("Normal"));
  EXPECT_EQ(setting(keys.gRegKeyKanton, "Magnification"), QStringLiteral("125"));
  EXPECT_FALSE(QFile::exists(fdf));
  EXPECT_EQ(dialogs().exitCode, 0);
}

TEST_F(OrderlyEndTest, AnEndWithoutExitUnloadsTheMainWindowAndAnEndDuringTheEndExitsAtOnce) {
  shell::Menu_Mdi& main = loadMainWindow();
  main.show();
  core::gProjekt().Magnification = 90;

  EXPECT_THROW(core::EndInOrder(false), platform::ProgramEnded);

  const core::RegKeys& keys = core::regKeys();
  EXPECT_EQ(setting(keys.gRegKeyKanton, "MDI_WindowState"), QStringLiteral("Normal"));
  EXPECT_EQ(setting(keys.gRegKeyKanton, "Magnification"), QStringLiteral("90"));
  EXPECT_FALSE(core::runState().gMainShown);

  // An end asked for inside the end does not run the shell's part again.
  int runs = 0;
  core::setEndInOrder([&runs](bool) {
    ++runs;
    core::EndInOrder(true);
  });
  EXPECT_THROW(core::EndInOrder(true), platform::ProgramEnded);
  EXPECT_EQ(runs, 1);
  // The next end runs it again.
  EXPECT_THROW(core::EndInOrder(true), platform::ProgramEnded);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace mainwindow_tests
