/*
 * Drives an input page with keystrokes and direct moves, then checks which field is current, how
 * often the program beeped and which page calls were recorded. Tests open a small page through the
 * fixture, reshape it by hiding, linking or rechaining fields, and send keys. The catalogue, form
 * and field data are global, so a test sets what it needs before the key that reads it. Opening
 * another page is seen as a recorded call, while the current field stays where it was.
 */
#include "core/Felder.h"
#include "core/Texts.h"
#include "forms/ScreenDrawing.h"
#include "tests/forms/InputWindowFixture.h"

#include <gtest/gtest.h>

#include <QScrollBar>

using forms_testing::inputCalls;

namespace {

// Counts the texts painted, so that a drawing of the whole page can be told from one of the
// fields only.
class CountingPainter final : public forms::ElementPainter {
 public:
  // The counter belongs to the test, which sets it back to zero between moves.
  int* texts;
  explicit CountingPainter(int* counter) : texts(counter) {}
  // Counts first, then hands on to the base class, so the page is still drawn as usual.
  bool texte(forms::Texte& text, const forms::DrawDevice& device, const char* collection) override {
    ++*texts;
    return ElementPainter::texte(text, device, collection);
  }
};

}  // namespace

class FieldNavigation : public forms_testing::InputWindow {
 protected:
  // Fills the tax form catalogue from seven-character keys: three for the group, a blank, two for
  // the form name and one for the page. "EAL EAB" gets the name "EA" and the page "B". The order
  // matters, because the tests expect neighbouring entries to be the next and previous pages.
  void catalogue(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      core::TaxForm& entry = core::gTaxForms().Add(QString::fromLatin1(key));
      entry.Name = entry.key.mid(4, 2);
      entry.page = entry.key.mid(6, 1);
    }
  }
  // Keeps the recorded calls that belong to a page change or a calculation, so that a test can
  // compare the exact sequence without the other calls getting in the way.
  QStringList pageCalls() const {
    return inputCalls().filter(QRegularExpression(QStringLiteral("^(KantonKalk|ErsteLetzteFelder|LoadToobarForms)")));
  }
};

TEST_F(FieldNavigation, TabPassesHiddenMasterDataAndCarriedOverFields) {
  forms::Formular& w = open();
  link("A006", "KUNDEN", true);
  link("A007", "ABC DEF", false);
  // A005 is hidden and A006 and A007 are linked, so the next field that takes input after N004 is
  // A009. Backwards the same three are passed.
  go("N004");
  key(Qt::Key_Tab);
  EXPECT_EQ(current(), QStringLiteral("A009"));
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(current(), QStringLiteral("N004"));
  key(Qt::Key_Return);
  EXPECT_EQ(current(), QStringLiteral("A009"));

  // From a field with a master-data link the fields marked "#A" are passed too.
  core::gLinkedFields().Remove(QStringLiteral("A006"));
  // The mark alone does not make Tab pass the field: from N004 as it stands, A006 is reached.
  field("A006").Defaults = QStringLiteral("#A");
  go("N004");
  key(Qt::Key_Tab);
  EXPECT_EQ(current(), QStringLiteral("A006"));
  go("N004");
  // With this value the starting field counts as linked to master data. Now A006 is passed for its
  // mark and A007 for the link it still has, which leaves A009.
  field("N004").fieldcolS = 2;
  key(Qt::Key_Tab);
  EXPECT_EQ(current(), QStringLiteral("A009"));
  EXPECT_EQ(dialogs().beeps, 0);
  (void)w;
}

TEST_F(FieldNavigation, TabOnTheLastFieldOpensTheNextPageOfTheGroup) {
  catalogue({"AAA AAA", "EAL EAA", "EAL EAB", "GHS GHA"});
  open();
  go("N008");
  inputCalls().clear();
  key(Qt::Key_Tab);
  EXPECT_EQ(dialogs().beeps, 1);
  // The order is part of the check: the page being left is calculated, the first and last fields
  // of the new page are determined, and then it is loaded.
  EXPECT_EQ(pageCalls(), (QStringList{"KantonKalk(0,0,0,)", "ErsteLetzteFelder(EAB)", "LoadToobarForms(EAL EAB)"}));
  // The target field is stored in the catalogue entry before loading; VA with index 1 makes the
  // new page start on its first field.
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("EAL EAB"))->LastFieldIndex, 1);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("EAL EAB"))->LastFieldType, QStringLiteral("VA"));
  EXPECT_EQ(current(), QStringLiteral("N008"));

  // The last page of its group, and a next page printed only: a beep and nothing else.
  for (const char* open : {"EAL EAB", "EAL EAA"}) {
    // The first pass stands on EAL EAB, whose successor GHS GHA is in another group. The second
    // stands on EAL EAA, whose successor is the entry marked as printed only. Two beeps on top of
    // the earlier one give three.
    core::gTaxForm().key = QString::fromLatin1(open);
    core::gTaxForms().Item(QStringLiteral("EAL EAB"))->OnlyDruck = true;
    inputCalls().clear();
    key(Qt::Key_Tab);
    EXPECT_TRUE(pageCalls().isEmpty()) << open;
  }
  EXPECT_EQ(dialogs().beeps, 3);
}

