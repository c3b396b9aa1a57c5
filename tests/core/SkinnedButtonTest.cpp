/*
 * Checks which bitmap and which mouse pointer a skinned button shows after mouse and focus events,
 * and what is left when the skin files are absent or unreadable. The fixture writes one-colour
 * bitmaps into a temporary skin folder, and the tests send events straight to the widget, grab its
 * picture and read a single pixel to learn which face is drawn. A skin has to be written before
 * the button is built, since the tests expect the resting face before the first event. The steps
 * inside a test build on each other, so their order matters.
 */
#include "core/SkinnedButton.h"

#include "core/MsgBoxVLM.h"
#include "core/Projekt.h"
#include "tests/support/CoreFixture.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QTest>

namespace {

using core::gProjekt;
using core::SkinnedButton;

// The colours must all differ, because one pixel's colour is the only thing that tells the faces
// apart. BMP files in RGB32 keep them exactly, so they can be compared for equality.
const QColor kUp(200, 210, 230);
const QColor kDown(90, 100, 160);
const QColor kOver(250, 220, 120);
const QColor kBackground(230, 240, 220);

// A cursor file of 16 × 16 pixels with the hot spot at (3, 5).
QByteArray cursorFile() {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // QDataStream writes big-endian unless told otherwise, while cursor files are little-endian.
  out.setByteOrder(QDataStream::LittleEndian);
  // The pixels take 16 * 16 * 4 = 1024 bytes. The mask has one bit per pixel, but its rows are
  // padded to 4 bytes, which makes 16 * 4 = 64.
  const quint32 xorBytes = 16 * 16 * 4, andBytes = 16 * 4, header = 40;
  out << quint16(0) << quint16(2) << quint16(1);
  // In a cursor's directory entry the two 16-bit fields after the size hold the hot spot. The
  // image starts at byte 22, after the 6-byte file header and this 16-byte entry.
  out << quint8(16) << quint8(16) << quint8(0) << quint8(0) << quint16(3) << quint16(5)
      << quint32(header + xorBytes + andBytes) << quint32(22);
  // The height is given as 32 for a 16-pixel cursor, because it counts the colour rows and the
  // mask rows together.
  out << header << qint32(16) << qint32(32) << quint16(1) << quint16(32) << quint32(0) << quint32(xorBytes)
      << qint32(0) << qint32(0) << quint32(0) << quint32(0);
  for (int pixel = 0; pixel < 16 * 16; ++pixel) out << quint32(0xFF000080);
  for (quint32 b = 0; b < andBytes; ++b) out << quint8(0);
  return bytes;
}

class SkinnedButtonTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    gProjekt().Pfad = dir();
    // The year goes with the folder name: 2015 belongs to Fisk_Bmps15, which writeSkin fills.
    gProjekt().setYear(2015);
  }

  // The folder must exist already. An existing file is replaced, which the reload test uses to
  // change a face. A failed ASSERT leaves only this helper, not the test that called it.
  void writeBitmap(const QString& name, const QColor& colour) {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(dir() + QStringLiteral("Fisk_Bmps15/") + name, "BMP"));
  }

  void writeSkin() {
    ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("Fisk_Bmps15")));
    writeBitmap(QStringLiteral("bttnup1.bmp"), kUp);
    writeBitmap(QStringLiteral("bttndn1.bmp"), kDown);
    writeBitmap(QStringLiteral("bttnov1.bmp"), kOver);
    writeBitmap(QStringLiteral("bgrd1.bmp"), kBackground);
    // The skin is chosen last, once its files exist. Its name is the digit at the end of the file
    // names.
    gProjekt().setSkin(QStringLiteral("1"));
  }

  // grab() draws the widget without showing it. The pixel lies near the corner to stay clear of
  // the centred caption.
  static QColor corner(QWidget& widget) { return widget.grab().toImage().pixelColor(2, 2); }
};

