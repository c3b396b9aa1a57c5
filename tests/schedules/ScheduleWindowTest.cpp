/*
 * Drives the schedule window with real keys, clicks and modal dialogs, and compares the grids, the
 * definition and the stored rows. A definition is added to the shared schedule state, a window is
 * built from it, and closing or printing writes the lines back with their status. Later groups
 * open schedules through OpenSchedule, where linked definitions lend each other widths and titles
 * and the open page is stored and read again. Modal windows block the caller, so what happens
 * inside them is queued before they open. Answers for message boxes are queued in the same way.
 */
#include "clients/Kunde.h"
#include "core/Projekt.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/ScheduleState.h"
#include "core/Globals.h"
#include "core/HasSpouse.h"
#include "core/ValueStore.h"
#include "forms/PageWindowState.h"
#include "schedules/ScheduleWindows.h"
#include "schedules/frmAufstellung.h"
#include "shell/Rechner.h"
#include "core/MsgBoxStyle.h"
#include "core/Texts.h"
#include "schedules/ScheduleStore.h"
#include "tests/schedules/ContentFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTimer>

#include <functional>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

using namespace schedules;

Aufstellung income() {
  Aufstellung a;
  a.key = QStringLiteral("TRLTRAVX000");
  a.Titel = QStringLiteral("Répartition du résultat fiscal – Produits");
  a.Breite = QStringLiteral("24¦12¦12¦12¦12¦12¦12¦12¦12¦12¦");
  // The leading 2 is the number of header rows. Ten captions for each row follow, and equal
  // neighbours such as "Montants" form a merged header.
  a.Caption = QStringLiteral("2¦Source¦Montants¦Montants¦Montants¦Montants¦Montants¦Montants¦Montants¦Montants¦Montants¦"
                             "Source¦1¦2¦3¦4¦5¦6¦7¦8¦9¦");
  a.Kalk = QStringLiteral("A_A002¦T_N050¦T_N051¦T¦T¦T¦T¦T¦T¦T¦");
  a.Datentyp = QStringLiteral("8¦6¦6¦6¦6¦6¦6¦6¦6¦6¦");
  a.FixedAlign = QStringLiteral("1¦7¦7¦7¦7¦7¦7¦7¦7¦7¦");
  a.Text = QStringLiteral("Répartition d'après les sources¦0¦1¦M¦");
  a.PflichtFelder = QStringLiteral("1¦¦¦¦¦¦¦¦¦¦");
  a.MaxLength = QStringLiteral("¦n¦n¦n¦n¦n¦n¦n¦n¦n¦");
  a.TextFragen = QStringLiteral("Questions");
  a.Data = QStringLiteral("0¦10¦¦A002¦N050¦N051¦N053¦N054¦N055¦N056¦N057¦N058¦N059¦");
  // The stored form starts with the number of lines; "¦" separates the lines and a tab the cells.
  // The amounts add up to 10012.48, which later tests rely on.
  a.Inhalt = QStringLiteral("5¦¦Ventes\t1000¦Loyers\t2000¦Intérêts\t3000¦Divers\t4000¦Autres\t12.48¦");
  return a;
}

}  // namespace

// Prepares what a window needs before it is built: the pictures in the data directory, one
// question answered yes, and options that take the lines from the definition.
class ScheduleWindow : public schedules_testing::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The lines come from a.Inhalt and not from the database. Tests that want the stored row to be
    // read set this to false.
    options.inhaltGeladen = true;
    // The shipped pictures: toolbar, link cells, mandatory marks.
    const QDir pictures(QStringLiteral(FISKARO_SOURCE_DIR "/data/Fisk_Bmps15"));
    QDir().mkpath(dir() + QStringLiteral("Fisk_Bmps15"));
    for (const QString& file : pictures.entryList(QDir::Files))
      QFile::copy(pictures.filePath(file), dir() + QStringLiteral("Fisk_Bmps15/") + file);
    core::Frage& q = scheduleState().gAufFragen.Add(QStringLiteral("TRLTRAVD022VD023"));
    q.MenuKey = QStringLiteral("TRLTRAVX000");
    q.Text = QStringLiteral("La répartition repose-t-elle sur une comptabilité analytique ?");
    q.Value = -1;
  }
  Aufstellung& defined() {
    Aufstellung& a = scheduleState().gAufstellungen.Add(QStringLiteral("TRLTRAVX000"));
    // The assignment replaces the whole entry, its key included, so income() has to carry the same
    // key as the Add above it.
    a = income();
    return a;
  }
  void shoot(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    // Pictures are written when the variable names a folder; otherwise the call has no effect on
    // the test.
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  BuildOptions options;
};

