#include "shell/StartupServices.h"

#include "shell/Menu_Mdi.h"
#include "shell/ShutdownWindows.h"
#include "shell/SpracheRegion.h"
#include "shell/StartupTrace.h"
#include "shell/frmMenu.h"

namespace shell {
namespace {

// Records the call and runs the installed service; the stand-in gives the empty result.
template <typename Result, typename... Args>
Result call(const char* name, const std::function<Result(Args...)>& service, Args... args) {
  trace(QLatin1String(name));
  if (!service) return Result();
  return service(args...);
}

}  // namespace

StartupServices& startupServices() {
  static StartupServices services;
  return services;
}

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

void AddFieldBenutzer() { call("AddFieldBenutzer", startupServices().AddFieldBenutzer); }

bool CheckPassword(const QString& password, bool coded) {
  return call<bool, const QString&, bool>("CheckPassword", startupServices().CheckPassword, password, coded);
}

bool GetGesperrt() { return call("GetGesperrt", startupServices().GetGesperrt); }

bool IsAdminUser() { return call("IsAdminUser", startupServices().IsAdminUser); }

QString GetBenutzerGruppen() { return call("GetBenutzerGruppen", startupServices().GetBenutzerGruppen); }

void ClearLoginDatum() { call("ClearLoginDatum", startupServices().ClearLoginDatum); }

bool IsNoFristenUser() { return call("IsNoFristenUser", startupServices().IsNoFristenUser); }

void EnumeratePrinters() { call("EnumeratePrinters", startupServices().EnumeratePrinters); }

void StartAdminTool(bool unload) { call("StartAdminTool", startupServices().StartAdminTool, unload); }

void CreateMenuOnline() { call("CreateMenuOnline", startupServices().CreateMenuOnline); }

void AssistentLesen() { call("AssistentLesen", startupServices().AssistentLesen); }

void ShowFrmMenu(const QString& picture) {
  trace(QStringLiteral("frmMenu"));
  if (const auto& service = startupServices().ShowFrmMenu) {
    service(picture);
    return;
  }
  Menu_Mdi& main = menuMdi();
  main.startWindow().setPicture(picture);
  main.menuPicture(true);
}

void LoadVertreter() { call("LoadVertreter", startupServices().LoadVertreter); }

}  // namespace shell
