// The progress window on the screen: measures, flags, close box, repaint points, and the
// message box below it.
#include "core/frmBitteWarten.h"

#include "core/AppDialogs.h"
#include "core/Globals.h"
#include "core/MsgBoxVLM.h"
#include "core/Projekt.h"
#include "core/Twips.h"
#include "platform/Clock.h"
#include "tests/support/CoreFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <memory>

namespace {

using core::frmBitteWarten;
using core::runState;

class frmBitteWartenTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  }

  // Describes a job of the given number of steps. The picture defaults to 0, so tests that do not
  // care about it can leave it out.
  static platform::ProgressStart job(qint32 maximum, int picture = 0) {
    return {maximum, QStringLiteral("Bitte warten"), QStringLiteral("PDF wird erstellt"),
            QStringLiteral("Formular 1 von 4\nSeite 1"), picture};
  }

  // Moves the fixed clock on from its present reading, so elapsed time can be tested without
  // waiting and repeated calls add up.
  static void later(int seconds) { platform::clock::fix(platform::clock::now().addSecs(seconds)); }
};

// Counts the posted events it receives: shows whether pending events were let run.
class EventCounter : public QObject {
 public:
  int received = 0;
  // Only QEvent::User is counted; Qt's own events go on to QObject. A posted event is delivered
  // only when the event queue is processed, so the count tells whether that happened.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++received;
    return true;
  }
};

TEST_F(frmBitteWartenTest, FloatsOnTopWithoutFocusAndFollowsTheFlags) {
  EXPECT_FALSE(runState().gBitteWartenLoaded);
  auto window = std::make_unique<frmBitteWarten>();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The window type is a value inside the mask and not a set of independent flags. Testing for
  // Qt::Tool with testFlag would also accept other types that contain its bits, so the masked
  // value is compared as a whole.
  EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "no task-bar entry";
  EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(runState().gBitteWartenLoaded);
  EXPECT_TRUE(window->Shown());

  window->Start_Parameters(job(4));
  // Unloading hides the window and clears the global flag but does not destroy the object, so
  // Shown can still be asked afterwards.
  window->Unload_BW();
  EXPECT_FALSE(window->Shown());
  EXPECT_FALSE(runState().gBitteWartenLoaded);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(frmBitteWartenTest, MeasuresInTwips) {
  frmBitteWarten window;
  window.Start_Parameters(job(4));
  const core::Twips twips(window);
  // The expected sizes are converted by the same Twips object type from the window itself, so the
  // test does not depend on the resolution of the screen.
  EXPECT_EQ(window.size(), QSize(twips.toPixelsX(5448), twips.toPixelsY(3300)));
  EXPECT_EQ(window.picRahmen().size(), QSize(twips.toPixelsX(3375), twips.toPixelsY(255)));
  EXPECT_EQ(window.picBalken().width(), 0);
  EXPECT_TRUE(window.picBalken().isVisible());
  EXPECT_EQ(window.lblProzent().text(), QStringLiteral("0 %"));
  EXPECT_TRUE(window.lblZeit().text().isEmpty());

  // Two of four steps fill half of the 3345 twips available to the bar: 1672.5, cut to 1672. The
  // full length is 30 twips less than the frame's 3375.
  for (int step = 0; step < 2; ++step) window.Next_Position(QString());
  EXPECT_EQ(window.lblProzent().text(), QStringLiteral("50 %"));
  EXPECT_EQ(window.picBalken().width(), twips.toPixelsX(1672));
  // This makes five steps in a job of four. Percentage and bar must stop at their maximum instead
  // of running past the frame.
  for (int step = 0; step < 3; ++step) window.Next_Position(QString());
  EXPECT_EQ(window.lblProzent().text(), QStringLiteral("100 %"));
  EXPECT_EQ(window.picBalken().width(), twips.toPixelsX(3345));
  // QRect::right() is x + width - 1, so the last pixel inside the frame is its width minus 1.
  EXPECT_LE(window.picBalken().geometry().right(), window.picRahmen().width() - 1);

  const QRect bar = window.picRahmen().geometry();
  EXPECT_EQ(window.lblProzent().geometry().center().x(), bar.center().x()) << "centred under the bar";
  EXPECT_GT(window.lblProzent().y(), bar.bottom());
  EXPECT_EQ(window.lblZeit().geometry().right(), bar.right());
  EXPECT_TRUE(window.lblZeit().alignment().testFlag(Qt::AlignRight));
  EXPECT_GT(window.lblZeit().y(), window.lblProzent().y());
}

TEST_F(frmBitteWartenTest, HeadingWrapsWhenWiderThan274Pixels) {
  frmBitteWarten window;
  window.Start_Parameters(job(1));
  // The reference stays bound to the same label, so the checks after the second start show how
  // that label was changed.
  const QLabel& heading = window.lblTitel();
  EXPECT_EQ(heading.text(), QStringLiteral("PDF wird erstellt"));
  EXPECT_EQ(heading.y(), 15);
  EXPECT_FALSE(heading.wordWrap());
  EXPECT_EQ(heading.width(), heading.sizeHint().width());
  EXPECT_TRUE(heading.font().bold());
  EXPECT_EQ(heading.palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0x40));
  // The white label repeats the heading one pixel lower and has to follow it in position, wrapping
  // and text.
  EXPECT_EQ(window.lblTitelWeiss().geometry(), heading.geometry().translated(0, 1));
  EXPECT_EQ(window.lblTitelWeiss().palette().color(QPalette::WindowText), QColor(Qt::white));

  platform::ProgressStart longer = job(1);
  longer.line1 = QStringLiteral("Die Steuererklärung wird als XML-Datei für die elektronische Einreichung erstellt");
  window.Start_Parameters(longer);
  EXPECT_TRUE(heading.wordWrap());
  // A wrapped heading gets a fixed box of 274 by 50 pixels and moves up from y 15 to y 10.
  EXPECT_EQ(heading.geometry(), QRect(heading.x(), 10, 274, 50));
  EXPECT_EQ(window.lblTitelWeiss().geometry(), heading.geometry().translated(0, 1));
  EXPECT_EQ(window.lblTitelWeiss().text(), longer.line1);
}

