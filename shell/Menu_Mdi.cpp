#include "shell/Menu_Mdi.h"

#include "core/Projekt.h"
#include "shell/StartupTrace.h"
#include "shell/frmLogo.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include <memory>

namespace shell {
namespace {

std::unique_ptr<Menu_Mdi>& loaded() {
  static std::unique_ptr<Menu_Mdi> window;
  return window;
}

}  // namespace

Menu_Mdi::Menu_Mdi() : panel1_(new QLabel(this)) {
  setWindowTitle(core::gProjekt().Caption);
  statusBar()->addWidget(panel1_, 1);
}

bool Menu_Mdi::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    trace(QStringLiteral("Menu_Mdi.Activate"));
    // Once the activation has been delivered: the splash may still be the window it replaces.
    QMetaObject::invokeMethod(this, &unloadFrmLogo, Qt::QueuedConnection);
  }
  return QMainWindow::event(event);
}

Menu_Mdi& menuMdi() {
  if (!loaded()) loaded() = std::make_unique<Menu_Mdi>();
  return *loaded();
}

Menu_Mdi* loadedMenuMdi() { return loaded().get(); }

void unloadMenuMdi() { loaded().reset(); }

}  // namespace shell
