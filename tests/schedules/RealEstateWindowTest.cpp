/*
 * Tests the real-estate grid on two levels: ScheduleGridController working directly on a built
 * grid model, and the frmLiegenschaften window around the same parts. Controller tests build the
 * grid, fill column 1 with recognisable texts, place the cursor and run a line command, then
 * compare the texts and the contents of the linked schedules. Window tests type, click and close,
 * then read the stored row back. Answers to questions are queued in dialogs() before the command
 * that asks. The canton is global state and changes the behaviour: outside Geneva, commands also
 * move the contents behind link cells.
 */
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "schedules/PropertyGridBuilder.h"
#include "schedules/ScheduleGridController.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmLiegenschaften.h"
#include "shell/Menu_Mdi.h"
#include "tests/schedules/ContentFixture.h"
#include "tests/schedules/WindowActivation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace schedules;

const QChar kBar(0x00A6);

QString bars(const QString& text) { return QString(text).replace(QLatin1Char('!'), kBar); }

// Entries of two lines in a grid of ten rows: three columns, and a link cell in column 3 of
// every entry's second line (layout rows 1, 3, …), each naming its own schedule "L0e".
class RealEstateGrid : public schedules_testing::ContentFixture {
 protected:
  // Some tests switch the global project to another canton, so Geneva is put back here for the
  // test that follows.
  void TearDown() override {
    core::gProjekt().setKanton(QStringLiteral("GE"));
    ContentFixture::TearDown();
  }
  // Defines a schedule of t grid rows, which makes t / 2 entries. Each default entry adds six
  // cells, five empty ones and the link in the last, so entry 2 links to L02 from grid row 4,
  // column 3. A layout passed in replaces these cells, and the grid then has no link cells unless
  // that layout brings them.
  Aufstellung& property(const QString& layout = {}, int t = 10) {
    QString data = QStringLiteral("0!3!2!");
    if (!layout.isEmpty()) data += layout;
    else
      for (int e = 1; e <= t / 2; ++e) data += QStringLiteral("!!!!!XL0%1!").arg(e);
    Aufstellung& a = define(QStringLiteral("H00HHAVX000"), bars(data), {}, {}, bars(QStringLiteral("L!!!!%1!").arg(t)));
    a.Breite = bars(QStringLiteral("4!4!2!"));
    a.Caption = bars(QStringLiteral("1!Immeuble!Commune!Lien!"));
    a.Datentyp = bars(QStringLiteral("8!8!8!"));
    for (int e = 1; e <= t / 2; ++e) {
      // The linked content is set on the object without store(), so a test can tell by the
      // database row whether a command has written it.
      Aufstellung& linked = define(QStringLiteral("L0%1").arg(e), QString());
      linked.Inhalt = QStringLiteral("1") + kBar + kBar + QStringLiteral("nested %1").arg(e) + kBar;
    }
    return a;
  }
  // Entry e's lines hold "e<e>a" and "e<e>b" in column 1.
  void fill(int entries) {
    // Entry e takes grid rows 2e − 1 and 2e, so entry 3 fills rows 5 and 6. Just the grid model
    // changes; the schedule's Inhalt stays as it was.
    for (int e = 1; e <= entries; ++e) {
      grid.grids.data.setTextMatrix(2 * e - 1, 1, QStringLiteral("e%1a").arg(e));
      grid.grids.data.setTextMatrix(2 * e, 1, QStringLiteral("e%1b").arg(e));
    }
  }
  // The header row is left out, so index i is grid row i + 1: at(2) is row 3, the first line of
  // entry 2.
  QStringList column1() const {
    QStringList texts;
    for (int r = 1; r < grid.grids.data.Rows(); ++r) texts << grid.grids.data.TextMatrix(r, 1);
    return texts;
  }
  // Item 2 is the first line after the count and the empty item: "1¦¦nested 3¦" gives "nested 3".
  QString nested(int e) { return state().gAufstellungen.Item(QStringLiteral("L0%1").arg(e))->Inhalt.section(kBar, 2, 2); }
  // The controller is handed the built data and totals grids, so the build comes first and
  // Activate last. Settings such as Datentyp or MaxLength must be on the schedule before this
  // call. A second call replaces the earlier controller.
  ScheduleGridController& controller(Aufstellung& a) {
    BuildPropertyGrid(a, grid, options);
    rules.emplace(grid.grids.data, grid.grids.totals, a, GridRules::RealEstate);
    rules->Activate();
    return *rules;
  }
  // The index is that of the line buttons: 0 copies, 1 pastes, 2 deletes and 3 inserts. The row
  // may be either line of an entry, since the commands work on whole entries.
  void command(int row, int index) {
    rules->row = row;
    rules->col = 1;
    rules->LineCommand(index);
  }

