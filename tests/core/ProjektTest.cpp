/*
 * Exercises the shared project object behind gProjekt(): the names, paths and version texts it
 * derives from canton, year and forms folder, its stored settings, some static text helpers and
 * the menu it builds on a main window. Tests set fields or call setters and read the derived
 * values back, starting either from the fixture's Geneva setup or from the object as the fixture
 * leaves it. The order of assignments matters, because the names are composed when a setter runs
 * and a field assigned later does not reach them. The menu tests add a window, which has to be
 * attached before the menu is initialized.
 */
#include "core/Projekt.h"

#include "tests/support/CoreFixture.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

using core::gProjekt;
using core::Projekt;

class ProjektTest : public testing_support::CoreFixture {
 protected:
  Projekt& geneva() { return CoreFixture::geneva(dir()); }
};

TEST_F(ProjektTest, YearDerivesItsFormsAndTheNames) {
  Projekt& p = geneva();
  EXPECT_EQ(p.YearFmt(), QStringLiteral("2015"));
  EXPECT_EQ(p.YearShort(), 15);
  EXPECT_FALSE(p.Zwischen_Jahr);
  EXPECT_EQ(p.ApplicationName(), QStringLiteral("FISKJGE15"));
  EXPECT_EQ(p.ProjektKey(), QStringLiteral("GE15"));

  // The setter composes the application name anew, so its last two digits go from 15 to 16 without
  // a further call.
  p.setYear(2016);
  EXPECT_TRUE(p.Zwischen_Jahr);
  EXPECT_EQ(p.ApplicationName(), QStringLiteral("FISKJGE16"));
}

TEST_F(ProjektTest, NatJurSetLastLeavesTheNames) {
  Projekt& p = gProjekt();
  EXPECT_EQ(p.NatJur, QStringLiteral("N"));
  p.setKanton(QStringLiteral("GE"));
  p.setYear(2015);
  // NatJur is a plain field, so assigning it triggers nothing: the name composed while it was
  // still "N" stays FISKNGE15 and does not become FISKJGE15.
  p.NatJur = QStringLiteral("J");
  EXPECT_EQ(p.ApplicationName(), QStringLiteral("FISKNGE15"));
  EXPECT_EQ(p.ProjektKey(), QStringLiteral("GE15"));
}

TEST_F(ProjektTest, KtMMFFallsBackToTheCanton) {
  Projekt& p = geneva();
  // No forms prefix has been set yet, so the canton answers in its place.
  EXPECT_EQ(p.KtMMF(), QStringLiteral("GE"));
  p.setKtMMF(QStringLiteral("BF"));
  EXPECT_EQ(p.KtMMF(), QStringLiteral("BF"));
}

TEST_F(ProjektTest, FormsVersionComesFromTheCantonsFormset) {
  Projekt& p = geneva();
  p.Pfad = dir();
  p.setMMFPfad(QStringLiteral("temp"));
  EXPECT_EQ(p.VersionForms(), QStringLiteral("A"));

  writeFile(QStringLiteral("GE/BMP15_jur/formset.ini"), "[formset]\r\nversion=B\r\n");
  p.setKtMMF(QStringLiteral("BF"));
  // The path is set again after the new formset.ini and the new prefix are in place, and the
  // version moves from A to B.
  p.setMMFPfad(QStringLiteral("temp"));
  EXPECT_EQ(p.VersionForms(), QStringLiteral("B"));

  // An empty path clears the version; the B read before must not linger.
  p.setMMFPfad(QString());
  EXPECT_EQ(p.VersionForms(), QString());
}

TEST_F(ProjektTest, VersionCompleteAddsTheUpdateLine) {
  Projekt& p = geneva();
  p.Pfad = dir();
  p.setMMFPfad(QStringLiteral("temp"));
  EXPECT_EQ(p.VersionComplete(), QStringLiteral("21.0.1.A"));

  // Only the first line counts. It holds nothing but blanks here, so no suffix appears although
  // the second line has text.
  writeFile(QStringLiteral("UPDATE15J.TXT"), "  \r\nsecond\r\n");
  EXPECT_EQ(p.VersionComplete(), QStringLiteral("21.0.1.A"));

  // No setter runs between this write and the next call, so VersionComplete has to look at the
  // file at the time of the call.
  writeFile(QStringLiteral("UPDATE15J.TXT"), "3\r\n");
  EXPECT_EQ(p.VersionComplete(), QStringLiteral("21.0.1.A / CH-3"));
}

