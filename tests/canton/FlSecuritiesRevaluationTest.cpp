// The revaluation of the demo company's securities schedule as the Liechtenstein build runs
// it: the browser's revaluation mode, a marked return, the confirmation, the stored rows.
#include "canton/fl/FlCantonLayer.h"
#include "canton/fl/FlSecuritiesRevaluation.h"
#include "clients/ReturnHooks.h"
#include "core/Texts.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleStore.h"
#include "tests/canton/FlSecuritiesFixture.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"
#include "transfer/TransferModes.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("WSLWSAVX000");

// A test writes a price list, stores the schedule, confirms the revaluation in the browser and
// reads the rows back. Both storeSchedule() and storedRows() open the return and close it again
// with ClearAll, so that the revaluation loads the rows from storage and the check sees what was
// really saved.
class FlSecuritiesRevaluation : public canton_tests::DemoBuildFixture {
 protected:
  FlSecuritiesRevaluation() : DemoBuildFixture("FL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    // The start-up looks for the price list in the program folder.
    EXPECT_EQ(QFileInfo(core::gProjekt().Kursdb).fileName().toUpper(), QStringLiteral("EKL15.FISK"));
    EXPECT_TRUE(core::gProjekt().Kursdb.startsWith(core::gProjekt().Pfad));
    // The revaluation has to be installed before a test confirms it in the browser. The schedule
    // must be registered too, because the helpers fetch it by its key and use the result directly.
    canton::fl::installWertschriftenNeubewertung();
    schedules::Aufstellung& securities = schedules::scheduleState().gAufstellungen.Add(kKey);
    // This title appears in the message that names a row which could not be valued.
    securities.Titel = QStringLiteral("Wertschriftenverzeichnis");
    securities.Typ = QStringLiteral("W¦");
  }

  // The price list of the three securities of the schedule, as Projekt.Kursdb.
  void priceList(bool withCashBonds) {
    const QString path = dataFolder() + QStringLiteral("EKL15.FISK");
    // An earlier file at this path goes first, so the tables are created in a new database.
    QFile::remove(path);
    canton_testing::FixtureDistribution dividend;
    dividend.valor = QStringLiteral("100");
    dividend.payable = QDate(2014, 5, 2);
    dividend.taxAmount = 2.5;
    canton_testing::FixtureDistribution coupon = dividend;
    coupon.valor = QStringLiteral("300");
    coupon.payable = QDate(2014, 6, 30);
    coupon.taxAmount = 30;
    // The share has a tax value of 50 per piece and no nominal. The bond has a tax value of 101
    // and a nominal of 1'000, to which its coupon of 30 refers.
    canton_testing::writePriceList(path, {{QStringLiteral("100"), 0, 50}, {QStringLiteral("300"), 0, 101, 1000}},
                                   {dividend, coupon}, withCashBonds);
    core::gProjekt().Kursdb = path;
  }

  static QString line(std::initializer_list<std::pair<int, const char*>> cells) {
    // A row always has 27 cells; those not listed stay empty, and an index must be below 27.
    QStringList row(27);
    for (const auto& [index, text] : cells) row[index] = QString::fromUtf8(text);
    return row.join(QLatin1Char('\t'));
  }

  // Stores the schedule of the demo return: a share, a bond and a cash bond.
  void storeSchedule() {
    ASSERT_TRUE(clients::KundeInit(demodata::kRheinbogenReturn, true));
    schedules::ScheduleContent content;
    // Cell 5 holds the valor, cell 11 the kind and cell 12 the number of pieces or the amount. The
    // cash bond has no valor; its rate "3 1/4" in cell 2 matches the row in KASSEN. The result
    // cells 14 to 16 are left empty, so a value found there later comes from the revaluation.
    content.lines << line({{5, "100"}, {11, "AK"}, {12, "100"}})
                  << line({{5, "300"}, {11, "OB"}, {12, "5000"}})
                  << line({{1, "20102020"}, {2, "3 1/4"}, {8, "0"}, {9, "30.06"}, {10, "CHF|1"}, {11, "KA"}, {12, "10000"}});
    schedules::Aufstellung& securities = *schedules::scheduleState().gAufstellungen.Item(kKey);
    securities.Inhalt = content.text();
    bool unchanged = false;
    schedules::AufstellungSpeichern(securities, demodata::kRheinbogenReturn, unchanged, false);
    // Closes the return, so the revaluation cannot work on the content still in memory.
    clients::ClearAll(true);
  }

  // Opens the browser in the revaluation mode, marks the demo return unless told otherwise
  // and confirms.
  void confirm(bool markReturn, bool answered = false) {
    // The answer is queued before the click, for tests that expect a message box.
    if (answered) dialogs().msgBoxAnswers.push_back(1);
    transfer::frmBackDatsImpExpBlaettern browser;
    // The mode is set before Load, which fills the list of returns.
    browser.mbyteAktuellerTyp = 7;
    ASSERT_TRUE(browser.Load());
    bool found = false;
    for (int r = transfer::kHeaderRows; r < browser.rowCount(); ++r)
      if (browser.cell(r, 2) == QString::number(demodata::kRheinbogenReturn)) {
        // Checked even when the return is not to be marked; otherwise a list without it would pass
        // as a run with nothing selected.
        found = true;
        if (markReturn) browser.setCell(r, 0, QStringLiteral("-1"));
      }
    ASSERT_TRUE(found);
    browser.cmdOKEnd_Click(3);
  }