TEST_F(ScheduleWindow, RealKeysReachTheGridAndTheFormButtonStoresTheLines) {
  Aufstellung& a = defined();
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTableView* data = w.dataView();
  EXPECT_EQ(w.controller().row, 1);
  EXPECT_EQ(w.controller().col, 1);
  // Enter moves on like Tab; typing into the fifth line's amount, letters dropped.
  w.enterCell(5, 2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("1x00"));
  EXPECT_EQ(editor->text(), QStringLiteral("100"));
  QTest::keyClick(data, Qt::Key_Return);
  EXPECT_EQ(a.Inhalt.isEmpty(), false);
  EXPECT_EQ(w.grids().data.TextMatrix(5, 2), QStringLiteral("100"));
  EXPECT_EQ(w.controller().col, 3);
  // 1000 + 2000 + 3000 + 4000 + 100 = 10100. The total follows as soon as the cell is left.
  EXPECT_EQ(w.grids().totals.TextMatrix(0, 2), QStringLiteral("10100"));
  // Down on the last line starts a new entry.
  w.enterCell(5, 1);
  QTest::keyClick(data, Qt::Key_Escape);
  QTest::keyClick(data, Qt::Key_Down);
  // One header row, six entries and the input row at the end.
  EXPECT_EQ(w.grids().data.Rows(), 1 + 6 + 1);
  EXPECT_EQ(w.controller().row, 6);
  shoot(w, "schedule-window-TRLTRAVX000.png");
  // Emptied so that the "F" expected below can come from nothing but the button.
  clients::returnContext().gDialogAktion.clear();
  w.grids().data.setTextMatrix(6, 1, QString());
  // The form button stores the lines ("F"); the empty new entry at the end is dropped.
  QTest::mouseClick(w.closeButton(2), Qt::LeftButton);
  EXPECT_EQ(clients::returnContext().gDialogAktion, QStringLiteral("F"));
  // Stored lines are filled up to all ten columns, which explains the eight empty cells behind
  // each amount.
  EXPECT_EQ(a.Inhalt, QStringLiteral("5¦¦Ventes\t1000\t\t\t\t\t\t\t\t¦Loyers\t2000\t\t\t\t\t\t\t\t¦Intérêts\t3000\t\t\t\t\t\t\t\t¦"
                                     "Divers\t4000\t\t\t\t\t\t\t\t¦Autres\t100\t\t\t\t\t\t\t\t¦"));
  EXPECT_EQ(a.Status, QStringLiteral("1"));
}

TEST_F(ScheduleWindow, TheCloseBoxLeavesCAndTheMergedHeader) {
  Aufstellung& a = defined();
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.grids().header.Rows(), 2);
  EXPECT_EQ(w.grids().header.TextMatrix(0, 2), QStringLiteral("Montants"));
  clients::returnContext().gDialogAktion.clear();
  // Leaving by the close box is reported as "C", which tells it apart from the codes of the
  // buttons.
  w.close();
  EXPECT_EQ(clients::returnContext().gDialogAktion, QStringLiteral("C"));
}

// The cursor starts in a first column wider than a grid not yet shown: once shown, the header
// and the totals still span the data grid.
TEST_F(ScheduleWindow, TheHeaderSpansTheDataGridWhenTheFirstColumnIsWide) {
  Aufstellung& a = scheduleState().gAufstellungen.Add(QStringLiteral("TRLTRAVX002"));
  a.key = QStringLiteral("TRLTRAVX002");
  a.Titel = QStringLiteral("Autres produits");
  a.Breite = QStringLiteral("40¦10¦10¦");
  a.Caption = QStringLiteral("1¦Désignation¦Montant 1¦Montant 2¦");
  a.Datentyp = QStringLiteral("8¦6¦6¦");
  a.FixedAlign = QStringLiteral("1¦7¦7¦");
  a.Data = QStringLiteral("0¦3¦¦");
  a.Inhalt = QStringLiteral("1¦¦Loyers\t100\t200¦");
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Equal widths alone are not enough. The scroll positions must agree too, or the captions would
  // stand over the wrong columns.
  EXPECT_EQ(w.headerView()->width(), w.dataView()->width());
  EXPECT_EQ(w.headerView()->horizontalScrollBar()->value(), w.dataView()->horizontalScrollBar()->value());
  EXPECT_EQ(w.grids().header.TextMatrix(0, 3), QStringLiteral("Montant 2"));
}

