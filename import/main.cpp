#include "import/FormDatenImport.h"
#include "platform/Dialogs.h"
#include "platform/IniSettingsStore.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::setDialogs(std::make_unique<platform::QtDialogs>(platform::QtDialogs::TextFormat::Plain));
  platform::setSettings(std::make_unique<platform::IniSettingsStore>());
  clientimport::FormDatenImport window;
  window.setWildcardsFolder(QFileInfo(platform::IniSettingsStore::defaultUserFile()).path());
  window.show();
  try {
    return QApplication::exec();
  } catch (const platform::ProgramEnded& ended) {
    return ended.code;
  }
}
