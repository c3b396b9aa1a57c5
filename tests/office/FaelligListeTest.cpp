// The list of returns falling due: its heading, the groups per authority, the three filters,
// the authorities of self-employed BL and LU returns and the browser buttons that print it.
#include "clients/Vertreter.h"
#include "core/Felder.h"
#include "core/Texts.h"
#include "office/FaelligListe.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "platform/Printer.h"
#include "platform/RecordingPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"
#include "tests/office/ListTemplateFiles.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QLineEdit>
#include <QRadioButton>

namespace office_tests {
namespace {

namespace spalte = office::spalte;

// Fills a FristenGrid with marked rows, prints the due list from it and checks the page texts, the
// grid and the recording printer. FaelligListeDrucken groups the rows by authority, drops those
// the filter excludes and may write another authority into the grid, so the grid is a result as
// well as an input. The tests set it up with rows() and read the preview with pages(). The last
// tests go through the browser window's buttons and save a picture of the list on request.
class FaelligListe : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    auto recording = std::make_unique<platform::RecordingPrinter>(QStringLiteral("Laser"));
    // The pointer is taken before std::move hands the printer over. It does not own the object and
    // is valid only while this printer remains the current one.
    printer = recording.get();
    platform::setCurrentPrinter(std::move(recording));
    writeFile(QStringLiteral("VorlageJur/VorlageFaellig1.grd"), deadlineListTemplate());
    // Authorities 3 and 4 differ in the name "Bern" against "Berne-Ville", which decides whether
    // the description is printed. 1591 and 1642 are the ones that self-employed returns of BL and
    // LU are moved to; both belong to canton 26.
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO FristBehoerde (FristBeID, KantonID, FristName, FristBez, FPLZ) VALUES "
        "(3, 8, 'Bern', 'Steuerverwaltung', '3000'), (4, 8, 'Berne-Ville', 'Service', '3001'), "
        "(1591, 26, 'Liestal', 'Selbständige', '4410'), (1642, 26, 'Luzern', 'Selbständige', '6002')")));
    clients::InitVertreterFelder();
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    FristenFixture::TearDown();
  }
  // Rows of return, authority and request id, all marked.
  void rows(std::initializer_list<std::tuple<int, int, qint64>> data) {
    std::vector<QStringList> list;
    for (const auto& [returnId, authority, fristId] : data) {
      QStringList row;
      // Creates all columns as empty strings first, because the assignments below go by column
      // index and need the cell to exist.
      for (int c = 0; c < office::kFristenSpalten; ++c) row << QString();
      row[spalte::Mark] = "-1";
      row[spalte::ReturnId] = QString::number(returnId);
      row[spalte::BehoerdeId] = QString::number(authority);
      // A request id of 0 becomes an empty cell, which stands for a return without a request.
      row[spalte::FristId] = fristId ? QString::number(fristId) : QString();
      list.push_back(row);
    }
    grid.setRows(office::kFristenSpalten, list);
  }
  std::vector<QStringList> pages(const office::FaelligFilter& filter = {}) {
    // Closes the preview as soon as it shows; the report stays loaded, so its texts can be read
    // after the call returns.
    shell_tests::WhenShown<printing::BerichtForm> look([](printing::BerichtForm& w) { w.reject(); });
    office::FaelligListeDrucken(true, grid, filter, 0);
    std::vector<QStringList> texts;
    if (printing::BerichtForm* report = printing::berichtForm())
      for (int p = 0; p < report->VSPrinter1().PageCount(); ++p) texts.push_back(report->VSPrinter1().pageTexts(p));
    return texts;
  }
  // The highest id belongs to the request added last, so this has to be read directly after
  // addRequest.
  qint64 lastFristId() { return count(kundeDb(), QStringLiteral("SELECT MAX(FristID) FROM A_Frist")); }
  static QString heading() { return text("Fälligkeitsliste") + QStringLiteral(" 2014"); }

  office::FristenGrid grid;
  platform::RecordingPrinter* printer = nullptr;
};

TEST_F(FaelligListe, NothingMarkedOrMissingAuthoritiesLeaveTheHeadingAlone) {
  rows({{12, 1, 0}});
  // rows() marks whatever it adds, so the mark is taken off again to get a list with nothing
  // selected.
  grid.setCell(0, spalte::Mark, "0");
  auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], QStringList{heading()});

  // No authority is found for 77 and 78, so neither return is printed. One message names both, and
  // the page with the heading is still made.
  rows({{12, 77, 0}, {13, 78, 0}});
  dialogs().msgBoxAnswers = {1};
  p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].front(), heading());
  EXPECT_FALSE(p[0].join('|').contains("Alpha"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << "the returns without authority are named";
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains("Alpha SA"));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains("Cercle"));
  EXPECT_EQ(shell::commandState().gTemplateKind, -1);
}

TEST_F(FaelligListe, OnlyNotApprovedDropsApprovedRequestsAndKeepsReturnsWithoutOne) {
  addRequest(13, "15.03.2015", "30.09.2015", "30.09.2015");
  const qint64 approved = lastFristId();
  // Return 13 refers to the approved request and 14 has none. Both appear without a filter; with
  // the filter only 14 is left.
  rows({{13, 1, approved}, {14, 1, 0}});
  auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(p[0].join('|').contains("Cercle"));
  EXPECT_TRUE(p[0].join('|').contains("Export") || p[0].join('|').contains("14"));
  const int all = static_cast<int>(p[0].size());
  office::FaelligFilter nurNichtBewilligt;
  nurNichtBewilligt.nurNichtBewilligt = true;
  p = pages(nurNichtBewilligt);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_FALSE(p[0].join('|').contains("Cercle")) << p[0].join('|').toStdString();
  // The page has fewer texts than before, so the row itself is gone and not just the name in it.
  EXPECT_LT(static_cast<int>(p[0].size()), all);
  EXPECT_TRUE(p[0].contains("1211 Genève")) << "the row without request stays";
}

