/*
 * Holds at most one splash window in a function-local static and creates, hands out and destroys
 * it on request. Activating the window runs a nested event loop until the second changes, so other
 * code, unloadFrmLogo included, can run while the window is still inside its own event handler.
 * The waiting flag tells both sides of that.
 */
#include "shell/frmLogo.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Monitors.h"
#include "platform/Paths.h"
#include "shell/Menu_Mdi.h"
#include "shell/Monitors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <memory>

namespace shell {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 281;
constexpr int kClockPollMs = 10;

std::unique_ptr<frmLogo>& loaded() {
  static std::unique_ptr<frmLogo> window;
  return window;
}

// Pads with a zero: 7 gives "07", 24 stays "24".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

frmLogo::frmLogo() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), image_(new QLabel(this)) {
  platform::dialogs().setBusy(true);
  setFixedSize(kWidth, kHeight);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  const core::Projekt& p = core::gProjekt();
  const QString picture =
      p.BmpsPfad() + QStringLiteral("Vorspann_fiskaro") + twoDigits(p.YearShort()) + QStringLiteral(".gif");
  image_->setGeometry(0, 0, kWidth, kHeight);
  image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image_->setPixmap(QPixmap(platform::resolvePath(picture)));

  const std::int32_t monitor = core::runState().gMonitor;
  // A monitor number of 0 or less, or a failed placement on the wanted monitor, falls back to
  // centring by the main window.
  if (monitor <= 0 || !CenterFormOnMonitor(*this, monitor)) platform::CenterFormOnMonitor(*this, loadedMenuMdi());
  platform::dialogs().setBusy(false);
}

bool frmLogo::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The nested loop can deliver a further activation; without the flag that would start a second
  // wait inside the first.
  if (event->type() == QEvent::WindowActivate && !waiting_) {
    waiting_ = true;
    WaitForNextSecond();
    waiting_ = false;
  }
  return handled;
}

frmLogo& loadFrmLogo() {
  if (!loaded()) loaded() = std::make_unique<frmLogo>();
  return *loaded();
}

frmLogo* loadedFrmLogo() { return loaded().get(); }

void unloadFrmLogo() {
  if (!loaded()) return;
  loaded()->Image1().clear();
  QCoreApplication::processEvents();
  // Tested again because the events just processed may themselves have unloaded the splash.
  if (!loaded()) return;
  // A splash that is pausing in its own activation is deleted once that has returned.
  if (loaded()->waiting()) {
    loaded()->hide();
    // release empties loaded() at once, so a later loadFrmLogo builds a new window and the old one
    // has a single deleter.
    loaded().release()->deleteLater();
    return;
  }
  loaded().reset();
}

void WaitForNextSecond() {
  const qint64 start = platform::clock::now().toSecsSinceEpoch();
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    // Started at 5.3 s, the wait ends about 0.7 s later. Testing for a different second, not a
    // greater one, also ends it when the clock is set back.
    if (platform::clock::now().toSecsSinceEpoch() != start) loop.quit();
  });
  poll.start(kClockPollMs);
  loop.exec();
}

}  // namespace shell