namespace {

// A schedule that shows what the grid can: the form's own fixed row ("Nein"), a mandatory
// text, a date, a check box, a list, a link cell, a computed "G" amount and an empty "C" cell.
Aufstellung sampler() {
  Aufstellung a;
  a.key = QStringLiteral("TRLTRAVX001");
  a.Titel = QStringLiteral("Charges diverses");
  a.Breite = QStringLiteral("24¦12¦6¦10¦6¦12¦6¦");
  a.Caption = QStringLiteral("1¦Désignation¦Date¦Oui¦Genre¦Détail¦Montant¦Réserve¦");
  a.Datentyp = QStringLiteral("8¦7¦11¦8¦8¦6¦8¦");
  a.Kalk = QStringLiteral("¦¦¦¦¦T¦¦");
  a.MaxLength = QStringLiteral("¦¦¦¦¦12¦¦");
  a.FixedAlign = QStringLiteral("1¦4¦4¦1¦4¦7¦1¦");
  a.ComboList = QStringLiteral("¦¦¦A|B|C|¦¦¦");
  a.PflichtFelder = QStringLiteral("1¦¦¦¦¦¦¦");
  a.Text = QStringLiteral("Détail des charges¦0¦¦");
  // One form row of seven cells. "T_" puts a fixed text into the cell, "X" with a key makes it a
  // link to that schedule, "G" is computed and "C" stays empty.
  a.Data = QStringLiteral("1¦7¦¦T_Report¦A002¦A003¦A004¦XTRLTRAVX000¦G¦C¦");
  a.Inhalt = QStringLiteral("3¦¦\t\t\t\t\t200\t¦Loyer\t01.02.2014\tü\tB\t\t1500\t¦\t\t\t\t\t\t¦");
  return a;
}

}  // namespace

TEST_F(ScheduleWindow, ARefusedDateKeepsTheEditorOpenAndTheSampleScheduleShowsItsCells) {
  Aufstellung& a = scheduleState().gAufstellungen.Add(QStringLiteral("TRLTRAVX001"));
  a = sampler();
  core::gProjekt().Sprachwahl = 2;
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ScheduleGridModel& g = w.grids().data;
  // The form's row refuses commands; its cells take no input.
  EXPECT_EQ(g.CellData(1, 0), QStringLiteral("Nein"));
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Report"));
  EXPECT_EQ(g.CellData(2, 6), QStringLiteral("G"));
  EXPECT_EQ(g.CellData(2, 7), QStringLiteral("C"));
  // The third line is empty, so its mandatory first column shows the mark.
  EXPECT_EQ(g.cell(3, 1).picture, CellPicture::Mandatory);
  EXPECT_EQ(g.cell(2, 5).picture, CellPicture::Link);
  EXPECT_EQ(w.controller().row, 1) << "the cursor on the first cell that takes input";
  // Column 1 of the form's row holds the fixed text "Report", so the cursor starts one column
  // further on.
  EXPECT_EQ(w.controller().col, 2);
  // A wrong date: the message, the editor stays open with what was typed; confirmed again it
  // is taken.
  w.enterCell(2, 2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("31.02.2014"));
  // One answer is queued for one message. The second Return on the same text must not ask again.
  dialogs().msgBoxAnswers.assign(1, 1);
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(editor->text(), QStringLiteral("31.02.2014"));
  // The grid keeps the old date while the editor still shows the refused one.
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("01.02.2014"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("31.02.2014"));
  EXPECT_EQ(w.controller().col, 3);
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // The list column opens a list; Down in it adds no entry.
  const int rows = g.Rows();
  w.enterCell(3, 4);
  auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->count(), 3);
  shoot(w, "schedule-window-sample.png");
  // In a text cell Down on the last entry adds a new one. From the list cell of row 3 it moves to
  // the input row 4 and the row count stays as it was.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(g.Rows(), rows);
  EXPECT_EQ(w.controller().row, 4) << "the input row";
}

TEST_F(ScheduleWindow, TheCalculatorsResultBecomesTheCellsText) {
  Aufstellung& a = defined();
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.enterCell(2, 3);
  // enterCell opens an editor in the cell. It is closed first, so the calculator's result is not
  // competing with an open editor.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // calculator() blocks until its dialog ends. The timer is set before the call and fires inside
  // the dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* calculator = qobject_cast<shell::Rechner*>(QApplication::activeModalWidget());
    ASSERT_TRUE(calculator);
    for (const char* key : {"2", "5", "0"}) calculator->press(QString::fromLatin1(key));
    calculator->cmdOkEnd_Click(1);
  });
  w.calculator();
  EXPECT_EQ(w.grids().data.TextMatrix(2, 3), QStringLiteral("250"));
  EXPECT_EQ(w.grids().totals.TextMatrix(0, 3), QStringLiteral("250"));
}

