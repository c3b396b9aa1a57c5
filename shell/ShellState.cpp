/*
 * Owns the shell's run-long state and puts the whole shell back to its starting point. The reset
 * unloads the windows and clears the page and menu state, then removes the installed services and
 * hooks.
 */
#include "shell/ShellState.h"

#include "forms/ShellServices.h"
#include "shell/Anmeldung.h"
#include "shell/CommandTargets.h"
#include "shell/HelpDocuments.h"
#include "shell/OnlineMenu.h"
#include "shell/AttributGruppen.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/ResizeForms.h"
#include "shell/Stamm.h"
#include "shell/ReturnServices.h"
#include "shell/StartupServices.h"
#include "shell/StartupTrace.h"
#include "shell/SwitchProgram.h"
#include "shell/SwitchServices.h"
#include "shell/frmLogo.h"

namespace shell {

ShellState& shellState() {
  // Created at the first call and shared by all callers.
  static ShellState state;
  return state;
}

void resetShell() {
  unloadFrmLogo();
  resetPageState();
  unloadMenuMdi();
  resetMenuState();
  resetResizeForms();
  resetAttributGruppen();
  setOtherParts(nullptr);
  setReturnServices(nullptr);
  forms::setShellServices(nullptr);
  // Assigning a fresh object resets every field to its default, including fields added later.
  shellState() = ShellState{};
  resetStartupServices();
  resetStartupTrace();
  resetLoginFailures();
  resetProgramStarter();
  setSwitchServices(nullptr);
  setReturnChooser(nullptr);
  resetCommandTargets();
  resetOnlineLinks();
  // Empties the hook itself, which pauseIdle() returns by reference.
  pauseIdle() = nullptr;
}

}  // namespace shell