  PropertyGrid grid;
  BuildOptions options;
  // Optional because the controller needs a schedule and a built grid, which exist only once a
  // test has called controller().
  std::optional<ScheduleGridController> rules;
};

}  // namespace

TEST_F(RealEstateGrid, EntriesAreNumberedAndDeletedAsWholeBlocksAfterTheQuestion) {
  ScheduleGridController& c = controller(property());
  fill(5);
  const ScheduleGridModel& data = grid.grids.data;
  for (int r = 1; r <= 10; ++r)
    EXPECT_EQ(data.TextMatrix(r, 0), r % 2 ? QStringLiteral("%1.").arg((r + 1) / 2) : QString()) << r;
  // The answer 7 means No and 6 means Yes. Answers are queued before the command, which asks while
  // it runs.
  dialogs().rtfAnswers.push_back(7);
  command(4, 2);
  ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
  EXPECT_EQ(dialogs().rtfMessages.back().fileName, QStringLiteral("Sicher.rtf"));
  EXPECT_EQ(dialogs().rtfMessages.back().style, 52);
  EXPECT_EQ(column1().at(2), QStringLiteral("e2a")) << "No deletes nothing";
  dialogs().rtfAnswers.push_back(6);
  // Row 4 is the second line of entry 2, so rows 3 and 4 both go. Entries 3 to 5 move up two rows
  // and the last two rows are left empty, which keeps the row count at 11.
  command(4, 2);
  EXPECT_EQ(column1(), (QStringList{"e1a", "e1b", "e3a", "e3b", "e4a", "e4b", "e5a", "e5b", "", ""}));
  EXPECT_EQ(data.Rows(), 11);
  // The link contents moved up key by key only outside Geneva; here the figure hook is empty.
  dialogs().rtfAnswers.push_back(6);
  fill(5);
  // Row 9 starts entry 5. Nothing lies below it to move up, so its two rows are just cleared.
  command(9, 2);
  EXPECT_EQ(column1(), (QStringList{"e1a", "e1b", "e2a", "e2b", "e3a", "e3b", "e4a", "e4b", "", ""})) << "the last entry only emptied";
  EXPECT_EQ(c.lines(), 2);
}

TEST_F(RealEstateGrid, InsertAsksOnlyWhenTheLastEntryHoldsText) {
  controller(property(QStringLiteral("!!!!!!")));
  fill(4);
  // Row 3 starts entry 2: a blank entry takes rows 3 and 4, entries 2 to 4 move down, and the
  // empty fifth entry drops out at the end.
  command(3, 3);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << "an empty last entry is lost without a question";
  EXPECT_EQ(column1(), (QStringList{"e1a", "e1b", "", "", "e2a", "e2b", "e3a", "e3b", "e4a", "e4b"}));
  dialogs().msgBoxAnswers.assign(1, 7);
  // The first insert has pushed e4a and e4b into the last entry, so another one would lose text
  // and has to ask.
  command(1, 3);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.back().text, core::GetSprachText(QStringLiteral("frmLiegenschaftenF1")));
  EXPECT_EQ(dialogs().msgBoxes.back().style, 292);
  EXPECT_EQ(column1().at(0), QStringLiteral("e1a")) << "No leaves the grid";
}

