/*
 * Imports the demo files through the real menu commands and dialogs and checks what arrives in the
 * client and form databases. SetUp() builds a new demo folder, opens its client database and
 * installs the transfer commands. A test first calls onStartDialog(), which queues the user's
 * clicks, and then a menu command, whose modal dialogs run the event loop that delivers them. The
 * clicks leave the listed entries and the sight of the browser in the fixture for the checks that
 * follow.
 */
#include "core/DbState.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "shell/RunOtherMenus.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoTransferFiles.h"
#include "transfer/BrowserJobs.h"
#include "transfer/InstallTransfer.h"
#include "transfer/frmBackDatsImpExp.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::must;
using transfer::frmBackDatsImpExp;
using transfer::frmBackDatsImpExpBlaettern;

// A fresh demo data folder as scripts/run makes it, its client database open, the transfer
// commands installed; the dialogs are answered by the user's clicks below.
class DemoTransferTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The browser's jobs are kept outside the fixture, so they are cleared both before and after a
    // test.
    transfer::resetBrowserJobs();
    const auto failure = demodata::makeDemoDataFolder(data().chopped(1), true);
    // The result holds a message when something went wrong. It is read just in that case, as the
    // streamed part is evaluated only if the assertion fails.
    ASSERT_FALSE(failure) << failure->toStdString();
    core::Projekt& p = geneva(data());
    p.Pfad = dir();
    p.Sprachwahl = 1;
    p.User = false;
    p.Admin = false;
    p.kunde_DB = data() + QStringLiteral("fiskaroJur.MDB");
    platform::clock::fix(QDateTime(QDate(2015, 3, 20), QTime(14, 5, 9)));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
    // The current form database is made empty, in addition to those that come with the demo
    // folder.
    must(core::schema::createFormDataDb(dir() + QStringLiteral("FORMULAR.DTX")));
    core::regKeys().gRegKeyKind = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2015\\J");
    core::gKundeDB() = must(platform::Database::open(p.kunde_DB));
    transfer::installTransfer();
  }
  void TearDown() override {
    core::gKundeDB().reset();
    transfer::resetBrowserJobs();
    CoreFixture::TearDown();
  }

  QString data() const { return dir() + QStringLiteral("demo-data/"); }
  int count(const QString& sql, const QVariantList& params = {}) {
    const auto rows = must(core::gKundeDB()->select(sql, params)).rows;
    return rows.empty() ? 0 : rows.front().at(0).toInt();
  }
  // The key of the demo client's return whose name is given.
  QVariant returnOf(const QString& name) {
    // A name may be stored plain or scrambled, so the comparison is made here on both readings and
    // not in the SQL. An invalid value means that no client of that name has a return, which the
    // tests use to show that the import brought it.
    for (const QVariantList& row :
         must(core::gKundeDB()->select("SELECT r.SteuerPfVlID, c.NameSt FROM A_SteuerPflV r "
                                       "JOIN A_SteuerPfl c ON c.SteuerPflID = r.SteuerPflID")).rows)
      if (row.at(1).toString() == name || core::fnEnDeCr(row.at(1).toString()) == name) return row.at(0);
    return {};
  }
  int formRows(const QString& file, const QVariant& key) {
    auto forms = must(platform::Database::open(data() + file));
    // The first character of Kunde_Nr is a letter before the return's number: "A102" is compared
    // as "102". Rows are counted whatever the letter is.
    return must(forms.select("SELECT count(*) FROM FORMULARE WHERE substr(Kunde_Nr, 2) = ?", {key.toString()}))
        .rows.front()
        .at(0)
        .toInt();
  }

  // Clicks the user makes in the start dialog, then in the browser it opens: every return
  // marked, staff taken over when offered, continue.
  void onStartDialog(const std::function<void(frmBackDatsImpExp&)>& tick) {
    // The timer is set before the menu command runs and fires in the event loop of the modal
    // dialog that the command opens. Clicking directly would be impossible, because the command
    // does not return until the dialogs are closed.
    QTimer::singleShot(0, [this, tick] {
      auto* start = qobject_cast<frmBackDatsImpExp*>(QApplication::activeModalWidget());
      if (!start) return;
      listed_.clear();
      // Row 0 is skipped, so the list holds the entries from row 1 on, which is also the row the
      // tests click.
      for (int r = 1; r < start->list().rowCount(); ++r) listed_ << start->list().item(r, 1)->text();
      tick(*start);
      // The second timer has to be set before the click below, since that click opens the browser
      // and may not return until it is closed.
      QTimer::singleShot(0, [this] {
        auto* browser = qobject_cast<frmBackDatsImpExpBlaettern*>(QApplication::activeModalWidget());
        if (!browser) return;
        browserShown_ = true;
        // The staff box is ticked when the dialog offers it; while it is hidden it is left alone.
        if (!browser->SSCheck1().isHidden()) browser->SSCheck1().setChecked(true);
        browser->cmdOKEnd_Click(1);
        // The import's closing message is confirmed first.
        dialogs().msgBoxAnswers.push_front(core::kBtnOK);
        browser->cmdOKEnd_Click(3);
      });
      start->cmdButton_Click(3);
    });
  }

  QStringList listed_;
  bool browserShown_ = false;
};

