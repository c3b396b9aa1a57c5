#include "shell/ProgramEnd.h"

#include "shell/Menu_Mdi.h"
#include "shell/RunOtherMenus.h"

#include <QString>

namespace shell {

void EndThroughUnload(bool runExit) {
  if (runExit) RunOtherMenus(QStringLiteral("EXIT"));
  if (Menu_Mdi* main = loadedMenuMdi()) main->unload();
}

}  // namespace shell
