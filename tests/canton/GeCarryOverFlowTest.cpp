// The carry-over offered at the first start on a fresh demo folder, run as a user runs it:
// the browser of last year's returns with the 2013 return marked, its continue button, the
// carry-over window's continue button, with the build's wiring.
#include "canton/common/CantonServicesImpl.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "federal/FederalCatalogue.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/CommandTargets.h"
#include "shell/StartWork.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/StartupFixture.h"
#include "tools/demodata/DemoClientDb.h"
#include "transfer/InstallTransfer.h"
#include "transfer/TransferModes.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"
#include "transfer/frmDatenUebernahme.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QTest>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class GeCarryOverFlow : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    const auto failure = demodata::makeDemoDataFolder(dataFolder().chopped(1), true);
    ASSERT_FALSE(failure) << failure->toStdString();
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    canton::installCantonServices();
    schedules::installSchedules();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    transfer::installTransfer();
    transfer::carryOverFlags() = {};
    dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(1); };
  }
  void TearDown() override {
    shell::resetCommandTargets();
    schedules::resetScheduleState();
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }

  // Starts the program and answers the browser and the carry-over window as a user does.
  void startAndCarry(QStringList& marked, QStringList& forms) {
    shell_tests::WhenShown<transfer::frmBackDatsImpExpBlaettern> browser([&](transfer::frmBackDatsImpExpBlaettern& b) {
      EXPECT_EQ(b.mbyteAktuellerTyp, 6);
      for (int r = transfer::kHeaderRows; r < b.rowCount(); ++r)
        if (b.cell(r, 0) == QLatin1String("-1")) marked << b.cell(r, 2);
      b.cmdOKEnd_Click(3);
    });
    shell_tests::WhenShown<transfer::frmDatenUebernahme> window([&](transfer::frmDatenUebernahme& w) {
      for (int row = 0; row < w.Grid1().rowCount(); ++row)
        if (w.Grid1().item(row, 0)->checkState() == Qt::Checked) forms << w.Grid1().item(row, 2)->text();
      w.Command1_Click(3);
    });
    ASSERT_EQ(start(), std::nullopt);
    shell_tests::runEvents();
    browserShown_ += browser.shown();
  }
  int browserShown_ = 0;
};

