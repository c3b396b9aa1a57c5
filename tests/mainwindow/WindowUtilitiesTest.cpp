// Monitors, proportional resizing, the message watcher and the small shell helpers.
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "shell/Mausrad.h"
#include "shell/ResizeForms.h"
#include "shell/ShellHelpers.h"
#include "shell/clsMonitors.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QWheelEvent>

namespace mainwindow_tests {
namespace {

TEST(MonitorsTest, OneMonitorPerScreenAndCentringOnTheReferencesMonitor) {
  // The expected positions below rest on this layout: a 1600 x 1200 screen on the left and a 1280
  // x 1024 screen that begins at x = 1600. The assertion ends the test before monitor 2 is read if
  // there is no second screen.
  ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the tests run on two offscreen screens";
  shell::clsMonitors monitors;
  ASSERT_EQ(monitors.monitors().size(), 2u);
  EXPECT_EQ(monitors.monitors().at(2).Left, 1600);
  EXPECT_EQ(monitors.monitors().at(2).WorkRight, 2880);
  // Monitors are numbered from 1 and found by pixel: x = 1700 lies between 1600 and 2880, so
  // monitor 2 answers. A point outside both screens gives -1.
  EXPECT_EQ(monitors.GetMonitorFromXYPoint(1700, 10), 2);
  EXPECT_EQ(monitors.GetMonitorFromXYPoint(10, 10), 1);
  EXPECT_EQ(monitors.GetMonitorFromXYPoint(5000, 5000), -1);
  EXPECT_EQ(monitors.getMonitorKey(), 1) << "the point (1, 1) without a reference";
  EXPECT_EQ(monitors.DesktopWidth(), 2880);

  QWidget reference;
  reference.setGeometry(1700, 100, 300, 200);
  QWidget window;
  window.resize(400, 300);
  monitors.CenterFormOnMonitor(window, &reference);
  // The result is (2040, 362): 440 pixels into the second screen plus its left edge of 1600.
  // Without that edge the window would land on the first screen.
  EXPECT_EQ(window.pos(), QPoint((1280 - 400) / 2 + 1600, (1024 - 300) / 2));
  // The window positions are in pixels, but these getters answer in twips, 15 to the pixel: 1280
  // becomes 19200 and the left edge 1600 becomes 24000.
  EXPECT_EQ(monitors.getMonitorWidth(&reference), 1280 * 15);
  EXPECT_EQ(monitors.getMonitorLeft(&reference), 1600 * 15);

  monitors.CenterFormOnMonitor(window, nullptr, 1);
  EXPECT_EQ(window.pos(), QPoint(600, 450));
  // No such monitor: centred on the screen.
  monitors.CenterFormOnMonitor(window, nullptr, 9);
  EXPECT_EQ(window.pos(), QPoint((1600 - 400) / 2, (1200 - 300) / 2));
}

// A 400 x 300 form with one control for each scaling rule: a plain field, a field hidden by its
// position and a list of fixed height. The tests resize the form and call the helper themselves,
// since the form is not shown.
class ResizeFormsTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The helper remembers a form's first measurement between calls, so it is reset before and
    // after each test.
    shell::resetResizeForms();
    window.setObjectName(QStringLiteral("frmTest"));
    window.resize(400, 300);
    text = new QLineEdit(&window);
    text->setObjectName(QStringLiteral("Text1"));
    text->setGeometry(40, 30, 100, 20);
    hidden = new QLineEdit(&window);
    hidden->setObjectName(QStringLiteral("Hidden"));
    // Hidden here means moved 5000 pixels to the left, not made invisible: the field sits at x =
    // -4940 and its real place is 60.
    hidden->setGeometry(60 - 5000, 60, 100, 20);
    combo = new QComboBox(&window);
    combo->setObjectName(QStringLiteral("Liste"));
    combo->setProperty("Index", 2);
    // In Qt this sets the minimum and the maximum height to 22, so no later geometry can change
    // the height.
    combo->setFixedHeight(22);
    combo->setGeometry(80, 90, 100, 22);
  }
  void TearDown() override {
    shell::resetResizeForms();
    CoreFixture::TearDown();
  }
  // The form owns the three controls as its children and deletes them with itself; the pointers
  // below must not be deleted.
  QWidget window;
  QLineEdit* text = nullptr;
  QLineEdit* hidden = nullptr;
  QComboBox* combo = nullptr;
};

