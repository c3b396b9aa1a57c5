/*
 * Checks the list designer from its columns up to its window. A test creates a ListDesigner for
 * one kind of list, 6 for clients or 5 for deadlines, lets it load a template written beforehand,
 * and then edits it directly or through frmVorlageListe, which works on the same designer object.
 * Results are read from the designer, the template file, the registry and the recorded dialogs.
 * Answers to dialogs have to be queued before the call that asks for them.
 */
#include "core/ReadFromRegistry.h"
#include "office/ListDesigner.h"
#include "office/ListTemplate.h"
#include "office/frmVorlageListe.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"

#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace office_tests {
namespace {

using office::ListenSpalte;
using office::ListenSpalten;

// Heading, field and width differ from column to column, so a column that moved or took a
// neighbour's width can be recognised in the result; C alone is a sort column.
ListenSpalten four() {
  return {{"A", "[a]", false, 1000}, {"B", "[b]", false, 2000}, {"C", "[c]", true, 3000}, {"D", "[d]", false, 4000}};
}

class ListDesignerTest : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    clientTemplate = writeFile(QStringLiteral("VorlageJur/VorlageKunden1.grd"), office::WriteListTemplate(four()));
    // Process-wide state: a canton chosen in an earlier test would otherwise carry over.
    shell::commandState().gVorlageKanton.clear();
  }
  static QString rootValue(const char* name) {
    // The default "unset" tells a value that was not stored from one stored as empty.
    return core::ReadRegValue(core::regKeys().gRegKeyRoot, QLatin1String(name), QStringLiteral("unset"));
  }
  static ListenSpalten onDisk(const QString& path) { return office::LoadListTemplate(path).columns.value_or(ListenSpalten{}); }
  QString clientTemplate;
};

TEST_F(ListDesignerTest, InsertAndDeleteColumnMoveTheColumnsWithTheirWidths) {
  office::ListDesigner d(6);
  ASSERT_TRUE(d.Load());
  d.InsertColumn(1);
  ASSERT_EQ(d.columns.size(), 5u);
  // A, B, C, D with an insert at index 1 become A, empty, B, C, D with the widths 1000, 2000,
  // 2000, 3000, 4000: the new column copies the width of the one it pushes to the right.
  EXPECT_EQ(d.columns[1], (ListenSpalte{"", "", false, 2000})) << "column 2 is empty and keeps its width";
  EXPECT_EQ(d.columns[2], four()[1]);
  EXPECT_EQ(d.columns[4], four()[3]);
  EXPECT_TRUE(d.modified);
  EXPECT_TRUE(d.DeleteColumn(1));
  EXPECT_EQ(d.columns, four());
  EXPECT_TRUE(d.DeleteColumn(0));
  EXPECT_EQ(d.columns.front(), four()[1]);
  d.columns.resize(1);
  EXPECT_FALSE(d.DeleteColumn(0)) << "the last list column stays";
  EXPECT_EQ(d.columns.size(), 1u);
}

TEST_F(ListDesignerTest, ACheckedSortBoxIsSavedAsOneAndComesBackChecked) {
  {
    // The block destroys the first designer and window, so what the second pair shows has to come
    // from the file.
    office::ListDesigner d(6);
    ASSERT_TRUE(d.Load());
    office::frmVorlageListe window(d);
    window.Grid1().item(2, 2)->setCheckState(Qt::Checked);
    window.Grid1().item(0, 1)->setText(QStringLiteral("Nummer"));
    window.accept();
  }
  QFile file(clientTemplate);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("<heading>B</heading>\n        <field>[b]</field>\n        <sort>1</sort>"));
  office::ListDesigner again(6);
  ASSERT_TRUE(again.Load());
  office::frmVorlageListe window(again);
  EXPECT_EQ(window.Grid1().item(2, 2)->checkState(), Qt::Checked);
  EXPECT_EQ(window.Grid1().item(2, 1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(window.Grid1().item(0, 1)->text(), "Nummer");
  EXPECT_EQ(window.Grid1().item(0, 1)->font().bold(), true);
  EXPECT_EQ(window.windowTitle(), clientTemplate);
  // The options of the client list went to the product key.
  EXPECT_EQ(rootValue("CheckAusrKunde"), "1");
  EXPECT_EQ(rootValue("FontSizeKunde"), "9");
}

TEST_F(ListDesignerTest, AClickInTheMiddleOfASortCellTogglesItsBox) {
  office::ListDesigner d(6);
  ASSERT_TRUE(d.Load());
  office::frmVorlageListe window(d);
  window.show();
  QTableWidget& grid = window.Grid1();
  const QRect cell = grid.visualItemRect(grid.item(2, 1));
  // Mouse positions count from the viewport, as visualItemRect does. The first click hits the box,
  // which sits in the middle of the cell; the second, near the corner, would switch the sort off
  // again if the whole cell reacted.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(grid.item(2, 1)->checkState(), Qt::Checked);
  EXPECT_TRUE(d.columns[0].sort);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(2, 2));
  EXPECT_TRUE(d.columns[0].sort) << "only the box itself toggles";
}