TEST_F(frmBitteWartenTest, ThreePicturesAndNoneForOtherIds) {
  frmBitteWarten window;
  QImage shown[3];
  for (int picture = 0; picture <= 2; ++picture) {
    window.Start_Parameters(job(1, picture));
    // The assertion stops the test before a null pixmap is stored, since the comparisons below
    // need three real images.
    ASSERT_FALSE(window.imgBild().pixmap().isNull()) << picture;
    shown[picture] = window.imgBild().pixmap().toImage();
    EXPECT_EQ(window.imgBild().geometry(), window.rect());
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
  EXPECT_NE(shown[0], shown[2]);
  // The window still shows picture 2 when this loop starts, so a null pixmap proves that an
  // unknown id removes the old picture and does not merely leave it alone.
  for (const int other : {3, -1, 255}) {
    window.Start_Parameters(job(1, other));
    EXPECT_TRUE(window.imgBild().pixmap().isNull()) << other;
  }
}

TEST_F(frmBitteWartenTest, RemainingTimeFollowsTheClock) {
  frmBitteWarten window;
  window.Start_Parameters(job(10));
  // One of ten steps took 20 s, so nine more at that pace need 180 s, and the label says 4 min. In
  // the second run 5 s per step gives 45 s, and the label says 60 s. Both texts lie above the
  // plain estimate.
  later(20);
  window.Next_Position(QString());
  EXPECT_EQ(window.lblZeit().text(), QStringLiteral("Verbleibende Zeit: 4 min"));

  // A new start also restarts the time measurement. The next step counts 5 s and not the 25 s
  // since the first start.
  window.Start_Parameters(job(10));
  later(5);
  window.Next_Position(QStringLiteral("Seite 2"));
  EXPECT_EQ(window.lblZeit().text(), QStringLiteral("Verbleibende Zeit: 60 s"));
  EXPECT_EQ(window.lblText().text(), QStringLiteral("Seite 2"));
}

TEST_F(frmBitteWartenTest, CloseBoxTogglesMinimisedAndNormal) {
  frmBitteWarten window;
  window.Start_Parameters(job(4));
  window.Next_Position(QString());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Bitte warten"));

  // close() returns false because the window refuses the close event. It minimises itself instead
  // and still counts as loaded, so a running job keeps its window.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isMinimized());
  EXPECT_TRUE(runState().gBitteWartenLoaded);
  EXPECT_TRUE(window.Shown());
  // The percentage goes into the title only while the window is minimised. Two of four steps are
  // done here, hence 50 %; after the window is restored, the next step puts the plain title back.
  window.Next_Position(QString());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("50 % Bitte warten"));

  EXPECT_FALSE(window.close());
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
  window.Next_Position(QString());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Bitte warten"));
}