TEST_F(SkinnedButtonTest, EventsShowTheirBitmapAndCursor) {
  writeSkin();
  QWidget window;
  SkinnedButton button(&window);
  button.setText(QStringLiteral("&Ja"));
  button.resize(87, 22);
  EXPECT_EQ(corner(button), kUp);
  EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(0, 0, 128));

  struct Step {
    const char* event;
    std::function<void()> send;
    QColor shown;
    bool hand;
  };
  const QPointF inside(10, 10);
  // One continuous sequence on the same button: "enter again" is there so that "leave" starts from
  // the hover face with the hand set.
  const Step steps[] = {
      {"enter", [&] { QEnterEvent e(inside, inside, inside); QApplication::sendEvent(&button, &e); }, kOver, true},
      {"press", [&] { QTest::mousePress(&button, Qt::LeftButton); }, kDown, true},
      {"release", [&] { QTest::mouseRelease(&button, Qt::LeftButton); }, kUp, false},
      {"enter again", [&] { QEnterEvent e(inside, inside, inside); QApplication::sendEvent(&button, &e); }, kOver, true},
      {"leave", [&] { QEvent e(QEvent::Leave); QApplication::sendEvent(&button, &e); }, kUp, false},
      {"focus in", [&] { QFocusEvent e(QEvent::FocusIn); QApplication::sendEvent(&button, &e); }, kDown, false},
      {"focus out", [&] { QFocusEvent e(QEvent::FocusOut); QApplication::sendEvent(&button, &e); }, kUp, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.event);
    step.send();
    EXPECT_EQ(corner(button), step.shown);
    // The attribute tells whether the button has a pointer of its own. cursor() alone would not,
    // since a widget without one reports an inherited pointer.
    EXPECT_EQ(button.testAttribute(Qt::WA_SetCursor), step.hand);
    if (step.hand) {
      EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    }
  }
}