TEST_F(ProjektTest, SkinsFallBackToTheFirst) {
  Projekt& p = geneva();
  p.Pfad = dir();
  const QString bmps = dir() + QStringLiteral("Fisk_Bmps15\\");

  // No picture of skin 2 exists yet, so all four paths fall back to the files numbered 1.
  p.setSkin(QStringLiteral("2"));
  EXPECT_EQ(p.Bgrdpic(), bmps + QStringLiteral("bgrd1.bmp"));
  EXPECT_EQ(p.Bttnup(), bmps + QStringLiteral("bttnup1.bmp"));
  EXPECT_EQ(p.Bttndn(), bmps + QStringLiteral("bttndn1.bmp"));
  EXPECT_EQ(p.Bttnov(), bmps + QStringLiteral("bttnov1.bmp"));

  // Just two button pictures are supplied. The pressed button then falls back to number 1 on its
  // own, while the background moves to bgrd2.bmp although the test never writes that file.
  writeFile(QStringLiteral("Fisk_Bmps15/bttnup2.bmp"), "BM");
  writeFile(QStringLiteral("Fisk_Bmps15/bttnov2.bmp"), "BM");
  p.setSkin(QStringLiteral("2"));
  EXPECT_EQ(p.Bgrdpic(), bmps + QStringLiteral("bgrd2.bmp"));
  EXPECT_EQ(p.Bttnup(), bmps + QStringLiteral("bttnup2.bmp"));
  EXPECT_EQ(p.Bttndn(), bmps + QStringLiteral("bttndn1.bmp"));
  EXPECT_EQ(p.Bttnov(), bmps + QStringLiteral("bttnov2.bmp"));
}

TEST_F(ProjektTest, RegReadGivesWhatRegWriteWrote) {
  Projekt& p = geneva();
  EXPECT_EQ(p.RegRead(QStringLiteral("Zoom"), QStringLiteral("100")), QStringLiteral("100"));
  p.RegWrite(QStringLiteral("Zoom"), QStringLiteral("125"));
  // Written as "Zoom" and read as "zoom": value names are matched without regard to case, and a
  // stored value wins over the default of 100.
  EXPECT_EQ(p.RegRead(QStringLiteral("zoom"), QStringLiteral("100")), QStringLiteral("125"));
  // Pins the place in the store as well, a key named after canton and full year under the user's
  // hive, so that settings already stored stay readable.
  EXPECT_EQ(store().value(platform::Hive::CurrentUser, QStringLiteral("VB and VBA Program Settings\\Fiskaro\\GE2015"),
                          QStringLiteral("Zoom")),
            QStringLiteral("125"));
}

TEST_F(ProjektTest, EnvironmentFoldersLoseOneTrailingBackslash) {
  // The last case shows the order of steps: the outer blanks go first, then exactly one backslash,
  // so two trailing backslashes leave one.
  const struct {
    const char* value;
    const char* expected;
  } cases[] = {{"C:\\Programme\\", "C:\\Programme"}, {"C:\\Programme", "C:\\Programme"}, {" D:\\P\\\\ ", "D:\\P\\"}};
  for (const auto& c : cases) {
    qputenv("ProgramFiles", c.value);
    EXPECT_EQ(Projekt::FN_ProgramFiles(), QString::fromLatin1(c.expected)) << c.value;
  }
  // The environment belongs to the whole process, so each variable is removed after use; a missing
  // variable reads as empty text.
  qunsetenv("ProgramFiles");
  EXPECT_EQ(Projekt::FN_ProgramFiles(), QString());
  // Long values are cut: of 300 characters 254 remain.
  qputenv("FISKARO_LONG", QByteArray(300, 'x'));
  EXPECT_EQ(Projekt::FN_EnvVar(QStringLiteral("FISKARO_LONG")).size(), 254);
  qunsetenv("FISKARO_LONG");
}

TEST_F(ProjektTest, NullRemDropsTheTerminator) {
  // The NUL is followed by a blank, so the text must be cut at the NUL as well as stripped of its
  // leading blank.
  QString text = QStringLiteral(" abc") + QChar(u'\0') + QLatin1Char(' ');
  EXPECT_EQ(Projekt::Null_rem(text), QStringLiteral("abc"));
  // The argument is taken by reference and changed in place; the return value is the same cleaned
  // text.
  EXPECT_EQ(text, QStringLiteral("abc"));
  QString empty;
  EXPECT_EQ(Projekt::Null_rem(empty), QString());
}

TEST_F(ProjektTest, StartPointsPerGroup) {
  Projekt& p = gProjekt();
  p.SetStartPoints(3, 17);
  EXPECT_EQ(p.StartPoints(3), 17);
  // A group that was never set reads as 0 and needs no preparation.
  EXPECT_EQ(p.StartPoints(4), 0);
}

