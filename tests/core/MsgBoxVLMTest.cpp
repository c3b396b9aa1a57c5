/*
 * Drives the message box both ways it can be used: LoadMsgBoxVLM builds a box that the tests
 * inspect and click without a modal loop, and MsgBoxVLM runs one modally and returns the pressed
 * button's code. The style number decides buttons, focus, icon and check box, and the text and the
 * screen decide the layout, which is checked in twips. Captions come from a small language file
 * that the fixture writes for each test. The internal mode flag, the project settings and the
 * dialog recorder are global, so a test sets what it needs before it builds a box.
 */
#include "core/MsgBoxVLM.h"

#include "core/Globals.h"
#include "core/MsgBoxIcons.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "tests/support/CoreFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

using core::frmMsgBoxVLM;
using core::gProjekt;
using core::Twips;

// Holds captions for language 1 only. The XML entity &amp; becomes the & that marks the shortcut
// letter, so btnJa reads "&Ja". There is no entry for OK or Debug; the tests expect these as "&OK"
// and "Debug" all the same.
const char kLanguageFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<SprachWahl>
  <elements name="btnAbbrechen"><element sprache="1">&amp;Abbrechen</element></elements>
  <elements name="btnAbbruch"><element sprache="1">Ab&amp;bruch</element></elements>
  <elements name="btnWiederholen"><element sprache="1">&amp;Wiederholen</element></elements>
  <elements name="btnIgnorieren"><element sprache="1">&amp;Ignorieren</element></elements>
  <elements name="btnJa"><element sprache="1">&amp;Ja</element></elements>
  <elements name="btnNein"><element sprache="1">&amp;Nein</element></elements>
  <elements name="btnJaAlle"><element sprache="1">Ja &amp;alle</element></elements>
  <elements name="btnNeinAlle"><element sprache="1">Nein a&amp;lle</element></elements>
  <elements name="btnSendeBericht"><element sprache="1">&amp;Bericht senden</element></elements>
  <elements name="Meldung nicht mehr anzeigen"><element sprache="1">Meldung nicht mehr anzeigen</element></elements>
</SprachWahl>
)";

// Gives each test its own language file and project caption, and resets the language texts before
// and after, so that captions from this file do not reach other tests.
class MsgBoxVLMTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::resetSprachTexts();
    writeFile(QStringLiteral("SprachWahl.xml"), kLanguageFile);
    // The path must name the directory the file was just written to, and the language number must
    // match sprache="1" in it; otherwise the captions below would not be found.
    gProjekt().Pfad = dir();
    gProjekt().Sprachwahl = 1;
    gProjekt().Caption = QStringLiteral("Fiskaro Juristische Personen 2015");
  }
  void TearDown() override {
    core::resetSprachTexts();
    CoreFixture::TearDown();
  }

  // Runs MsgBoxVLM; once the box is showing, act() works on it. A box that act() left open
  // fails the test and is answered with its first used button.
  static int answer(int style, const std::function<void(frmMsgBoxVLM&)>& act, const QString& title = {}) {
    // MsgBoxVLM blocks until the box is answered, so the action has to be queued beforehand. A
    // zero timer fires only when an event loop runs, which here is the loop of the modal box.
    QTimer::singleShot(0, [act] {
      auto* box = qobject_cast<frmMsgBoxVLM*>(QApplication::activeModalWidget());
      if (!box) {
        ADD_FAILURE() << "no message box is showing";
        return;
      }
      act(*box);
      // Without this way out a forgotten click would hang the whole test run, since the box cannot
      // be closed by other means. A code of 1 or more marks a used slot.
      if (box->isVisible()) {
        ADD_FAILURE() << "the box is still open";
        for (int slot = 0; slot < 4; ++slot) {
          if (box->intButton[slot] >= 1) {
            box->Command1(slot).click();
            break;
          }
        }
      }
    });
    return core::MsgBoxVLM(QStringLiteral("Weiter?"), style, title);
  }

  // Asks isHidden() and not isVisible(), because children of a box that has not been shown yet are
  // never visible, while isHidden() still tells which buttons were switched off.
  static std::vector<int> usedSlots(const frmMsgBoxVLM& box) {
    std::vector<int> used;
    for (int slot = 0; slot < 4; ++slot) {
      if (!box.Command1(slot).isHidden()) used.push_back(slot);
    }
    return used;
  }
};

