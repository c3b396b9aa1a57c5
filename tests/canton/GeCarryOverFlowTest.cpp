// The carry-over of the Geneva build at its first start on a fresh demo folder, run as a user
// runs it: the dates and the invoice of the carried return row, the forms carried, the Geneva
// rules for the business year and the securities list, and the carry-over window as the build
// shows it.
#include "tests/canton/CarryOverFixture.h"

#include "core/Scrambler.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class GeCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  GeCarryOverFlow() : CarryOverFixture("GE") {}
};

TEST_F(GeCarryOverFlow, TheCarriedReturnKeepsItsDatesAndItsFormsWithoutTheInvoicedItems) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  EXPECT_EQ(carried.browsedType, 6);

  auto kunde = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
  const auto rows = must(kunde.select(
      QStringLiteral("SELECT SteuerPfVlID, SteuerpflVonSt, SteuerpflBisSt, Fristdatum, BeginnGJahr, EndeGJahr "
                     "FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = 7")));
  ASSERT_EQ(rows.rows.size(), 1u);
  const QVariantList& row = rows.rows.front();
  EXPECT_EQ(core::fnEnDeCr(row.at(1)), QStringLiteral("01.01.2014"));
  EXPECT_EQ(core::fnEnDeCr(row.at(2)), QStringLiteral("31.12.2014"));
  EXPECT_EQ(core::fnEnDeCr(row.at(3)), QStringLiteral("30.06.2015"));
  EXPECT_EQ(core::fnEnDeCr(row.at(4)), QStringLiteral("01.01.2014"));
  EXPECT_EQ(core::fnEnDeCr(row.at(5)), QStringLiteral("31.12.2014"));
  const qint64 id = row.at(0).toLongLong();
  const auto invoice = must(kunde.select(QStringLiteral("SELECT Faktura FROM A_Faktura WHERE SteuerPflVID = ?"), {id}));
  ASSERT_EQ(invoice.rows.size(), 1u);
  const QStringList fields = invoice.rows.front().at(0).toString().split(QChar(0xFF));
  EXPECT_EQ(fields.at(296), QString());
  EXPECT_EQ(fields.at(298), QString());
  EXPECT_FALSE(must(kunde.select(QStringLiteral("SELECT Uebernahme FROM A_SteuerPflV WHERE SteuerPfVlID = 7")))
                   .rows.front()
                   .at(0)
                   .isNull());

  auto pages = formData();
  QStringList groups;
  for (const auto& row : must(pages.select(QStringLiteral("SELECT DBField FROM FORMULARE WHERE Kunde_Nr = ? ORDER BY DBField"),
                                           {QStringLiteral("A%1").arg(id)}))
                             .rows)
    groups << row.at(0).toString();
  for (const char* group : {"NOA", "SJV", "UNT", "WJV"}) EXPECT_TRUE(groups.contains(QLatin1String(group))) << group;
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
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_EQ(carried.browserShown, 1);
  ASSERT_TRUE(carried.forms.contains(QStringLiteral("GHS")));
  ASSERT_TRUE(carried.forms.contains(QStringLiteral("WJV")));

  auto kunde = must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
  const auto rows = must(kunde.select(
      QStringLiteral("SELECT SteuerPfVlID, BeginnGJahr, EndeGJahr FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = 7")));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(core::fnEnDeCr(rows.rows.front().at(1)), QStringLiteral("01.01.2014"));
  EXPECT_EQ(core::fnEnDeCr(rows.rows.front().at(2)), QStringLiteral("31.12.2014"));

  auto pages = formData();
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
  ASSERT_EQ(startBuild(), std::nullopt);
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
