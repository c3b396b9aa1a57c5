// The demo company's return after the Geneva start-up, driven as a user drives it: typing into
// the first designation field of TRA opens the result sources in the schedule window, an
// amount typed there and the window left to the form reach the page's totals; the guided
// input's master-data step, left by each of the dialog's ways.
#include "tests/canton/DemoPageHelpers.h"
#include "tests/canton/DemoReturnFixture.h"
#include "tests/canton/MasterDataStep.h"

#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "platform/Clock.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmAufstellung.h"
#include "shell/PageLifecycle.h"
#include "shell/frmStammdatenJur.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads results from two sides, the value store the page works on and the AUFSTELLUNG row in the
// project database, so an amount typed in the schedule has to reach both.
class GeDemoScheduleWindow : public canton_tests::DemoReturnFixture {
 protected:
  void SetUp() override {
    DemoReturnFixture::SetUp();
    // Pinned so that the state stamp checked further down, "E 02.03.2015", doesn't depend on the
    // day of the run.
    platform::clock::fix(QDateTime(QDate(2015, 3, 2), QTime(9, 0)));
  }
  // The column name is spliced into the SQL because a placeholder can't stand for an identifier,
  // so pass only fixed column names; the key is bound. A failed query and an absent row both give
  // an empty string.
  static QString stored(const QString& key, const char* column) {
    const auto rows = core::gProjDB()->select(
        QStringLiteral("SELECT %1 FROM AUFSTELLUNG WHERE KUNDE_NR = 1 AND Key = ?").arg(QLatin1String(column)), {key});
    return rows.ok() && !rows->rows.empty() ? core::fnEnDeCr(rows->rows.front().at(0)) : QString();
  }
};

TEST_F(GeDemoScheduleWindow, TypingIntoTheDesignationOpensTheSourcesAndTheFormShowsTheNewTotal) {
  forms::Formular& page = openFurtherPage("TRL TRA");
  ASSERT_EQ(core::valueStore().pages.VN(0, 50), QStringLiteral("10013"));
  int lines = 0;
  bool answered = false;
  // Set up before the keystroke, since the schedule has to be handled while it is open. The lambda
  // only records what it sees; the checks come after the window has closed.
  const canton_tests::WhenScheduleShown schedule([&lines, &answered](schedules::frmAufstellung& w) {
    // Two of the grid's rows are not counted as lines: the 5 expected below mean a grid of 7 rows.
    lines = w.grids().data.Rows() - 2;
    auto* questions = qobject_cast<QStandardItemModel*>(w.questionsView()->model());
    answered = questions && questions->rowCount() == 1 && questions->item(0, 0)->checkState() == Qt::Checked;
    // Qt gives keyboard focus to widgets of the active window, so this precedes the typing.
    QApplication::setActiveWindow(&w);
    canton_tests::typeInCell(w, 5, 2, QStringLiteral("100"));
    QTest::mouseClick(w.closeButton(2), Qt::LeftButton);
  });
  // Opens the edit control on the field, which then receives the key.
  page.FeldClicken(QStringLiteral("A002"));
  QApplication::processEvents();
  QTest::keyClick(page.editControl(), Qt::Key_X);
  ASSERT_TRUE(schedule.shown()) << "typing into the linked field opens the schedule";
  EXPECT_EQ(lines, 5);
  EXPECT_TRUE(answered) << "the demo's answered question, also after the page was stored";
  EXPECT_EQ(clients::returnContext().gDialogAktion, QStringLiteral("F"));
  // The tab after 100 ends the amount, so a stored 1000 would not match.
  EXPECT_TRUE(stored(QStringLiteral("TRLTRAVX000"), "Wert").contains(QStringLiteral("Autres\t100\t")));
  EXPECT_EQ(stored(QStringLiteral("TRLTRAVX000"), "Zustand"), QStringLiteral("E 02.03.2015"));
  // The total rises by 87, from 10013 to 10100, as when 100 replaces an amount of 13.
  EXPECT_EQ(core::valueStore().pages.VN(0, 50), QStringLiteral("10100"));
  // The key typed nothing over the field: it keeps the note the schedule writes, also once left.
  EXPECT_EQ(core::valueStore().pages.VA(0, 2), QStringLiteral("voir état annexé"));
  // A leftover X in the edit control could be written over the note when Tab leaves the field,
  // hence the check both before and after leaving.
  EXPECT_FALSE(page.editControl()->text().contains(QLatin1Char('X')));
  QTest::keyClick(page.editControl(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(core::valueStore().pages.VA(0, 2), QStringLiteral("voir état annexé"));
}

TEST_F(GeDemoScheduleWindow, TheMasterDataStepByTheWayTheDialogIsLeft) {
  struct Case {
    const char* code;
    std::function<void(shell::frmStammdatenJur&)> leave;
    // Also decides the LastModus expected at the end: "Formular" with a page open, otherwise
    // "Assistent".
    bool pageOpened;
  } cases[] = {
      {"F", [](shell::frmStammdatenJur& w) { w.ZurSteuererklaerung_Click(); }, true},
      {"W", [](shell::frmStammdatenJur& w) { w.Naechster_Click(); }, false},
      {"Z", [](shell::frmStammdatenJur& w) { w.Vorheriger_Click(); }, false},
      {"C", [](shell::frmStammdatenJur& w) { w.close(); }, false},
  };
  for (const Case& t : cases) {
    // The cases share one running program. "F" leaves a page window open, and the "W" case after
    // it expects none.
    shell::resetPageState();
    core::gProjekt().FB = false;
    // Starts at the opposite of what "W", "Z" and "C" expect, and LastKey starts empty, so those
    // checks pass only if the step itself writes the values.
    core::gFelder().Item(QStringLiteral("LastModus")).Wert = QStringLiteral("Formular");
    core::gFelder().Item(QStringLiteral("LastKey")).Wert = QString();
    EXPECT_EQ(canton_tests::runMasterDataStep(t.leave), 1) << t.code;
    EXPECT_EQ(clients::returnContext().gDialogAktion, QString::fromLatin1(t.code));
    EXPECT_EQ(shell::pageWindow() != nullptr, t.pageOpened) << t.code;
    if (t.pageOpened) {
      EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHA"));
    }
    EXPECT_EQ(core::feldText(QStringLiteral("LastKey")), QStringLiteral("S|KUNDENSTAMM")) << t.code;
    EXPECT_EQ(core::feldText(QStringLiteral("LastModus")), t.pageOpened ? QStringLiteral("Formular") : QStringLiteral("Assistent"))
        << t.code;
  }
}

}  // namespace