TEST_F(ResizeFormsTest, ControlsScaleFromTheFirstMeasurement) {
  shell::ResizeFormControls(window);
  EXPECT_EQ(text->geometry(), QRect(40, 30, 100, 20)) << "the first measurement leaves the controls";
  EXPECT_EQ(window.property("Tag").toString(), QStringLiteral("L"));
  window.resize(800, 600);
  shell::ResizeFormControls(window);
  EXPECT_EQ(text->geometry(), QRect(80, 60, 200, 40));
  // The offset is taken off before scaling and put back after it: -4940 + 5000 = 60, doubled to
  // 120, then less 5000. Scaling the raw x would give -9880.
  EXPECT_EQ(hidden->x(), 120 - 5000) << "a hidden control stays hidden";
  EXPECT_EQ(hidden->width(), 200);
  EXPECT_EQ(combo->geometry(), QRect(160, 180, 200, 22)) << "a fixed height stays";
  window.resize(200, 150);
  shell::ResizeFormControls(window);
  // The factor is 200 / 400 = 0.5 of the first measurement, not of the doubled geometry set just
  // before, so x goes from 40 to 20. Repeated resizing therefore does not add up.
  EXPECT_EQ(text->geometry(), QRect(20, 15, 50, 10));
}

TEST_F(ResizeFormsTest, NothingMovesAtTheDesignWidthOrOffTheScreen) {
  shell::ResizeFormControls(window);
  QMainWindow main;
  main.resize(801, 600);  // 12015 twips
  // The project holds a plain pointer to this local window. It is set back to null further down,
  // before the window is destroyed, so that no later test reaches a dead object.
  core::gProjekt().hwnd = &main;
  window.resize(800, 600);
  shell::ResizeFormControls(window);
  EXPECT_EQ(text->geometry(), QRect(40, 30, 100, 20));
  // This tag replaces the "L" left by the first call and lifts the check on the main window's
  // width: the same call now doubles the controls.
  window.setProperty("Tag", QStringLiteral("Ausnahme"));
  shell::ResizeFormControls(window);
  EXPECT_EQ(text->geometry(), QRect(80, 60, 200, 40));
  core::gProjekt().hwnd = nullptr;

  window.move(0, 2000);  // 30000 twips
  window.resize(400, 300);
  shell::ResizeFormControls(window);
  // At 400 x 300 the controls would go back to their first geometry; that they stay doubled shows
  // the call did nothing for a form this far down.
  EXPECT_EQ(text->geometry(), QRect(80, 60, 200, 40));
}

// Counts the wheel events that really reach the widget, which tells a swallowed message from a
// delivered one.
class WheelTarget final : public QWidget {
 public:
  int wheels = 0;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    ++wheels;
    event->accept();
  }
};

// Sends one upward notch of 120 straight to the widget. sendEvent returns only after event filters
// and widget have run, so counts can be checked at once.
void sendWheel(QWidget& target) {
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&target, &wheel);
}

TEST(MausradTest, BeforeMaySwallowTheMessageElseAfterFollowsTheWindow) {
  WheelTarget target;
  shell::Mausrad watcher;
  QStringList seen;
  bool swallow = true;
  // The arguments come by reference, and setting the message number to 0 is what swallows the
  // message. The wheel delta is in the upper 16 bits of wParam, hence the shift.
  watcher.Before = [&](std::int32_t& uMaus, std::int32_t& wParam, std::int32_t&, std::int32_t&) {
    seen << QStringLiteral("Before %1 %2").arg(uMaus).arg(wParam >> 16);
    if (swallow) uMaus = 0;
  };
  watcher.After = [&](std::int32_t& uMaus, std::int32_t&, std::int32_t&) {
    seen << QStringLiteral("After %1 seen %2").arg(uMaus).arg(target.wheels);
  };
  watcher.scroll(&target, {shell::Mausrad::kWheel});
  sendWheel(target);
  EXPECT_EQ(target.wheels, 0);
  swallow = false;
  sendWheel(target);
  EXPECT_EQ(target.wheels, 1);
  // The first wheel was swallowed, so it left a Before entry and no After. For the second, After
  // already sees a count of 1, which proves that it runs once the window has handled the event.
  EXPECT_EQ(seen, (QStringList{"Before 522 120", "Before 522 120", "After 522 seen 1"}));

  // Any number of windows can be watched; unwatching gives the window its messages back.
  WheelTarget second;
  shell::Mausrad other;
  other.Before = [](std::int32_t& uMaus, std::int32_t&, std::int32_t&, std::int32_t&) { uMaus = 0; };
  other.scroll(&second, {shell::Mausrad::kWheel});
  sendWheel(second);
  EXPECT_EQ(second.wheels, 0);
  other.Unscroll();
  sendWheel(second);
  EXPECT_EQ(second.wheels, 1);
}