TEST_F(FaelligListe, AuthoritiesHaveTheirBoldHeadingsInOneDocument) {
  rows({{12, 3, 0}, {13, 4, 0}});
  const auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(p[0].contains("3000 Bern Steuerverwaltung")) << p[0].join('|').toStdString();
  EXPECT_TRUE(p[0].contains("3001 Berne-Ville")) << "only exactly \"Bern\" adds the description";
  const printing::ReportDocument& doc = printing::berichtForm()->VSPrinter1();
  // Positions grow down the page. Only the first "KundenNr" is kept, so the checks below read:
  // Bern's heading, its table, then the heading of Berne-Ville. A missing Berne-Ville would leave
  // 0 and fail the second comparison.
  double bern = 0, berne = 0, table = 0;
  for (const printing::ReportText& t : doc.pages()[0].texts) {
    if (t.text == "3000 Bern Steuerverwaltung") {
      bern = t.baseline.y();
      EXPECT_TRUE(t.font.bold);
    }
    if (t.text == "3001 Berne-Ville") berne = t.baseline.y();
    if (t.text == "KundenNr" && table == 0) table = t.baseline.y();
  }
  EXPECT_LT(bern, table);
  EXPECT_LT(table, berne);
  // The footer carries the page number of the document.
  EXPECT_TRUE(p[0].join('|').contains(text("Seite") + "  1"));
}

TEST_F(FaelligListe, SelfEmployedReturnsOfBaselLandAndLucerneTakeTheirAuthority) {
  must(kundeDb().execute(QStringLiteral("UPDATE Kanton SET KantonBez = 'BL' WHERE KantonID = 26")));
  // Return 12 is self-employed too, but belongs to GE, so it shows that the flag alone does not
  // move a return.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET SelbstSt = -1 WHERE SteuerPfVlID IN (12, 16)")));
  rows({{12, 1, 0}, {16, 2, 0}});
  // Called for its effect on the grid; the page texts are not needed here.
  pages();
  EXPECT_EQ(grid.cell(0, spalte::BehoerdeId), "1") << "a GE return keeps its authority";
  EXPECT_EQ(grid.cell(1, spalte::BehoerdeId), "1591");

  // Only the canton's code changes, from BL to LU, and the same return now goes to 1642 instead of
  // 1591.
  must(kundeDb().execute(QStringLiteral("UPDATE Kanton SET KantonBez = 'LU' WHERE KantonID = 26")));
  // The previous run has written 1591 into the cell, so the row is set up again with its own
  // authority 2.
  rows({{16, 2, 0}});
  pages();
  EXPECT_EQ(grid.cell(0, spalte::BehoerdeId), "1642");
  // The return is now both self-employed and agricultural, and agriculture decides: authority 2
  // stays although the canton is still LU.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Landwirtschaft = -1 WHERE SteuerPfVlID = 16")));
  rows({{16, 2, 0}});
  pages();
  EXPECT_EQ(grid.cell(0, spalte::BehoerdeId), "2") << "agriculture keeps the authority";
}

TEST_F(FaelligListe, TheBrowserPrintsItFromFaelligAndPreviewsItFromBewill) {
  menu(QStringLiteral("FAELLIG"));
  office::frmBlaetternFristen faellig;
  for (int r = 0; r < faellig.grid().rowCount(); ++r) faellig.grid().setCell(r, spalte::Mark, "-1");
  // The option is found by its translated caption. Choosing it switches the output from the
  // preview to the printer, which the check on optShow() confirms before the click.
  for (QRadioButton* option : faellig.findChildren<QRadioButton*>())
    if (option->text() == text("Drucker")) option->setChecked(true);
  ASSERT_FALSE(faellig.optShow().isChecked());
  faellig.cmdOKEnd_Click(1);
  ASSERT_EQ(printer->documents.size(), 1u);
  // The document was also closed, not merely begun.
  EXPECT_TRUE(printer->documents.front().ended);

  menu(QStringLiteral("BEWILL"));
  office::frmBlaetternFristen bewill;
  for (int r = 0; r < bewill.grid().rowCount(); ++r) bewill.grid().setCell(r, spalte::Mark, "-1");
  // Set up before the click, so that the preview is closed when button 3 opens it.
  shell_tests::WhenShown<printing::BerichtForm> look([](printing::BerichtForm& w) { w.reject(); });
  bewill.cmdOKEnd_Click(3);
  EXPECT_TRUE(look.shown());
  // Still the one document from the FAELLIG window.
  EXPECT_EQ(printer->documents.size(), 1u) << "a preview prints nothing";
}

}  // namespace
}  // namespace office_tests

namespace office_tests {
namespace {

// A picture of the due list of two authorities. FISKARO_SCREENSHOTS names the folder.
TEST_F(FaelligListe, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // Skips the test in ordinary runs, where no folder is named.
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  rows({{12, 3, 0}, {13, 1, 0}, {14, 1, 0}});
  // Uses its own watcher instead of pages(), because the picture has to be taken before the
  // preview closes. Events are processed after the update and again after the zoom, so that the
  // window has been redrawn when it is grabbed.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& form) {
    form.preview().updatePreview();
    QApplication::processEvents();
    form.preview().fitToWidth();
    QApplication::processEvents();
    // Creates the folder with its parents, as save() does not create a missing one.
    QDir().mkpath(folder);
    form.grab().save(folder + QStringLiteral("/due-list.png"));
    form.reject();
  });
  office::FaelligListeDrucken(true, grid, {}, 0);
  EXPECT_TRUE(look.shown());
}

}  // namespace
}  // namespace office_tests
