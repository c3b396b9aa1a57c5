/*
 * Routes the start-up's calls to other parts through one shared table of replaceable functions.
 * Every wrapper first records its name in the trace, then runs the installed function if there is
 * one. Without one, wrappers built on call do nothing, while the others fall back to the program's
 * own routine. A service therefore has to be installed before the start-up step that uses it.
 */
#include "shell/StartupServices.h"

#include "core/Projekt.h"

#include "shell/AddFieldBenutzer.h"
#include "shell/Anmeldung.h"
#include "shell/Benutzerrechte.h"
#include "shell/Menu_Mdi.h"
#include "shell/OnlineMenu.h"
#include "shell/ShutdownWindows.h"
#include "shell/SpracheRegion.h"
#include "shell/StartupTrace.h"
#include "shell/frmMenu.h"

namespace shell {
namespace {

// Records the call and runs the installed service; the stand-in gives the empty result.
template <typename Result, typename... Args>
Result call(const char* name, const std::function<Result(Args...)>& service, Args... args) {
  // Recorded before the service is looked at, so the trace shows the call even when nothing is
  // installed.
  trace(QLatin1String(name));
  // Result() is false for a bool and an empty text for a QString; for void it is a valid
  // expression that does nothing.
  if (!service) return Result();
  return service(args...);
}

// Records the call and runs the installed service, else the routine itself.
template <typename Result, typename... Args>
Result callOr(const char* name, const std::function<Result(Args...)>& service, Result (*routine)(Args...),
              Args... args) {
  trace(QLatin1String(name));
  // Works for void as well, since both branches then have type void. Service and routine must
  // share one signature, which the template parameters enforce.
  return service ? service(args...) : routine(args...);
}

}  // namespace

StartupServices& startupServices() {
  // Created on first use and handed out by reference, so whatever a caller installs is seen by all
  // the wrappers below.
  static StartupServices services;
  return services;
}

// Assigning a fresh table empties all entries at once, including those a test has put in.
void resetStartupServices() { startupServices() = StartupServices{}; }

bool startupSpracheRegion() {
  trace(QStringLiteral("SpracheRegion"));
  const auto& service = startupServices().SpracheRegion;
  return service ? service() : SpracheRegion();
}

bool startupShutdownWindows(int how, bool force, bool powerOff) {
  trace(QStringLiteral("ShutdownWindows"));
  const auto& service = startupServices().ShutdownWindows;
  return service ? service(how, force, powerOff) : ShutdownWindows(how, force, powerOff);
}

void startupAddFieldBenutzer() { callOr("AddFieldBenutzer", startupServices().AddFieldBenutzer, &AddFieldBenutzer); }

bool startupCheckPassword(const QString& password, bool coded) {
  // The template arguments are spelled out because deduction would fail: the service's signature
  // says const QString&, but the argument password alone would be deduced as plain QString.
  return callOr<bool, const QString&, bool>("CheckPassword", startupServices().CheckPassword, &CheckLogin, password,
                                            coded);
}

bool startupGetGesperrt() { return callOr("GetGesperrt", startupServices().GetGesperrt, &GetGesperrt); }

bool startupIsAdminUser() { return callOr("IsAdminUser", startupServices().IsAdminUser, &IsAdminUser); }

QString startupGetBenutzerGruppen() {
  return callOr("GetBenutzerGruppen", startupServices().GetBenutzerGruppen, &GetBenutzerGruppen);
}

void startupClearLoginDatum() { callOr("ClearLoginDatum", startupServices().ClearLoginDatum, &ClearLoginDatum); }

bool startupIsNoFristenUser() { return callOr("IsNoFristenUser", startupServices().IsNoFristenUser, &IsNoFristenUser); }

// There is no routine to fall back on here, so without an installed service only the trace entry
// remains. The same holds for the other wrappers that use call.
void EnumeratePrinters() { call("EnumeratePrinters", startupServices().EnumeratePrinters); }

void StartAdminTool(bool unload) { call("StartAdminTool", startupServices().StartAdminTool, unload); }

void startupCreateMenuOnline() { callOr("CreateMenuOnline", startupServices().CreateMenuOnline, &CreateMenuOnline); }

void AssistentLesen() { call("AssistentLesen", startupServices().AssistentLesen); }

void BuildAssistantMenu() { call("BuildAssistantMenu", startupServices().BuildAssistantMenu); }

void ShowFrmMenu(const QString& picture) {
  trace(QStringLiteral("frmMenu"));
  // An installed service replaces the whole display; the main window is then not touched from
  // here.
  if (const auto& service = startupServices().ShowFrmMenu) {
    service(picture);
    return;
  }
  Menu_Mdi& main = menuMdi();
  // The picture is set before menuPicture(true) is called, so the start window already has it by
  // then.
  main.startWindow().setPicture(picture);
  main.menuPicture(true);
}

void LoadVertreter() { call("LoadVertreter", startupServices().LoadVertreter); }

}  // namespace shell