TEST_F(FieldNavigation, WalksThatFindNoFieldBeepAndStay) {
  catalogue({"EAL EAA", "EAL EAB"});
  open();
  // Successors that are all hidden: as on the last field.
  field("N008").Visible = 0;
  // N008 is the only field after N011, so hiding it leaves Tab nothing to stop on and the next
  // page is opened.
  go("N011");
  inputCalls().clear();
  key(Qt::Key_Tab);
  EXPECT_EQ(pageCalls().filter(QStringLiteral("LoadToobarForms")), QStringList{"LoadToobarForms(EAL EAB)"});
  // A chain of hidden fields looping without an end marker.
  field("N008").ToField = QStringLiteral("A005");
  // N008 and A005 now point at each other and both are hidden. The walk has to give up by itself;
  // without a bound this key press would never return.
  field("A005").ToField = QStringLiteral("N008");
  dialogs().beeps = 0;
  inputCalls().clear();
  key(Qt::Key_Tab);
  EXPECT_EQ(current(), QStringLiteral("N011"));
  EXPECT_EQ(dialogs().beeps, 1);
  EXPECT_TRUE(pageCalls().isEmpty());
  // A chain naming a field the page does not have.
  field("N011").ToField = QStringLiteral("A099");
  key(Qt::Key_Tab);
  EXPECT_EQ(current(), QStringLiteral("N011"));
  EXPECT_EQ(dialogs().beeps, 2);
  // Ctrl+Tab and Alt+Enter beep; Alt+Tab is ignored.
  key(Qt::Key_Tab, Qt::ControlModifier);
  key(Qt::Key_Return, Qt::AltModifier);
  key(Qt::Key_Tab, Qt::AltModifier);
  // Two beeps came from the broken chains and two from Ctrl+Tab and Alt+Enter; Alt+Tab adds none.
  EXPECT_EQ(dialogs().beeps, 4);
  EXPECT_EQ(current(), QStringLiteral("N011"));
}

TEST_F(FieldNavigation, ShiftTabOnTheFirstFieldOpensThePreviousPageAtItsLastField) {
  catalogue({"AAA AAA", "EAL EAA"});
  open();
  inputCalls().clear();
  key(Qt::Key_Tab, Qt::ShiftModifier);
  // Unlike Tab going forward, the way back crosses into another group, here from EAL to AAA, and
  // runs no calculation first.
  EXPECT_EQ(pageCalls(), (QStringList{"ErsteLetzteFelder(AAA)", "LoadToobarForms(AAA AAA)"}));
  // Index 8 with type VN is N008, so the previous page is entered at its end.
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("AAA AAA"))->LastFieldIndex, 8);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("AAA AAA"))->LastFieldType, QStringLiteral("VN"));
  // Shift+Enter stays silently; on the first catalogue entry Shift+Tab does nothing.
  inputCalls().clear();
  key(Qt::Key_Return, Qt::ShiftModifier);
  // With this entry gone, EAL EAA is the first in the catalogue and has no previous page.
  core::gTaxForms().Remove(QStringLiteral("AAA AAA"));
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(pageCalls().isEmpty());
  EXPECT_EQ(dialogs().beeps, 0);
  EXPECT_EQ(current(), QStringLiteral("A001"));
}

TEST_F(FieldNavigation, LeftAndRightMoveOnTheLineAtTheCaretsEdge) {
  forms::Formular& w = open();
  vn()(0, 3) = QStringLiteral("1234");
  go("N003");
  // The caret stands between "2" and "3". The first Left goes to 1 inside the text, the second to
  // 0, and the third, already at the edge, leaves the field.
  w.editControl()->setCursorPosition(2);
  key(Qt::Key_Left);
  EXPECT_EQ(current(), QStringLiteral("N003"));
  EXPECT_EQ(w.editControl()->cursorPosition(), 1);
  key(Qt::Key_Left);
  key(Qt::Key_Left);
  EXPECT_EQ(current(), QStringLiteral("A002"));
  key(Qt::Key_Right);
  EXPECT_EQ(current(), QStringLiteral("N003")) << "an empty field counts as wholly selected";
  // A full selection counts as standing at the edge, so Right tries to leave at once instead of
  // just dropping the selection.
  w.editControl()->selectAll();
  key(Qt::Key_Right);
  EXPECT_EQ(current(), QStringLiteral("N003")) << "no field to the right on the line: the walk runs out on the end";
}

