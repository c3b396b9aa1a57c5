/*
 * Closes the shell, either through the main window's unload or by releasing its windows.
 */
#include "shell/ProgramEnd.h"

#include "shell/Beiblaetter.h"
#include "shell/Menu_Mdi.h"
#include "shell/RunOtherMenus.h"
#include "shell/frmLogo.h"

#include <QString>

namespace shell {

void EndThroughUnload(bool runExit) {
  if (runExit) RunOtherMenus(QStringLiteral("EXIT"));
  // Looked up after "EXIT", so a window gone by then is skipped.
  if (Menu_Mdi* main = loadedMenuMdi()) main->unload();
}

void EndWindows() {
  UnloadBeiblaetter();
  unloadFrmLogo();
  unloadMenuMdi();
}

}  // namespace shell
