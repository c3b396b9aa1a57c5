// Showing a file through LibreOffice, on the deadline browser's preview of the Geneva file:
// LibreOffice converts it headless with its own profile, the desktop shows the PDF, and a
// failure is named with its reason; no lock file is left beside the file.
#include "core/Environment.h"
#include "core/ReadFromRegistry.h"
#include "office/FristDateiExport.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "shell/OfficeProgram.h"
#include "tests/office/FristenFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QUrl>

namespace office_tests {
namespace {

using office::frmBlaetternFristen;
namespace spalte = office::spalte;

class OfficeShow : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    auto launcher = std::make_unique<testing_support::RecordingLauncher>();
    launcher_ = launcher.get();
    previous_ = platform::setLauncher(std::move(launcher));
    office_ = writeFile(QStringLiteral("lo/soffice"), "");
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("LibreOffice"), office_);
    // Return 12 with the register number and declaration code the Geneva file needs.
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET RegisterNr = ?, LaufNr = ? WHERE SteuerPfVlID = 12"),
                           {core::fnEnDeCr(QStringLiteral("12.345-6")), core::fnEnDeCr(QStringLiteral("12-34"))}));
    menu(QStringLiteral("BESTIMMTERKUNDE"));
  }
  void TearDown() override {
    platform::setLauncher(std::move(previous_));
    FristenFixture::TearDown();
  }
  // The Geneva file's preview for return 12, as "Aperçu" runs it.
  void preview() {
    frmBlaetternFristen window;
    for (int r = 0; r < window.grid().rowCount(); ++r)
      window.grid().setCell(r, spalte::Mark, window.grid().cell(r, spalte::ReturnId) == "12" ? "-1" : "0");
    window.txtExtendUntil().setText(QStringLiteral("30.09.2015"));
    window.txtExpeditionDate().setText(QStringLiteral("15.03.2015"));
    office::EmailFristenGE(true, window, false);
  }
  static QString shown() { return core::GetTmpDir() + QStringLiteral("/Délais15.03.2015.csv"); }
  static QString lockOf(const QString& file) {
    const QFileInfo info(file);
    return info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + QLatin1Char('#');
  }
  // The value after an option of the recorded start.
  QString option(const char* name) const {
    const QStringList& args = launcher_->starts.back().arguments;
    const qsizetype at = args.indexOf(QLatin1String(name));
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
  }

  testing_support::RecordingLauncher* launcher_ = nullptr;
  std::unique_ptr<platform::Launcher> previous_;
  QString office_;
};

TEST_F(OfficeShow, ThePreviewIsConvertedHeadlessWithItsOwnProfileAndTheDesktopShowsThePdf) {
  launcher_->onStart = [](const testing_support::RecordingLauncher::Start& start) {
    // LibreOffice leaves its lock beside the file.
    QFile(lockOf(start.arguments.constLast())).open(QIODevice::WriteOnly);
  };
  preview();
  ASSERT_EQ(launcher_->starts.size(), 1u);
  const auto& start = launcher_->starts.front();
  EXPECT_EQ(start.program, office_);
  const QString profile = QUrl::fromLocalFile(
                              QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                                  .filePath(QStringLiteral("fiskaro/libreoffice")))
                              .toString();
  EXPECT_EQ(start.arguments.front(), QStringLiteral("-env:UserInstallation=") + profile);
  EXPECT_TRUE(start.arguments.contains(QStringLiteral("--headless")));
  EXPECT_EQ(option("--convert-to"), "pdf");
  EXPECT_EQ(start.arguments.constLast(), shown());
  const QString pdf = QDir(option("--outdir")).filePath(QStringLiteral("Délais15.03.2015.pdf"));
  EXPECT_EQ(launcher_->opened, QStringList{QUrl::fromLocalFile(pdf).toString()});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_FALSE(QFileInfo::exists(lockOf(shown())));
}

TEST_F(OfficeShow, AFailedRunIsNamedWithItsReasonAndLeavesNoLock) {
  const struct {
    const char* output;
    int exitCode;
    QString reason;
  } cases[] = {
      {"Warning: failed to launch javaldx - java may not function correctly\nUnspecified Application Error\n", 1,
       QStringLiteral("Unspecified Application Error")},
      {"Warning: failed to launch javaldx - java may not function correctly\n", 81,
       text("LibreOffice endete mit dem Code %1.").arg(81)},
      // Ends well but writes no PDF.
      {"Error: source file could not be loaded\n", 0, QStringLiteral("Error: source file could not be loaded")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    dialogs().msgBoxes.clear();
    launcher_->opened.clear();
    launcher_->runResult = {c.exitCode, false, QString::fromLatin1(c.output)};
    launcher_->convertsToPdf = c.exitCode != 0;
    dialogs().msgBoxAnswers = {1};
    launcher_->onStart = [](const testing_support::RecordingLauncher::Start& start) {
      QFile(lockOf(start.arguments.constLast())).open(QIODevice::WriteOnly);
    };
    preview();
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes.front().text,
              text("LibreOffice kann die Datei %1 nicht zeigen: %2").arg(QDir::toNativeSeparators(shown()), c.reason));
    EXPECT_TRUE(launcher_->opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(lockOf(shown())));
  }
}

TEST_F(OfficeShow, ALockThatWasThereBeforeIsNotOursToRemove) {
  QDir().mkpath(core::GetTmpDir());
  QFile(lockOf(shown())).open(QIODevice::WriteOnly);
  launcher_->runResult = {1, false, QStringLiteral("Unspecified Application Error")};
  dialogs().msgBoxAnswers = {1};
  preview();
  EXPECT_TRUE(QFileInfo::exists(lockOf(shown())));
  QFile::remove(lockOf(shown()));
}

// The desktop double of the live run: LibreOffice really runs, the PDF is only recorded.
class ViewerOnly final : public platform::Launcher {
 public:
  bool openUrl(const QUrl& url) override {
    opened << url.toLocalFile();
    return true;
  }
  QStringList opened;
};

TEST_F(OfficeShow, TheInstalledLibreOfficeConvertsTheFileWithItsProfileInTheCache) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "no LibreOffice";
  const QByteArray cacheBefore = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_CACHE_HOME", (dir() + QStringLiteral("cache")).toLocal8Bit());
  auto viewer = std::make_unique<ViewerOnly>();
  ViewerOnly* shown = viewer.get();
  platform::setLauncher(std::move(viewer));
  const QString csv = writeFile(QStringLiteral("Serienbrief/Adressen.csv"), "Nom;Localit\xe9;\r\nAlpha SA;Gen\xe8ve;\r\n");
  const bool ok = shell::ShowInOffice(soffice, {QStringLiteral("--calc"),
                                                QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,ANSI,1,,1031,"
                                                               "false,false,false,false,false,,false"),
                                                csv});
  if (cacheBefore.isNull()) qunsetenv("XDG_CACHE_HOME");
  else qputenv("XDG_CACHE_HOME", cacheBefore);
  ASSERT_TRUE(ok) << (dialogs().msgBoxes.empty() ? std::string() : dialogs().msgBoxes.front().text.toStdString());
  ASSERT_EQ(shown->opened.size(), 1);
  QFile pdf(shown->opened.front());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_TRUE(QFileInfo(dir() + QStringLiteral("cache/fiskaro/libreoffice")).isDir());
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("Serienbrief/.~lock.Adressen.csv#")));
}

}  // namespace
}  // namespace office_tests