class ShellHelpersTest : public MainWindowFixture {};

TEST_F(ShellHelpersTest, CantonCodesByNumber) {
  const std::pair<int, const char*> cases[] = {{0, "CH"}, {1, "AG"}, {8, "GE"}, {26, "ZH"}, {27, "FL"}, {28, ""}, {-1, ""}};
  // Numbers just past either end, 28 and -1, give an empty code instead of reading outside the
  // table.
  for (const auto& [index, code] : cases) EXPECT_EQ(shell::KantonCode(static_cast<std::int16_t>(index)), QLatin1String(code)) << index;
}

TEST_F(ShellHelpersTest, TheNotEnteredMarkAndThePrinterMeasure) {
  shell::SetNotErfasst(QString(), QStringLiteral("A"));  // no page current: nothing
  core::TaxForm& page = core::gTaxForms().Add(QStringLiteral("GHS GHA"));
  core::TaxForm& current = core::gTaxForm();
  // The key ties the current form to the page added above; the mark is then read from that page.
  // An entry of blanks alone counts as not entered, while " 12 " clears the mark.
  current.key = QStringLiteral("GHS GHA");
  current.curDBField = QStringLiteral("GHS");
  current.curName = QStringLiteral("GH");
  shell::SetNotErfasst(QStringLiteral("   "), QStringLiteral("A"));
  EXPECT_TRUE(page.NotErfasst);
  shell::SetNotErfasst(QStringLiteral(" 12 "), QStringLiteral("A"));
  EXPECT_FALSE(page.NotErfasst);

  shell::setPrinterCapability([](std::int32_t capability) { return capability == 88 ? 600 : 0; });
  // An inch has 1440 twips, so 600 dots per inch give 1440 / 600 = 2.4. A capability of 0 yields
  // no value rather than a division by zero.
  EXPECT_EQ(shell::TwipsPerPixel(88), 2.4);
  EXPECT_EQ(shell::TwipsPerPixel(90), std::nullopt);
  // An empty function takes the faked printer away again, so it does not stay in force for later
  // tests.
  shell::setPrinterCapability({});
  EXPECT_GT(shell::TwipsPerPixel(88).value_or(0), 0);
  EXPECT_EQ(shell::TwipsPerPixel(8), std::nullopt);

  EXPECT_TRUE(shell::IsPdfPrinterInstalled());
  EXPECT_TRUE(shell::IsNotGeVdNatPers());
  core::gProjekt().NatJur = QStringLiteral("N");
  EXPECT_FALSE(shell::IsNotGeVdNatPers());
  core::runState().gHelpContext = 7;
  shell::ResetHelpContext(QStringLiteral("GHS GHA"), QStringLiteral("VA"), 3);
  EXPECT_EQ(core::runState().gHelpContext, -1);
}

TEST_F(ShellHelpersTest, TheFederalCaptionsByCanton) {
  const std::pair<const char*, QStringList> cases[] = {
      {"GE", {"UpdateSalaryCertificateCaptions(1)"}},
      {"TI", {"UpdateSalaryCertificateCaptions(1)", "UpdateSalaryCertificateCaptions(1)", "UpdateFormMACaptions(1,0)"}},
      {"GR", {"UpdateFormMACaptions(1,9)"}},
      {"SH", {"UpdateFormMACaptions(1,0)"}},
      {"ZH", {"UpdateSalaryCertificateCaptions(1)"}},
      {"LU", {"UpdateFormMACaptions(1,4)"}},
  };
  for (const auto& [kanton, expected] : cases) {
    core::gProjekt().setKanton(QLatin1String(kanton));
    // The recorder adds up calls across rounds, so it is emptied for each canton. Order and
    // repeats count in the comparison: TI expects the salary certificate call twice.
    calls().clear();
    shell::AddFederalForms(1);
    EXPECT_EQ(calls(), expected) << kanton;
  }
}

}  // namespace
}  // namespace mainwindow_tests
