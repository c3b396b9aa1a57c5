// The values the start-up reads from the settings and derives for the display and printing.
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "platform/TempDir.h"
#include "shell/CheckMarkerFiles.h"
#include "shell/Menu_Mdi.h"
#include "shell/Monitors.h"
#include "shell/ReadReg1.h"
#include "shell/ReadReg2.h"
#include "shell/SubMain.h"
#include "tests/shell/StartupFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <ostream>

namespace shell_tests {
namespace {

const QString kGenevaKey = cantonKey(QStringLiteral("GE"));

// Creates an empty file and its folder. The ASSERT leaves only this function, so after a failure
// the calling test is marked as failed but runs on.
void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Runs the marker file check and then the first settings part, in that order. The result is
// std::nullopt when neither step ended the program, which the tests assert before they read any
// value.
std::optional<int> firstPart() {
  return endsWith([] {
    shell::CheckMarkerFiles();
    shell::ReadReg1();
  });
}

TEST_F(StartupFixture, TheSkinNumberNeedsItsButtonBitmap) {
  // The expected number applies to the raised button and the background together. The pressed
  // button is checked separately, as it is 1 in every row.
  const struct {
    std::optional<QString> number;
    bool bitmap;
    QString expected;
  } cases[] = {
      {QStringLiteral("3"), true, QStringLiteral("3")},
      {QStringLiteral(" 3 "), true, QStringLiteral("3")},
      {QStringLiteral("3"), false, QStringLiteral("1")},
      {std::nullopt, true, QStringLiteral("1")},
  };
  // Skin 3 without its own pressed-button bitmap: that one falls back alone.
  QFile::remove(programFolder() + QStringLiteral("Fisk_Bmps15/bttndn3.bmp"));
  for (const auto& c : cases) {
    const QString bitmap = programFolder() + QStringLiteral("Fisk_Bmps15/bttnup3.bmp");
    QFile::remove(bitmap);
    if (c.bitmap) touch(bitmap);
    // The value and the bitmap of the row before are cleared first; otherwise the row without a
    // number would still find a 3.
    settings().deleteValue(platform::Hive::CurrentUser, kRootKey + QStringLiteral("\\2015"), QStringLiteral("Bgrdpic"));
    if (c.number) setUser(kRootKey + QStringLiteral("\\2015"), QStringLiteral("Bgrdpic"), *c.number);
    // The resets come before identity(), so that they cannot wipe out the canton it sets.
    core::resetDbState();
    core::resetRunState();
    identity(QStringLiteral("GE"));
    ASSERT_EQ(firstPart(), std::nullopt);
    const core::Projekt& p = core::gProjekt();
    const std::string context = c.number.value_or(QStringLiteral("-")).toStdString() + (c.bitmap ? " with bitmap" : "");
    EXPECT_EQ(p.Bttnup(), p.BmpsPfad() + QStringLiteral("bttnup") + c.expected + QStringLiteral(".bmp")) << context;
    // Skin 3 is accepted on the strength of bttnup3.bmp alone, so " 3 " gives bttnup3 and bgrd3
    // next to bttndn1.
    EXPECT_EQ(p.Bttndn(), p.BmpsPfad() + QStringLiteral("bttndn1.bmp")) << context;
    // The background follows the raised button: without bttnup3.bmp it is bgrd1 too, although no
    // background bitmap was removed here.
    EXPECT_EQ(p.Bgrdpic(), p.BmpsPfad() + QStringLiteral("bgrd") + c.expected + QStringLiteral(".bmp")) << context;
  }
}

TEST(MagnificationTest, FitsAPageOf210MillimetresIntoTheScreen) {
  // Widths are in twips, 15 to a pixel at 96 dpi. 1920 pixels are 28800 twips or 20 inches, that
  // is 508 mm and about 2.42 times the 210 mm page; the expected 234 lies a little below that. 800
  // pixels are about 212 mm and give 98, again just under the full ratio.
  EXPECT_EQ(shell::DefaultMagnification(1920 * 15), 234);
  EXPECT_EQ(shell::DefaultMagnification(800 * 15), 98);
  EXPECT_EQ(shell::DefaultMagnification(1024 * 15), 125);
}

TEST_F(StartupFixture, ReadsTheDisplayAndPrintOptions) {
  // Most options lie under the key of the canton, but the user name and the comment option lie
  // under the root key, and the latter in the machine hive. The decimals are stored with a point.
  setUser(kGenevaKey, QStringLiteral("VXAll"), QStringLiteral("1.5"));
  setUser(kGenevaKey, QStringLiteral("VYAll"), QStringLiteral("-0.25"));
  setUser(kGenevaKey, QStringLiteral("DR_Methode"), QStringLiteral("2"));
  setUser(kGenevaKey, QStringLiteral("Minus_Werte"), QStringLiteral("1"));
  setUser(kGenevaKey, QStringLiteral("NoHeader"), QStringLiteral("1"));
  setUser(kGenevaKey, QStringLiteral("DruckKV"), QStringLiteral("1"));
  setMachine(kRootKey, QStringLiteral("KOMMENTAR"), QStringLiteral("1"));
  setUser(kRootKey, QStringLiteral("User Name_J"), QStringLiteral("Muster Treuhand AG"));
  ASSERT_EQ(firstPart(), std::nullopt);
  const core::Projekt& p = core::gProjekt();
  const core::RunState& state = core::runState();
  // No magnification is stored here, so it must be the default worked out from the width of the
  // screen the test runs on.
  EXPECT_EQ(p.Magnification, shell::DefaultMagnification(shell::ScreenSizeTwips().width()));
  EXPECT_FLOAT_EQ(p.VXAll, 1.5f);
  EXPECT_FLOAT_EQ(p.VYAll, -0.25f);
  EXPECT_EQ(p.DR_Methode, 2);
  EXPECT_EQ(p.Minus_Werte, 1);
  EXPECT_TRUE(p.NoHeader);
  EXPECT_EQ(p.DruckKV, 1);
  EXPECT_TRUE(p.Kommentar);
  EXPECT_EQ(p.Username, QStringLiteral("Muster Treuhand AG"));
  // None of the values from here on is set by this test; they are what the first part yields
  // without a stored option.
  EXPECT_EQ(p.HilfsFormsNoOfLines, 150);
  EXPECT_TRUE(p.HasOption);
  EXPECT_EQ(p.Benutzer, QStringLiteral("tester"));
  EXPECT_EQ(state.gHelpContext, 1000);
  EXPECT_EQ(state.gMonitor, 1);
}

// The counterpart of the defaults above: 120 replaces the computed magnification and 2 replaces
// monitor 1. The two values lie under different keys, the canton's and the root.
TEST_F(StartupFixture, AStoredMagnificationAndMonitorWin) {
  setUser(kGenevaKey, QStringLiteral("Magnification"), QStringLiteral("120"));
  setUser(kRootKey, QStringLiteral("Monitor"), QStringLiteral("2"));
  ASSERT_EQ(firstPart(), std::nullopt);
  EXPECT_EQ(core::gProjekt().Magnification, 120);
  EXPECT_EQ(core::runState().gMonitor, 2);
}

TEST_F(StartupFixture, WithoutUSERNAMETheLoginNameIsUSER) {
  // std::nullopt takes the variable out of the environment, so that only USER is left to supply
  // the name.
  const testing_support::ScopedEnv noUsername("USERNAME", std::nullopt);
  const testing_support::ScopedEnv user("USER", QByteArray("anna"));
  ASSERT_EQ(firstPart(), std::nullopt);
  EXPECT_EQ(core::gProjekt().Benutzer, QStringLiteral("anna"));
}

// One row of the window test. No state means that nothing is stored, which differs from a stored
// text that is not recognised. The place holds setting names with their values in twips, while the
// expected geometry is in pixels.
struct WindowStateCase {
  const char* name;
  std::optional<QString> state;
  std::vector<std::pair<QString, QString>> place;
  Qt::WindowStates expectedState;
  QRect expectedGeometry;  // null: where the window was; negative size: the whole screen (offscreen, all available)
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct. It has to stay in the namespace of WindowStateCase.
void PrintTo(const WindowStateCase& c, std::ostream* out) { *out << c.name; }

class WindowStateTest : public StartupFixture, public ::testing::WithParamInterface<WindowStateCase> {};

TEST_P(WindowStateTest, FollowsTheStoredState) {
  const WindowStateCase& c = GetParam();
  // The start-up is not run here, so the registry keys are built by hand before the window state
  // is read.
  core::BuildRegKeys();
  if (c.state) setUser(kGenevaKey, QStringLiteral("MDI_WindowState"), *c.state);
  for (const auto& [name, value] : c.place) setUser(kGenevaKey, name, value);
  QWidget window;
  // An unusual starting place, so that a window left alone can be told from one that was moved or
  // resized.
  window.setGeometry(33, 44, 200, 100);
  shell::ApplyWindowState(window);
  EXPECT_EQ(window.windowState(), c.expectedState);
  QRect expected = c.expectedGeometry;
  // The two markers cannot be confused: a default QRect has width 0 and is null, while QRect(0, 0,
  // -1, -1) has width -1 and is not null.
  if (expected.width() < 0) expected = QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size());
  if (expected.isNull()) expected = QRect(33, 44, 200, 100);
  EXPECT_EQ(window.geometry(), expected);
}

// Stored places are divided by 15 to get pixels: 1500, 750, 6000 and 4500 become 100, 50, 400 and
// 300. Normal without a stored place covers the screen but does not count as maximised. The
// comparison is case-sensitive, so "normal" is an unknown state and leaves the window as it was.
const WindowStateCase kWindowStateCases[] = {
    {"maximised by default", std::nullopt, {}, Qt::WindowMaximized, QRect(0, 0, -1, -1)},
    {"maximised", QStringLiteral("Maximized"), {}, Qt::WindowMaximized, QRect(0, 0, -1, -1)},
    {"minimised starts normal in place", QStringLiteral("Minimized"), {}, Qt::WindowNoState, {}},
    {"normal at the stored place",
     QStringLiteral("Normal"),
     {{QStringLiteral("MDI_Left"), QStringLiteral("1500")},
      {QStringLiteral("MDI_Top"), QStringLiteral("750")},
      {QStringLiteral("MDI_Width"), QStringLiteral("6000")},
      {QStringLiteral("MDI_Height"), QStringLiteral("4500")}},
     Qt::WindowNoState,
     QRect(100, 50, 400, 300)},
    {"normal on the whole screen", QStringLiteral("Normal"), {}, Qt::WindowNoState, QRect(0, 0, -1, -1)},
    {"an unknown state changes nothing", QStringLiteral("normal"), {}, Qt::WindowNoState, {}},
};

// Each row becomes a test of its own; a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Cases, WindowStateTest, ::testing::ValuesIn(kWindowStateCases));

// Goes through the whole start and not just ApplyWindowState, so it also shows that no later step
// minimises or maximises the window again.
TEST_F(StartupFixture, AMinimisedMainWindowStartsNormal) {
  setUser(kGenevaKey, QStringLiteral("MDI_WindowState"), QStringLiteral("Minimized"));
  ASSERT_EQ(start(), std::nullopt);
  // Stops the test here if there is no main window, because the lines below dereference the
  // pointer.
  ASSERT_NE(shell::loadedMenuMdi(), nullptr);
  EXPECT_TRUE(shell::loadedMenuMdi()->isVisible());
  EXPECT_FALSE(shell::loadedMenuMdi()->isMinimized());
  EXPECT_FALSE(shell::loadedMenuMdi()->isMaximized());
}

class SecondPartTest : public StartupFixture {
 protected:
  // The second configuration part in the canton and language, on the copied program folder.
  static void readReg2(const QString& kanton, std::int16_t language, const QString& programFolder) {
    // The first part is not run, so the canton, folder, language and registry keys it would have
    // left behind are filled in here. All of them must be in place before ReadReg2.
    identity(kanton);
    core::Projekt& p = core::gProjekt();
    p.Pfad = programFolder;
    p.Sprachwahl = language;
    core::BuildRegKeys();
    shell::ReadReg2();
  }
};

TEST_F(SecondPartTest, TheGuidanceDocumentOfTheCantonAndLanguage) {
  // The Bernese document has the ending J1 in language 2 and J in languages 1 and 3. The last row
  // offers only the J file in language 2 and expects nothing, so there is no fallback to the other
  // name.
  const struct {
    const char* kanton;
    std::int16_t language;
    const char* file;  // present in the program folder; nullptr: none
    QString expected;
  } cases[] = {
      {"GE", 2, "GE/ZIF/WEGGE15J.pdf", QStringLiteral("GE/ZIF/WEGGE15J.pdf")},
      {"GE", 2, nullptr, QString()},
      {"BE", 2, "BE/ZIF/WEGBE15J1.pdf", QStringLiteral("BE/ZIF/WEGBE15J1.pdf")},
      {"BE", 1, "BE/ZIF/WEGBE15J.pdf", QStringLiteral("BE/ZIF/WEGBE15J.pdf")},
      {"BE", 3, "BE/ZIF/WEGBE15J.pdf", QStringLiteral("BE/ZIF/WEGBE15J.pdf")},
      {"BE", 2, "BE/ZIF/WEGBE15J.pdf", QString()},
  };
  for (const auto& c : cases) {
    // Both canton folders are emptied for each row; a document left by the row before would
    // otherwise be found, for instance in the second row, which expects none.
    QDir(programFolder() + QStringLiteral("GE")).removeRecursively();
    QDir(programFolder() + QStringLiteral("BE")).removeRecursively();
    if (c.file) touch(programFolder() + QLatin1String(c.file));
    readReg2(QLatin1String(c.kanton), c.language, programFolder());
    EXPECT_EQ(core::gProjekt().PDFWegleitung, c.expected.isEmpty() ? QString() : programFolder() + c.expected)
        << c.kanton << " " << c.language << " " << (c.file ? c.file : "-");
  }
  // Holds for all rows together: a document that is not there leaves the path empty and brings up
  // no message.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(SecondPartTest, TheStatusBarShowsTheVersionInTheLanguage) {
  for (const auto& [language, label] : {std::pair{1, "Version: "}, {2, "Version: "}, {3, "Versione: "}}) {
    // Drops the window of the previous language, so that the label is taken from a newly loaded
    // one.
    shell::unloadMenuMdi();
    readReg2(QStringLiteral("GE"), static_cast<std::int16_t>(language), programFolder());
    ASSERT_NE(shell::loadedMenuMdi(), nullptr);
    // The second part loads the main window but does not show it yet.
    EXPECT_FALSE(shell::loadedMenuMdi()->isVisible());
    EXPECT_EQ(shell::loadedMenuMdi()->StatusBar1Panel1().text(),
              QLatin1String(label) + core::gProjekt().VersionComplete());
  }
}

TEST_F(SecondPartTest, ThePrintScaleIsAbove0Or128) {
  // The factor is what the calculation starts from, and stored is what the user hive holds
  // afterwards. No value, 0, a negative number and text all give 1.28, which is also written back.
  // A usable machine value is taken without being copied to the user hive.
  const struct {
    std::optional<QString> user;
    std::optional<QString> machine;
    double factor;
    std::optional<QString> stored;
  } cases[] = {
      {std::nullopt, std::nullopt, 1.28, QStringLiteral("1.28")},
      {QStringLiteral("0"), std::nullopt, 1.28, QStringLiteral("1.28")},
      {QStringLiteral("-2"), std::nullopt, 1.28, QStringLiteral("1.28")},
      {QStringLiteral("abc"), std::nullopt, 1.28, QStringLiteral("1.28")},
      {QStringLiteral("1.5"), std::nullopt, 1.5, QStringLiteral("1.5")},
      {std::nullopt, QStringLiteral("1.4"), 1.4, std::nullopt},
  };
  for (const auto& c : cases) {
    // Clearing both hives matters because the first rows write 1.28 to the user hive, where the
    // machine row would find it in place of its own 1.4.
    for (const platform::Hive hive : {platform::Hive::CurrentUser, platform::Hive::LocalMachine})
      settings().deleteValue(hive, kGenevaKey, QStringLiteral("DR_MultX"));
    if (c.user) setUser(kGenevaKey, QStringLiteral("DR_MultX"), *c.user);
    if (c.machine) setMachine(kGenevaKey, QStringLiteral("DR_MultX"), *c.machine);
    readReg2(QStringLiteral("GE"), 2, programFolder());
    const std::string context = c.user.value_or(c.machine.value_or(QStringLiteral("-"))).toStdString();
    // The factor in use is the stored one times 125/126: 1.28 becomes about 1.2698 and 1.5 about
    // 1.4881. The stored value stays unscaled, so reading it again does not shrink it further.
    EXPECT_DOUBLE_EQ(core::runState().gDrMultX, c.factor * 125 / 126) << context;
    EXPECT_EQ(userValue(kGenevaKey, QStringLiteral("DR_MultX")), c.stored) << context;
  }
}

TEST_F(SecondPartTest, TheGuidanceFilesLieInThePrivateTemporaryFolder) {
  readReg2(QStringLiteral("GE"), 2, programFolder());
  const core::Projekt& p = core::gProjekt();
  // The names carry the canton, GE here, and the folder is the temporary one and not the program
  // folder given to readReg2.
  EXPECT_EQ(p.FDFWegleitung, platform::tempDir() + QStringLiteral("/WEGGE15J.fdf"));
  EXPECT_EQ(p.FDFSteuertipp, platform::tempDir() + QStringLiteral("/TIPGE15J.fdf"));
  // The FDF name of the tip is set although its PDF path is empty, so an FDF name does not show
  // that there is a document to open.
  EXPECT_TRUE(p.PDFSteuertipp.isEmpty());
  EXPECT_TRUE(p.eFilingPfad.isEmpty());
}

}  // namespace
}  // namespace shell_tests