TEST_F(RealEstateGrid, AFixedTextLineRefusesEveryCommandAndALockedReturnTakesNone) {
  // Layout row 0 holds a fixed text: entry 1's first line.
  controller(property(QStringLiteral("TxTitre!!!!!!"), 10));
  fill(2);
  EXPECT_EQ(grid.grids.data.CellData(1, 0), QStringLiteral("Nein"));
  // Yes is queued for all four commands, so one that wrongly got as far as its question would go
  // on and change the grid.
  dialogs().rtfAnswers.assign(4, 6);
  // Row 2 holds no fixed text itself. It is refused because row 1, the other line of its entry,
  // does.
  for (int index = 0; index < 4; ++index) command(2, index);
  EXPECT_TRUE(dialogs().rtfMessages.empty());
  EXPECT_EQ(column1().at(2), QStringLiteral("e2a"));
  // Row 3 belongs to entry 2, which has no fixed text, so here the lock alone stops the deletion.
  rules->locked = true;
  command(3, 2);
  EXPECT_TRUE(dialogs().rtfMessages.empty());
  EXPECT_EQ(column1().at(2), QStringLiteral("e2a"));
}

// The copy buffer keeps texts by value but links by key. Copying entry 2 and then deleting entry 1
// tells the two apart: the paste still brings e2a and e2b, while key L02 by then holds "nested 3",
// and that is what arrives in L04.
TEST_F(RealEstateGrid, OutsideGenevaLinkContentsMoveKeyByKeyAndTheBufferKeepsTheKeys) {
  core::gProjekt().setKanton(QStringLiteral("GR"));
  controller(property());
  fill(5);
  command(3, 0);  // copy entry 2
  dialogs().rtfAnswers.push_back(6);
  command(1, 2);  // delete entry 1: entries 2–5 up, L01 takes L02's contents, L05 emptied
  EXPECT_EQ(nested(1), QStringLiteral("nested 2"));
  EXPECT_EQ(nested(2), QStringLiteral("nested 3"));
  EXPECT_TRUE(state().gAufstellungen.Item(QStringLiteral("L05"))->Inhalt.isEmpty());
  // Row 7 starts entry 4, which holds the former entry 5 since the deletion. Its texts are at
  // indices 6 and 7 of column1().
  command(7, 1);  // paste onto entry 4
  EXPECT_EQ(column1().mid(6, 2), (QStringList{"e2a", "e2b"}));
  EXPECT_EQ(nested(4), QStringLiteral("nested 3")) << "the contents now under position 2's key";
  EXPECT_TRUE(row(QStringLiteral("L04")).has_value()) << "a copied link is stored at once";
}

TEST_F(RealEstateGrid, GenevaLinkColumnsOpenTheRowsPageAndListsWriteTheirData) {
  // An empty page means that the cell is no link. The schedule key counts as well as the column:
  // column 16 opens a page for HC0HCAVN142 but none for GFLGFCVN142.
  struct Case {
    const char* key;
    int r;
    int c;
    const char* page;
  } cases[] = {{"HC0HCAVN142", 1, 16, "H00 HIA"}, {"HC0HCAVN142", 1, 1, ""},       {"GFLGFCVN142", 1, 16, ""},
               {"HC0HCBVN055", 5, 16, "I34 HIA"}, {"HC0HCBVN060", 2, 14, "I61 HIA"}, {"HC0HCAVN147", 3, 16, "G02 HIA"}};
  for (const Case& t : cases) {
    const QString key = QString::fromLatin1(t.key);
    // HC0HCAVN142 occurs twice in the table, so a schedule is defined only if its key is not there
    // yet.
    Aufstellung& a = state().gAufstellungen.Item(key)
                         ? *state().gAufstellungen.Item(key)
                         : define(key, bars(QStringLiteral("0!24!!")), {}, {}, bars(QStringLiteral("L!!!!5!")));
    BuildPropertyGrid(a, grid, options);
    ScheduleGridController c(grid.grids.data, grid.grids.totals, a, GridRules::RealEstate);
    EXPECT_EQ(c.LinkPage(t.r, t.c), QString::fromLatin1(t.page)) << t.key << " " << t.c;
    EXPECT_EQ(c.IsLinkColumn(t.c), *t.page != 0) << t.key << " " << t.c;
    EXPECT_EQ(c.BeforeEdit(t.r, t.c), *t.page == 0) << "a link column starts no editor";
  }
  Aufstellung& a = *state().gAufstellungen.Item(QStringLiteral("HC0HCAVN142"));
  BuildPropertyGrid(a, grid, options);
  ScheduleGridController c(grid.grids.data, grid.grids.totals, a, GridRules::RealEstate);
  grid.grids.data.column(4).list = QStringLiteral("#7;Villa|Chalet");
  // "#7;" in front of a list item gives the data to write for it, so Villa writes 7. Chalet has no
  // such prefix and writes its own text. Both go to column 24 of the edited row, not to column 4.
  for (const auto& [chosen, data] : {std::pair{"Villa", "7"}, std::pair{"Chalet", "Chalet"}}) {
    grid.grids.data.setTextMatrix(1, 4, QString::fromLatin1(chosen));
    c.AfterEdit(1, 4);
    EXPECT_EQ(grid.grids.data.TextMatrix(1, 24), QString::fromLatin1(data)) << chosen;
  }
}

