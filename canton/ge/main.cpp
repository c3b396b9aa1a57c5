#include "clients/Hooks.h"
#include "core/AppDialogs.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "shell/CheckMarkerFiles.h"
#include "shell/Menu_Mdi.h"
#include "shell/ReadReg1.h"
#include "shell/SubMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::setDialogs(std::make_unique<core::AppDialogs>());
  clients::installHooks();
  try {
    core::Projekt& p = core::gProjekt();
    // The identity of the Geneva build, in this order: the names derive from it.
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.WHEingabe = true;
    p.NoAssistent = true;
    p.PDF417 = true;
    p.BarcodeVer = QStringLiteral("1.1");
    p.setYear(2015);
    p.NoOfVideos = 0;
    p.Version = core::programVersion();

    shell::CheckMarkerFiles(QCoreApplication::arguments().mid(1));
    shell::ReadReg1();
    p.Zwischen_Jahr = true;
    p.HasZwischTax = false;
    shell::SubMain();
    // The main window runs the program until it is closed.
    const shell::Menu_Mdi* main = shell::loadedMenuMdi();
    const int code = main && main->isVisible() ? QApplication::exec() : 0;
    platform::dialogs().exitProgram(code);
  } catch (const platform::ProgramEnded& ended) {
    return ended.code;
  }
}