TEST_F(FieldNavigation, UpAndDownSearchTheColumnThenTheNearestLine) {
  open();
  go("N011");
  key(Qt::Key_Up);
  EXPECT_EQ(current(), QStringLiteral("N004"));
  // The new span takes A009 out of the plain column case, so Up has to fall back on the nearest
  // line, where it finds A007.
  field("A009").X = 35;
  field("A009").X2 = 85;
  go("A009");
  key(Qt::Key_Up);
  EXPECT_EQ(current(), QStringLiteral("A007"));
  go("A001");
  // Nothing lies above the first field: a beep, and the field stays.
  key(Qt::Key_Up);
  EXPECT_EQ(dialogs().beeps, 1);
  EXPECT_EQ(current(), QStringLiteral("A001"));
  key(Qt::Key_Down);
  EXPECT_EQ(current(), QStringLiteral("A002"));
}

TEST_F(FieldNavigation, TheArrowsSeeTheEndMarkerOnlyAsWritten) {
  catalogue({"EAL EAA", "EAL EAB"});
  open();
  // The trailing blank is the point: the arrows compare the marker exactly and do not recognise
  // it, while Tab still takes it as the end and opens the next page.
  field("N008").ToField = QStringLiteral("ONE ");
  go("N008");
  key(Qt::Key_Down);
  EXPECT_EQ(current(), QStringLiteral("N008"));
  EXPECT_EQ(dialogs().beeps, 0) << "the walk runs out";
  inputCalls().clear();
  key(Qt::Key_Tab);
  EXPECT_EQ(dialogs().beeps, 1);
  EXPECT_TRUE(inputCalls().contains(QStringLiteral("LoadToobarForms(EAL EAB)")));
}

TEST_F(FieldNavigation, PageKeysScrollAndChangeThePageAtTheEdges) {
  catalogue({"AAA AAA", "EAL EAA", "EAL EAB"});
  // The low window makes the page taller than the view, so that there is something to scroll.
  forms::Formular& w = open(150);
  QScrollBar* bar = w.vScroll();
  ASSERT_GT(bar->maximum(), 0);
  const int step = bar->pageStep();
  inputCalls().clear();
  key(Qt::Key_PageDown);
  // One step is a full view height, cut off at the end of the bar.
  EXPECT_EQ(bar->value(), std::min(bar->maximum(), step));
  EXPECT_EQ(w.drawState().sngShiftY, bar->value());
  bar->setValue(bar->maximum());
  key(Qt::Key_PageDown);
  // At the bottom edge the key changes the page. The calculation runs as with Tab, but no first or
  // last field is determined.
  EXPECT_EQ(pageCalls(), (QStringList{"KantonKalk(0,0,0,)", "LoadToobarForms(EAL EAB)"}));
  inputCalls().clear();
  bar->setValue(0);
  key(Qt::Key_PageUp);
  EXPECT_EQ(pageCalls(), QStringList{"LoadToobarForms(AAA AAA)"});
  go("A007");
  key(Qt::Key_Home);
  EXPECT_EQ(current(), QStringLiteral("A001"));
  key(Qt::Key_End);
  EXPECT_EQ(current(), QStringLiteral("N008"));
}

