/*
 * Sets up the application's services, shows the client import window and runs the event loop.
 */
#include "import/FormDatenImport.h"
#include "platform/Dialogs.h"
#include "platform/IniSettingsStore.h"
#include "platform/QtDialogs.h"
#include "shell/ProgramApplication.h"

#include <QFileInfo>

int main(int argc, char* argv[]) {
  shell::ProgramApplication app(argc, argv);
  // Dialogs and settings are installed before the window is built, so its constructor can already
  // use them.
  platform::setDialogs(std::make_unique<platform::QtDialogs>(platform::QtDialogs::TextFormat::Plain));
  platform::setSettings(std::make_unique<platform::IniSettingsStore>());
  clientimport::FormDatenImport window;
  window.setWildcardsFolder(QFileInfo(platform::IniSettingsStore::defaultUserFile()).path());
  window.show();
  const int code = QApplication::exec();
  // An end code set on the application wins over the event loop's result.
  return app.endCode().value_or(code);
}