// Twip measures of a widget, read back through the screen's DPI.
struct Measured {
  // Takes the conversion factors from the given widget, so that pixel sizes are turned back into
  // twips at that widget's resolution.
  explicit Measured(const QWidget& w) : twips(w) {}
  Twips twips;
  int left(const QWidget& w) const { return twips.fromPixelsX(w.x()); }
  int top(const QWidget& w) const { return twips.fromPixelsY(w.y()); }
  int width(const QWidget& w) const { return twips.fromPixelsX(w.width()); }
  int height(const QWidget& w) const { return twips.fromPixelsY(w.height()); }
  // Half a pixel: the most a twip position can be off once it is put on the pixel grid.
  double halfX() const { return twips.perPixelX() / 2; }
};

// Checks each style twice: first the look of one box, then the code returned by every one of its
// buttons.
TEST_F(MsgBoxVLMTest, StylesFillTheSlotsWithCaptionsFocusIconAndCheckBox) {
  struct Row {
    int style;
    bool internal;
    std::vector<QString> captions;  // of the used slots, from the left
    // The answer codes, in the same order as the captions: for style 3 "&Ja" gives 6, "&Nein"
    // gives 7 and "&Abbrechen" gives 2.
    std::vector<int> codes;
    // The slot that must have the focus once the box is shown. Style 768 + 2 asks for slot 3,
    // which is empty with three buttons, so the focus wraps to slot 0; in internal mode Debug
    // fills slot 3 and keeps it.
    int focusSlot;
    // The picture number from 1 to 7, or 0 for a box without an icon.
    int icon;
    bool checkBox;
  };
  const QString ok = QStringLiteral("&OK"), debug = QStringLiteral("Debug"), cancel = QStringLiteral("&Abbrechen"),
                abort = QStringLiteral("Ab&bruch"), retry = QStringLiteral("&Wiederholen"),
                ignore = QStringLiteral("&Ignorieren"), yes = QStringLiteral("&Ja"), no = QStringLiteral("&Nein"),
                yesAll = QStringLiteral("Ja &alle"), noAll = QStringLiteral("Nein a&lle"),
                report = QStringLiteral("&Bericht senden");
  const Row rows[] = {
      {0, false, {ok}, {1}, 0, 0, false},
      {0, true, {ok, debug}, {1, 11}, 0, 0, false},
      {1, false, {ok, cancel}, {1, 2}, 0, 0, false},
      {2, false, {abort, retry, ignore}, {3, 4, 5}, 0, 0, false},
      {2, true, {abort, retry, ignore, debug}, {3, 4, 5, 11}, 0, 0, false},
      {3, false, {yes, no, cancel}, {6, 7, 2}, 0, 0, false},
      {4, false, {yes, no}, {6, 7}, 0, 0, false},
      {5, false, {retry, cancel}, {4, 2}, 0, 0, false},
      {6, false, {yes, yesAll, no}, {6, 8, 7}, 0, 0, false},
      {7, false, {yes, yesAll, no, noAll}, {6, 8, 7, 9}, 0, 0, false},
      {8, false, {ok, report}, {1, 10}, 0, 0, false},
      {9, false, {abort, retry, ignore, report}, {3, 4, 5, 10}, 0, 0, false},
      {292, false, {yes, no}, {6, 7}, 1, 2, false},
      {1092, false, {yes, no}, {6, 7}, 0, 4, true},
      {85, false, {retry, cancel}, {4, 2}, 0, 5, false},
      {15, false, {ok}, {1}, 0, 0, false},
      // Default buttons, and a default slot that is not used hands the focus on cyclically.
      {256 + 3, false, {yes, no, cancel}, {6, 7, 2}, 1, 0, false},
      {512 + 3, false, {yes, no, cancel}, {6, 7, 2}, 2, 0, false},
      {768 + 7, false, {yes, yesAll, no, noAll}, {6, 8, 7, 9}, 3, 0, false},
      {768 + 2, false, {abort, retry, ignore}, {3, 4, 5}, 0, 0, false},
      {768 + 2, true, {abort, retry, ignore, debug}, {3, 4, 5, 11}, 3, 0, false},
      {512 + 4, false, {yes, no}, {6, 7}, 0, 0, false},
      {256 + 16, true, {ok, debug}, {1, 11}, 1, 1, false},
      {256 + 48, false, {ok}, {1}, 0, 3, false},
      {96, false, {ok}, {1}, 0, 6, false},
      {112, false, {ok}, {1}, 0, 7, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "style " << row.style << (row.internal ? " internal" : ""));
    // Set for every row, also to false, because the flag is global and would otherwise carry over
    // from the row before.
    core::runState().gInternalMode = row.internal;
    auto box = core::LoadMsgBoxVLM(QStringLiteral("Eine Meldung"), row.style, QStringLiteral("Titel"));
    const std::vector<int> used = usedSlots(*box);
    // An assertion and not an expectation, since the loop below indexes captions by the number of
    // used slots.
    ASSERT_EQ(used.size(), row.captions.size());
    for (std::size_t n = 0; n < used.size(); ++n) {
      EXPECT_EQ(used[n], static_cast<int>(n)) << "slots fill from the left";
      EXPECT_EQ(box->Command1(used[n]).text(), row.captions[n]);
    }
    box->show();
    EXPECT_EQ(box->focusWidget(), &box->Command1(row.focusSlot));
    // Picture numbers start at 1, so an expected icon of 0 matches none of them and requires all
    // seven to be hidden.
    for (int picture = 1; picture <= 7; ++picture) {
      EXPECT_EQ(!box->Picture1(picture).isHidden(), picture == row.icon) << "icon " << picture;
    }
    EXPECT_EQ(!box->Checkbox1().isHidden(), row.checkBox);
    box->hide();

    // Each button gets a new box, so that a click is never made on a box that has already been
    // answered.
    for (std::size_t n = 0; n < used.size(); ++n) {
      auto pressed = core::LoadMsgBoxVLM(QStringLiteral("Eine Meldung"), row.style, QStringLiteral("Titel"));
      pressed->Command1(used[n]).click();
      EXPECT_EQ(pressed->Geklickt(), row.codes[n]);
    }
  }
}

