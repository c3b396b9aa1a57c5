// The address files as a user reaches them through the dispatcher on the demo data folder: the
// export written and opened, the marked returns of the serial letter, and the CRM address list.
#include "clients/MarkedReturns.h"
#include "core/DbState.h"
#include "core/ReadFromRegistry.h"
#include "office/AddressExport.h"
#include "office/InstallOffice.h"
#include "office/Kund_Exp.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Win1252.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoFolderFixture.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/RecordingLauncher.h"
#include "transfer/InstallTransfer.h"
#include "transfer/AddressList.h"
#include "transfer/frmBackDatsImpExp.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QRadioButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using shell_tests::WhenShown;
using testing_support::RecordingLauncher;
using testing_support::must;

// Runs menu commands against the demo data with a launcher that records program starts instead of
// making them. Handlers set up through WhenShown play the user: they must exist before the command
// runs, because the dialog opens and closes inside that call.
class AddressExportDemo : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    DemoFolderFixture::SetUp();
    office::installOffice();
    transfer::installTransfer();
    auto recording = std::make_unique<RecordingLauncher>();
    // The platform takes ownership of the launcher, so a plain pointer is kept for the tests to
    // read. It is valid only until TearDown puts the previous launcher back.
    launcher_ = recording.get();
    previous_ = platform::setLauncher(std::move(recording));
    office_ = dataFolder() + QStringLiteral("soffice");
    // An empty file is enough as the office program: it has to exist under the registered path,
    // but it is never run.
    QFile fake(office_);
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("LibreOffice"), office_);
  }
  void TearDown() override {
    // The previous launcher goes back first, which ends the life of the recording one; launcher_
    // must not be used after this.
    platform::setLauncher(std::move(previous_));
    shell::resetCommandTargets();
    DemoFolderFixture::TearDown();
  }

  // Gives the address file's lines without their line ends. A file that cannot be opened gives an
  // empty list, so a missing file looks like an empty one here.
  QStringList fileLines() const {
    QFile file(office::AdressenCsvPfad());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return platform::win1252::decode(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  // Saves a picture of the window only when the environment variable names a folder; a normal run
  // writes nothing.
  static void shoot(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }

  RecordingLauncher* launcher_ = nullptr;
  std::unique_ptr<platform::Launcher> previous_;
  QString office_;
};

TEST_F(AddressExportDemo, AdrExpWritesTheFileAndOpensItInTheSpreadsheet) {
  // The conversion is made to fail, so the command has to report it. The one answer queued below
  // closes that message box.
  launcher_->runResult = {1, false, QStringLiteral("Unspecified Application Error")};
  dialogs().msgBoxAnswers = {1};
  // Plays the part of LibreOffice, which puts a lock file beside the document it opens. The
  // document is the last argument, so the file lands in its folder and the later check has
  // something to find removed.
  launcher_->onStart = [](const RecordingLauncher::Start& start) {
    QFile(QFileInfo(start.arguments.constLast()).absolutePath() + QStringLiteral("/.~lock.Adressen.csv#"))
        .open(QIODevice::WriteOnly);
  };
  bool letterOffered = true;
  bool withPreselected = false;
  WhenShown<office::Kund_Exp> dialog([&](office::Kund_Exp& window) {
    shoot(window, "address-export.png");
    letterOffered = window.btnSerienbrief().isEnabled();
    withPreselected = window.mitFeldbezeichnungen().isChecked();
    window.btnWeiter().click();
  });
  shell::RunOtherMenus(QStringLiteral("ADREXP"));
  ASSERT_EQ(dialog.shown(), 1);
  EXPECT_FALSE(letterOffered) << "no template in the data folder";
  EXPECT_TRUE(withPreselected);
  const QStringList lines = fileLines();
  // The heading and at least three returns; the exact number is kept in lines and compared with
  // the second export.
  ASSERT_GE(lines.size(), 4);
  EXPECT_TRUE(lines.front().startsWith(QStringLiteral("No_client;"))) << lines.front().toStdString();
  ASSERT_EQ(launcher_->starts.size(), 1u);
  EXPECT_EQ(launcher_->starts[0].program, office_);
  // LibreOffice converts the file with the spreadsheet's import options; the lock file it
  // leaves is removed and a failure is named.
  const QStringList& arguments = launcher_->starts[0].arguments;
  // The program is started to convert without a window, not to show the file. The import options
  // must match those of the normal start, which stand at index 1 of its arguments.
  EXPECT_TRUE(arguments.contains(QStringLiteral("--headless")));
  EXPECT_FALSE(arguments.contains(QStringLiteral("--calc")));
  EXPECT_TRUE(arguments.contains(office::AdressenCalcArguments(office::AdressenCsvPfad()).at(1)));
  EXPECT_EQ(arguments.constLast(), office::AdressenCsvPfad());
  EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("Serienbrief/.~lock.Adressen.csv#")));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QDir::toNativeSeparators(office::AdressenCsvPfad())));
  // Emptied so that the comparison at the end sees only what the second command opens.
  launcher_->opened.clear();

  // Without the office program the file opens in the desktop's viewer; without field names it
  // starts with the data.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("LibreOffice"),
                      dataFolder() + QStringLiteral("missing"));
  WhenShown<office::Kund_Exp> again([&](office::Kund_Exp& window) {
    window.ohneFeldbezeichnungen().setChecked(true);
    window.btnWeiter().click();
  });
  shell::RunOtherMenus(QStringLiteral("ADREXP"));
  ASSERT_EQ(again.shown(), 1);
  // The same returns without the heading line, hence exactly one line fewer.
  EXPECT_EQ(fileLines().size(), lines.size() - 1);
  EXPECT_EQ(launcher_->opened, QStringList{QUrl::fromLocalFile(office::AdressenCsvPfad()).toString()});
}