TEST_F(RealEstateGrid, AmountsRoundByTheirFormatAndTheEditorLengthFollowsMaxLength) {
  Aufstellung& a = property();
  a.Datentyp = bars(QStringLiteral("8!6!8!"));
  a.MaxLength = bars(QStringLiteral("!10.2!!"));
  ScheduleGridController& c = controller(a);
  EXPECT_EQ(c.EditorMaxLength(2), 11);
  // The format is set on the finished grid, in place of the one the build chose. Without decimals
  // 1234.56 becomes 1235, with two it stays as it is, and the cell text gets no thousands
  // separator.
  for (const auto& [format, shown] : {std::pair{"#,###", "1235"}, std::pair{"#,###.00", "1234.56"}}) {
    grid.grids.data.column(2).format = QString::fromLatin1(format);
    grid.grids.data.setTextMatrix(1, 2, QStringLiteral("1234.56"));
    c.AfterEdit(1, 2);
    EXPECT_EQ(grid.grids.data.TextMatrix(1, 2), QString::fromLatin1(shown)) << format;
  }
  // The last row is an ordinary one: Tab and Down add nothing.
  c.row = 10;
  c.col = 2;
  c.Tab();
  c.Down();
  EXPECT_EQ(grid.grids.data.Rows(), 11);
  EXPECT_TRUE(c.BeforeEdit(10, 1));
}

TEST_F(RealEstateGrid, TheWindowStoresItsRowsWithThoseBeyondTheGridAndALockedReturnWritesNothing) {
  // Four grid rows for six stored ones leave r5 and r6 outside the grid; on closing they have to
  // be joined to the visible rows again, or the count would fall from 6 to 4.
  Aufstellung& a = property({}, 4);
  QString stored = QStringLiteral("6") + kBar + kBar;
  for (int i = 1; i <= 6; ++i) stored += QStringLiteral("r%1\t\t").arg(i) + kBar;
  store(a.key, stored);
  {
    frmLiegenschaften w(a, options);
    EXPECT_EQ(w.grids().data.Rows(), 5);
    EXPECT_TRUE(w.lineButton(2)->isEnabled());
    w.grids().data.setTextMatrix(1, 1, QStringLiteral("changed"));
    w.done(QDialog::Accepted);
  }
  EXPECT_EQ(a.Status, QStringLiteral("1"));
  const QString content = row(a.key)->content();
  EXPECT_TRUE(content.startsWith(QStringLiteral("6") + kBar)) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("changed"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("r5")) && content.contains(QStringLiteral("r6"))) << "rows beyond the grid kept";
  Aufstellung& empty = define(QStringLiteral("H00HHAVX001"), bars(QStringLiteral("0!3!!")), {}, {}, bars(QStringLiteral("L!!!!3!")));
  {
    frmLiegenschaften w(empty, options);
    w.done(QDialog::Accepted);
  }
  // A schedule closed without any content gets status -1, in contrast to the 1 above.
  EXPECT_EQ(empty.Status, QStringLiteral("-1"));
  // This field locks the return. It is set before the window is created, which then comes up with
  // its grid and line buttons disabled.
  core::gFelder().Item(QStringLiteral("RollstuhlEG")).Wert = true;
  Aufstellung& locked = define(QStringLiteral("H00HHAVX002"), bars(QStringLiteral("0!3!!")), {}, {}, bars(QStringLiteral("L!!!!3!")));
  frmLiegenschaften w(locked, options);
  EXPECT_FALSE(w.dataView()->isEnabled());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.lineButton(i)->isEnabled()) << i;
  // The model is changed directly, past the disabled view, so the check below shows that closing
  // itself refuses to write.
  w.grids().data.setTextMatrix(1, 1, QStringLiteral("changed"));
  w.done(QDialog::Accepted);
  EXPECT_FALSE(row(QStringLiteral("H00HHAVX002")).has_value());
}

