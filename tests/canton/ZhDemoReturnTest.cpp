// The Zurich demo company on the demo folder: it opens on its main return with master data and
// links, the associations' debts link offers the four sheets of the list of debts, and the
// schedule definitions load with their columns and question. The shared checks of the table of
// builds open every page and try the damaged files.
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/frmLinkedFields.h"
#include "schedules/ScheduleState.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

class ZhDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  ZhDemoReturn() : DemoBuildFixture("ZH") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
};

TEST_F(ZhDemoReturn, TheCompanyOpensOnItsMainReturnWithItsMasterDataAndLinks) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "ZH");
  EXPECT_EQ(p.Sprachwahl, 1);
  EXPECT_TRUE(p.Kapital);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  EXPECT_EQ(field("A007").Text, "Seeweid Maschinenbau AG");
  EXPECT_EQ(core::gLinkedFields().Count(), 16);
  // The pages were saved as the program saves them: with their state and the reader's switches.
  for (const char* letter : {"A", "B", "C", "D"})
    EXPECT_TRUE(core::ReadRecForm(QLatin1String(letter), QStringLiteral("GHS"), QStringLiteral("ZUSTAND"))->startsWith("E "))
        << letter;
  EXPECT_EQ(core::valueStore().mainForm.VD(1, 150), "360");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The associations' page 3 takes its debts from the four sheets of the list of debts: its link
// offers each of them.
TEST_F(ZhDemoReturn, TheDebtsLinkOffersTheFourSheetsOfTheListOfDebts) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("VJA VJC");
  for (const char* key : {"N026", "A006"}) {
    SCOPED_TRACE(key);
    const core::LinkedField& link = core::gLinkedFields().Item(QLatin1String(key));
    forms::frmLinkedFields chooser;
    chooser.Form_Load(link.RelatedForms);
    const char* page = QLatin1String(key) == QLatin1String("N026") ? "SJA" : "SJB";
    QStringList sheets;
    for (const char* group : {"SJ0", "SJ1", "SJ2", "SJ3"}) sheets << QLatin1String(group) + QLatin1Char(' ') + QLatin1String(page);
    EXPECT_EQ(chooser.keys(), sheets);
    EXPECT_EQ(chooser.List1().count(), 4);

    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty() || QLatin1String(key) != QLatin1String("N026")) continue;
    QDir().mkpath(folder);
    chooser.show();
    QApplication::processEvents();
    chooser.grab().save(folder + QStringLiteral("/ZH-VJC-debts-chooser.png"));
  }
}

TEST_F(ZhDemoReturn, TheScheduleDefinitionsLoadWithTheirColumnsAndQuestion) {
  ASSERT_NO_FATAL_FAILURE(start());
  const std::pair<const char*, int> schedules[] = {{"GHSGHBVN045", 5}, {"DA2D2BVN170", 11}, {"D3AD3BVN072", 7}};
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const auto& [key, columns] : schedules) {
    SCOPED_TRACE(key);
    const schedules::Aufstellung* schedule = state.gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(schedule, nullptr);
    for (const QString* list : {&schedule->Breite, &schedule->Datentyp, &schedule->FixedAlign, &schedule->MaxLength})
      EXPECT_EQ(list->count(QStringLiteral("¦")), columns);
    EXPECT_EQ(schedule->Caption.count(QStringLiteral("¦")), columns + 1);
    // The DA-2 list is shown in the securities window.
    EXPECT_EQ(schedule->Typ.startsWith(QLatin1Char('W')), QLatin1String(key) == QLatin1String("DA2D2BVN170"));
    EXPECT_FALSE(schedule->Titel.isEmpty());
  }
  EXPECT_TRUE(state.gAufFragen.Contains(QStringLiteral("D3AD3BVD001")));
}

// The demo's DA-2 list holds 30 rows: page B shows its first 24 as the page is opened, and the
// rows from the 25th on beyond them.
TEST_F(ZhDemoReturn, TheDa2PageShowsTheFirstRowsOfItsLongList) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("DA2 D2B");
  const core::ValueArrays& b = core::valueStore().pages;
  EXPECT_EQ(b.VA(1, 0), "Auslandtitel 1");
  EXPECT_EQ(b.VN(1, 0), "100");
  EXPECT_EQ(b.VA(1, 6 * 23), "Auslandtitel 24");
  EXPECT_EQ(b.VN(1, 5 * 23), "2400");
  EXPECT_EQ(field("A000").Text, "Auslandtitel 1");
  EXPECT_EQ(b.VA(1, 144), "Auslandtitel 25");
  EXPECT_EQ(b.VA(1, 144 + 6 * 5), "Auslandtitel 30");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
