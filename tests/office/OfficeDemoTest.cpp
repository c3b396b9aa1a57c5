// The office windows as a user reaches them after the Geneva start on a fresh demo folder:
// the price list found in the program folder, the currency table edited through the
// dispatcher, the support report sent and the regional check.
#include "tests/canton/DemoFolderFixture.h"

#include "core/DbState.h"
#include "core/MsgBoxStyle.h"
#include "office/Erf_Grd.h"
#include "office/InstallOffice.h"
#include "office/ReferenceTableModel.h"
#include "office/TroubleDate.h"
#include "office/frmFehlerBericht.h"
#include "platform/Mail.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/support/RecordingMailer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using shell_tests::WhenShown;

class OfficeDemo : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    DemoFolderFixture::SetUp();
    office::installOffice();
  }
  void TearDown() override {
    shell::setOfficeTargets(nullptr);
    platform::setMailer(nullptr);
    DemoFolderFixture::TearDown();
  }
  static void shoot(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
};

TEST_F(OfficeDemo, ThePriceListShipsAndTheMenuOffersItsCashBonds) {
  const core::Projekt& p = core::gProjekt();
  EXPECT_TRUE(p.Kursdb.endsWith(QStringLiteral("EKL15.FISK")));
  EXPECT_TRUE(QFile::exists(p.Kursdb));
  QStringList keys;
  for (const core::Menu& entry : core::gProjekt().menus()) keys << entry.key;
  EXPECT_TRUE(keys.contains(QStringLiteral("KObl")));
  EXPECT_TRUE(keys.contains(QStringLiteral("WHRG")));

  int rows = 0;
  WhenShown<office::Erf_Grd> act([&](office::Erf_Grd& w) {
    rows = w.model()->rowCount();
    EXPECT_EQ(w.model()->headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("1.7.22-30.6.23"));
    EXPECT_FALSE(w.model()->flags(w.model()->index(0, 1)) & Qt::ItemIsEditable);
    shoot(w, "office-cash-bonds.png");
    w.reject();
  });
  shell::RunOtherMenus(QStringLiteral("KOBL"));
  EXPECT_EQ(act.shown(), 1);
  EXPECT_EQ(rows, 3);
}

TEST_F(OfficeDemo, AnEditInTheCurrencyTableLandsInTheClientDatabase) {
  core::gProjekt().Sprachwahl = 1;
  QStringList countries;
  WhenShown<office::Erf_Grd> act([&](office::Erf_Grd& w) {
    office::ReferenceTableModel& m = *w.model();
    int usd = -1;
    for (int r = 0; r < m.rowCount(); ++r) {
      countries << m.data(m.index(r, 0), Qt::DisplayRole).toString();
      if (m.data(m.index(r, 1), Qt::DisplayRole).toString() == QLatin1String("USD")) usd = r;
    }
    ASSERT_GE(usd, 0);
    EXPECT_TRUE(m.setData(m.index(usd, 2), QStringLiteral("0.95"), Qt::EditRole));
    shoot(w, "office-currency-table.png");
    w.reject();
  });
  shell::RunOtherMenus(QStringLiteral("WHRG"));
  EXPECT_EQ(act.shown(), 1);
  EXPECT_EQ(countries, (QStringList{"Europäische Union", "Grossbritannien", "Japan", "USA"}));
  auto rows = core::gKundeDB()->select(QStringLiteral("SELECT Kurs FROM WAEHRUNG_Def WHERE Whrg = 'USD' AND Jahr = 2014"));
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows.value().rows.size(), 1u);
  EXPECT_EQ(rows.value().rows.front().front().toDouble(), static_cast<double>(0.95f));
}

TEST_F(OfficeDemo, TheSupportReportIsSentWithTheDatabases) {
  core::gProjekt().Sprachwahl = 1;
  auto recording = std::make_unique<testing_support::RecordingMailer>();
  testing_support::RecordingMailer* mailer = recording.get();
  platform::setMailer(std::move(recording));
  WhenShown<office::frmFehlerBericht> act([&](office::frmFehlerBericht& w) {
    shoot(w, "office-support-report.png");
    w.toggle(office::frmFehlerBericht::Frame::Customer);
    shoot(w, "office-support-report-collapsed.png");
    w.kategorie().setCurrentIndex(3);
    w.anhang().setChecked(true);
    dialogs().msgBoxAnswers.push_back(core::kBtnJa);
    w.BerichtSenden(true);
    if (w.isVisible()) w.reject();
  });
  shell::RunOtherMenus(QStringLiteral("SUPPORT"));
  EXPECT_EQ(act.shown(), 1);
  ASSERT_EQ(mailer->sent.size(), 1u);
  const platform::MailMessage& sent = mailer->sent.front().message;
  EXPECT_TRUE(sent.subject.startsWith(QStringLiteral("Fiskaro Error-Report: Backup / Restore")));
  EXPECT_TRUE(sent.body.contains(QStringLiteral("Kt.:\t\t\tGE\r\n")));
  ASSERT_EQ(sent.attachments.size(), 1u);
  EXPECT_FALSE(mailer->sent.front().attachmentBytes.front().isEmpty());
}

TEST_F(OfficeDemo, TheRegionalCheckFindsNothingToChange) {
  core::gProjekt().Sprachwahl = 1;
  QString summary;
  WhenShown<office::TroubleDate> act([&](office::TroubleDate& w) {
    summary = w.summary();
    shoot(w, "office-regional-check.png");
    w.accept();
  });
  shell::RunOtherMenus(QStringLiteral("TRBL"));
  EXPECT_EQ(act.shown(), 1);
  EXPECT_EQ(summary, QStringLiteral("Keine Änderungen nötig"));
}

}  // namespace
