// Register: hands controls and libraries of a folder to the system's registrars.
#include "admin/Form1.h"
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::setDialogs(std::make_unique<platform::QtDialogs>(platform::QtDialogs::TextFormat::Plain));
  admin::Form1 window;
  // The dialog's own loop ends when "Abbrechen" closes it.
  window.exec();
  return 0;
}