// The modal result is the button code, plus 16 when the check box is ticked: 7 + 16 = 23 for No
// and 6 + 16 = 22 for Yes. An unticked box returns the bare code, as the third call shows with 6.
TEST_F(MsgBoxVLMTest, ModalAnswersAddSixteenForTheTickedCheckBox) {
  EXPECT_EQ(answer(0, [](frmMsgBoxVLM& box) { box.Command1(0).click(); }), 1);
  EXPECT_EQ(answer(292, [](frmMsgBoxVLM& box) { box.Command1(1).click(); }), 7);
  EXPECT_EQ(answer(1092, [](frmMsgBoxVLM& box) { box.Command1(0).click(); }), 6);
  // Builds an action for a given slot. The tick has to come before the press, because the press
  // ends the box.
  auto tickAndPress = [](int slot) {
    return [slot](frmMsgBoxVLM& box) {
      box.Checkbox1().click();
      box.Command1(slot).click();
    };
  };
  EXPECT_EQ(answer(1092, tickAndPress(1)), 23);
  EXPECT_EQ(answer(1092, tickAndPress(0)), 22);

  // In internal mode the plain OK box gains Debug in slot 1, whose code is 11.
  core::runState().gInternalMode = true;
  EXPECT_EQ(answer(0, [](frmMsgBoxVLM& box) { box.Command1(1).click(); }), 11);
}