// The other two questions name the ticked one, one through RelatedKey and one through Beilage.
// Ticking it resets the related answer to 0, while the attachment's answer follows it to -1.
TEST_F(ScheduleWindow, ATickSavesTheAnswerClearsItsRelatedQuestionAndMovesItsAttachment) {
  core::Fragen& questions = scheduleState().gAufFragen;
  core::Frage& related = questions.Add(QStringLiteral("TRLTRAVD024VD025"));
  related.MenuKey = QStringLiteral("TRLTRAVX000");
  related.Text = QStringLiteral("Sans comptabilité analytique ?");
  related.RelatedKey = QStringLiteral("TRLTRAVD022VD023");
  related.Value = -1;
  core::Frage& attachment = questions.Add(QStringLiteral("TRLTRAVD026VD027"));
  attachment.MenuKey = QStringLiteral("TRLTRAVX000");
  attachment.Text = QStringLiteral("Annexe");
  attachment.Beilage = QStringLiteral("TRLTRAVD022VD023");
  // SetUp leaves this answer at -1. It has to start at 0, or the tick would change nothing.
  questions.Item(QStringLiteral("TRLTRAVD022VD023")).Value = 0;
  Aufstellung& a = defined();
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* model = qobject_cast<QStandardItemModel*>(w.questionsView()->model());
  ASSERT_TRUE(model);
  ASSERT_EQ(model->rowCount(), 3);
  EXPECT_TRUE(w.questionsView()->isRowHidden(2)) << "an attachment's question is hidden";
  model->item(0, 0)->setCheckState(Qt::Checked);
  const core::Frage& ticked = questions.Item(QStringLiteral("TRLTRAVD022VD023"));
  EXPECT_EQ(ticked.Value, -1);
  EXPECT_EQ(questions.Item(QStringLiteral("TRLTRAVD024VD025")).Value, 0);
  // The list on screen has to follow the cleared answer, not just the question behind it.
  EXPECT_EQ(model->item(1, 0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(questions.Item(QStringLiteral("TRLTRAVD026VD027")).Value, -1);
  EXPECT_EQ(count(QStringLiteral("FRAGEN")), 3) << "each changed answer is stored";
}

// Opening schedules through OpenSchedule: the canton rules of a linked definition, the page
// stored before and read again after, the main return recalculated.
class OpenScheduleTest : public ScheduleWindow {
 protected:
  void SetUp() override {
    ScheduleWindow::SetUp();
    // The hook is shared by the whole process. TearDown puts an empty one back before the base
    // class cleans up.
    core::setHasSpouse([] { return false; });
  }
  void TearDown() override {
    core::setHasSpouse({});
    ScheduleWindow::TearDown();
  }
  // Takes income() as a base and puts the key into the caption and the total titles, so that a
  // text borrowed from a linked definition can be recognised by its origin.
  Aufstellung& add(const char* key, const char* typ, const char* widths, const char* title, const char* linked = "") {
    Aufstellung& a = scheduleState().gAufstellungen.Add(QString::fromLatin1(key));
    a = income();
    a.key = QString::fromLatin1(key);
    a.Typ = QString::fromUtf8(typ);
    a.Breite = QString::fromUtf8(widths);
    a.Titel = QString::fromUtf8(title);
    a.LinkedTo = QString::fromLatin1(linked);
    a.TotalTitel = QStringLiteral("Total ") + a.key;
    a.SpezialTitel = QStringLiteral("Spécial ") + a.key;
    a.Caption = a.Caption + a.key;
    return a;
  }
  void open(const QString& key, bool ohneNavigation = true, bool seiteBehalten = false, bool beiblatt = false) {
    OpenSchedule(key, ohneNavigation, seiteBehalten, beiblatt);
  }
  // Runs while the next window is open, then closes it.
  void whileOpen(std::function<void(frmAufstellung&)> look) {
    // Must be called before open(), which returns after the window has closed. The function is
    // copied into the timer because whileOpen itself returns at once; locals captured by reference
    // live on in the test until open() is back.
    QTimer::singleShot(0, [look] {
      auto* window = dynamic_cast<frmAufstellung*>(QApplication::activeModalWidget());
      ASSERT_TRUE(window);
      look(*window);
      window->close();
    });
  }
};

TEST_F(OpenScheduleTest, TheOpenPageIsStoredBeforeAndReadAgainAfterTheMainReturnWithoutOne) {
  core::TaxForm& main = core::gTaxForms().Add(QStringLiteral("GHS GHA"));
  main.Pages = QStringLiteral("ABCD");
  // Schedules of the type "Z¦" are opened without whileOpen, so open() has to return without
  // anyone closing a window.
  add("TRLTRAVX002", "Z¦", "1¦", "R");
  add("GHSGHAVX002", "Z¦", "1¦", "G");
  struct Case {
    bool pageOpen;
    bool keepPage;
    const char* key;
    QStringList calls;
  } cases[] = {
      // Stored (its calculation), read, recalculated, stored again.
      {true, false, "TRLTRAVX002", {"KantonKalk ", "KantonLesen TRL TR ABC-", "KantonKalk ", "KantonKalk "}},
      {true, true, "TRLTRAVX002", {}},
      {false, false, "GHSGHAVX002", {"KantonLesen GHS GH ABCD"}},
      {false, false, "TRLTRAVX002", {}},
  };
  for (const Case& t : cases) {
    core::gProjekt().FB = t.pageOpen;
    core::gTaxForm().DBField = QStringLiteral("TRL");
    core::gTaxForm().Name = QStringLiteral("TR");
    core::gTaxForm().Pages = QStringLiteral("ABC-");
    // The change mark and the recorded calls carry over from one case to the next and are reset
    // before each.
    core::valueStore().gPageChanged = false;
    recorder->calls.clear();
    open(QString::fromLatin1(t.key), true, t.keepPage, true);
    EXPECT_EQ(recorder->calls, t.calls) << t.key << ' ' << t.pageOpen << t.keepPage;
    if (t.pageOpen && !t.keepPage) {
      EXPECT_TRUE(core::valueStore().gPageChanged) << "the page is marked changed";
    }
    EXPECT_FALSE(forms::pageWindowState().gScheduleRecalc) << "the page engine yields again";
  }
}

TEST_F(OpenScheduleTest, TheCantonRulesOfALinkedDefinition) {
  struct Case {
    const char* canton;
    const char* linked;
    bool widths;       // L shows R's widths until it is opened itself
    bool totalTitles;  // and R's total and special titles
    bool typeOfR;      // L keeps R's type
    bool captionOfR;   // and R's caption
    bool titleOfR;     // L takes R's title
  } cases[] = {
      {"ZH", "GHSGHAVA048", true, true, false, false, true},
      {"TI", "GHSGHAVA031", true, false, false, false, true},
      {"VS", "WHVWHBVN088", true, false, true, true, true},
      {"ZG", "FMLFMAVN004", false, false, false, false, false},
      {"GR", "KJAKJAVA033", true, false, false, false, true},
      {"GR", "ABCKBAVA012", true, false, false, false, true},
      {"GE", "EALEAAVA074", true, false, false, false, true},
      {"GE", "EALEAAVA075", false, false, false, false, true},
      {"ZH", "EALEAAVA074", false, false, false, false, true},
      {"FR", "BKLBKAVN054", false, false, false, false, false},
  };
  for (const Case& t : cases) {
    core::gProjekt().setKanton(QString::fromLatin1(t.canton));
    // The cases reuse the key TRLTRAVX003 and some linked keys, so the definitions of the case
    // before are dropped. The canton is set first because it selects the rule.
    resetScheduleState();
    Aufstellung& r = add("TRLTRAVX003", "Z¦R", "9¦", "Titre R", t.linked);
    Aufstellung& l = add(t.linked, "Z¦L", "1¦", "Titre L");
    // Copies are taken before opening, since open() may write into the linked definition and the
    // comparison needs its former values.
    const Aufstellung before = l;
    const Aufstellung requesting = r;
    open(r.key);
    const char* what = t.linked;
    EXPECT_EQ(l.Breite2, t.widths ? requesting.Breite : QString()) << t.canton << what;
    EXPECT_EQ(l.TotalTitel2, t.totalTitles ? requesting.TotalTitel : QString()) << t.canton << what;
    EXPECT_EQ(l.SpezialTitel2, t.totalTitles ? requesting.SpezialTitel : QString()) << t.canton << what;
    EXPECT_EQ(l.Typ, t.typeOfR ? requesting.Typ : before.Typ) << t.canton << what;
    EXPECT_EQ(l.Caption, t.captionOfR ? requesting.Caption : before.Caption) << t.canton << what;
    EXPECT_EQ(l.Titel, t.titleOfR ? requesting.Titel : before.Titel) << t.canton << what;
    // The requesting definition lends its texts but keeps its own title in all cases.
    EXPECT_EQ(r.Titel, requesting.Titel) << t.canton << what;
  }
  core::gProjekt().setKanton(QStringLiteral("GE"));
}

TEST_F(OpenScheduleTest, ALinkedScheduleShowsTheRequestersWidthsAndZugTitleWhileOpen) {
  Aufstellung& r = add("TRLTRAVX004", "", "10¦1¦1¦1¦1¦1¦1¦1¦1¦1¦", "Titre R", "EALEAAVA074");
  Aufstellung& l = add("EALEAAVA074", "", "1¦1¦1¦1¦1¦1¦1¦1¦1¦1¦", "Titre L");
  int linkedWidth = 0;
  int ownWidth = 0;
  // Serves one opening, so the second open() below needs its own call. The width is read inside
  // because the window is gone afterwards.
  whileOpen([&](frmAufstellung& w) { linkedWidth = w.grids().data.column(1).width; });
  open(r.key);
  whileOpen([&](frmAufstellung& w) { ownWidth = w.grids().data.column(1).width; });
  open(l.key);
  // The first column has the width 10 in the requester and 1 in the linked definition. The test
  // asks for more than three times the width and not for an exact ratio.
  EXPECT_GT(linkedWidth, 3 * ownWidth);
  EXPECT_TRUE(l.Breite2.isEmpty()) << "opened directly: its own widths again";

  core::gProjekt().setKanton(QStringLiteral("ZG"));
  Aufstellung& zr = add("TRLTRAVX005", "", "1¦1¦1¦1¦1¦1¦1¦1¦1¦1¦", "Titre R", "FMLFMAVN004");
  Aufstellung& zl = add("FMLFMAVN004", "", "1¦1¦1¦1¦1¦1¦1¦1¦1¦1¦", "Titre L");
  QString caption;
  whileOpen([&](frmAufstellung& w) { caption = w.windowTitle(); });
  open(zr.key);
  // In Zug the window shows the requester's title, while the linked definition has its own title
  // afterwards.
  EXPECT_EQ(caption, QStringLiteral("Titre R"));
  EXPECT_EQ(zl.Titel, QStringLiteral("Titre L"));
  EXPECT_TRUE(zl.Breite2.isEmpty());
  core::gProjekt().setKanton(QStringLiteral("GE"));
}

TEST_F(OpenScheduleTest, TheWayTheWindowWasLeftAndAnUnknownKey) {
  add("TRLTRAVX006", "", "1¦1¦1¦1¦1¦1¦1¦1¦1¦1¦", "Titre");

  const char* const codes[] = {"Z", "W", "F"};
  for (int i = 0; i < 3; ++i) {
    // A leftover code from an earlier window. Loading must clear it, or the caller could read it
    // as the way this window was left.
    clients::returnContext().gDialogAktion = QStringLiteral("X");
    QString atLoad = QStringLiteral("?");
    whileOpen([&, i](frmAufstellung& w) {
      atLoad = clients::returnContext().gDialogAktion;
      // whileOpen closes the window once more after this click, and the code must still be that of
      // the button and not "C".
      w.closeButton(i)->click();
    });
    open(QStringLiteral("TRLTRAVX006"), false);
    EXPECT_TRUE(atLoad.isEmpty()) << "cleared at load";
    EXPECT_EQ(clients::returnContext().gDialogAktion, QString::fromLatin1(codes[i]));
  }
  // An unknown key opens nothing; in the internal mode the failure is also shown.
  core::runState().gInternalMode = true;
  // The message in internal mode waits for an answer, so one is queued before the call.
  dialogs().msgBoxAnswers.assign(1, 1);
  open(QStringLiteral("XXXXXXXX999"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("OpenSchedule"));
  core::runState().gInternalMode = false;
}

// "¦", TAB and character 255 separate the stored cells, lines and items: typed they do
// nothing, pasted they become blanks, and the window says why once.
TEST_F(ScheduleWindow, SeparatorsOfTheStoredFormCannotEnterACell) {
  Aufstellung& a = defined();
  {
    frmAufstellung w(a, options);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.enterCell(2, 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    editor->selectAll();
    dialogs().msgBoxAnswers.push_back(1);
    // "¦" and character 255 are dropped while typing, which leaves "Loyers". Two refused
    // characters still give a single message.
    QTest::keyClicks(editor, QString::fromUtf8("Lo\u00A6ye\u00FFrs"));
    EXPECT_EQ(editor->text().toStdString(), "Loyers");
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes.front().text, core::GetSprachText(QStringLiteral("msgTrennzeichenImFeld")));
    QTest::keyClick(editor, Qt::Key_Return);
    w.enterCell(3, 1);
    // A different cell has the focus now, so the editor is looked up again instead of using the
    // earlier pointer.
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    editor->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Int\u00A6\u00E9r\u00EAts\t3000\u00FF"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // Pasted separators turn into blanks one for one: "¦" after "Int", the tab before 3000 and
    // character 255 at the end, whose blank stays.
    EXPECT_EQ(editor->text(), QString::fromUtf8("Int \u00E9r\u00EAts 3000 "));
    QTest::keyClick(editor, Qt::Key_Return);
    shoot(w, "schedule-window-separators.png");
    EXPECT_EQ(dialogs().msgBoxes.size(), 1u) << "told once in a window";
    QTest::mouseClick(w.closeButton(3), Qt::LeftButton);
  }
  // Stored and opened again: five entries, the lines in their columns, the same total.
  ASSERT_TRUE(row(a.key).has_value());
  // With the definition emptied and inhaltGeladen false, the lines below can come from nowhere but
  // the stored row.
  a.Inhalt.clear();
  options.inhaltGeladen = false;
  reopen();
  frmAufstellung again(a, options);
  ScheduleGridModel& g = again.grids().data;
  ASSERT_EQ(g.Rows(), 1 + 5 + 1);
  const char* const designations[] = {"Ventes", "Loyers", "Int \u00E9r\u00EAts 3000 ", "Divers", "Autres"};
  const char* const amounts[] = {"1000", "2000", "3000", "4000", "12.48"};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 1), QString::fromUtf8(designations[r - 1])) << r;
    EXPECT_EQ(g.TextMatrix(r, 2), QString::fromLatin1(amounts[r - 1])) << r;
  }
  EXPECT_EQ(again.grids().totals.TextMatrix(0, 2), QStringLiteral("10012.48"));
  again.done(QDialog::Rejected);
}

