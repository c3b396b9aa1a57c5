#include "shell/ShellState.h"

#include "shell/Anmeldung.h"
#include "shell/Menu_Mdi.h"
#include "shell/StartupServices.h"
#include "shell/StartupTrace.h"
#include "shell/SwitchProgram.h"
#include "shell/SwitchServices.h"
#include "shell/frmLogo.h"

namespace shell {

ShellState& shellState() {
  static ShellState state;
  return state;
}

void resetShell() {
  unloadFrmLogo();
  unloadMenuMdi();
  shellState() = ShellState{};
  resetStartupServices();
  resetStartupTrace();
  resetLoginFailures();
  resetProgramStarter();
  setSwitchServices(nullptr);
}

}  // namespace shell