TEST_F(GeCarryOverFlow, TheFirstStartCarriesTheDemoReturnOf2013AndTheNextOffersNothing) {
  QStringList marked;
  QStringList forms;
  startAndCarry(marked, forms);
  ASSERT_EQ(browserShown_, 1);
  EXPECT_EQ(marked, QStringList{QStringLiteral("7")});
  EXPECT_TRUE(forms.contains(QStringLiteral("GHS")));

  auto kunde = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
  const auto rows = must(kunde.select(
      QStringLiteral("SELECT SteuerPfVlID, SteTypID, SteuerpflVonSt, SteuerpflBisSt, Fristdatum, BeginnGJahr, EndeGJahr "
                     "FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = 7")));
  ASSERT_EQ(rows.rows.size(), 1u);
  const QVariantList& carried = rows.rows.front();
  EXPECT_EQ(carried.at(1).toInt(), 21);
  EXPECT_EQ(core::fnEnDeCr(carried.at(2)), QStringLiteral("01.01.2014"));
  EXPECT_EQ(core::fnEnDeCr(carried.at(3)), QStringLiteral("31.12.2014"));
  EXPECT_EQ(core::fnEnDeCr(carried.at(4)), QStringLiteral("30.06.2015"));
  EXPECT_EQ(core::fnEnDeCr(carried.at(5)), QStringLiteral("01.01.2014"));
  EXPECT_EQ(core::fnEnDeCr(carried.at(6)), QStringLiteral("31.12.2014"));
  const qint64 id = carried.at(0).toLongLong();
  const auto invoice = must(kunde.select(QStringLiteral("SELECT Faktura FROM A_Faktura WHERE SteuerPflVID = ?"), {id}));
  ASSERT_EQ(invoice.rows.size(), 1u);
  const QStringList fields = invoice.rows.front().at(0).toString().split(QChar(0xFF));
  EXPECT_EQ(fields.at(296), QString());
  EXPECT_EQ(fields.at(298), QString());
  EXPECT_FALSE(must(kunde.select(QStringLiteral("SELECT Uebernahme FROM A_SteuerPflV WHERE SteuerPfVlID = 7")))
                   .rows.front()
                   .at(0)
                   .isNull());

  auto pages = must(platform::Database::open(dataFolder() + QStringLiteral("GE/GE15J.MDB")));
  QStringList groups;
  for (const auto& row : must(pages.select(QStringLiteral("SELECT DBField FROM FORMULARE WHERE Kunde_Nr = ? ORDER BY DBField"),
                                           {QStringLiteral("A%1").arg(id)}))
                             .rows)
    groups << row.at(0).toString();
  for (const char* group : {"GHS", "NOA", "SJV", "UNT", "WJV"}) EXPECT_TRUE(groups.contains(QLatin1String(group))) << group;
  // The securities list of the withholding tax arrives through the Geneva rule (its old
  // column 27, empty on the demo, in column 15), its rows kept.
  auto lastYear = must(platform::Database::open(dataFolder() + QStringLiteral("GE/GE14J.MDB"), {false, true}));
  const auto cellsOf = [](platform::Database& db, const QVariant& returnId) {
    const auto row = must(db.select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = 'WJVWJAVN065'"),
                                    {returnId}));
    return row.rows.empty() ? QStringList() : core::fnEnDeCr(row.rows.front().at(0)).split(QStringLiteral("\u00A6")).value(2).split(QLatin1Char('\t'));
  };
  const QStringList oldCells = cellsOf(lastYear, 7);
  const QStringList newCells = cellsOf(pages, id);
  ASSERT_GE(oldCells.size(), 27);
  ASSERT_GE(newCells.size(), 15);
  EXPECT_EQ(newCells.at(14), oldCells.at(26));
  EXPECT_EQ(newCells.at(1), oldCells.at(1));
  const auto marker = must(pages.select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid")));
  ASSERT_FALSE(marker.rows.empty());
  EXPECT_EQ(marker.rows.front().at(0).toString(), platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_TRUE(std::any_of(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(), [](const auto& box) {
    return box.text == core::GetSprachText(QStringLiteral("Aktualisierung erfolgreich abgeschlossen."));
  }));

  // The marker holds a date now: the start's offer is not made again.
  shell_tests::WhenShown<transfer::frmBackDatsImpExpBlaettern> again([](transfer::frmBackDatsImpExpBlaettern& b) { b.reject(); });
  shell::PreviousYearTakeover();
  shell_tests::runEvents();
  EXPECT_EQ(again.shown(), 0);
}

// The Geneva rules through the window's real services: the business year of the main form's
// page A (01.01.2013 to 31.12.2013 on the demo) moves a year into the saved return row,
// whatever the old row held; the securities list's old column 27 arrives in column 15.
TEST_F(GeCarryOverFlow, TheGenevaRulesMoveTheBusinessYearAndTheSecuritiesIncomeColumn) {
  {
    auto kunde = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
    must(kunde.execute(QStringLiteral("UPDATE A_SteuerPflV SET BeginnGJahr = ?, EndeGJahr = ? WHERE SteuerPfVlID = 7"),
                       {core::fnEnDeCr(QStringLiteral("01.04.2012")), core::fnEnDeCr(QStringLiteral("31.03.2013"))}));
    QStringList cells;
    for (int c = 1; c <= 28; ++c) cells << QStringLiteral("c%1").arg(c);
    const QChar item(0xA6);
    auto lastYear = must(platform::Database::open(dataFolder() + QStringLiteral("GE/GE14J.MDB")));
    ASSERT_EQ(must(lastYear.execute(QStringLiteral("UPDATE AUFSTELLUNG SET Wert = ? WHERE KUNDE_NR = 7 AND Key = 'WJVWJAVN065'"),
                                    {core::fnEnDeCr(QStringLiteral("1") + item + item + cells.join(QLatin1Char('\t')) + item)})),
              1);
  }
  QStringList marked;
  QStringList forms;
  startAndCarry(marked, forms);
  ASSERT_EQ(browserShown_, 1);
  ASSERT_TRUE(forms.contains(QStringLiteral("GHS")));
  ASSERT_TRUE(forms.contains(QStringLiteral("WJV")));

  auto kunde = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
  const auto rows = must(kunde.select(
      QStringLiteral("SELECT SteuerPfVlID, BeginnGJahr, EndeGJahr FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = 7")));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(core::fnEnDeCr(rows.rows.front().at(1)), QStringLiteral("01.01.2014"));
  EXPECT_EQ(core::fnEnDeCr(rows.rows.front().at(2)), QStringLiteral("31.12.2014"));

  auto pages = must(platform::Database::open(dataFolder() + QStringLiteral("GE/GE15J.MDB")));
  const auto stored = must(pages.select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = 'WJVWJAVN065'"),
                                        {rows.rows.front().at(0)}));
  ASSERT_EQ(stored.rows.size(), 1u);
  const QStringList parts = core::fnEnDeCr(stored.rows.front().at(0)).split(QChar(0xA6));
  ASSERT_GE(parts.size(), 3);
  EXPECT_EQ(parts.at(0), QStringLiteral("1"));
  // Columns 8 and 15 to 26 are emptied, 27 moves to 15, the others keep their place.
  QStringList want;
  for (int c = 1; c <= 28; ++c) want << ((c == 8 || (c >= 15 && c <= 27)) ? QString() : QStringLiteral("c%1").arg(c));
  want[14] = QStringLiteral("c27");
  EXPECT_EQ(parts.at(2).split(QLatin1Char('\t')), want);
}

