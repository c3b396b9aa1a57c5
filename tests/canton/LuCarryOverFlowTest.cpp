// The carry-over offered at the first start of the Lucerne build on a fresh demo folder, run as
// a user runs it: Emmenfeld Schreinerei AG's return of 2013 carried with the Lucerne rules
// through the window's real services.
#include "canton/lu/LuCantonLayer.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Formular.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "shell/CommandTargets.h"
#include "shell/SwitchProgram.h"
#include "tests/canton/GrDemoFixture.h"
#include "tests/platform/DatabaseFixture.h"
#include "tools/demodata/DemoLucernePreviousYear.h"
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

class LuCarryOverFlow : public canton_tests::GrDemoFixture {
 protected:
  void SetUp() override {
    GrDemoFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::lu::LuCantonLayer>());
    transfer::installTransfer();
    transfer::carryOverFlags() = {};
    dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(1); };
  }
  void TearDown() override {
    shell::resetCommandTargets();
    GrDemoFixture::TearDown();
  }
};

TEST_F(LuCarryOverFlow, TheFirstStartCarriesTheReturnOf2013WithTheLucerneRules) {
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
  ASSERT_EQ(startBuild(canton::lu::luzernIdentity()), std::nullopt);
  shell_tests::runEvents();
  ASSERT_EQ(browser.shown(), 1);
  EXPECT_EQ(marked, QStringList{QString::number(demodata::kLuPreviousYearReturn)});
  for (const char* group : {"GHS", "A00", "D3L"}) EXPECT_TRUE(forms.contains(QLatin1String(group))) << group;
  EXPECT_FALSE(forms.contains(QStringLiteral("ABA")));

  auto kunde = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
  const auto rows = must(kunde.select(QStringLiteral("SELECT SteuerPfVlID, SteTypID FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = ?"),
                                      {demodata::kLuPreviousYearReturn}));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows.front().at(1).toInt(), 101);
  const qint64 id = rows.rows.front().at(0).toLongLong();

  auto pages = must(platform::Database::open(dataFolder() + QStringLiteral("LU/LU15J.MDB")));
  auto page = [&pages, id](const char* group, const char* letter) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                         {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0));
  };
  core::resetValueStore();
  core::ValueArrays& arrays = core::valueStore().pages;
  core::Parse(page("GHS", "D"), core::valueStore().gFieldSep, 4, {}, arrays);
  QStringList losses;
  for (int i = 0; i <= 7; ++i) losses << arrays.VN(3, i);
  EXPECT_EQ(losses, (QStringList{"", "100", "200", "300", "400", "500", "600", ""}));
  EXPECT_EQ(arrays.VA(3, 0), QStringLiteral("Buchhaltung durch Treuhand Seeblick AG"));
  EXPECT_EQ(arrays.VA(3, 6), QString());
  arrays.clear();
  core::Parse(page("A03", "A"), core::valueStore().gFieldSep, 1, {}, arrays);
  EXPECT_EQ(arrays.VN(0, 9), QStringLiteral("12000"));
  EXPECT_EQ(arrays.VA(0, 4), QStringLiteral("Maschinen und Werkzeuge"));
  EXPECT_FALSE(page("A09", "A").isNull()) << "a sheet without data is stored empty";

  auto schedule = [&pages, id](const char* key) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                         {id, QLatin1String(key)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0).toString());
  };
  EXPECT_TRUE(schedule("GHSGHAVA017").contains(QStringLiteral("Küchen- und Ladenbau")));
  const auto marker = must(pages.select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid")));
  ASSERT_FALSE(marker.rows.empty());
  EXPECT_EQ(marker.rows.front().at(0).toString(), platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));

  // The carried return's loss table, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  QString key;
  ASSERT_TRUE(shell::SwitchProgram(false, true, key, false));
  forms::Formular& ghd = openPage("GHS GHD");
  ghd.resize(1000, 1400);
  QApplication::processEvents();
  EXPECT_TRUE(ghd.grab().save(folder + QStringLiteral("/lu-carried-GHD.png")));
}

}  // namespace