namespace {

// The designations of the rows the data grid shows, in their order.
QStringList shownRows(frmAufstellung& w) {
  QStringList names;
  const ScheduleGridModel& g = w.grids().data;
  // Row 0 is the header and the last row is the input row, so both are left out. The check inside
  // also makes sure that view and model hide the same rows.
  for (int r = 1; r < g.Rows() - 1; ++r) {
    EXPECT_EQ(w.dataView()->isRowHidden(r), g.rowHidden(r)) << r;
    if (!g.rowHidden(r)) names << g.TextMatrix(r, 1);
  }
  return names;
}

}  // namespace

// As a supplementary sheet the rows the form holds are hidden; a sort by a header moves each
// row's hidden state with it, so that the same rows stay shown and the total stays.
TEST_F(ScheduleWindow, AHeaderSortKeepsTheShownRowsAndTheTotal) {
  Aufstellung& a = defined();
  a.Typ = QStringLiteral("T¦9615¦1¦");
  // The form now has three rows, and the type reserves the last one. It holds Ventes and Loyers,
  // so the sheet shows the other three lines with 3000 + 4000 + 12.48 = 7012.48.
  a.Data.replace(0, 1, QStringLiteral("3"));
  options.beiblatt = true;
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_EQ(shownRows(w), (QStringList{QStringLiteral("Intérêts"), QStringLiteral("Divers"), QStringLiteral("Autres")}));
  ASSERT_EQ(w.grids().totals.TextMatrix(0, 2), QStringLiteral("7012.48"));
  // The first click on a column sorts upwards and the second downwards. Amounts compare as
  // numbers: 12.48 comes before 3000.
  const struct {
    int col;
    QStringList shown;  // in the order after the click
  } sorts[] = {
      {2, {QStringLiteral("Autres"), QStringLiteral("Intérêts"), QStringLiteral("Divers")}},
      {2, {QStringLiteral("Divers"), QStringLiteral("Intérêts"), QStringLiteral("Autres")}},
      {1, {QStringLiteral("Autres"), QStringLiteral("Divers"), QStringLiteral("Intérêts")}},
  };
  for (const auto& sort : sorts) {
    // The header has two rows; the click goes to the lower one, index 1.
    const QModelIndex header = w.headerView()->model()->index(1, sort.col);
    QTest::mouseClick(w.headerView()->viewport(), Qt::LeftButton, {}, w.headerView()->visualRect(header).center());
    EXPECT_EQ(shownRows(w), sort.shown) << "column " << sort.col;
    EXPECT_EQ(w.grids().totals.TextMatrix(0, 2), QStringLiteral("7012.48")) << "column " << sort.col;
  }
  EXPECT_TRUE(w.grids().data.TextMatrix(w.grids().data.Rows() - 1, 1).isEmpty()) << "the input row stays last";
  w.done(QDialog::Rejected);
}