TEST_F(SkinnedButtonTest, MissingBitmapsGivePlainButtonsWithoutError) {
  // Selects the skin without writing any of its files.
  gProjekt().setSkin(QStringLiteral("1"));
  SkinnedButton button;
  button.resize(87, 22);
  auto plain = [&] {
    const QColor shown = corner(button);
    return shown != kUp && shown != kDown && shown != kOver;
  };
  EXPECT_TRUE(plain());
  QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&button, &e);
  EXPECT_TRUE(plain());
  QTest::mousePress(&button, Qt::LeftButton);
  EXPECT_TRUE(plain());
  QTest::mouseRelease(&button, Qt::LeftButton);
  EXPECT_TRUE(dialogs().systemBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(SkinnedButtonTest, HandCursorComesFromTheBitmapFolderWhenReadable) {
  EXPECT_EQ(core::SkinHandCursor().shape(), Qt::PointingHandCursor);

  // The same call meets three situations in turn: no file, a file that is no cursor, and a valid
  // one. The last must still yield the bitmap, so the earlier failures may not be remembered.
  writeFile(QStringLiteral("fisk_bmps15/h_point.cur"), "not a cursor");
  EXPECT_EQ(core::SkinHandCursor().shape(), Qt::PointingHandCursor);

  writeFile(QStringLiteral("fisk_bmps15/h_point.cur"), cursorFile());
  const QCursor hand = core::SkinHandCursor();
  EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
  EXPECT_EQ(hand.hotSpot(), QPoint(3, 5));
  EXPECT_EQ(hand.pixmap().size(), QSize(16, 16));
}

TEST_F(SkinnedButtonTest, MessageBoxCarriesTheSkin) {
  writeSkin();
  auto box = core::LoadMsgBoxVLM(QStringLiteral("Gespeichert."), 4, QString());
  const QImage shot = box->grab().toImage();
  EXPECT_EQ(shot.pixelColor(2, 2), kBackground);
  // geometry() is relative to the button's parent, so adding it to the picture of the box works as
  // long as the button is a direct child of the box.
  const QRect no = box->Command1(1).geometry();
  EXPECT_EQ(shot.pixelColor(no.topLeft() + QPoint(2, 2)), kUp);
}

// The six notifications under each rule of the print dialogs: the face and where the hand is
// (on the button, on the window, nowhere) after each.
TEST_F(SkinnedButtonTest, PrintDialogRulesChangeFaceAndPointerAsTheyName) {
  writeSkin();
  using core::SkinRules;
  enum Hand { None, OnButton, OnWindow };
  struct Expect {
    QColor face;
    Hand hand;
  };
  struct Variant {
    const char* name;
    SkinRules rules;
    // Listed in the order in which the events are sent below, and each expectation includes what
    // earlier events left behind. With "calibration", focus in puts the hand on the window and
    // focus out leaves it there.
    Expect press, release, enter, leave, focusIn, focusOut;
  };
  const SkinRules standard{};
  SkinRules pressOnly;  // the single-page button of the original-forms dialog
  pressOnly.pressShowsFace = false;
  pressOnly.handleRelease = false;
  pressOnly.focus = SkinRules::Focus::KeepPointer;
  SkinRules calibration;  // the calibration dialog's buttons
  calibration.pressShowsFace = false;
  calibration.focus = SkinRules::Focus::HandOnWindow;
  SkinRules tip;  // its tip button
  tip.focus = SkinRules::Focus::Ignore;
  const Variant variants[] = {
      {"standard", standard, {kDown, OnButton}, {kUp, None}, {kOver, OnButton}, {kUp, None}, {kDown, None}, {kUp, None}},
      // Press leaves the face at rest, release is not handled, focus leaves the hand in place.
      {"press only", pressOnly, {kUp, OnButton}, {kUp, OnButton}, {kOver, OnButton}, {kUp, None}, {kDown, None}, {kUp, None}},
      {"calibration", calibration, {kUp, OnButton}, {kUp, None}, {kOver, OnButton}, {kUp, None}, {kDown, OnWindow}, {kUp, OnWindow}},
      {"tip", tip, {kDown, OnButton}, {kUp, None}, {kOver, OnButton}, {kUp, None}, {kUp, None}, {kUp, None}},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    // A new window for each variant, so that no pointer setting carries over. The window owns the
    // button and deletes it.
    QWidget window;
    auto* button = new SkinnedButton(v.rules, &window);
    button->resize(87, 22);
    // Looks at the button and the window separately, so a hand on the wrong one of the two fails
    // as well.
    auto check = [&](const char* what, const Expect& e) {
      SCOPED_TRACE(what);
      EXPECT_EQ(corner(*button), e.face);
      const bool onButton = button->testAttribute(Qt::WA_SetCursor);
      const bool onWindow = window.testAttribute(Qt::WA_SetCursor);
      EXPECT_EQ(onButton, e.hand == OnButton);
      EXPECT_EQ(onWindow, e.hand == OnWindow);
    };
    const QPointF inside(10, 10);
    QTest::mousePress(button, Qt::LeftButton);
    check("press", v.press);
    QTest::mouseRelease(button, Qt::LeftButton);
    check("release", v.release);
    {
      QEnterEvent e(inside, inside, inside);
      QApplication::sendEvent(button, &e);
    }
    check("enter", v.enter);
    {
      QEvent e(QEvent::Leave);
      QApplication::sendEvent(button, &e);
    }
    check("leave", v.leave);
    {
      QFocusEvent e(QEvent::FocusIn);
      QApplication::sendEvent(button, &e);
    }
    check("focus in", v.focusIn);
    {
      QFocusEvent e(QEvent::FocusOut);
      QApplication::sendEvent(button, &e);
    }
    check("focus out", v.focusOut);
  }
}

TEST_F(SkinnedButtonTest, FacesReadAtEachChangeKeepTheLastOneWhenAFileGoes) {
  writeSkin();
  core::SkinRules rules;
  rules.reloadFaces = true;
  SkinnedButton button(rules, nullptr);
  button.resize(87, 22);
  const QPointF inside(10, 10);
  QEnterEvent enter(inside, inside, inside);
  QApplication::sendEvent(&button, &enter);
  EXPECT_EQ(corner(button), kOver);

  // A changed face is seen at the next change; a removed one leaves the face shown.
  writeBitmap(QStringLiteral("bttnup1.bmp"), kBackground);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_EQ(corner(button), kBackground);
  // With the pressed face gone, the press has nothing to load and the picture stays as it was, but
  // the hand must still appear.
  ASSERT_TRUE(QFile::remove(dir() + QStringLiteral("Fisk_Bmps15/bttndn1.bmp")));
  QTest::mousePress(&button, Qt::LeftButton);
  EXPECT_EQ(corner(button), kBackground);
  EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