TEST_F(ProjektTest, UJReturnNeverInLegalEntityBuilds) {
  Projekt& p = geneva();
  // IsUJReturn takes no argument and reads the shared object. With Unterj set, NatJur alone
  // decides: false after the Geneva setup, true once it is "N".
  p.Unterj = true;
  EXPECT_FALSE(core::IsUJReturn());
  p.NatJur = QStringLiteral("N");
  EXPECT_TRUE(core::IsUJReturn());
}

// Gives each menu test an initialized menu on its own window. The project object holds only a
// pointer to window_, and hwnd must be set before MenuInitialize, which otherwise ends the
// program.
class ProjektMenuTest : public ProjektTest {
 protected:
  void SetUp() override {
    ProjektTest::SetUp();
    gProjekt().hwnd = &window_;
    gProjekt().MenuInitialize();
  }
  QMainWindow window_;
};

TEST_F(ProjektMenuTest, MenuInitializeWithoutWindowEndsTheProgram) {
  gProjekt().hwnd = nullptr;
  // The answer is queued beforehand because the message box takes it during the call. The end of
  // the program arrives as an exception, which lets the test go on and look at the message and the
  // exit code.
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_THROW(gProjekt().MenuInitialize(), platform::ProgramEnded);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("hWnd is not Set"));
  EXPECT_EQ(dialogs().exitCode, 0);
}

TEST_F(ProjektMenuTest, EntriesNestInTheCurrentMenus) {
  Projekt& p = gProjekt();
  const auto top = p.MenuAddTop(QStringLiteral("&Datei"));
  const auto item = p.MenuAddSMenuWithoutS(QStringLiteral("Öffnen"));
  // A dash with blanks around it still makes a separator.
  const auto dash = p.MenuAddSMenuWithoutS(QStringLiteral(" - "));
  const auto sub = p.MenuAddSMenuWithS(QStringLiteral("Formulare"));
  const auto bottom = p.MenuAddBottom(QStringLiteral("-"));
  const auto third = p.MenuBottomWSM(QStringLiteral("Mehr"));
  const auto leaf = p.MenuAddThird(QStringLiteral("Blatt"));

  // Identifiers are positive and distinct, in the order the entries were made.
  const std::int32_t ids[] = {top, item, dash, sub, bottom, third, leaf};
  for (std::size_t i = 0; i < std::size(ids); ++i) {
    EXPECT_GT(ids[i], 0);
    if (i > 0) {
      EXPECT_GT(ids[i], ids[i - 1]);
    }
    // ASSERT stops the test here, since the next line dereferences the action.
    ASSERT_NE(p.menuAction(ids[i]), nullptr) << i;
    EXPECT_EQ(p.menuAction(ids[i])->data().toInt(), ids[i]);
  }
  EXPECT_TRUE(p.menuAction(dash)->isSeparator());
  EXPECT_TRUE(p.menuAction(bottom)->isSeparator());
  EXPECT_FALSE(p.menuAction(item)->isSeparator());

  ASSERT_EQ(p.hMenu()->actions().size(), 1);
  QMenu* file = p.hMenu()->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  // Each entry lands in the menu opened last on the level above: item, dash and sub make 3 in the
  // top menu, bottom and third make 2 under sub, and leaf is the 1 under third.
  EXPECT_EQ(file->actions().size(), 3);
  EXPECT_EQ(p.menuAction(sub)->menu()->actions().size(), 2);
  EXPECT_EQ(p.menuAction(third)->menu()->actions().size(), 1);
}

TEST_F(ProjektMenuTest, EnableAndDeleteWaitForThePrintRun) {
  Projekt& p = gProjekt();
  p.MenuAddTop(QStringLiteral("Datei"));
  const auto item = p.MenuAddSMenuWithoutS(QStringLiteral("Öffnen"));

  // While FD is set, both calls are dropped and not queued: the entry is still enabled after FD is
  // cleared, until MenuEnable is called again.
  p.FD = true;
  p.MenuEnable(item, false);
  EXPECT_TRUE(p.menuAction(item)->isEnabled());
  p.MenuDelete(0);
  EXPECT_EQ(p.hMenu()->actions().size(), 1);

  p.FD = false;
  // Neither 0 nor a negative number is an identifier, so both calls leave the entry as it was.
  p.MenuEnable(0, false);
  p.MenuEnable(-item, false);
  EXPECT_TRUE(p.menuAction(item)->isEnabled());
  p.MenuEnable(item, false);
  EXPECT_FALSE(p.menuAction(item)->isEnabled());
  // MenuDelete does accept 0, and here it removes the only top menu.
  p.MenuDelete(0);
  EXPECT_TRUE(p.hMenu()->actions().isEmpty());
}

}  // namespace
