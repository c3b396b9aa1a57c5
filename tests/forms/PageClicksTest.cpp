/*
 * Checks how mouse, wheel and keyboard input on an open page changes its check boxes, the chosen
 * field, the scroll position and free texts. Two plain tests cover the calculations underneath,
 * the range of a check box group and the field under a point. The others open a page through the
 * PageClicks fixture, send events to the window or its edit control, and then compare the stored
 * values with the calls recorded in inputCalls(). That record and the value stores are shared, so
 * a test clears or presets them right before the step it measures.
 */
#include "core/CantonServices.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "forms/CheckBoxGroups.h"
#include "forms/HitTest.h"
#include "forms/LinkStates.h"
#include "forms/PrintFlags.h"
#include "tests/forms/ClicksFixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

using forms_testing::inputCalls;

namespace {

using forms_testing::kTick;
using forms_testing::PageClicks;

TEST(CheckBoxGroups, TheDirectiveGivesTheRangeOfTheGroup) {
  struct Case {
    const char* defaults;
    int index;
    int first, last;  // -1: no group
  };
  // The first number is the size of the group and the second the place of this box in it, counted
  // from 1. "#C3,C2" at index 41 starts at 41 - 1 = 40 and ends at 40 + 2 = 42. Without a second
  // number the box stands alone, and a suffix such as "#OL" changes nothing. A size of 9, a place
  // beyond the size and a directive without a number give no range.
  const Case cases[] = {{"#C3,C2", 41, 40, 42}, {"#C8,C8", 57, 50, 57}, {"#C2,C1", 23, 23, 24}, {"#C2,C2", 24, 23, 24},
                        {"#C1", 5, 5, 5},       {"#C1,C1#OL", 5, 5, 5}, {"#C8,C1#OL", 0, 0, 7},  {"#C9,C1", 5, -1, -1},
                        {"#C3,C4", 5, -1, -1},  {"#C1,C2", 5, -1, -1},  {"#CX", 5, -1, -1},      {"#C", 5, -1, -1}};
  for (const Case& c : cases) {
    const auto range = forms::CheckBoxGroupRange(QString::fromLatin1(c.defaults), c.index);
    if (c.first < 0) {
      EXPECT_FALSE(range) << c.defaults;
      continue;
    }
    // ASSERT, because the lines below dereference the range.
    ASSERT_TRUE(range) << c.defaults;
    EXPECT_EQ(range->first, c.first) << c.defaults;
    EXPECT_EQ(range->second, c.last) << c.defaults;
  }
}

TEST_F(PageClicks, TickingABoxClearsTheOthersOfItsGroup) {
  forms::Formular& w = open();
  // Ticks everything from 38 to 60 so that both the boxes cleared and the neighbours left alone
  // can be seen. Box 41 is then emptied because Eing_Checks leaves a group alone when its box is
  // already ticked.
  for (int i = 38; i <= 60; ++i) va()(0, i) = kTick;
  va()(0, 41).clear();
  go("A041");
  inputCalls().clear();
  w.Eing_Checks();
  EXPECT_EQ(va()(0, 41), kTick);
  EXPECT_EQ(va()(0, 40), QString());
  EXPECT_EQ(va()(0, 42), QString());
  EXPECT_EQ(va()(0, 39), kTick) << "outside the group";
  EXPECT_EQ(va()(0, 43), kTick);
  EXPECT_EQ(calcs(), QStringList{"KantonKalk(1,1,0,)"});
  EXPECT_TRUE(w.mblnFieldChanged());

  // The last box of a group of eight: the range runs back to 50, and 58 right behind it keeps its
  // tick.
  va()(0, 57).clear();
  go("A057");
  w.Eing_Checks();
  for (int i = 50; i <= 56; ++i) EXPECT_EQ(va()(0, i), QString()) << i;
  EXPECT_EQ(va()(0, 57), kTick);
  EXPECT_EQ(va()(0, 58), kTick);

  // Already ticked: nothing changes and nothing is calculated.
  va()(0, 56) = kTick;
  // Box 57 is still ticked from the step before, so the tick put into 56 by hand must survive even
  // though it makes two in one group.
  inputCalls().clear();
  w.Eing_Checks();
  EXPECT_EQ(va()(0, 56), kTick);
  EXPECT_TRUE(calcs().isEmpty());

  // Indexes before the array's first are skipped.
  field("A001").Defaults = QStringLiteral("#C3,C3");
  // Place 3 of 3 at index 1 gives the range -1 to 1. Index 0 is cleared like any other member,
  // while -1 must not be touched.
  va()(0, 0) = kTick;
  va()(0, 1).clear();
  go("A001");
  w.Eing_Checks();
  EXPECT_EQ(va()(0, 1), kTick);
  EXPECT_EQ(va()(0, 0), QString());
}

TEST_F(PageClicks, TypingAndClickingOnTheEditControlTickAndClearABox) {
  forms::Formular& w = open();
  go("A001");
  // Typing can only set the tick and Backspace clears it, whereas a click on the control switches
  // between the two.
  type(QStringLiteral(" "));
  EXPECT_EQ(va()(0, 1), kTick);
  EXPECT_EQ(w.editControl()->text(), QString(forms::kCheckMark)) << "the box shows its tick, never the stored character";
  type(QStringLiteral(" "));
  EXPECT_EQ(va()(0, 1), kTick) << "a second character changes nothing";
  key(Qt::Key_Backspace);
  EXPECT_EQ(va()(0, 1), QString());
  QTest::mouseClick(w.editControl(), Qt::LeftButton);
  EXPECT_EQ(va()(0, 1), kTick);
  // The field and the value store hold kTick, while the control shows kCheckMark; comparing the
  // control's text with kTick would be wrong.
  EXPECT_EQ(field("A001").Text, kTick);
  EXPECT_EQ(w.editControl()->text(), QString(forms::kCheckMark));
  QTest::mouseClick(w.editControl(), Qt::LeftButton);
  EXPECT_EQ(va()(0, 1), QString());
  EXPECT_EQ(w.editControl()->text(), QString());
}

TEST_F(PageClicks, TickingALinkedBoxSwitchesTheLinkOffFirst) {
  canton_->links = [] { bitLink("A041", "", 1, 3); };
  forms::Formular& w = open();
  vd()(0, 3) = QStringLiteral("1");
  w.LinkedFieldsColorChange();
  core::LinkedField& link = core::gLinkedFields().Item(QStringLiteral("A041"));
  // Makes sure the link is on before the tick. Otherwise the EXPECT_FALSE below would pass without
  // Eing_Checks having switched anything off.
  ASSERT_TRUE(link.Linked);
  go("A041");
  w.Eing_Checks();
  EXPECT_FALSE(link.Linked);
  EXPECT_EQ(vd()(0, 3), QStringLiteral("0"));
  EXPECT_EQ(field("A041").Fontcolor, forms::kLinkOffFont);
  // Switching the link off does not use up the action: the box is ticked in the same call.
  EXPECT_EQ(va()(0, 41), kTick);
}

TEST(HitTest, RoundedRectanglesAtTheZoomAndScroll) {
  core::KeyedCollection<forms::Eingaben> fields;
  // Fields are searched in the order they are added here, so the order of the calls below is part
  // of the test. A Visible of -1 means shown and 0 hidden.
  auto add = [&fields](int index, float x, float y, float x2, float y2, int visible) {
    auto field = std::make_unique<forms::Eingaben>();
    field->Index = static_cast<std::int16_t>(index);
    field->X = x;
    field->Y = y;
    field->X2 = x2;
    field->Y2 = y2;
    field->Visible = visible;
    fields.add(std::move(field), core::FnKey(static_cast<std::int16_t>(index)));
  };
  add(7, 10, 30, 40, 36, -1);
  add(8, 50, 10, 60, 12.5, -1);
  // Three fields on the same rectangle: the hidden 2 is passed over, and 3 wins over 4 because it
  // was added earlier.
  add(2, 70, 70, 80, 80, 0);
  add(3, 70, 70, 80, 80, -1);
  add(4, 70, 70, 80, 80, -1);
  const forms::PageView scrolled{150, 20, 40};
  struct Case {
    double x, y;
    forms::PageView view;
    const char* hit;
  };
  // The point is rounded as well as the edges; left and top belong to the field, right and bottom
  // do not. So 39.4 becomes 39 and hits, while 39.6 becomes 40, the right edge, and misses. The
  // bottom edge of 12.5 goes to the even 12, so 11.6, rounded to 12, is already outside; with 13
  // it would hit.
  const Case cases[] = {
      // (10, 30)-(40, 36) at 150 % scrolled by (20, 40): (-5, 5)-(40, 14).
      {39.4, 13.4, scrolled, "007"}, {39.6, 10, scrolled, ""}, {-5, 5, scrolled, "007"}, {-5.6, 5, scrolled, ""},
      {10, 14, scrolled, ""},        {10, 13.6, scrolled, ""},
      // A bottom edge of 12.5 rounds to 12.
      {55, 11.4, {100, 0, 0}, "008"}, {55, 11.6, {100, 0, 0}, ""}, {55, 10, {100, 0, 0}, "008"}, {60, 11, {100, 0, 0}, ""},
      // Overlapping fields: the first visible one listed wins.
      {75, 75, {100, 0, 0}, "003"},   {5, 5, {100, 0, 0}, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(forms::FindVAVN(fields, c.x, c.y, c.view), QString::fromLatin1(c.hit)) << c.x << "," << c.y << " at " << c.view.zoom;
}

TEST_F(PageClicks, TheLeftButtonChoosesFieldsAndTicksBoxes) {
  // Links N004 to master data, which is what makes the first click below leave A002 chosen.
  canton_->links = [] { link("N004", "KUNDEN", false); };
  open();
  go("A002");
  click(120, 52);
  EXPECT_EQ(current(), QStringLiteral("A002")) << "a master-data field cannot be chosen";
  click(120, 42);
  EXPECT_EQ(current(), QStringLiteral("N003"));
  click(50, 62);
  EXPECT_EQ(current(), QStringLiteral("A006")) << "the hidden A005 under it counts as empty";
  click(190, 140);
  EXPECT_EQ(current(), QStringLiteral("A006")) << "an empty place";
  QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, at(190, 140));

  // A single box toggles and recalculates.
  inputCalls().clear();
  // This box belongs to no group, so a first click ticks it and a second one empties it again.
  click(132, 22);
  EXPECT_EQ(current(), QStringLiteral("A001"));
  EXPECT_EQ(va()(0, 1), kTick);
  EXPECT_EQ(calcs().last(), QStringLiteral("KantonKalk(1,1,0,)"));
  go("A002");
  click(132, 22);
  EXPECT_EQ(va()(0, 1), QString());

  // A box of a group ticks; a ticked one leaves the group alone.
  va()(0, 40) = kTick;
  click(32, 22);
  EXPECT_EQ(va()(0, 41), kTick);
  EXPECT_EQ(va()(0, 40), QString());
  go("A002");
  // Puts a second tick into the group by hand. The click on the ticked 41 must neither clear it
  // nor empty 41 itself, unlike the single box above.
  va()(0, 42) = kTick;
  inputCalls().clear();
  click(32, 22);
  EXPECT_EQ(va()(0, 41), kTick);
  EXPECT_EQ(va()(0, 42), kTick);
  // Looks only for calls that begin with KantonKalk(1,1, so another recalculation caused by the
  // change of field does not fail the test.
  EXPECT_TRUE(calcs().filter(QStringLiteral("KantonKalk(1,1")).isEmpty());
}

TEST_F(PageClicks, ADragOnAnEmptyPlacePansThePage) {
  // At 200 % the page is larger than the window; without both scroll bars there would be nothing
  // to pan.
  forms::Formular& w = open(200);
  QScrollBar* h = w.hScroll();
  QScrollBar* v = w.vScroll();
  ASSERT_TRUE(h->isVisible());
  ASSERT_TRUE(v->isVisible());
  h->setValue(100);
  v->setValue(100);
  struct Case {
    Qt::KeyboardModifiers modifiers;
    double dx, dy;
    int h, v;
  };
  // The cases build on each other, as the bars are not reset. The page follows the mouse, so a
  // drag of -20, -30 takes 100, 100 to 120, 130. With Shift the same drag changes only the
  // vertical bar, 130 + 30 = 160. The two long drags stop at the ends of the bars.
  const Case cases[] = {{Qt::NoModifier, -20, -30, 120, 130},
                        {Qt::ShiftModifier, -20, -30, 120, 160},
                        {Qt::NoModifier, 500, 500, 0, 0},
                        {Qt::NoModifier, -2000, -2000, h->maximum(), v->maximum()}};
  for (const Case& c : cases) {
    inputCalls().clear();
    QTest::mousePress(&w, Qt::LeftButton, c.modifiers, at(190, 140));
    // No move is sent in between: the distance is taken from the places of press and release, and
    // the release recalculates exactly once.
    QTest::mouseRelease(&w, Qt::LeftButton, c.modifiers, at(190 + c.dx, 140 + c.dy));
    EXPECT_EQ(h->value(), c.h) << c.dx;
    EXPECT_EQ(v->value(), c.v) << c.dy;
    EXPECT_EQ(calcs(), QStringList{"KantonKalk(0,0,0,)"});
  }
  // The pan shows the move cursor of the program's bitmap folder until the mouse moves.
  QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, at(190, 140));
  EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(w.cursor().hotSpot(), QPoint(16, 16));
  // The arrow comes back with the first move, while the button is still down.
  QTest::mouseMove(&w, at(185, 135));
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
  QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, at(185, 135));

