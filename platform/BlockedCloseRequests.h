#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

class QWindow;

// The window system's close requests (the title bar's close box) for a window that a modal
// window blocks. Qt drops them, so a main window would not answer its close box while a modal
// dialog is open; on X11 they are seen before Qt drops them and handed to a handler.
namespace platform {

using BlockedCloseHandler = std::function<void(QWindow&)>;

// Installs the handler on the running application; a later call replaces it. Without X11
// (offscreen, another window system) nothing is installed.
void onBlockedCloseRequest(BlockedCloseHandler handler);

// The X11 atoms a close request is made of.
struct CloseRequestAtoms {
  std::uint32_t protocols = 0;  // WM_PROTOCOLS
  std::uint32_t deleteWindow = 0;  // WM_DELETE_WINDOW
};

// The window an X11 event asks to close (a WM_PROTOCOLS client message carrying
// WM_DELETE_WINDOW), or 0 for any other event.
std::uint32_t closeRequestWindow(const QByteArray& eventType, const void* event, const CloseRequestAtoms& atoms);

}  // namespace platform