// A failed save on closing offers Retry: Retry stores the grid again, Cancel keeps the window
// open with the stored contents unchanged.
TEST_F(ScheduleWindow, RetryAfterAFailedSaveOnClosingStoresTheContents) {
  const struct {
    int answer;
    bool stored;
  } cases[] = {{core::kBtnWiederholen, true}, {core::kBtnAbbrechen, false}};
  for (const auto& t : cases) {
    Aufstellung& a = scheduleState().gAufstellungen.Add(QStringLiteral("TRLTRAVX00%1").arg(t.answer));
    a = income();
    a.key = QStringLiteral("TRLTRAVX00%1").arg(t.answer);
    const QString before = a.Inhalt;
    // The trigger makes the insert fail for this key alone, so the save on closing runs into a
    // real database error.
    testing_support::must(db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON AUFSTELLUNG WHEN NEW.Key = '%1' "
                                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                          .arg(a.key)));
    frmAufstellung w(a, options);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.grids().data.setTextMatrix(1, 2, QStringLiteral("1500"));
    // The obstacle is removed while the message is showing. Retry then succeeds, and after Cancel
    // the next case can create a trigger of the same name again.
    dialogs().onMsgBox = [this](const auto&) { testing_support::must(db().execute(QStringLiteral("DROP TRIGGER refuse"))); };
    dialogs().msgBoxAnswers.assign(1, t.answer);
    w.done(QDialog::Accepted);
    dialogs().onMsgBox = nullptr;
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << t.answer;
    dialogs().msgBoxes.clear();
    // Cancel must leave the window open with nothing stored, so that the typed 1500 is not lost.
    EXPECT_EQ(w.isVisible(), !t.stored) << t.answer;
    EXPECT_EQ(row(a.key).has_value(), t.stored) << t.answer;
    if (t.stored) EXPECT_TRUE(row(a.key)->content().contains(QStringLiteral("Ventes\t1500"))) << row(a.key)->content().toStdString();
    else EXPECT_EQ(a.Inhalt, before) << "the definition keeps what is stored";
    // After Cancel the window is still open. Hiding it ends the case without another attempt to
    // save.
    w.hide();
  }
}

