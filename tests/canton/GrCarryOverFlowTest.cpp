// The carry-over offered at the first start of the Graubünden build on a fresh demo folder, run
// as a user runs it: Crestaun Transporte AG's return of 2013 carried with the Graubünden rules
// through the window's real services.
#include "canton/common/CantonServicesImpl.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "federal/FederalCatalogue.h"
#include "forms/Formular.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/CommandTargets.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/canton/GrDemoFixture.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsPreviousYear.h"
#include "transfer/InstallTransfer.h"
#include "transfer/TransferModes.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class GrCarryOverFlow : public canton_tests::GrDemoFixture {
 protected:
  void SetUp() override {
    GrDemoFixture::SetUp();
    transfer::installTransfer();
    transfer::carryOverFlags() = {};
    dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(1); };
  }
  void TearDown() override {
    shell::resetCommandTargets();
    GrDemoFixture::TearDown();
  }
};

TEST_F(GrCarryOverFlow, TheFirstStartCarriesTheReturnOf2013WithTheGrisonsRules) {
  QStringList marked;
  QStringList forms;
  shell_tests::WhenShown<transfer::frmBackDatsImpExpBlaettern> browser([&](transfer::frmBackDatsImpExpBlaettern& b) {
    for (int r = transfer::kHeaderRows; r < b.rowCount(); ++r)
      if (b.cell(r, 0) == QLatin1String("-1")) marked << b.cell(r, 2);
    b.cmdOKEnd_Click(3);
  });
  shell_tests::WhenShown<transfer::frmDatenUebernahme> window([&](transfer::frmDatenUebernahme& w) {
    for (int row = 0; row < w.Grid1().rowCount(); ++row)
      if (w.Grid1().item(row, 0)->checkState() == Qt::Checked) forms << w.Grid1().item(row, 2)->text();
    w.Command1_Click(3);
  });
  ASSERT_EQ(startBuild(canton::gr::grisonsIdentity()), std::nullopt);
  shell_tests::runEvents();
  ASSERT_EQ(browser.shown(), 1);
  EXPECT_EQ(marked, QStringList{QString::number(demodata::kGrPreviousYearReturn)});
  EXPECT_TRUE(forms.contains(QStringLiteral("GHS")));

  auto kunde = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
  const auto rows = must(kunde.select(QStringLiteral("SELECT SteuerPfVlID, SteTypID FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = ?"),
                                      {demodata::kGrPreviousYearReturn}));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows.front().at(1).toInt(), 71);
  const qint64 id = rows.rows.front().at(0).toLongLong();

  auto pages = must(platform::Database::open(dataFolder() + QStringLiteral("GR/GR15J.MDB")));
  auto page = [&pages, id](const char* letter) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = 'GHS'"),
                                         {QLatin1String(letter) + QString::number(id)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0));
  };
  core::resetValueStore();
  core::ValueArrays& arrays = core::valueStore().pages;
  core::Parse(page("A"), core::valueStore().gFieldSep, 1, {47, -1, -1, 10, -1}, arrays);
  EXPECT_EQ(arrays.VA(0, 44), QStringLiteral("01.01.2014"));
  EXPECT_EQ(arrays.VA(0, 45), QStringLiteral("31.12.2014"));
  core::Parse(page("D"), core::valueStore().gFieldSep, 4, {40, 15, 3, 10, -1}, arrays);
  EXPECT_EQ(arrays.VN(3, 0), QStringLiteral("8000"));
  EXPECT_EQ(arrays.VN(3, 5), QStringLiteral("1000"));
  EXPECT_EQ(arrays.VN(3, 13), QStringLiteral("1000"));
  // The lists go along: the property whole, the participation with its computed columns, the
  // debts without their amounts (the amount box is not ticked).
  auto schedule = [&pages, id](const char* key) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                         {id, QLatin1String(key)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0).toString());
  };
  EXPECT_TRUE(schedule("HJ0HJAVA104").contains(QStringLiteral("Werkhofstrasse 4"))) << schedule("HJ0HJAVA104").toStdString();
  const QString debts = schedule("SJVSJAVA000");
  EXPECT_TRUE(debts.contains(QStringLiteral("Hypothek Werkhof"))) << debts.toStdString();
  EXPECT_FALSE(debts.contains(QStringLiteral("180000"))) << debts.toStdString();
  const auto marker = must(pages.select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid")));
  ASSERT_FALSE(marker.rows.empty());
  EXPECT_EQ(marker.rows.front().at(0).toString(), platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));

  // The new return's first page, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  forms::Formular& gha = openPage("GHS GHA");
  // Tall enough for the business year near the foot of the page.
  gha.resize(1000, 1500);
  QApplication::processEvents();
  EXPECT_TRUE(gha.grab().save(folder + QStringLiteral("/gr-carried-GHA.png")));
  forms::Formular& ghd = openPage("GHS GHD");
  EXPECT_TRUE(ghd.grab().save(folder + QStringLiteral("/gr-carried-GHD.png")));
}

}  // namespace