TEST_F(FieldNavigation, TheMoveScrollsTheFieldIntoViewAndRedrawsWhatChanged) {
  int texts = 0;
  forms::Formular& w = open(150);
  w.setElementPainter(std::make_unique<CountingPainter>(&texts));
  // The scroll positions expected below hold for a view of 200 by 150, so this is checked first.
  ASSERT_NEAR(w.drawState().sngClientX, 200, 0.5);
  ASSERT_NEAR(w.drawState().sngClientY, 150, 0.5);
  inputCalls().clear();
  core::LinkedField& carried = link("N011", "GHS GHC", false);
  // Gives the linked field a value that the move has to copy into the link's remembered value.
  vn()(0, 11) = QStringLiteral("7.5");
  w.setFieldChanged(true);
  w.FeldClicken(QStringLiteral("N008"));
  EXPECT_EQ(w.hScroll()->value(), 135);
  EXPECT_EQ(w.vScroll()->value(), 315);
  EXPECT_EQ(inputCalls().filter(QStringLiteral("KantonKalk")), QStringList{"KantonKalk(0,1,0,)"}) << "scrolled: the whole page";
  EXPECT_EQ(carried.Value, core::Currency::parse(QStringLiteral("7.5"))) << "the calculation's value is remembered";
  EXPECT_FALSE(w.mblnFieldChanged());

  // A change without scrolling redraws the fields only; no change redraws the whole page.
  field("N011").Y = 240;
  // Places N011 in the part already in view, so the next move leaves the bar at 315.
  field("N011").Y2 = 245;
  inputCalls().clear();
  texts = 0;
  w.setFieldChanged(true);
  w.FeldClicken(QStringLiteral("N011"));
  EXPECT_EQ(w.vScroll()->value(), 315);
  EXPECT_EQ(inputCalls().filter(QStringLiteral("KantonKalk")), QStringList{"KantonKalk(1,1,0,)"});
  // The first argument of the calculation is now 1 and no text was painted: the fields alone were
  // redrawn.
  EXPECT_EQ(texts, 0);
  w.FeldClicken(QStringLiteral("N008"));
  // The list was not cleared since the previous move, so one entry means that this move, without a
  // change, calculated nothing.
  EXPECT_TRUE(inputCalls().filter(QStringLiteral("KantonKalk")).size() == 1);
  EXPECT_GT(texts, 0);
}

TEST_F(FieldNavigation, F12ShowsTheClient) {
  open();
  core::gFelder().Item(QStringLiteral("STPflNummer")).Wert = QStringLiteral("4711");
  core::gFelder().Item(QStringLiteral("Adr1")).Wert = QStringLiteral("Muster AG");
  core::gFelder().Item(QStringLiteral("NameSt")).Wert = QStringLiteral("Muster");
  core::gFelder().Item(QStringLiteral("VornameSt")).Wert = QStringLiteral("Anna");
  core::gFelder().Item(QStringLiteral("PLZ")).Wert = QStringLiteral("1204");
  core::gFelder().Item(QStringLiteral("Ort")).Wert = QStringLiteral("Genève");
  dialogs().msgBoxAnswers.push_back(1);
  key(Qt::Key_F12);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // Postcode and town share the last line; the other values have a line each.
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("KundenNr")) +
                                            QStringLiteral(": 4711\r\nMuster AG\r\nMuster\r\nAnna\r\n1204 Genève"));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
}

TEST_F(FieldNavigation, TheMoveItself) {
  forms::Formular& w = open();
  go("A002");
  // A move started while one runs does nothing.
  canton_->duringMove = [&w] {
    // Runs in the middle of the outer move. The nested call must return without effect, otherwise
    // the page would end on A009 instead of N003.
    EXPECT_TRUE(w.bolIsDrawing());
    w.FeldClicken(QStringLiteral("A009"));
  };
  w.FeldClicken(QStringLiteral("N003"));
  canton_->duringMove = nullptr;
  EXPECT_EQ(current(), QStringLiteral("N003"));
  EXPECT_FALSE(w.bolIsDrawing());
  // "ONE" commits and stays; a hidden field is refused; the link check may keep the input.
  type(QStringLiteral("5"));
  // Emptied so that the "5.00" below can come only from the commit of the typed "5".
  vn()(0, 3).clear();
  w.FeldClicken(QStringLiteral("ONE"));
  EXPECT_EQ(vn()(0, 3), QStringLiteral("5.00"));
  EXPECT_EQ(current(), QStringLiteral("N003"));
  w.FeldClicken(QStringLiteral("A005"));
  EXPECT_EQ(current(), QStringLiteral("N003"));
  // A transferred value typed over and kept by the answer No.
  link("N003", "GHS GHC", false);
  dialogs().msgBoxAnswers.push_back(7);
  w.FeldClicken(QStringLiteral("A009"));
  EXPECT_EQ(current(), QStringLiteral("N003"));
  // The drawing flag must be released after a refused move too, since a flag left set would block
  // later moves.
  EXPECT_FALSE(w.bolIsDrawing());
}

// A canton may name a last field its page lacks: End and entering the page from the next one
// go to the last field of the page's chain instead, and nothing fails.
TEST_F(FieldNavigation, ALastFieldThePageLacksLeadsToTheEndOfItsChain) {
  // Set before opening, because the page already looks for its starting field while it opens. N067
  // is not on it, so the chain is followed to N008.
  canton_->lastField = QStringLiteral("N067");
  core::gTaxForm().LastFieldType = QStringLiteral("VN");
  core::gTaxForm().LastFieldIndex = 67;
  open();
  EXPECT_EQ(current(), QStringLiteral("N008"));
  go("A001");
  key(Qt::Key_End);
  EXPECT_EQ(current(), QStringLiteral("N008"));
  EXPECT_EQ(dialogs().beeps, 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}
