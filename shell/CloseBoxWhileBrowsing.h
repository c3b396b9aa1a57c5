#pragma once

class QWindow;

// The main window's close box while the client browser is open: the browser closes as its
// "Schliessen" closes it, and the program ends as the close box ends it.
namespace shell {

// Answers the window system's close requests of the main window while a modal window blocks
// it (installed once the main window is shown).
void AnswerCloseBoxWhileBrowsing();

// A close request for the blocked window: when it is the main window and the browser is the
// modal window in front, the browser closes and the main window is asked to close after it.
// Any other modal window (a message, a dialog over the browser) keeps the request waiting for
// its answer, as before.
void CloseRequestedWhileBlocked(QWindow& window);

}  // namespace shell