TEST_F(RealEstateGrid, AnEntryThatLeavesItsCellAsItWasWritesNothingBack) {
  // Outside Geneva an edited entry with link cells is written at once; a confirmed entry that
  // changes nothing (blanks aside) is not an edit.
  core::gProjekt().setKanton(QStringLiteral("GR"));
  Aufstellung& a = property();
  ScheduleGridController& c = controller(a);
  grid.grids.data.setTextMatrix(1, 1, QStringLiteral("Villa"));
  // Follows the order of a real edit. Validate sees the typed text while the cell still holds the
  // old one; once the cell is overwritten the two can no longer be compared. A failed ASSERT
  // leaves only this lambda, not the test.
  auto confirm = [&](const char* typed) {
    const std::optional<QString> taken = c.Validate(1, 1, QString::fromUtf8(typed));
    ASSERT_TRUE(taken);
    grid.grids.data.setTextMatrix(1, 1, *taken);
    c.AfterEdit(1, 1);
  };
  // Validate compares without the outer blanks, so " Villa " counts as the "Villa" already there.
  confirm(" Villa ");
  EXPECT_FALSE(row(a.key).has_value()) << "nothing was edited";
  confirm("Chalet");
  ASSERT_TRUE(row(a.key).has_value());
  EXPECT_TRUE(row(a.key)->content().contains(QStringLiteral("Chalet"))) << row(a.key)->content().toStdString();
}

TEST_F(RealEstateGrid, GenevaFixesTheWindowsSizeByItsGridWidthAndTheHeaderFollowsTheDataGridsScroll) {
  // With no grid width in the type the window is 9840 wide, whatever the main window measures.
  // Otherwise it is the grid width plus 300, but at most the main window's width less 100: 12000
  // gives 12300, and beside a main window of 10000 it gives 9900. A main width of 0 sets no limit.
  const struct {
    int typWidth, mainWidth, expected;
  } widths[] = {{0, 0, 9840}, {0, 6000, 9840}, {12000, 0, 12300}, {12000, 10000, 9900}, {8000, 20000, 8300}};
  for (const auto& w : widths)
    EXPECT_EQ(PropertyWindowWidth(w.typWidth, w.mainWidth), w.expected) << w.typWidth << ' ' << w.mainWidth;

  // A main window narrower than the grid: the data grid scrolls sideways under the header,
  // whose last two columns fit beside the data grid's vertical scroll bar only in the header.
  Aufstellung& a = property({}, 30);
  // The second item is the grid width. 20000 would need 20300, so the main window of 8000 set
  // below limits the window to 7900.
  a.Typ = bars(QStringLiteral("L!20000!!!30!"));
  a.Breite = bars(QStringLiteral("16!5!5!"));
  shell::Menu_Mdi& main = shell::menuMdi();
  const core::Twips mainTw(main);
  // The main window gets its size before frmLiegenschaften is created, because the fixed size is
  // worked out from it.
  main.resize(mainTw.toPixelsX(8000), mainTw.toPixelsY(9000));
  frmLiegenschaften w(a, options);
  const core::Twips tw(w);
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed size";
  // One pixel of tolerance allows for rounding between twips and pixels.
  EXPECT_NEAR(w.width(), tw.toPixelsX(7900), 1);
  EXPECT_EQ(w.height(), tw.toPixelsY(5580));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTableView* data = w.dataView();
  EXPECT_NEAR(data->width(), tw.toPixelsX(7600), 1) << "the window's width − 300";
  EXPECT_EQ(w.totalsView()->y(), data->geometry().bottom() + 1) << "the totals right under the data grid";
  EXPECT_GT(w.closeButton(3)->y(), w.totalsView()->geometry().bottom());
  EXPECT_LT(w.closeButton(3)->geometry().bottom(), w.height());
  QScrollBar* bar = data->horizontalScrollBar();
  // With nothing to scroll, the comparisons below would pass as 0 equals 0.
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  // A scroll bar cuts a value to its own range, so this holds only if the header can scroll at
  // least as far as the data grid, whose view is narrower by its vertical bar.
  EXPECT_EQ(w.headerView()->horizontalScrollBar()->value(), bar->maximum());
  EXPECT_EQ(w.totalsView()->horizontalScrollBar()->value(), bar->maximum());
  w.done(QDialog::Rejected);
  // The main window is shared through menuMdi(), so the small one made here must not stay for
  // later tests.
  shell::unloadMenuMdi();
}

