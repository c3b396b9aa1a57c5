// The FDF file that opens a guidance document, the guidance itself, and the programs the
// commands start.
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "platform/Clock.h"
#include "shell/HelpDocuments.h"
#include "shell/Menu_Mdi.h"
#include "shell/RunOtherMenus.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QFile>
#include <QUrl>

namespace mainwindow_tests {
namespace {

using testing_support::RecordingLauncher;

// Keeps a bare pointer to the launcher it installs. The platform layer owns the object, so the
// pointer is good only while that launcher stays installed.
class HelpDocumentsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The address has to be read before the move, because the unique_ptr is null afterwards.
    auto recording = std::make_unique<RecordingLauncher>();
    launcher = recording.get();
    platform::setLauncher(std::move(recording));
  }
  // Writes to the same out.fdf on each call, so an earlier result is overwritten. The checks are
  // EXPECT, since the ASSERT macros cannot be used in a function that returns a value; a failed
  // open therefore yields empty bytes.
  QByteArray fdfOf(const QString& destination, const QString& document) {
    const QString path = dir() + QStringLiteral("out.fdf");
    EXPECT_TRUE(shell::WriteFDFFile(path, destination, document));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  RecordingLauncher* launcher = nullptr;
};

TEST_F(HelpDocumentsTest, TheFdfFileNamesTheDocumentAndItsDestination) {
  const QByteArray id = shell::FdfIdentifierPair().toLatin1();
  // The U umlaut is 0xDC in Latin-1, which is 334 in octal, hence the escape in the value. The two
  // leading backslashes of the network path shrink to one slash.
  const QByteArray expected = QByteArray("%FDF-1.2%\xE2\xE3\xCF\xD3\r\n") +
                              "1 0 obj<</FDF<</Fields[<</T(DestName)/V(\\334bersicht)>>]/ID[" + id +
                              "]/F(/srv/data/Text/W.pdf)>>>>\r\nendobj\r\ntrailer\r\n<</Root 1 0 R>>\r\n%%EOF\r\n";
  EXPECT_EQ(fdfOf(QStringLiteral("Übersicht"), QStringLiteral("\\\\srv\\data\\Text\\W.pdf")), expected);
  // Splitting at the line feed leaves the carriage return at the end of the piece. A missing
  // destination still writes an empty V entry, and the drive C: becomes the first path part, /C.
  EXPECT_EQ(fdfOf(QString(), QStringLiteral("C:\\Text\\W.pdf")).split('\n').at(1),
            QByteArray("1 0 obj<</FDF<</Fields[<</T(DestName)/V()>>]/ID[") + id + "]/F(/C/Text/W.pdf)>>>>\r");
  // Round brackets delimit strings in this format and the backslash escapes, so all three must be
  // escaped inside a value. A path that already has forward slashes keeps them.
  const QByteArray paren = fdfOf(QStringLiteral("a\\b"), QStringLiteral("/home/u/Weg (1).pdf"));
  EXPECT_TRUE(paren.contains("/F(/home/u/Weg \\(1\\).pdf)")) << paren.constData();
  EXPECT_TRUE(paren.contains("/V(a\\\\b)"));
  EXPECT_EQ(paren.count("\r\n"), 6);
  // The comparisons above take the same id on both sides and would also pass with an empty one, so
  // its length is checked separately.
  EXPECT_EQ(id.size(), 68);
}

// Runs the same command in three situations: a handler for PDF only, one for FDF as well, and none
// at all. The single message box counted at the end also shows that the first two runs raised
// none.
TEST_F(HelpDocumentsTest, TheGuidanceOpensThroughFdfOnlyWhereSomethingHandlesIt) {
  loadMainWindow();
  core::Projekt& p = core::gProjekt();
  p.PDFWegleitung = writeFile(QStringLiteral("GE/ZIF/WEGGE15J.pdf"), "%PDF-1.4");
  p.FDFWegleitung = dir() + QStringLiteral("WEGGE15J.fdf");
  launcher->applications.insert(QStringLiteral("application/pdf"), QStringLiteral("reader.desktop"));
  shell::RunOtherMenus(QStringLiteral("WEGLEITUNG"));
  EXPECT_EQ(launcher->opened, QStringList{QUrl::fromLocalFile(p.PDFWegleitung).toString()});
  EXPECT_EQ(core::runState().gHelpContext, -1);

  // The list of opened items grows with each run and has to be emptied before the next comparison.
  launcher->opened.clear();
  launcher->applications.insert(QStringLiteral("application/vnd.fdf"), QStringLiteral("reader.desktop"));
  shell::RunOtherMenus(QStringLiteral("Wegleitung"));
  EXPECT_EQ(launcher->opened, QStringList{QUrl::fromLocalFile(p.FDFWegleitung).toString()});
  // The test only sets this path and never writes the file, so its existence shows that the
  // command created it.
  EXPECT_TRUE(QFile::exists(p.FDFWegleitung));

  launcher->opened.clear();
  launcher->applications.clear();
  store().setValue(platform::Hive::LocalMachine, core::regKeys().gRegKeyRoot, QStringLiteral("RedirectServiceUrl"),
                   QStringLiteral("http://links.example/"));
  // The answer must be queued before the command runs, because the box is raised inside it.
  dialogs().msgBoxAnswers.push_back(1);
  shell::RunOtherMenus(QStringLiteral("WEGLEITUNG"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().title, QStringLiteral("Acrobat Reader"));
  EXPECT_EQ(launcher->opened, QStringList{"http://links.example/redirect/redirect.asp?LINK_ID=000904"});
}

TEST_F(HelpDocumentsTest, ProgramsStartWithoutAShellAndTheirArgumentsAsTheyAre) {
  shell::Menu_Mdi& main = loadMainWindow();
  core::Projekt& p = core::gProjekt();
  const QString office = writeFile(QStringLiteral("office/soffice"), "#!/bin/sh\n");
  QFile::setPermissions(office, QFile::permissions(office) | QFile::ExeOwner);
  store().setValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("LibreOffice"), office);
  // A shell would split this name at the blanks and the semicolon. It has to arrive as one list
  // item, quotes included.
  const QString document = QStringLiteral("/data/Serienbrief/mein \"Brief\" & Co; rm -rf.dot");
  EXPECT_TRUE(shell::RunFile(QStringLiteral("Winword"), {document}, 1));
  ASSERT_EQ(launcher->starts.size(), 1u);
  EXPECT_EQ(launcher->starts.front().program, office);
  EXPECT_EQ(launcher->starts.front().arguments, QStringList{document});

  // The project path moves to the test directory so that the command finds the text written there.
  // Language 2 selects the name ending in _f and stays set, which is why the later error text is
  // French.
  p.Pfad = dir();
  writeFile(QStringLiteral("text/Was ist neu2015_f.htm"), "<html/>");
  p.Sprachwahl = 2;
  shell::RunOtherMenus(QStringLiteral("WASNEU"));
  EXPECT_EQ(launcher->opened, QStringList{QUrl::fromLocalFile(dir() + QStringLiteral("text/Was ist neu2015_f.htm")).toString()});

  // Keep-window -1 leaves the main window as it is; a failed start is reported.
  main.showNormal();
  const Qt::WindowStates before = main.windowState();
  EXPECT_TRUE(shell::ShellRun(office, {QStringLiteral("a b")}, true, 0, QString(), false));
  EXPECT_EQ(main.windowState(), before);
  EXPECT_EQ(launcher->starts.back().arguments, QStringList{"a b"});
  EXPECT_EQ(launcher->waited.size(), 1);

  launcher->programsStart = false;
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_FALSE(shell::ShellRun(QStringLiteral("/nix/da"), {QStringLiteral("-x")}, false, 0, QString(), true));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message joins program and arguments with a blank. The window is maximised after this call
  // even though the start failed.
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Fichier introuvable (/nix/da -x)"));
  EXPECT_TRUE(main.windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(HelpDocumentsTest, ThePauseRunsAcrossMidnightByTheProgramsClock) {
  QDateTime now(QDate(2015, 12, 31), QTime(23, 59, 58));
  platform::clock::fix(now);
  int idle = 0;
  // The clock is fixed, so time passes only through this hook. Each idle turn adds one second:
  // five turns lead from 23:59:58 to 00:00:03 on the next day, where the time of day alone is
  // smaller than at the start.
  shell::pauseIdle() = [&] {
    ++idle;
    now = now.addSecs(1);
    platform::clock::fix(now);
  };
  shell::Pau_se(5);
  EXPECT_EQ(platform::clock::now().time(), QTime(0, 0, 3));
  EXPECT_EQ(idle, 5);
}

}  // namespace
}  // namespace mainwindow_tests