  // The stored cells of the schedule's rows.
  std::vector<QStringList> storedRows() {
    // The function returns a value, so the fatal ASSERT form cannot be used here.
    EXPECT_TRUE(clients::KundeInit(demodata::kRheinbogenReturn, true));
    schedules::Aufstellung& securities = *schedules::scheduleState().gAufstellungen.Item(kKey);
    schedules::LoadScheduleContent(securities);
    std::vector<QStringList> rows;
    for (const QString& stored : schedules::ScheduleContent::parse(securities.Inhalt).lines)
      rows.push_back(stored.split(QLatin1Char('\t')));
    clients::ClearAll(true);
    return rows;
  }
};

// The share gives 100 x 50 = 5'000 and 100 x 2.50 = 250.00 income. The bond gives 5'000 x 101 % =
// 5'050 and 5'000 / 1'000 x 30 = 150.00. The cash bond takes the six-year price of 106, which
// makes 10'600, and 3 1/4 % of 10'000 is 325.00.
TEST_F(FlSecuritiesRevaluation, TheConfirmationValuesTheMarkedReturnsSecuritiesAndStoresThem) {
  priceList(true);
  storeSchedule();
  confirm(true);
  ASSERT_EQ(dialogs().progressStarts.size(), 1u);
  EXPECT_EQ(dialogs().progressStarts.front().line1, QStringLiteral("Neubewertung wird vorgenommen"));
  EXPECT_EQ(dialogs().progressStarts.front().line2, QStringLiteral("Dieser Vorgang kann einige Minuten dauern."));
  EXPECT_EQ(dialogs().progressUnloads, 1);
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  const std::vector<QStringList> rows = storedRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].value(15), QStringLiteral("5000"));
  EXPECT_EQ(rows[0].value(16), QStringLiteral("250.00"));
  EXPECT_EQ(rows[0].value(0), QStringLiteral("ohne"));
  EXPECT_EQ(rows[1].value(15), QStringLiteral("5050"));
  EXPECT_EQ(rows[1].value(16), QStringLiteral("150.00"));
  EXPECT_EQ(rows[2].value(14), QStringLiteral("106"));
  EXPECT_EQ(rows[2].value(15), QStringLiteral("10600"));
  EXPECT_EQ(rows[2].value(16), QStringLiteral("325.00"));
  // The detail text keeps the line whole: no separator of the stored lines stands in a cell.
  EXPECT_TRUE(rows[0].value(7).startsWith(QStringLiteral("1") + QChar(0xFF) + QStringLiteral("02.05: 100 ")));
  EXPECT_FALSE(rows[0].value(7).contains(QChar(0xA6)));
  // Storing and loading must not shorten a row, even where its last cells are empty.
  for (const QStringList& row : rows) EXPECT_GE(row.size(), 27);

  // A second run finds the rows as it left them.
  confirm(true);
  // Comparing all cells shows that valuing twice neither adds the income again nor extends the
  // detail text.
  EXPECT_EQ(storedRows(), rows);
}

TEST_F(FlSecuritiesRevaluation, NoMarkedReturnIsSaidAndNothingRuns) {
  priceList(true);
  storeSchedule();
  confirm(false, true);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text,
            core::GetSprachText(QString::fromUtf8("Es wurden Keine Steuererklärungen ausgewählt!")));
  EXPECT_TRUE(dialogs().progressStarts.empty());
  // An empty tax value in the first row proves that no valuation was stored.
  EXPECT_TRUE(storedRows()[0].value(15).isEmpty());
}

// One failing row must not stop the run: the share is still valued and saved, and the failure is
// collected for a single message at the end. Rows are counted from 1 there, so the cash bond is
// "Zeile 3".
TEST_F(FlSecuritiesRevaluation, AFailingRowIsLeftAndNamedAtTheEndWhileTheOthersAreStored) {
  priceList(false);  // no cash-bond prices: the cash bond cannot be valued
  storeSchedule();
  confirm(true, true);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString shown = dialogs().msgBoxes.front().text;
  EXPECT_TRUE(shown.startsWith(core::GetSprachText(QStringLiteral("msgNeubewertungFehler")))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("1018 Rheinbogen Handels AG: Wertschriftenverzeichnis, Zeile 3")))
      << shown.toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("Zeile 1"))) << shown.toStdString();
  const std::vector<QStringList> rows = storedRows();
  EXPECT_EQ(rows[0].value(15), QStringLiteral("5000"));
  EXPECT_TRUE(rows[2].value(15).isEmpty());
  // The failed row keeps the cells it was entered with.
  EXPECT_EQ(rows[2].value(10), QStringLiteral("CHF|1"));
}

TEST_F(FlSecuritiesRevaluation, APriceListThatCannotBeReadStopsBeforeAnyRow) {
  storeSchedule();
  // The file exists under the right name but holds 4096 letters instead of a database, so reading
  // it fails, not finding it.
  core::gProjekt().Kursdb = writeFile(QStringLiteral("EKL15.FISK"), QByteArray(4096, 'x'));
  confirm(true, true);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("EKL15.FISK")));
  // No progress window was opened, so the price list is checked before the work on the rows
  // begins.
  EXPECT_TRUE(dialogs().progressStarts.empty());
  EXPECT_TRUE(storedRows()[0].value(15).isEmpty());
}

}  // namespace