TEST_F(DemoTransferTest, TheDemoExportFileBringsItsNewClientWithReturnDeadlineCaseWorkerAndPages) {
  // Counts are taken before the import because the demo folder already holds clients; the checks
  // then ask for exactly one more of each.
  const int returns = count("SELECT count(*) FROM A_SteuerPflV");
  const int clients = count("SELECT count(*) FROM A_SteuerPfl");
  ASSERT_FALSE(returnOf("Verrerie du Lac SA").isValid());
  onStartDialog([](frmBackDatsImpExp& start) { start.clickRow(1); });
  shell::RunOtherMenus(QStringLiteral("MANDIMP"));
  EXPECT_EQ(listed_, QStringList{QLatin1String(demodata::kDemoExportName)});
  EXPECT_TRUE(browserShown_);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV"), returns + 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPfl"), clients + 1);
  // Its number is none of this folder's: no question, only the count at the end.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgImportAnzahl")).arg(1));
  const QVariant key = returnOf("Verrerie du Lac SA");
  ASSERT_TRUE(key.isValid());
  EXPECT_EQ(count("SELECT count(*) FROM A_Frist WHERE SteuerPflVID = ?", {key}), 1);
  EXPECT_EQ(count("SELECT count(*) FROM A_SteuerPflV r JOIN A_Sachbearbeiter s ON s.SachbID = r.SachbeID "
                  "WHERE r.SteuerPfVlID = ? AND s.SachbKurzBez = 'LB'",
                  {key}),
            1);
  // The pages belong to this year's file, GE15J, whereas the backup in the next test fills GE14J.
  EXPECT_GT(formRows(QStringLiteral("GE/GE15J.MDB"), key), 0);
  const auto registered = must(core::gKundeDB()->select("SELECT Datei, Importiert, Datensaetze FROM ImportData")).rows;
  // One registered import with the file's name, the flag for imported and one record. Comparing
  // the whole result also rules out a second row.
  EXPECT_EQ(registered, (std::vector<QVariantList>{{QLatin1String(demodata::kDemoExportName), 1, 1}}));
}

TEST_F(DemoTransferTest, LastYearsDataFolderGivesItsReturnAndPagesAndOffersTheCarryOver) {
  // The backup folder is passed through the registry value, which must be written before the
  // command runs. The start dialog is then expected to have its first option chosen by itself,
  // which the callback notes before it clicks.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, "BackupPfad",
                      data() + QLatin1String(demodata::kDemoBackupFolder));
  ASSERT_FALSE(returnOf("Menuiserie des Tilleuls SA").isValid());
  bool backupChosen = false;
  onStartDialog([&](frmBackDatsImpExp& start) {
    backupChosen = start.option(0).isChecked();
    start.clickRow(1);
  });
  // Two messages follow: the count is confirmed with the OK pushed in front, and this no then
  // answers the offer to carry the returns over.
  dialogs().msgBoxAnswers = {core::kBtnNein};
  shell::RunOtherMenus(QStringLiteral("DATENSICH"));
  EXPECT_TRUE(backupChosen);
  EXPECT_EQ(listed_, QStringList{"GE"});
  const QVariant key = returnOf("Menuiserie des Tilleuls SA");
  ASSERT_TRUE(key.isValid());
  EXPECT_GT(formRows(QStringLiteral("GE/GE14J.MDB"), key), 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgImportAnzahl")).arg(1));
  QString question = core::GetSprachText(QStringLiteral("Übernahme Info"));
  // The text has a # where the canton belongs, so the expected question is built by putting GE
  // there.
  question.replace('#', "GE");
  EXPECT_EQ(dialogs().msgBoxes[1].text, question);
}

}  // namespace