TEST_F(frmBitteWartenTest, LetsPendingEventsRunOnlyWhenATextChanged) {
  frmBitteWarten window;
  // With 1000 steps a single one is 0.1 %, so the label stays at 0 % and only the bar could move.
  window.Start_Parameters(job(1000));
  EventCounter counter;
  // Qt owns the posted event from here on. It stays in the queue until something processes events
  // for this thread.
  QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  window.Next_Position(QString());
  EXPECT_EQ(counter.received, 0) << "nothing visible changed but the bar";
  EXPECT_EQ(window.model().position(), 1);
  // No second event is posted. The one still waiting from before is delivered now, so the count
  // goes from 0 to 1.
  window.Next_Position(QStringLiteral("Seite 3"));
  EXPECT_EQ(counter.received, 1) << "the information line changed";
}

TEST_F(frmBitteWartenTest, RunningBuildShowsTheWindowAndPlacesMessagesBelowIt) {
  // The fixture's double comes back however the test ends.
  struct Installed {
    // Holds the dialogs that were installed before; the destructor hands them back to the
    // platform.
    std::unique_ptr<platform::Dialogs> previous;
    ~Installed() { platform::setDialogs(std::move(previous)); }
  };
  // The raw pointer is kept for the checks only, as the platform takes ownership in the next
  // statement. It must not be used once the earlier dialogs are back.
  auto* app = new core::AppDialogs();
  const Installed installed{platform::setDialogs(std::unique_ptr<platform::Dialogs>(app))};
  // A step without a started job must not open a window.
  app->progressNext(QStringLiteral("ohne Fenster"));
  EXPECT_FALSE(app->progressShown());
  EXPECT_FALSE(runState().gBitteWartenLoaded);

  app->progressStart(job(4));
  app->progressNext(QString());
  ASSERT_TRUE(app->progressShown());
  EXPECT_TRUE(runState().gBitteWartenLoaded);
  const QRect progress = app->progressGeometry();
  EXPECT_FALSE(progress.isEmpty());

  auto box = core::LoadMsgBoxVLM(QStringLiteral("Drucker nicht bereit"), 0, QString());
  const core::Twips twips(*box);
  // The message box sits 30 twips below the lower edge of the progress window. Both positions go
  // through the same pixel conversion before they are compared.
  EXPECT_EQ(twips.fromPixelsY(box->y()), twips.fromPixelsY(progress.y() + progress.height()) + 30);

  app->progressStart(job(2));
  EXPECT_TRUE(app->progressShown()) << "a new job in the open window";
  app->progressUnload();
  EXPECT_FALSE(app->progressShown());
  EXPECT_FALSE(runState().gBitteWartenLoaded);
  EXPECT_TRUE(app->progressGeometry().isNull());
}

}  // namespace