TEST_F(ListDesignerTest, NewAndOpenAskToSaveOnlyWhenModified) {
  office::ListDesigner d(6);
  ASSERT_TRUE(d.Load());
  d.New();
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(d.path().isEmpty());
  EXPECT_EQ(d.columns.size(), 1u);
  // Modified: asked; No keeps the file as it was.
  const QString other = writeFile(QStringLiteral("Andere.grd"), office::WriteListTemplate({{"X", "[x]", false, 10}}));
  // New counts as a change by itself, so Open asks although no cell was edited. Answer 7 is No.
  dialogs().msgBoxAnswers = {7};
  dialogs().openAnswers = {other};
  d.Open();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, text("ÄnderungenSpeichern"));
  EXPECT_EQ(d.path(), other);
  EXPECT_EQ(d.columns.front().heading, "X");
  EXPECT_FALSE(d.modified);
  EXPECT_EQ(rootValue("FileNameKundenListe"), other);
  // A damaged file is named with its reason and changes nothing.
  const QString damaged = writeFile(QStringLiteral("Kaputt.grd"), "<listTemplate><column width=\"x\"/></listTemplate>");
  dialogs().openAnswers = {damaged};
  dialogs().msgBoxAnswers = {1};
  d.Open();
  // The second box is the error message alone: the template opened before is unmodified, so no
  // question to save comes first.
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes.back().text, office::ListTemplateMessage(damaged, text("msgListeBreite")));
  EXPECT_EQ(d.path(), other);
  EXPECT_EQ(d.columns.front().heading, "X");
}

TEST_F(ListDesignerTest, WithoutAFileNameTheClientListStoresNoOption) {
  office::ListDesigner d(6);
  ASSERT_TRUE(d.Load());
  d.New();
  d.options.leerzeile = true;
  d.SaveListOptions();
  EXPECT_EQ(rootValue("LeerzeileKunde"), "unset");
  // Loading stores nothing either.
  d.loading = true;
  d.SaveListOptions();
  EXPECT_EQ(rootValue("LeerzeileKunde"), "unset");
}

TEST_F(ListDesignerTest, TheClientListDoesNotOpenWithoutTemplate) {
  QFile::remove(clientTemplate);
  // Without the default template Load asks for a file; the cancelled dialog makes it return false.
  dialogs().openAnswers = {std::nullopt};
  office::ListDesigner d(6);
  EXPECT_FALSE(d.Load());
  // A damaged default template: its message, and the window does not open.
  writeFile(QStringLiteral("VorlageJur/VorlageKunden1.grd"), "grid");
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(d.Load());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
}

TEST_F(ListDesignerTest, TheDeadlineListFollowsItsCantonAndKeepsTheShownOneWithoutTemplate) {
  const QString vaud = writeFile(QStringLiteral("VorlageJur/VD/VorlageFristen1.grd"), office::WriteListTemplate({{"V", "[v]", false, 5}}));
  writeFile(QStringLiteral("VorlageJur/GE/VorlageFristen.grd"), office::WriteListTemplate(four()));
  shell::commandState().gTemplateKind = 5;
  office::ListDesigner d(5);
  ASSERT_TRUE(d.Load());
  EXPECT_EQ(d.kanton(), "GE");
  EXPECT_EQ(d.columns, four()) << "the first existing of the three languages";
  d.ChooseCanton(QStringLiteral("VD"));
  EXPECT_EQ(d.path(), vaud);
  EXPECT_EQ(d.columns.front().heading, "V");
  d.ChooseCanton(QStringLiteral("UR"));
  // UR has no template, so path and columns stay those of VD. The canton itself has changed all
  // the same, which is why the options stored next go under the key of UR.
  EXPECT_EQ(d.path(), vaud);
  EXPECT_EQ(d.columns.front().heading, "V");
  d.options.trennlinie = false;
  d.SaveListOptions();
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyKind + QStringLiteral("\\UR"), QStringLiteral("TrennlinieFrist"), {}), "0");
  office::frmVorlageListe window(d);
  // isVisibleTo gives the state the box would have in a shown window, as this one is not shown.
  EXPECT_TRUE(window.cmboKanton().isVisibleTo(&window));
}

TEST_F(ListDesignerTest, TheRowLabelsSpeakTheUsersLanguage) {
  const struct {
    std::int16_t language;
    QStringList labels;
  } cases[] = {{1, {"Kopfzeile", "Felder", "Sortieren nach"}}, {2, {"Titre", "Champs", "Trier par"}},
               {3, {"Titolo", "Campi", "Ordinare"}}};
  for (const auto& c : cases) {
    core::gProjekt().Sprachwahl = c.language;
    // Language 1 has no number in its file name, language 2 has 1 and language 3 has 2.
    writeFile(QStringLiteral("VorlageJur/VorlageKunden") + (c.language > 1 ? QString::number(c.language - 1) : QString()) +
                  QStringLiteral(".grd"),
              office::WriteListTemplate(four()));
    office::ListDesigner d(6);
    ASSERT_TRUE(d.Load());
    office::frmVorlageListe window(d);
    QStringList labels;
    for (int r = 0; r < 3; ++r) labels << window.Grid1().item(r, 0)->text();
    EXPECT_EQ(labels, c.labels);
  }
  // gProjekt outlives the test, so the language the other tests expect is put back.
  core::gProjekt().Sprachwahl = 2;
}

}  // namespace
}  // namespace office_tests