  // A release without a pan does nothing.
  inputCalls().clear();
  // The release before this one ended the pan, so this one finds nothing to finish and must not
  // recalculate.
  QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, at(100, 100));
  EXPECT_TRUE(calcs().isEmpty());
}

TEST_F(PageClicks, EachWheelMessageScrollsOneSmallChange) {
  forms::Formular& w = open(200);
  w.Activate();
  QScrollBar* v = w.vScroll();
  v->setValue(50);
  const int step = v->singleStep();
  auto wheel = [&w](int delta) {
    // Built by hand to control the angle delta; the pixel delta stays null. sendEvent delivers it
    // at once, so the bar can be read right after the call.
    QWheelEvent event(QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
  };
  wheel(-120);
  EXPECT_EQ(v->value(), 50 + step);
  // Ten notches in one message still move a single step: only the sign of the delta counts, not
  // its size.
  wheel(-1200);
  EXPECT_EQ(v->value(), 50 + 2 * step);
  wheel(120);
  EXPECT_EQ(v->value(), 50 + step);
  // At either end a further step in the same direction leaves the bar where it is.
  v->setValue(0);
  wheel(120);
  EXPECT_EQ(v->value(), 0);
  v->setValue(v->maximum());
  wheel(-120);
  EXPECT_EQ(v->value(), v->maximum());
}

TEST_F(PageClicks, TheRightButtonShowsTheFieldProperties) {
  open();
  forms::printFlags().VNNullPrint.assign(20, false);
  // The flag at index 4 belongs to N004, and the right click is expected to carry it over into the
  // field's ShowNull().
  forms::printFlags().VNNullPrint[4] = true;
  forms_testing::recordFieldProperties();
  QTest::mouseClick(window_.get(), Qt::RightButton, Qt::NoModifier, at(120, 52));
  EXPECT_TRUE(inputCalls().contains(QStringLiteral("VRProp(VN,4)")));
  EXPECT_TRUE(field("N004").ShowNull());
  inputCalls().clear();
  // Set up again before the second click that hits a field; the last click goes to an empty place
  // and must record no VRProp call.
  forms_testing::recordFieldProperties();
  QTest::mouseClick(window_.get(), Qt::RightButton, Qt::NoModifier, at(50, 42));
  EXPECT_EQ(inputCalls().filter(QStringLiteral("VRProp")), QStringList{"VRProp(VA,2)"});
  inputCalls().clear();
  QTest::mouseClick(window_.get(), Qt::RightButton, Qt::NoModifier, at(190, 140));
  EXPECT_TRUE(inputCalls().filter(QStringLiteral("VRProp")).isEmpty());
}

TEST_F(PageClicks, ADoubleClickFillsTestValuesOnlyForTheTestClientInInternalMode) {
  core::gFelder().Add(QStringLiteral("KurzBez"), QStringLiteral(" datenübernahme "));
  forms::Formular& w = open();
  core::RunState& run = core::runState();
  struct Case {
    bool marker, internal;
    const char* shortName;
    bool fills;
  };
  // Each of the first three cases breaks one condition: the marker, the internal mode or the short
  // name. Only when all three hold are the values filled in.
  const Case cases[] = {{false, true, " datenübernahme ", false},
                        {true, false, " datenübernahme ", false},
                        {true, true, "Lumen", false},
                        {true, true, " datenübernahme ", true}};
  for (const Case& c : cases) {
    run.gTestMarker = c.marker;
    run.gInternalMode = c.internal;
    core::gFelder().Item(QStringLiteral("KurzBez")).Wert = QString::fromUtf8(c.shortName);
    // Both the value and the changed flag are preset in every round, so a fill in one case cannot
    // be mistaken for the result of another.
    va()(0, 2) = QStringLiteral("neu");
    core::valueStore().gPageChanged = false;
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, at(190, 140));
    // Lets queued events run before the values are checked.
    QApplication::processEvents();
    if (!c.fills) {
      // Even when nothing is filled, the double click refreshes the fields: the value written
      // straight into the store above now shows in A002.
      EXPECT_EQ(va()(0, 2), QStringLiteral("neu")) << c.shortName;
      EXPECT_EQ(field("A002").Value(), QStringLiteral("neu")) << "the fields are refreshed";
      EXPECT_FALSE(core::valueStore().gPageChanged);
      continue;
    }
    EXPECT_EQ(va()(0, 2), QStringLiteral("VA2"));
    EXPECT_EQ(va()(0, 60), QStringLiteral("VA60"));
    EXPECT_EQ(vn()(0, 12), QStringLiteral("1"));
    EXPECT_EQ(core::valueStore().pages.VR(0, 0), QStringLiteral("1000"));
    EXPECT_TRUE(core::valueStore().gPageChanged);
  }
  // The run state is global and outlives this test. The loop uses EXPECT, not ASSERT, so a failed
  // check does not skip this reset.
  run.gTestMarker = false;
  run.gInternalMode = false;
}