TEST_F(AddressExportDemo, AnExportWithoutAVisibleReturnSaysSoAndOpensNoEarlierFile) {
  // No export has run in this test, so the folder for the earlier file has to be made by hand.
  QDir().mkpath(dataFolder() + QStringLiteral("Serienbrief"));
  QFile earlier(office::AdressenCsvPfad());
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("No_client;\r\n1;\r\n");
  // Closing writes the bytes out, so the command finds a complete earlier file.
  earlier.close();
  // The demo data has no return to show for this year, which leads to the message instead of a
  // file.
  core::gProjekt().setYear(2030);
  dialogs().msgBoxAnswers.push_back(1);
  WhenShown<office::Kund_Exp> dialog([](office::Kund_Exp& window) { window.btnWeiter().click(); });
  shell::RunOtherMenus(QStringLiteral("ADREXP"));
  ASSERT_EQ(dialog.shown(), 1);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgAdressenKeineErklaerung")));
  EXPECT_TRUE(launcher_->starts.empty());
  EXPECT_TRUE(launcher_->opened.isEmpty());
  // The earlier file is neither emptied nor replaced: its two lines are read back as they were
  // written.
  EXPECT_EQ(fileLines(), QStringList({"No_client;", "1;"}));
}

TEST_F(AddressExportDemo, TheSerialLetterExportsTheMarkedReturnsAndStartsTheTemplate) {
  QDir().mkpath(dataFolder() + QStringLiteral("Serienbrief"));
  // The template may be empty, since only its presence and its path matter here.
  QFile dot(dataFolder() + QStringLiteral("Serienbrief/Fiskaro.dot"));
  ASSERT_TRUE(dot.open(QIODevice::WriteOnly));
  dot.close();
  QStringList marked;
  WhenShown<transfer::frmBackDatsImpExpBlaettern> browser([&](transfer::frmBackDatsImpExpBlaettern& window) {
    window.cmdOKEnd_Click(2);  // every mark off, then two rows marked
    // Data rows begin after the header rows, so these are the first two returns. Column 2 holds
    // the id that ends up in the list of marks.
    for (int r : {transfer::kHeaderRows, transfer::kHeaderRows + 1}) {
      window.MarkierungUmschalten(r, false);
      marked << window.cell(r, 2);
    }
    // Job 3 continues with the marked rows, while job 0, used further down, closes the window
    // without exporting.
    window.cmdOKEnd_Click(3);
  });
  shell::RunOtherMenus(QStringLiteral("WORDSERIENBRIEF"));
  ASSERT_EQ(browser.shown(), 1);
  // The marks are one string with "#" around each id, as in "#12#40#".
  EXPECT_EQ(clients::gMarkedIds(), QLatin1Char('#') + marked.join(QLatin1Char('#')) + QLatin1Char('#'));
  // The heading and the two marked returns.
  EXPECT_EQ(fileLines().size(), 3);
  ASSERT_EQ(launcher_->starts.size(), 1u);
  EXPECT_EQ(launcher_->starts[0].program, office_);
  EXPECT_EQ(launcher_->starts[0].arguments, QStringList{dot.fileName()});

  // The next command starts without marks.
  shell::RunOtherMenus(QStringLiteral("ORSAIMPORT"));
  EXPECT_TRUE(clients::gMarkedIds().isEmpty());

  // Closed without its continue job: nothing exported, nothing started.
  ASSERT_TRUE(QFile::remove(office::AdressenCsvPfad()));
  WhenShown<transfer::frmBackDatsImpExpBlaettern> cancelled(
      [&](transfer::frmBackDatsImpExpBlaettern& window) { window.cmdOKEnd_Click(0); });
  shell::RunOtherMenus(QStringLiteral("WORDSERIENBRIEF"));
  ASSERT_EQ(cancelled.shown(), 1);
  EXPECT_FALSE(QFile::exists(office::AdressenCsvPfad()));
  EXPECT_EQ(launcher_->starts.size(), 1u);

  // With the template and the office program the dialog offers the serial letter too.
  bool offered = false;
  WhenShown<office::Kund_Exp> dialog([&](office::Kund_Exp& window) {
    offered = window.btnSerienbrief().isEnabled();
    window.btnSerienbrief().click();
  });
  shell::RunOtherMenus(QStringLiteral("ADREXP"));
  EXPECT_TRUE(offered);
  // More than the three lines of the marked export: from this dialog the letter goes out for the
  // returns in general, not for two marked ones.
  EXPECT_GE(fileLines().size(), 4);
  ASSERT_EQ(launcher_->starts.size(), 2u);
  EXPECT_EQ(launcher_->starts[1].arguments, QStringList{dot.fileName()});
}

