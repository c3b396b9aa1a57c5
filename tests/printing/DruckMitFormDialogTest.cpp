// The form-drawing print dialog's window: one way out for the close button, the close box
// and Escape, refused while a run is under way; the row selector and the boxes go through
// the marking rules only.
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "printing/DruckMitForm.h"
#include "tests/printing/DruckMitFormFixture.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace printing_tests {
namespace {

class DruckMitFormDialogTest : public DruckMitFormFixture {};

TEST_F(DruckMitFormDialogTest, EveryWayOutIsRefusedWhilePrinting) {
  putState(QStringLiteral("A1234"), QStringLiteral("GHS"), QStringLiteral("E 02.03.2015"));
  struct Way {
    const char* name;
    std::function<void(printing::DruckMitForm&)> close;
  };
  const Way ways[] = {
      {"close button", [](printing::DruckMitForm& d) { d.Command1(1).click(); }},
      {"close box", [](printing::DruckMitForm& d) { d.close(); }},
      {"escape", [](printing::DruckMitForm& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    printing::DruckMitForm dialog;
    dialog.show();
    dialog.model().setPrinting(true);
    way.close(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.model().table().RowCount, 2);
    dialog.model().setPrinting(false);
    way.close(dialog);
    EXPECT_FALSE(dialog.isVisible());
    // Closing wrote the options.
    EXPECT_EQ(option(QStringLiteral("BothPages")), QStringLiteral("0"));
  }
}

TEST_F(DruckMitFormDialogTest, ClicksOnTheGridChangeMarksOnlyByTheRules) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  putState(QStringLiteral("A1234"), QStringLiteral("EAL"), QStringLiteral("E 02.03.2015"));
  putState(QStringLiteral("A1234"), QStringLiteral("GHS"), QStringLiteral("E 02.03.2015"));
  printing::DruckMitForm dialog;
  dialog.show();
  QTableView& grid = dialog.Grd();
  const int eal = rowOf(dialog.model(), QStringLiteral("EAL"));
  auto clickCell = [&](int row, int column) {
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  };
  clickCell(eal, 0);
  EXPECT_EQ(marks(dialog.model()).at(eal), QStringLiteral("EAL ..--"));
  clickCell(eal, printing::kMark1 + 1);
  EXPECT_EQ(marks(dialog.model()).at(eal), QStringLiteral("EAL .B--"));
  clickCell(eal, printing::kMark1 + 2);
  EXPECT_EQ(marks(dialog.model()).at(eal), QStringLiteral("EAL .B--"));
  QHeaderView& selector = *grid.verticalHeader();
  QTest::mouseClick(selector.viewport(), Qt::LeftButton, {}, QPoint(selector.width() / 2, selector.sectionViewportPosition(eal) + selector.sectionSize(eal) / 2));
  EXPECT_EQ(marks(dialog.model()).at(eal), QStringLiteral("EAL AB--"));
  EXPECT_EQ(grid.model()->data(grid.model()->index(eal, printing::kMark1), Qt::CheckStateRole), Qt::Checked);
  // The other rows are untouched.
  EXPECT_EQ(marks(dialog.model()).at(rowOf(dialog.model(), QStringLiteral("GHS"))), QStringLiteral("GHS ...."));
  dialog.Command3(1).click();
  EXPECT_EQ(marks(dialog.model()).at(eal), QStringLiteral("EAL ..--"));
  dialog.reject();
}

// The page columns carry the page abbreviation of the user's language: "S." in German, "P."
// (page, pagina) in French and Italian.
TEST_F(DruckMitFormDialogTest, ThePageColumnsSpeakTheUsersLanguage) {
  for (const auto& [language, first] : {std::pair{1, "S. 1"}, std::pair{2, "P. 1"}, std::pair{3, "P. 1"}}) {
    SCOPED_TRACE(language);
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(language);
    printing::DruckMitForm dialog;
    const QAbstractItemModel& grid = dialog.model().grid();
    EXPECT_EQ(grid.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QLatin1String(first));
    EXPECT_EQ(grid.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString().right(1), QStringLiteral("4"));
  }
}

}  // namespace
}  // namespace printing_tests
