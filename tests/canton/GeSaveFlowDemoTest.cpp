// The demo company's allocation and participation sheets as a user meets them: the allocation
// list computing its shares while typing, the designations offered on the participation sheet,
// and leaving a further allocation sheet bringing the first one up to date in storage.
#include "tests/canton/DemoReturnFixture.h"

#include "core/DbState.h"
#include "core/FormRecordsets.h"
#include "core/NumericValue.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/DataCombo.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/frmAufstellung.h"
#include "shell/PageLifecycle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GeSaveFlowDemo : public canton_tests::DemoReturnFixture {
 protected:
  static void shoot(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  // Item n (from 1) of the stored hand-over record of page A of the group.
  static QString storedItem(const char* group, int n) {
    const auto rows = core::gProjDB()->select(
        QStringLiteral("SELECT Wert FROM UEBERGABE WHERE Kunde_Nr = ? AND DBField = ?"),
        {core::kundeNr(QChar('A'), 1), QLatin1String(group)});
    if (!rows.ok() || rows->rows.empty()) return QStringLiteral("<no row>");
    return core::fnEnDeCr(rows->rows.front().at(0)).split(QChar(0xFF)).value(n - 1);
  }
};

TEST_F(GeSaveFlowDemo, TheAllocationListSharesItsItemsWhileTheUserTypes) {
  openFurtherPage("EAL EAA");
  schedules::Aufstellung* list = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("EALEAAVA074"));
  ASSERT_NE(list, nullptr);
  schedules::LoadScheduleContent(*list);
  schedules::BuildOptions options;
  options.inhaltGeladen = true;
  schedules::frmAufstellung w(*list, options);
  w.resize(1900, 500);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Row 1 shares the turnover as typed; row 2 shares the net profit by the days of attachment,
  // nine months in Geneva and three in Vaud.
  const auto& grid = w.grids().data;
  EXPECT_EQ(grid.TextMatrix(1, 1), "1");
  EXPECT_EQ(grid.TextMatrix(2, 1), "2");
  EXPECT_EQ(grid.TextMatrix(1, 4), "3118800");
  EXPECT_EQ(grid.TextMatrix(2, 5), "270000");
  EXPECT_EQ(grid.TextMatrix(2, 6), "90000");

  w.enterCell(2, 4);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("100000"));
  QTest::keyClick(w.dataView(), Qt::Key_Return);
  EXPECT_EQ(w.grids().data.TextMatrix(2, 5), "75000");
  EXPECT_EQ(w.grids().data.TextMatrix(2, 6), "25000");
  EXPECT_EQ(w.grids().data.TextMatrix(2, 7), "");
  w.enterCell(1, 6);
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("150000"));
  QTest::keyClick(w.dataView(), Qt::Key_Return);
  EXPECT_EQ(w.grids().data.TextMatrix(1, 4), "2489100");
  shoot(w, "EAL-allocation-list.png");
  w.close();
}

TEST_F(GeSaveFlowDemo, TheParticipationSheetOffersTheSecuritiesDesignations) {
  core::DropDownRows first;
  core::cantonLayer().FillTeilListe(first, false);
  EXPECT_EQ(first.rows, (QStringList{" ", "Nestlé SA nom.", "UBS Group SA", "Obl. Canton de Genève 1.5 %", "Roche Holding bons",
                                     "Swiss Re SA", "Obl. Ville de Lausanne 1 %"}));
  EXPECT_GT(first.minWidth0, 0);

  openFurtherPage("B3L B3A");
  window_->FeldClicken(QStringLiteral("A003"));
  window_->CheckForDraw();
  QApplication::processEvents();
  ASSERT_TRUE(window_->bolComboIsVisible());
  const QStringList offered = window_->comboControl()->rows();
  EXPECT_EQ(offered.mid(0, 2), (QStringList{" ", "Nestlé SA nom."}));
  EXPECT_EQ(offered.mid(offered.size() - 2), (QStringList{"BASF SE", "Siemens AG"}));
  window_->comboControl()->showPopup();
  QApplication::processEvents();
  shoot(*window_, "B3A-designations.png");
  shoot(*window_->comboControl()->view()->window(), "B3A-designations-list.png");
  window_->comboControl()->hidePopup();

  // A list emptied and stored since offers only the blank entry: the rows are read afresh, not
  // taken from what the definition holds in memory.
  schedules::Aufstellung& securities = *schedules::scheduleState().gAufstellungen.Item(QStringLiteral("WJVWJAVN065"));
  securities.Inhalt = QStringLiteral("0¦¦");
  bool unchanged = false;
  schedules::AufstellungSpeichern(securities, 0, unchanged, false);
  securities.Inhalt = QStringLiteral("1¦¦1\tLeft in memory¦");
  core::DropDownRows emptied;
  core::cantonLayer().FillTeilListe(emptied, false);
  EXPECT_EQ(emptied.rows, QStringList{" "});

  // Without the list's definition the user is told and the list keeps its blank entry.
  schedules::scheduleState().gAufstellungen.Remove(QStringLiteral("WJVWJAVN065"));
  dialogs().msgBoxAnswers.push_back(1);
  core::DropDownRows failed;
  core::cantonLayer().FillTeilListe(failed, true);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  EXPECT_TRUE(dialogs().msgBoxes.back().text.endsWith(QStringLiteral(" 35601")));
  EXPECT_TRUE(dialogs().msgBoxes.back().title.isEmpty());
  EXPECT_EQ(failed.rows, QStringList{" "});
}

// The capital 638291 is allocated over all sheets by their factors: EAL's turnover and net
// profit weigh 2609100 for Geneva and 869700 for Vaud, so Vaud's share is 159573 while EA2 has
// no factor. A turnover of 40000 typed for Zurich on EA2 gives EA2 638291 x 40000 / 3518800 =
// 7256 and leaves Vaud 638291 x 869700 / 3518800 = 157759; EAL's item 1 is Vaud's share plus
// the further sheets' item 1.
TEST_F(GeSaveFlowDemo, LeavingAFurtherAllocationSheetUpdatesTheFirstInStorage) {
  EXPECT_EQ(core::numericValue(storedItem("EAL", 1)), 159573 + core::numericValue(storedItem("EA2", 1)));
  openFurtherPage("EA2 EAA");
  core::VA()(0, 74) = QStringLiteral("AL");
  core::VN()(0, 0) = QStringLiteral("40000");
  core::valueStore().gPageChanged = true;
  shell::FormsQueryUnload();
  EXPECT_EQ(core::numericValue(storedItem("EA2", 1)), 7256);
  EXPECT_EQ(core::numericValue(storedItem("EAL", 1)), 157759 + 7256);
  // The open sheet keeps its own values.
  EXPECT_EQ(core::VN()(0, 0), "40000");
  EXPECT_EQ(core::gTaxForm().curDBField, "EA2");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
