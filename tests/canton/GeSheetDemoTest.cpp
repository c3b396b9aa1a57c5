// The demo company's Geneva annexes computed as a user sees them: opening the page, leaving
// a field, and the participation sheets' states after the securities list was saved.
#include "tests/canton/DemoReturnFixture.h"

#include "core/ConfigLists.h"
#include "core/DbState.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/DataCombo.h"
#include "forms/Formular.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class GeSheetDemo : public canton_tests::DemoReturnFixture {
 protected:
  // The calculation that leaving a field runs.
  static void leaveField() {
    bool noRedraw = true;
    core::cantonLayer().KantonKalk(false, true, noRedraw, core::gTaxForm().Name);
  }
  void shoot(const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty() || !window_) return;
    QDir().mkpath(folder);
    window_->Ctrl_Refresh(false);
    window_->Draw_Form();
    QApplication::processEvents();
    window_->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  static QString zustand(const char* group) {
    const auto rows = core::gProjDB()->select(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {core::kundeNr(QChar('A'), 1), QLatin1String(group)});
    return rows.ok() && !rows->rows.empty() ? core::fnEnDeCr(rows->rows.front().at(0)) : QStringLiteral("-");
  }
  static core::ValueArrays& page() { return core::valueStore().pages; }

};

TEST_F(GeSheetDemo, SecuritiesRealEstateAndParticipationsComputeOnLeavingAField) {
  openFurtherPage("WJV WJA");
  leaveField();
  // The first row comes from the demo's annex-A schedule (5000 and 4000).
  EXPECT_EQ(page().VN(0, 5), "1000");
  EXPECT_EQ(page().VR(0, 0), "1000");
  EXPECT_EQ(page().VD(0, 7), "1");
  EXPECT_EQ(page().VD(0, 11), "5");  // the list's rows fill the first section of the table
  page().VN(0, 4) = QStringLiteral("10");
  leaveField();
  EXPECT_EQ(page().VN(0, 5), "4990");
  EXPECT_EQ(page().VR(0, 0), "4990");
  shoot("WJA-computed.png");

  // The rate fields of both real-estate forms offer the Geneva rate list.
  const core::ConfigListFile* lists = core::sharedConfigLists();
  ASSERT_NE(lists, nullptr);
  for (const char* name : {"HH_A_N", "VH_A_N"})
    for (std::int16_t field : {87, 95, 103, 111, 119, 127, 133, 139, 145, 151}) {
      const core::ConfigList* list = lists->uniqueFieldList(core::KindOfTaxpayer(), "GE", QLatin1String(name), field);
      ASSERT_NE(list, nullptr) << name << ' ' << field;
      EXPECT_EQ(list->entries(1).front().value, "TauxCapGE");
    }

  openFurtherPage("H00 HHA");
  leaveField();
  EXPECT_EQ(page().VN(0, 88), "200000");
  EXPECT_EQ(page().VD(0, 46), "6");
  EXPECT_EQ(page().VN(0, 0), "200000");
  // The rate field opens the Geneva rate list; choosing 6.50 changes the value.
  window_->FeldClicken(QStringLiteral("N087"));
  window_->CheckForDraw();
  QApplication::processEvents();
  ASSERT_TRUE(window_->bolComboIsVisible());
  EXPECT_TRUE(window_->comboControl()->rows().contains(QStringLiteral("6.50")));
  shoot("H00-rate-list.png");
  window_->comboControl()->hidePopup();
  page().VN(0, 87) = QStringLiteral("6.50");
  leaveField();
  EXPECT_EQ(page().VN(0, 88), "159077");
  EXPECT_EQ(page().VD(0, 46), "7");
  shoot("H00-computed.png");

  openFurtherPage("B3L B3A");
  leaveField();
  EXPECT_EQ(page().VD(0, 12), "2");
  EXPECT_FALSE(page().VN(0, 12).isEmpty());
  // The demo return splits its result (annex M), so only the capital side is reduced here.
  EXPECT_TRUE(page().VR(0, 1).isEmpty());
  EXPECT_FALSE(page().VR(0, 2).isEmpty());
  shoot("B3A-computed.png");
}

TEST_F(GeSheetDemo, TheSixRowSecuritiesListStampsTheFirstTwoCostSheets) {
  EXPECT_NE(zustand("B00"), "-");
  EXPECT_NE(zustand("B01"), "-");
  EXPECT_EQ(zustand("B02"), "-");
}

}  // namespace
