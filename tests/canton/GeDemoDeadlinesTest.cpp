// The deadline browser on the demo data folder, after the build's start routine has installed
// the office tools: the demo returns with their authorities and requests, an approval entered
// and a request deleted, each read back from the client database.
#include "core/DbState.h"
#include "core/Scrambler.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "tests/canton/DeadlineMenu.h"
#include "tests/canton/DemoFolderFixture.h"
#include "tests/platform/DatabaseFixture.h"

#include <QLineEdit>
#include <QTableView>

namespace canton_tests {
namespace {

using office::frmBlaetternFristen;
namespace spalte = office::spalte;
using testing_support::must;

class GeDemoDeadlines : public DemoFolderFixture {
 protected:
  static QStringList column(const frmBlaetternFristen& window, int c) {
    QStringList cells;
    for (int r = 0; r < window.grid().rowCount(); ++r) cells << window.grid().cell(r, c);
    return cells;
  }
  QStringList approvals(int returnId) {
    QStringList list;
    for (const auto& row : must(core::gKundeDB()->select(
                                    QStringLiteral("SELECT Bewilligt FROM A_Frist WHERE SteuerPflVID = ? ORDER BY FristID"),
                                    {returnId}))
                               .rows)
      list << core::fnEnDeCr(row.at(0));
    return list;
  }
  static void screenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.resize(1500, 760);
    window.show();
    QApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
};

TEST_F(GeDemoDeadlines, TheApprovalModeListsTheDemoReturnsAndStoresAnApproval) {
  chooseDeadlineMenu("BEWILL");
  frmBlaetternFristen window;
  EXPECT_EQ(column(window, spalte::ReturnId), (QStringList{"1", "1", "2", "3"}));
  EXPECT_EQ(column(window, 15), (QStringList{"Valmont-sur-Rhône", "Valmont-sur-Rhône", "Bellerive-les-Bois",
                                             "Valmont-sur-Rhône"}));
  EXPECT_EQ(column(window, spalte::Sachbearbeiter), (QStringList{"MV", "MV", "AR", "MV"}));
  EXPECT_EQ(column(window, spalte::Mandatsleiter), (QStringList{"CR", "CR", "PF", "PF"}));
  // The foundation's empty due date came from the Geneva rule: six months after its year's end.
  EXPECT_EQ(window.grid().cell(3, spalte::Fristdatum), "30.06.2015");
  EXPECT_EQ(core::fnEnDeCr(must(core::gKundeDB()->select(
                                    QStringLiteral("SELECT Fristdatum FROM A_SteuerPflV WHERE SteuerPfVlID = 3")))
                               .rows.front()
                               .at(0)),
            "30.06.2015");

  window.Text0().setText(QStringLiteral("31.10.2015"));
  screenshot(window, QStringLiteral("demo-fristen-bewill"));
  window.cmdOKEnd_Click(0);
  EXPECT_EQ(approvals(1), (QStringList{"31.10.2015", "31.10.2015"}));
  EXPECT_EQ(approvals(2), QStringList{"31.10.2015"});
}

TEST_F(GeDemoDeadlines, TheDeletionModeDeletesAMarkedRequest) {
  chooseDeadlineMenu("FRISTENLOESCHEN");
  frmBlaetternFristen window;
  int open = -1;
  for (int r = 0; r < window.grid().rowCount(); ++r)
    if (window.grid().cell(r, spalte::FristId) == QLatin1String("4")) open = r;
  ASSERT_GE(open, 0);
  window.GridClick(open, open, 5);
  window.cmdOKEnd_Click(1);
  EXPECT_EQ(approvals(1), QStringList{"30.09.2015"});
  EXPECT_EQ(column(window, spalte::ReturnId), (QStringList{"1", "2", "3"}));
}

TEST_F(GeDemoDeadlines, TheRequestAndReceiptModesShowTheirColumns) {
  chooseDeadlineMenu("BESTIMMTERKUNDE");
  {
    frmBlaetternFristen window;
    // The association is done and leaves the request mode.
    EXPECT_EQ(column(window, spalte::ReturnId), (QStringList{"1", "1", "3"}));
    window.chooseFilter(spalte::Kanton, QStringLiteral("GE"));
    screenshot(window, QStringLiteral("demo-fristen-bestimmterkunde"));
  }
  chooseDeadlineMenu("EMPFANGSEL");
  frmBlaetternFristen receipts;
  // The Appenzell Innerrhoden return, the two Appenzell Ausserrhoden returns (company and holding), the two Bern returns (company and association), the two Basel-Landschaft returns (company and association), the three
  // Basel-Stadt ones (company, association and foundation), the Liechtenstein return, the two
  // Fribourg ones (company and association), the Glarus one, the three Graubünden returns, the two Jura ones (company and association), the four Lucerne ones (company, corporation, association and
  // partnership), the two Neuchâtel ones (company and association), the three Nidwalden ones (company, corporation and association), the Obwalden one, the two Schaffhausen ones (company and association), the four
  // Solothurn ones, the three Schwyz ones (capital company, association and holding), the two Thurgau ones (capital company and company seated outside the canton), the four Ticino ones (company, association, partnership and branch), the Uri one, the two Valais ones (company and association), the two Zug ones (company and association) and the three
  // Zurich ones (company, association and allocating company) are listed too, by canton.
  EXPECT_EQ(column(receipts, spalte::ReturnId), (QStringList{"78", "66", "67", "39", "47", "33", "35", "20", "21", "22", "18", "48", "49", "1", "2", "3", "55", "4", "8", "9",
                                                             "43", "57", "6", "10", "11", "12", "69", "70", "75", "76", "77", "41", "28", "30", "5", "13", "14", "15", "63", "64", "81", "60", "61", "37", "51", "52", "53", "45", "72", "73", "29",
                                                             "34", "24", "25", "26"}));
  EXPECT_TRUE(receipts.Grid1().isColumnHidden(15));
  screenshot(receipts, QStringLiteral("demo-fristen-empfangsel"));
}

}  // namespace
}  // namespace canton_tests