// The carry-over window as the Geneva build shows it: options in their initial states, the
// company's forms with captions and marks, no test-mode switch outside internal mode; with
// FISKARO_SCREENSHOTS set, a picture of it for the developer to look at.
TEST_F(GeCarryOverFlow, TheWindowShowsItsOptionsAndTheGenevaForms) {
  shell_tests::WhenShown<transfer::frmBackDatsImpExpBlaettern> browser(
      [](transfer::frmBackDatsImpExpBlaettern& b) { b.cmdOKEnd_Click(0); });
  ASSERT_EQ(start(), std::nullopt);
  shell_tests::runEvents();
  transfer::frmBackDatsImpExpBlaettern rows;
  transfer::frmDatenUebernahme window(rows);
  window.Load();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.Frame0(0).title(), core::PullAmpersand(core::GetSprachText(QStringLiteral("Optionen"))));
  EXPECT_EQ(window.Frame0(1).title(), core::PullAmpersand(core::GetSprachText(QStringLiteral("Formulare"))));
  const std::vector<std::pair<QCheckBox*, bool>> initial = {
      {&window.chkStammdaten(), false}, {&window.Checkbox(1), true},     {&window.Checkbox(2), false},
      {&window.chkFaktura(), true},     {&window.chkKeineFaktNummer(), true}, {&window.chkNotiz(), true},
      {&window.chkUnterlagen(), true},  {&window.chkKontrollnummer(), false}};
  for (const auto& [box, checked] : initial) {
    EXPECT_EQ(box->isChecked(), checked) << box->text().toStdString();
    EXPECT_TRUE(box->isVisible()) << box->text().toStdString();
  }
  EXPECT_FALSE(window.Checkbox(0).isVisible());
  EXPECT_FALSE(window.chkAll().isVisible());
  ASSERT_GT(window.Grid1().rowCount(), 3);
  EXPECT_EQ(window.Grid1().item(0, 2)->text(), QStringLiteral("GHS"));
  for (int row = 0; row < window.Grid1().rowCount(); ++row)
    EXPECT_FALSE(window.Grid1().item(row, 1)->text().isEmpty()) << window.Grid1().item(row, 2)->text().toStdString();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(window.Command1(i).imageUp().isNull());

  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  QDir().mkpath(folder);
  window.grab().save(folder + QStringLiteral("/transfer-carry-over-window.png"));
}

}  // namespace