TEST_F(RealEstateGrid, ClosingWithAnOpenEditorStoresWhatWasTyped) {
  Aufstellung& a = property();
  frmLiegenschaften w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Opens the cell editor, which takes the focus. What is typed stays in the editor until
  // something commits it, here the click on the close button.
  w.enterCell(3, 2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor, QStringLiteral("Carouge"));
  QTest::mouseClick(w.closeButton(3), Qt::LeftButton);
  ASSERT_TRUE(row(a.key).has_value());
  // Items 0 and 1 are the count and the empty item, so item 4 is grid row 3; cell 1 within it is
  // column 2.
  EXPECT_EQ(row(a.key)->content().section(kBar, 4, 4).section(QLatin1Char('\t'), 1, 1), QStringLiteral("Carouge"));
}

// A message box of the window and a change to another program leave the cursor, the editor
// and the copy buffer as they were; coming back from a page of the program runs the set-up.
TEST_F(RealEstateGrid, TheSetUpRunsOnlyWhenTheUserComesBackFromAnotherWindowOfTheProgram) {
  Aufstellung& a = property();
  // Type 7 makes column 2 a date column, so an impossible date is refused there.
  a.Datentyp = bars(QStringLiteral("8!7!8!"));
  store(a.key, bars(QStringLiteral("2!!Villa\t01.02.2014\t!Jardin\t\t!")));
  frmLiegenschaften w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ScheduleGridModel& g = w.grids().data;
  w.enterCell(1, 1);
  // Copies entry 1, Villa and Jardin, so that the later pastes show whether the buffer has
  // survived.
  w.lineButton(0)->click();
  w.enterCell(3, 2);
  // A QPointer turns null when its widget is deleted, so a closed editor shows up in the checks
  // instead of leaving a dangling pointer.
  QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor, QStringLiteral("31.02.2014"));
  // Message boxes now really open, so the window loses and regains activation as it does for a
  // user. The answer is queued before the key press that brings up the box.
  schedules_testing::showRealMessageBoxes(dialogs());
  dialogs().msgBoxAnswers.push_back(1);
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Lets events still waiting run, so that a set-up started late would be noticed by the checks.
  QTest::qWait(20);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  auto kept = [&](const char* when) {
    EXPECT_EQ(QApplication::focusWidget(), editor.data()) << when << ": the editor stays open";
    EXPECT_EQ(editor ? editor->text() : QString(), QStringLiteral("31.02.2014")) << when;
    EXPECT_TRUE(g.TextMatrix(3, 2).isEmpty()) << when << ": the refused date is not taken";
    EXPECT_EQ(w.controller().row, 3) << when;
    EXPECT_EQ(w.controller().col, 2) << when;
  };
  kept("after the message");
  schedules_testing::leaveForAnotherProgram(w);
  kept("back from another program");
  // Corrected, the date is checked and taken when the user moves on.
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("28.02.2014"));
  // Moving to another cell commits the open editor. The date is valid now, so the message count
  // below stays at 1.
  w.enterCell(3, 1);
  EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("28.02.2014"));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // The cursor is in entry 2, so the paste fills rows 3 and 4.
  w.lineButton(1)->click();
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("Villa")) << "the copied entry is still there";
  EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("Jardin"));
  QWidget page;
  page.resize(200, 100);
  // Coming back from another window of the same program runs the set-up, which puts the cursor
  // back to row 1, column 1.
  ASSERT_TRUE(schedules_testing::visitOtherWindow(w, page));
  EXPECT_EQ(w.controller().row, 1);
  EXPECT_EQ(w.controller().col, 1);
  w.enterCell(3, 1);
  // Had the buffer survived, this paste would put Villa into row 3 again.
  w.lineButton(1)->click();
  EXPECT_TRUE(g.TextMatrix(3, 1).isEmpty()) << "the copy buffer was emptied";
  dialogs().onMsgBox = nullptr;
  w.done(QDialog::Accepted);
  EXPECT_FALSE(a.Inhalt.contains(QStringLiteral("31.02.2014")));
}