// Printing from the window stores the Status that closing would give, also when the contents
// did not change.
TEST_F(ScheduleWindow, PrintingStoresTheClosingStatus) {
  const struct {
    const char* content;
    const char* storedStatus;  // nullptr: not stored before
    const char* status;
  } cases[] = {
      {"2¦¦Ventes\t1000¦\t500¦", nullptr, "0"},
      {"1¦¦Ventes\t1000¦", nullptr, "1"},
      {"0¦¦", nullptr, "-1"},
      {"1¦¦Ventes\t1000¦", "-1", "1"},
      {"2¦¦Ventes\t1000¦\t500¦", "1", "0"},
  };
  int i = 0;
  for (const auto& t : cases) {
    const QString key = QStringLiteral("TRLTRAVX01%1").arg(i++);
    Aufstellung& a = scheduleState().gAufstellungen.Add(key);
    a = income();
    a.key = key;
    a.Inhalt = QString::fromUtf8(t.content);
    // A copy for this case, so that turning off inhaltGeladen does not carry over to the next one.
    BuildOptions opened = options;
    if (t.storedStatus) {
      store(key, a.Inhalt, false, kReturn, QString::fromLatin1(t.storedStatus));
      opened.inhaltGeladen = false;
    }
    frmAufstellung w(a, opened);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.toolButton(1)->click();
    ASSERT_TRUE(row(key).has_value()) << t.content;
    // Checked before the window is closed, so the status in the row comes from printing.
    EXPECT_EQ(row(key)->Status.toString(), QString::fromLatin1(t.status)) << t.content;
    EXPECT_EQ(a.Status, QString::fromLatin1(t.status)) << t.content;
    w.done(QDialog::Rejected);
  }
}
