#include "shell/CloseBoxWhileBrowsing.h"

#include "platform/BlockedCloseRequests.h"
#include "shell/Menu_Mdi.h"
#include "shell/frmBlaettern.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace shell {

void AnswerCloseBoxWhileBrowsing() { platform::onBlockedCloseRequest(CloseRequestedWhileBlocked); }

void CloseRequestedWhileBlocked(QWindow& window) {
  Menu_Mdi* main = loadedMenuMdi();
  frmBlaettern* browser = frmBlaettern::loaded();
  if (!main || main->windowHandle() != &window || !browser || QApplication::activeModalWidget() != browser) return;
  browser->reject();
  // Once the browser's own loop has ended, the main window closes as its close box closes it.
  QTimer::singleShot(0, main, [target = QPointer<Menu_Mdi>(main)] {
    if (target) target->close();
  });
}

}  // namespace shell
