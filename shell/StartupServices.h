#pragma once

#include <QString>

#include <functional>

// The services of other parts of the program that the start-up calls: the regional-settings
// check, the login and rights, the printer list and PDF printer check, the online menu, the
// question and schedule definitions, the start window and the representative firm. Each is
// installed by the part that provides it; until then its stand-in applies: nothing happens,
// every check answers no. The login and the rights run the user management's own routines
// unless a test installs a service in their place. Every call is recorded in the start-up
// trace under the service's name.
namespace shell {

struct StartupServices {
  std::function<bool()> SpracheRegion;
  std::function<bool(int how, bool force, bool powerOff)> ShutdownWindows;
  std::function<void()> AddFieldBenutzer;
  std::function<bool(const QString& password, bool coded)> CheckPassword;
  std::function<bool()> GetGesperrt;
  std::function<bool()> IsAdminUser;
  std::function<QString()> GetBenutzerGruppen;
  std::function<void()> ClearLoginDatum;
  std::function<bool()> IsNoFristenUser;
  std::function<void()> EnumeratePrinters;
  std::function<void(bool unload)> StartAdminTool;
  std::function<void()> CreateMenuOnline;
  std::function<void()> AssistentLesen;
  std::function<void()> BuildAssistantMenu;
  std::function<void(const QString& picture)> ShowFrmMenu;
  std::function<void()> LoadVertreter;
};

StartupServices& startupServices();
// Back to the stand-ins.
void resetStartupServices();

// The regional-settings correction of the start-up (SpracheRegion, unless a service replaces it):
// true when the settings were changed and the computer must restart.
bool startupSpracheRegion();
// The restart request of the start-up (ShutdownWindows, unless a service replaces it).
bool startupShutdownWindows(int how, bool force, bool powerOff);
// The login and rights of the start-up (the user management's routines, unless a service
// replaces them).
void startupAddFieldBenutzer();
// Shows the login; true when the user logged in.
bool startupCheckPassword(const QString& password, bool coded);
bool startupGetGesperrt();
bool startupIsAdminUser();
QString startupGetBenutzerGruppen();
void startupClearLoginDatum();
bool startupIsNoFristenUser();
void EnumeratePrinters();
void StartAdminTool(bool unload);
// Loads the online links (CreateMenuOnline, unless a service replaces it).
void startupCreateMenuOnline();
void AssistentLesen();
// Builds the steps of the guided input (at every build of the standard menus).
void BuildAssistantMenu();
// Shows the start window with the picture.
void ShowFrmMenu(const QString& picture);
void LoadVertreter();

}  // namespace shell
