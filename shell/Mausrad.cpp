/*
 * Turns the Qt events of one watched window into message numbers with packed parameters and runs
 * the owner's handlers around the window's own handling. scroll installs this object as the
 * window's event filter and Unscroll takes it off. In between, eventFilter passes on events of
 * other objects and of unlisted messages; for a listed one it calls Before, delivers the event
 * itself and then calls After.
 */
#include "shell/Mausrad.h"

#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace shell {
namespace {

// The window-message number of an event; 0 for events without one.
std::int32_t messageOf(const QEvent& event) {
  switch (event.type()) {
    case QEvent::Wheel: return Mausrad::kWheel;
    case QEvent::MouseMove: return 512;
    case QEvent::MouseButtonPress: return 513;
    case QEvent::MouseButtonRelease: return 514;
    case QEvent::KeyPress: return 256;
    case QEvent::KeyRelease: return 257;
    default: return 0;
  }
}

// The wheel's parameters as the message carried them: the delta in the high word, the
// pointer position in the two words of lParam.
void parameters(const QEvent& event, std::int32_t& wParam, std::int32_t& lParam) {
  wParam = 0;
  lParam = 0;
  if (event.type() != QEvent::Wheel) return;
  const auto& wheel = static_cast<const QWheelEvent&>(event);
  // Going through 16 unsigned bits keeps a negative delta out of the low word: -120 becomes 0xFF88
  // and the result 0xFF880000.
  wParam = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(wheel.angleDelta().y())) << 16);
  const QPoint at = wheel.globalPosition().toPoint();
  lParam = static_cast<std::int32_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(at.y())) << 16) |
                                     static_cast<std::uint16_t>(at.x()));
}

}  // namespace

void Mausrad::scroll(QWidget* hwnd, const std::vector<std::int32_t>& uMaus) {
  Unscroll();
  if (!hwnd) return;
  window_ = hwnd;
  messages_ = uMaus;
  hwnd->installEventFilter(this);
}

void Mausrad::Unscroll() {
  // The QPointer is null once the window has been destroyed, so there is no filter left to remove
  // then.
  if (window_) window_->removeEventFilter(this);
  window_ = nullptr;
  messages_.clear();
}

bool Mausrad::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_.data() || delivering_) return QObject::eventFilter(watched, event);
  const std::int32_t message = messageOf(*event);
  if (message == 0 && !messages_.empty()) return QObject::eventFilter(watched, event);
  if (!messages_.empty() && std::find(messages_.begin(), messages_.end(), message) == messages_.end())
    return QObject::eventFilter(watched, event);
  std::int32_t uMaus = message;
  std::int32_t wParam = 0;
  std::int32_t lParam = 0;
  std::int32_t retval = 0;
  parameters(*event, wParam, lParam);
  if (Before) Before(uMaus, wParam, lParam, retval);
  if (uMaus == 0) return true;
  // A direct call to event() does not pass the filter again; the flag lets other events that reach
  // the window meanwhile go through unwatched.
  delivering_ = true;
  static_cast<QObject*>(watched)->event(event);
  delivering_ = false;
  if (After) After(uMaus, wParam, lParam);
  return true;
}

}  // namespace shell
