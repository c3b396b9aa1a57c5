/*
 * Picks X11 close requests out of the native event stream and hands those for a window blocked by
 * a modal one to a handler. onBlockedCloseRequest looks up the atoms and installs a single filter,
 * which tests events with closeRequestWindow and calls the handler later from the event loop.
 * Other events go on to Qt.
 */
#include "platform/BlockedCloseRequests.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace platform {
namespace {

// Waits for the server's answer and gives 0 when there is none. The reply is allocated with malloc
// by xcb, hence the deleter free.
std::uint32_t internAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                                      &std::free);
  return reply ? reply->atom : 0;
}

// Qt holds back the close events of every window but the modal one while a modal window is
// shown.
bool blocked(const QWindow& window) {
  // The modal window itself is not blocked, so its close requests stay with Qt.
  const QWindow* modal = QGuiApplication::modalWindow();
  return modal && modal != &window;
}

class CloseRequestFilter final : public QAbstractNativeEventFilter {
 public:
  CloseRequestFilter(CloseRequestAtoms atoms, BlockedCloseHandler handler) : atoms_(atoms), handler_(std::move(handler)) {}
  void setHandler(BlockedCloseHandler handler) { handler_ = std::move(handler); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    const std::uint32_t id = closeRequestWindow(eventType, message, atoms_);
    if (id == 0) return false;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (window->winId() != id || !blocked(*window)) continue;
      // Handled once the window system's event is done, as a click would be.
      QTimer::singleShot(0, qGuiApp, [this, target = QPointer<QWindow>(window)] {
        if (target && handler_) handler_(*target);
      });
      return true;
    }
    return false;
  }

 private:
  CloseRequestAtoms atoms_;
  BlockedCloseHandler handler_;
};

std::unique_ptr<CloseRequestFilter>& installed() {
  static std::unique_ptr<CloseRequestFilter> filter;
  return filter;
}

}  // namespace

std::uint32_t closeRequestWindow(const QByteArray& eventType, const void* event, const CloseRequestAtoms& atoms) {
  if (eventType != "xcb_generic_event_t" || !event || atoms.protocols == 0) return 0;
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  // The top bit marks events sent by another client, as close requests are: 0xa1 masked with 0x7f
  // gives 0x21, the client message type.
  if ((generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return 0;
  const auto* message = static_cast<const xcb_client_message_event_t*>(event);
  if (message->format != 32 || message->type != atoms.protocols || message->data.data32[0] != atoms.deleteWindow) return 0;
  return message->window;
}

// Later calls only exchange the handler, so an event never passes through two filters.
void onBlockedCloseRequest(BlockedCloseHandler handler) {
  if (installed()) {
    installed()->setHandler(std::move(handler));
    return;
  }
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  const CloseRequestAtoms atoms{internAtom(x11->connection(), "WM_PROTOCOLS"), internAtom(x11->connection(), "WM_DELETE_WINDOW")};
  if (atoms.protocols == 0 || atoms.deleteWindow == 0) return;
  installed() = std::make_unique<CloseRequestFilter>(atoms, std::move(handler));
  qGuiApp->installNativeEventFilter(installed().get());
}

}  // namespace platform