TEST_F(PageClicks, ADroppedFreeTextStoresItsPlaceAtFullSize) {
  forms::Formular& w = open(200);
  // Columns 0 and 1 are the place of the free text in millimetres at full size, and column 2 is
  // its text.
  core::valueStore().pages.FPF(0, 0) = QStringLiteral("10");
  core::valueStore().pages.FPF(0, 1) = QStringLiteral("20");
  core::valueStore().pages.FPF(0, 2) = QStringLiteral("Notiz");
  // With both bars at 0 the position in the window equals the position on the page, so no scroll
  // offset enters the sums below.
  w.hScroll()->setValue(0);
  w.vScroll()->setValue(0);
  w.CheckForDraw();
  QLineEdit* box = w.movingText(0);
  ASSERT_TRUE(box->isVisible());
  const QPoint grab(4, 3);
  core::valueStore().gPageChanged = false;
  QTest::mousePress(box, Qt::LeftButton, Qt::ControlModifier, grab);
  EXPECT_TRUE(w.bolDragText());
  // Dropped where the grab point lies 60 mm right of and 80 mm below the window's corner.
  const QPoint drop = at(60, 80);
  // The event position is relative to the box, which has not moved yet, hence the drop point minus
  // the place of the box.
  QTest::mouseRelease(box, Qt::LeftButton, Qt::ControlModifier, drop - box->pos());
  // f is the number of pixels in a millimetre, and the 2 below is the zoom of 200 %. The grab
  // point is taken off because the corner of the box is stored, not the mouse. At 96 dpi f is
  // about 3.78, so a corner 223 pixels from the left is stored as 223 / 3.78 / 2, about 29.5.
  const double f = w.logicalDpiX() / 25.4;
  EXPECT_NEAR(core::valueStore().pages.FPF(0, 0).toDouble(), (drop.x() - grab.x()) / f / 2, 0.001);
  EXPECT_NEAR(core::valueStore().pages.FPF(0, 1).toDouble(), (drop.y() - grab.y()) / f / 2, 0.001);
  EXPECT_EQ(box->pos(), drop - grab);
  EXPECT_TRUE(core::valueStore().gPageChanged);
  EXPECT_FALSE(w.bolDragText());
}

}  // namespace
