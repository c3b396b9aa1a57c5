#include "shell/RunOtherMenus.h"

#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "shell/Menu_Mdi.h"
#include "shell/frmAbout.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"

namespace shell {

void RunOtherMenus(const QString& key) {
  core::enterProc(QStringLiteral("RunOtherMenus"));
  const QString command = key.toUpper();
  if (command == QLatin1String("INFO")) {
    ShowAbout();
    return;
  }
  if (command != QLatin1String("EXIT")) {
    otherParts().runCommand(command);
    return;
  }
  core::Projekt& p = core::gProjekt();
  if (p.FB) {
    CloseMainForm(false);
    ClearAll(false);
    core::cantonLayer().ClearAllKanton();
    return;
  }
  if (Menu_Mdi* main = loadedMenuMdi()) main->close();
}

}  // namespace shell
