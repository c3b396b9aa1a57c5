/*
 * Drives the transfer browser window through its own calls and checks cells, marks, registry
 * values and the dialog result. In each test mbyteAktuellerTyp is set before Load, since the names
 * of the stored settings end in that number. The rows come from the client database built by the
 * fixture; mode 4 shows six of its returns: 101, 103, 104, 105, 106 and 112. One window can pass
 * its widths and filters on to a later one through the registry, which the last test relies on.
 */
#include "clients/BrowserList.h"
#include "clients/Kunde.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "shell/BrowserHeader.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/BrowserJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using transfer::frmBackDatsImpExpBlaettern;
using transfer::kHeaderRows;

const QChar kSep(0xFF);

class TransferBrowserWindowTest : public testing_support::TransferFixture {
 protected:
  static QString reg(const QString& name) {
    return core::ReadRegValue(core::regKeys().gRegKeyKanton, name, QStringLiteral("<none>"));
  }
  static QStringList column(frmBackDatsImpExpBlaettern& window, int c) {
    // Hidden rows are skipped, so the list has one entry per row the user sees, in the order
    // shown.
    QStringList values;
    for (int r = kHeaderRows; r < window.rowCount(); ++r)
      if (!window.isHidden(r)) values << window.cell(r, c);
    return values;
  }
};

TEST_F(TransferBrowserWindowTest, ACaptionClickSortsByTheColumnAndMakesItTheSearchColumn) {
  frmBackDatsImpExpBlaettern window;
  window.mbyteAktuellerTyp = 4;
  ASSERT_TRUE(window.Load());
  // This text was typed for the old search column, so the caption click has to clear it.
  window.txtFIELDS().setText(QStringLiteral("x"));
  window.captionClicked(5);
  EXPECT_EQ(column(window, 5), (QStringList{"Abt AG", "Abt AG", "Gesperrt SA", "Valais SA", "Zabo SA", QString::fromUtf8("Zürcher AG")}));
  EXPECT_EQ(window.grid().searchColumn(), 5);
  EXPECT_EQ(window.Combo1().currentText(), window.grid().cell(1, 5));
  EXPECT_TRUE(window.txtFIELDS().text().isEmpty());
  // The search finds by prefix in the search column and never a hidden row.
  window.search(QStringLiteral("za"));
  EXPECT_EQ(window.cell(window.cursorRow(), 2), "103");
  // Bern leaves the two Abt AG returns 101 and 112. Zabo SA is hidden then, so the search finds
  // nothing and the cursor must stay where it is.
  window.chooseFilter(8, QStringLiteral("Bern"));
  const int before = window.cursorRow();
  window.search(QStringLiteral("za"));
  EXPECT_EQ(window.cursorRow(), before);
  EXPECT_EQ(window.mintAnzDaten(), 2);
}

TEST_F(TransferBrowserWindowTest, ClicksAndTheMarkButtonsSetTheMarks) {
  frmBackDatsImpExpBlaettern window;
  window.mbyteAktuellerTyp = 4;
  ASSERT_TRUE(window.Load());
  window.MarkierungUmschalten(kHeaderRows, false);
  EXPECT_EQ(column(window, 0), (QStringList{"-1", "", "", "", "", ""}));
  window.MarkierungUmschalten(kHeaderRows + 4, true);  // Shift from the marked row: all five unmarked
  EXPECT_EQ(column(window, 0), (QStringList{"0", "0", "0", "0", "0", ""}));
  window.MarkierungUmschalten(1, false);  // a caption row changes nothing
  EXPECT_EQ(column(window, 0).at(5), "");
  window.chooseFilter(10, QStringLiteral("GE"));
  // Button 1 marks the four visible GE rows and writes 0 into the two hidden ones, which is why
  // the last mark changes from empty to 0.
  window.cmdOKEnd_Click(1);
  window.chooseFilter(10, clients::AllEntry());
  EXPECT_EQ(column(window, 0), (QStringList{"-1", "-1", "-1", "-1", "0", "0"}));
  EXPECT_EQ(window.Grid1().selectionModel()->selectedRows().size(), 4);
  window.cmdOKEnd_Click(2);
  EXPECT_EQ(column(window, 0), QStringList(6, QStringLiteral("0")));
  EXPECT_TRUE(window.Grid1().selectionModel()->selectedRows().isEmpty());
}

TEST_F(TransferBrowserWindowTest, TheContinueButtonRunsTheModesJobOnceAndClosesOnSuccess) {
  clients::returnContext().gStammdatenModus = QStringLiteral("Only");
  clients::returnContext().gOpenReturnId = QStringLiteral("101");
  int runs = 0;
  // The lambda refers to the local counter while the job table outlives this test, so the
  // fixture's TearDown has to drop the entry. The context set above must already be empty when the
  // job starts.
  transfer::browserJobs().continueJobs[10] = [&](frmBackDatsImpExpBlaettern& window) {
    ++runs;
    EXPECT_TRUE(clients::returnContext().gStammdatenModus.isEmpty());
    EXPECT_TRUE(clients::returnContext().gOpenReturnId.isEmpty());
    window.cmdOKEnd_Click(3);  // a second click while the job runs is ignored
    // The first run reports failure and leaves the window open; the second reports success and
    // closes it with Accepted.
    window.setSuccess(runs > 1);
  };
  frmBackDatsImpExpBlaettern window;
  window.mbyteAktuellerTyp = 10;
  ASSERT_TRUE(window.Load());
  window.show();
  window.cmdOKEnd_Click(3);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(window.isVisible());
  window.cmdOKEnd_Click(3);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);

  // A mode without a job of its own leaves the window open.
  frmBackDatsImpExpBlaettern other;
  other.mbyteAktuellerTyp = 7;
  ASSERT_TRUE(other.Load());
  other.show();
  other.cmdOKEnd_Click(3);
  EXPECT_TRUE(other.isVisible());
  other.cmdOKEnd_Click(0);
  EXPECT_FALSE(other.isVisible());
  EXPECT_EQ(other.result(), QDialog::Rejected);
}

TEST_F(TransferBrowserWindowTest, WidthsAndFiltersAreStoredOnClosingAndComeBack) {
  {
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 4;
    ASSERT_TRUE(window.Load());
    // A width of 2 is below the minimum of 50, so 50 is stored and comes back.
    window.header().resizeSection(5, 2);
    window.chooseFilter(8, QStringLiteral("Bern"));
    window.cmdOKEnd_Click(0);
  }
  // Each of the 20 columns ends with a separator, so the split gives 21 parts, the last one empty.
  const QStringList widths = reg("SpaltenBreite4").split(kSep);
  ASSERT_EQ(widths.size(), 21);
  EXPECT_EQ(widths.at(5), "50");
  EXPECT_EQ(widths.at(0), "300");
  const QStringList filters = reg("FilterGrid4").split(kSep);
  ASSERT_EQ(filters.size(), 21);
  EXPECT_EQ(filters.at(8), "Bern");
  EXPECT_EQ(filters.at(5), clients::AllEntry());
  EXPECT_EQ(reg("SSCheck14"), "<none>");

  frmBackDatsImpExpBlaettern again;
  again.mbyteAktuellerTyp = 4;
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.grid().filter(8), "Bern");
  EXPECT_EQ(again.mintAnzDaten(), 2);
  EXPECT_EQ(again.widths().at(5), 50);
  EXPECT_TRUE(again.grid().filtered(8));
}

}  // namespace