// The demo folder's CRM export: the changed and the new companies come marked, the unchanged
// one is not, the person and the short line are not listed; continue imports the marked rows.
TEST_F(AddressExportDemo, ImportVertecListsTheDemoCrmFileAndImportsTheMarkedAddresses) {
  QStringList listed;
  QStringList marks;
  WhenShown<transfer::frmBackDatsImpExp> start([&](transfer::frmBackDatsImpExp& dialog) {
    // Row 0 is passed over, and the file is picked by the name in column 1, so its place in the
    // list does not matter.
    for (int r = 1; r < dialog.list().rowCount(); ++r)
      if (dialog.list().item(r, 1)->text() == QLatin1String("Vertec_Adressen.txt")) dialog.clickRow(r);
    // The browser opens from the dialog's continue button.
    WhenShown<transfer::frmBackDatsImpExpBlaettern>* browser = nullptr;
    // This handler is set up inside the first one because the browser opens while the dialog's
    // continue button is still being handled. The rows are read before continuing, since that
    // closes the window.
    WhenShown<transfer::frmBackDatsImpExpBlaettern> list([&](transfer::frmBackDatsImpExpBlaettern& window) {
      shoot(window, "transfer-vertec-demo.png");
      for (int r = transfer::kHeaderRows; r < window.rowCount(); ++r) {
        listed << window.cell(r, transfer::address::kVertecId);
        marks << window.cell(r, 0);
      }
      window.cmdOKEnd_Click(3);
    });
    browser = &list;
    dialog.cmdButton_Click(3);
    EXPECT_EQ(browser->shown(), 1);
  });
  shell::RunOtherMenus(QStringLiteral("IMPORTVERTEC"));
  ASSERT_EQ(start.shown(), 1);
  EXPECT_EQ(listed, (QStringList{"7001", "7003", "7010", "7011"}));
  // "-1" stands for a marked row and "0" for an unmarked one; 7003 is the unchanged company.
  EXPECT_EQ(marks, (QStringList{"-1", "0", "-1", "-1"}));
  auto& db = *core::gKundeDB();
  // The ids that must not be imported, 7020 and 7030, are asked for as well, so their absence is
  // tested. The LEFT JOIN would still list an address without a return, with a count of 0.
  const auto rows = must(db.select(QStringLiteral(
      "SELECT p.VertecID, COUNT(v.SteuerPfVlID) FROM A_SteuerPfl p LEFT JOIN A_SteuerPflV v ON v.SteuerPflID = "
      "p.SteuerPflID WHERE p.VertecID IN (7010, 7011, 7020, 7030) GROUP BY p.VertecID ORDER BY p.VertecID")));
  QStringList made;
  for (const auto& row : rows.rows) made << row.at(0).toString() + QLatin1Char(':') + row.at(1).toString();
  // Each new company was created once and received exactly one return.
  EXPECT_EQ(made, (QStringList{"7010:1", "7011:1"}));
}

}  // namespace
