// The export of returns run as the user runs it: "MANDEXP" through the dispatcher on a fresh
// demo folder, with the build's wiring of the transfer browser.
#include "canton/ge/GeCantonLayer.h"
#include "core/DbState.h"
#include "core/Environment.h"
#include "core/MsgBoxStyle.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/StartupFixture.h"
#include "tests/transfer/ExportFileReader.h"
#include "shell/BrowserHeader.h"
#include "transfer/InstallTransfer.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::must;

class GeExportFlow : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    transfer::installTransfer();
    ASSERT_EQ(start(), std::nullopt);
    shell_tests::runEvents();
  }
  void TearDown() override {
    shell::resetCommandTargets();
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }
};

TEST_F(GeExportFlow, MandExpExportsTheMarkedDemoReturnsIntoAZippedFileAndStampsThem) {
  const QString target = dir() + QStringLiteral("export/Demo.Z15");
  QDir().mkpath(dir() + QStringLiteral("export"));
  QStringList listed;
  shell_tests::WhenShown<transfer::frmBackDatsImpExpBlaettern> browser([&](transfer::frmBackDatsImpExpBlaettern& window) {
    for (int r = transfer::kHeaderRows; r < window.rowCount(); ++r) listed << window.cell(r, 2);
    // The first two rows are clicked.
    window.MarkierungUmschalten(transfer::kHeaderRows, false);
    window.MarkierungUmschalten(transfer::kHeaderRows + 1, false);
    dialogs().saveAnswers.push_back(target);
    dialogs().msgBoxAnswers.push_back(core::kBtnOK);
    window.cmdOKEnd_Click(3);
  });
  shell::RunOtherMenus(QStringLiteral("MANDEXP"));
  ASSERT_EQ(browser.shown(), 1);
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_EQ(dialogs().msgBoxes.back().text, core::GetSprachText(QStringLiteral("msgExportAnzahl")).arg(2));
  // The three Geneva returns, the three Graubünden ones, the four Solothurn and the four Lucerne
  // ones, the Liechtenstein one, the three Basel-Stadt ones, the three Zurich ones, the two
  // Schaffhausen ones, the two Zug ones, the two Basel-Landschaft ones, the Obwalden one, the
  // four Ticino ones, the two Bern ones, the Uri one, the two Jura ones (company and association),
  // the two Fribourg ones, the Glarus one, the two Thurgau ones, the two Schwyz ones, the two
  // Appenzell Ausserrhoden ones, the two Neuchâtel ones, the two Valais ones and the three
  // Nidwalden ones (company, corporation and association).
  ASSERT_EQ(listed.size(), 53);

  testing_support::ExportFileReader file(target, true);
  EXPECT_EQ(file.members(), QStringList{"Export.temp"});
  QStringList exported;
  for (const QVariantList& row : file.rows("SELECT SteuerPfVlID FROM A_SteuerPflV ORDER BY SteuerPfVlID"))
    exported << row.at(0).toString();
  QStringList expected = listed.mid(0, 2);
  std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
  EXPECT_EQ(exported, expected);
  EXPECT_EQ(file.value("SELECT Kanton FROM tbl_Info").toString(), "GE");

  auto kunde = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
  for (const QString& id : listed) {
    const QVariant stamp = must(kunde.select("SELECT Exportiert FROM A_SteuerPflV WHERE SteuerPfVlID = ?", {id.toInt()}))
                               .rows.front()
                               .at(0);
    EXPECT_EQ(!stamp.isNull(), expected.contains(id)) << id.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(core::GetTmpDir() + QStringLiteral("/Export.temp")));
}

// The browser of the export on the demo data, and the same with one column's filter list open
// under its caption.
TEST_F(GeExportFlow, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  QDir().mkpath(folder);
  shell_tests::WhenShown<transfer::frmBackDatsImpExpBlaettern> browser([&](transfer::frmBackDatsImpExpBlaettern& window) {
    window.resize(1200, 520);
    window.MarkierungUmschalten(transfer::kHeaderRows + 1, false);
    QApplication::processEvents();
    window.grab().save(folder + QStringLiteral("/transfer-export.png"));
    QTimer::singleShot(200, &window, [&window, folder] {
      QPixmap shot = window.grab();
      if (QWidget* popup = QApplication::activePopupWidget()) {
        QPainter painter(&shot);
        painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
        painter.end();
        popup->close();
      }
      shot.save(folder + QStringLiteral("/transfer-export-filter.png"));
    });
    emit window.header().filterRequested(8);
    window.cmdOKEnd_Click(0);
  });
  shell::RunOtherMenus(QStringLiteral("MANDEXP"));
  EXPECT_EQ(browser.shown(), 1);
}

}  // namespace