// 292 is 256 + 32 + 4, so the second of the Yes and No buttons has the focus and Return must
// answer 7, not 6.
TEST_F(MsgBoxVLMTest, EnterPressesTheFocusedButton) {
  EXPECT_EQ(answer(292, [](frmMsgBoxVLM& box) { QTest::keyClick(&box, Qt::Key_Return); }), 7);
}

TEST_F(MsgBoxVLMTest, EmptyTitleShowsTheProgramCaption) {
  EXPECT_EQ(core::LoadMsgBoxVLM(QStringLiteral("x"), 0, QString())->windowTitle(), gProjekt().Caption);
  EXPECT_EQ(core::LoadMsgBoxVLM(QStringLiteral("x"), 0, QStringLiteral("Frage"))->windowTitle(),
            QStringLiteral("Frage"));
  // The title has to be read while the box is showing; after answer() returns there is no box left
  // to ask. This covers the omitted title of the modal call, where the checks above cover the
  // loader.
  QString shownTitle;
  answer(0, [&](frmMsgBoxVLM& box) {
    shownTitle = box.windowTitle();
    box.Command1(0).click();
  });
  EXPECT_EQ(shownTitle, gProjekt().Caption);
}

// The user has to answer with a button. Each way of closing is tried in turn on the same open box,
// and only the final click on No may end it, giving 7.
TEST_F(MsgBoxVLMTest, CloseBoxAltF4AndEscapeLeaveTheBoxOpen) {
  bool stillOpen = false;
  const int result = answer(4, [&](frmMsgBoxVLM& box) {
    EXPECT_FALSE(box.windowHandle()->close());  // the close box
    EXPECT_FALSE(box.close());
    QTest::keyClick(&box, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(&box, Qt::Key_Escape);
    // Lets events that are still queued take effect first, so that a delayed close would be
    // noticed in the next line.
    QApplication::processEvents();
    stillOpen = box.isVisible();
    box.Command1(1).click();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, 7);
}

// Recomputes the expected layout from the measured label, icon and check box, so that the test
// does not depend on the font or the resolution of the machine.
TEST_F(MsgBoxVLMTest, LayoutFollowsTheTwipMeasures) {
  struct Row {
    const char* name;
    QString text;
    int style;
  };
  const QString longLine = QStringLiteral("Diese Meldung ist so lang, dass sie breiter als die halbe Bildschirmbreite "
                                          "wäre und deshalb innerhalb dieser Breite umbrochen werden muss.");
  const Row rows[] = {
      {"short text, one button", QStringLiteral("Gespeichert."), 0},
      {"question with icon", QStringLiteral("Wollen Sie die Steuererklärung speichern?"), 292},
      {"check box", QStringLiteral("Der PDF-Drucker ist nicht eingerichtet.\nSoll er eingerichtet werden?"), 1092},
      {"four buttons wider than the text", QStringLiteral("Ok?"), 7},
      {"small icon", QStringLiteral("Hinweis"), 112 + 1},
      {"long text wraps", longLine, 64},
      {"long text with check box", longLine + longLine, 1024 + 48 + 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto box = core::LoadMsgBoxVLM(row.text, row.style, QString());
    const Measured m(*box);
    const std::vector<int> used = usedSlots(*box);
    const int n = static_cast<int>(used.size());
    // Buttons are 1305 wide and start every 1440, which leaves gaps of 135, and the last button
    // has no gap after it. For four buttons this is 5760 - 135 = 5625.
    const int rowWidth = n * 1440 - 135;

    const QLabel* icon = nullptr;
    for (int picture = 1; picture <= 7; ++picture) {
      if (!box->Picture1(picture).isHidden()) icon = &box->Picture1(picture);
    }
    // An icon pushes the text to the right by its own width plus 240. Without one the text starts
    // at the left margin of 120.
    const int iconOffset = icon ? m.width(*icon) + 240 : 0;
    const int iconHeight = icon ? m.height(*icon) + 15 : 0;
    const QLabel& label = box->Label1();
    const QCheckBox& check = box->Checkbox1();
    const int checkHeight = check.isHidden() ? 0 : m.height(check);
    // Text and check box stack in one column beside the icon, and the taller of the two sides sets
    // the position of the button row.
    const int content = std::max(m.height(label) + checkHeight, iconHeight);

    const int width = m.width(*box);
    // The wider of the button row and the icon with its text decides, plus 360 in total for the
    // margins. With "Ok?" and four buttons the row wins: 5625 + 360 = 5985.
    EXPECT_EQ(width, std::max(rowWidth, iconOffset + m.width(label)) + 360);
    EXPECT_GE(width, rowWidth + 360);
    // The buttons start at content + 465 and are 330 high, so they end at content + 795 and leave
    // 615 below them.
    EXPECT_EQ(m.height(*box), content + 1410);

    if (icon) {
      EXPECT_EQ(m.left(*icon), 120);
      EXPECT_EQ(m.top(*icon), 240);
    }
    EXPECT_EQ(m.left(label), 120 + iconOffset);
    EXPECT_EQ(m.top(label), 240);
    if (!check.isHidden()) {
      EXPECT_EQ(m.left(check), m.left(label));
      EXPECT_EQ(m.top(check), m.top(label) + m.height(label) + 45);
    }

    // The row is centred in the box. For two buttons it is 2745 wide and starts 1372.5 left of the
    // middle, which the pixel grid can shift by up to half a pixel.
    EXPECT_NEAR(m.left(box->Command1(used[0])), width / 2.0 - rowWidth / 2.0, m.halfX());
    for (int k = 0; k < n; ++k) {
      const QWidget& button = box->Command1(used[k]);
      EXPECT_EQ(m.width(button), 1305);
      EXPECT_EQ(m.height(button), 330);
      EXPECT_EQ(m.top(button), content + 465);
      EXPECT_EQ(m.left(button), m.left(box->Command1(used[0])) + k * 1440);
    }

    EXPECT_EQ(box->SSPanBackGr().pos(), QPoint(0, 0));
    // The background panel reaches 500 beyond the box to the right and downwards, so it covers the
    // whole client area.
    EXPECT_NEAR(m.width(box->SSPanBackGr()), width + 500, m.halfX());
    EXPECT_NEAR(m.height(box->SSPanBackGr()), m.height(*box) + 500, m.twips.perPixelY() / 2);

    const int halfScreen = m.twips.fromPixelsX(box->screen()->geometry().width()) / 2;
    // The length separates the two long rows of the table from the short ones. A new row has to
    // fall on the right side of 100 characters.
    if (row.text.size() > 100) {
      EXPECT_TRUE(label.wordWrap());
      EXPECT_EQ(m.width(label), halfScreen);
      EXPECT_GT(label.height(), 2 * label.fontMetrics().height()) << "the text wraps onto several lines";
    } else {
      EXPECT_FALSE(label.wordWrap());
      EXPECT_LT(m.width(label), halfScreen);
      // Measures with boundingRect because it handles the line break in the check box text and
      // gives the width of the widest line.
      const QRect lines = label.fontMetrics().boundingRect(QRect(), Qt::AlignLeft, row.text);
      EXPECT_EQ(label.width(), lines.width()) << "a short text keeps its own width";
    }
  }
}

TEST_F(MsgBoxVLMTest, IconsHaveTheirTwipSizes) {
  auto box = core::LoadMsgBoxVLM(QStringLiteral("x"), 0, QString());
  const Measured m(*box);
  // The expected side of each square picture, by picture number minus 1.
  const int sides[] = {576, 576, 576, 576, 576, 384, 192};
  for (int picture = 1; picture <= 7; ++picture) {
    SCOPED_TRACE(picture);
    const QLabel& icon = box->Picture1(picture);
    EXPECT_NEAR(m.width(icon), sides[picture - 1], m.halfX());
    EXPECT_NEAR(m.height(icon), sides[picture - 1], m.twips.perPixelY() / 2);
    const QImage drawn = icon.pixmap().toImage();
    ASSERT_FALSE(drawn.isNull());
    // Looks at one pixel in the middle column, a fifth of the height below the centre, and
    // requires it not to be fully transparent. In a picture 40 pixels high that is row 20 + 8 =
    // 28.
    EXPECT_GT(qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2 + drawn.height() / 5)), 0)
        << "the picture is drawn";
  }
}

TEST_F(MsgBoxVLMTest, TextIsPlainAndNavy) {
  auto box = core::LoadMsgBoxVLM(QStringLiteral("<b>fett</b> & mehr"), 0, QString());
  const QLabel& label = box->Label1();
  const QFontMetrics metrics = label.fontMetrics();
  // The label must be as wide as the raw string, tags and ampersand included. Text treated as
  // markup would drop the tags and come out narrower.
  EXPECT_EQ(label.width(), metrics.horizontalAdvance(QStringLiteral("<b>fett</b> & mehr")));
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_FALSE(label.autoFillBackground());
}

// The first box serves as reference: with a progress window open the second keeps the same
// horizontal position and only moves vertically, to 30 twips under the lower edge of that window.
TEST_F(MsgBoxVLMTest, CentredOnTheScreenOrBelowTheProgressWindow) {
  auto centred = core::LoadMsgBoxVLM(QStringLiteral("Bitte warten"), 0, QString());
  const QRect area = centred->screen()->availableGeometry();
  EXPECT_EQ(centred->x(), area.left() + (area.width() - centred->width()) / 2);
  EXPECT_EQ(centred->y(), area.top() + (area.height() - centred->height()) / 2);

  dialogs().progressStart({});
  ASSERT_TRUE(dialogs().progressShown());
  const QRect progress = dialogs().progressGeometry();
  auto below = core::LoadMsgBoxVLM(QStringLiteral("Bitte warten"), 0, QString());
  const Measured m(*below);
  EXPECT_EQ(below->x(), centred->x());
  EXPECT_EQ(m.top(*below), m.twips.fromPixelsY(progress.y() + progress.height()) + 30);
}

// RunMsgBoxMember catches what the callable throws and returns false; true means it ran through.
// Outside internal mode the error leaves no trace but this result.
TEST_F(MsgBoxVLMTest, ErrorsAreReportedOnlyInInternalMode) {
  auto failing = [] { throw core::Error(9, QStringLiteral("Index außerhalb des gültigen Bereichs")); };
  EXPECT_FALSE(core::RunMsgBoxMember(QStringLiteral(" Form_Load"), failing));
  EXPECT_TRUE(dialogs().systemBoxes.empty());

  core::runState().gInternalMode = true;
  EXPECT_FALSE(core::RunMsgBoxMember(QStringLiteral(" Form_Load"), failing));
  EXPECT_FALSE(core::RunMsgBoxMember(QStringLiteral("modMsgBoxVLM: MsgBoxVLM"), [] { throw std::runtime_error("kaputt"); }));
  EXPECT_TRUE(core::RunMsgBoxMember(QStringLiteral(" Command1_Click"), [] {}));
  ASSERT_EQ(dialogs().systemBoxes.size(), 2u);
  // The text is the message, a space, the error number and the member name as passed. The space
  // before Form_Load belongs to the name, which is why the next text has none after its 5. An
  // exception that is not a core::Error is reported with number 5.
  EXPECT_EQ(dialogs().systemBoxes[0].text, QStringLiteral("Index außerhalb des gültigen Bereichs 9 Form_Load"));
  EXPECT_EQ(dialogs().systemBoxes[1].text, QStringLiteral("kaputt 5modMsgBoxVLM: MsgBoxVLM"));
}

}  // namespace
