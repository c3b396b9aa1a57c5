/*
 * Opens the installer's window and runs the event loop until that window reports its exit code.
 */
#include "platform/QtDialogs.h"
#include "setup/Package.h"
#include "setup/frmFiskaroUpdate.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::setDialogs(std::make_unique<platform::QtDialogs>(platform::QtDialogs::TextFormat::Plain));
  setup::Package package(QCoreApplication::applicationDirPath());
  setup::frmFiskaroUpdate window(package);
  // Queued, because start() may end the installer before exec() runs, and an exit() without a
  // running loop would have no effect.
  QObject::connect(&window, &setup::frmFiskaroUpdate::ended, &app, [](int code) { QCoreApplication::exit(code); },
                   Qt::QueuedConnection);
  window.start();
  return QApplication::exec();
}
