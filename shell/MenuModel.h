#pragma once

#include "core/Menus.h"

#include <QString>

#include <cstdint>
#include <optional>

// The menu table of the main window: every entry of every menu is made through MakeMenu,
// which appends it to the menu bar and records it in Projekt.Menus under the decimal text of
// its command identifier.
namespace shell {

// Entry kinds.
enum MenuKind : std::int16_t {
  kTopMenu = -1,
  kCommand = 0,
  kSubMenu = 1,
  kSubCommand = 2,
  kThirdMenu = 3,
  kThirdCommand = 4,
};

// Menu groups, one per top-level menu.
enum MenuGroup : std::int16_t {
  kGroupFile = 1,
  kGroupStamm = 2,
  kGroupForms = 3,
  kGroupExtras = 4,
  kGroupOnline = 5,
  kGroupHelp = 7,
  kGroupDialoge = 8,
};

// The state of the menu build, kept for the life of the program.
struct MenuBuildState {
  QString topCaption;
  QString subCaption;
  std::int16_t count = 0;
  std::int16_t lastGroup = 0;
  std::int16_t firstEntry = 0;
  std::int32_t lastId = 0;
  std::int16_t startWindowHidden = 0;
};

struct MenuState {
  MenuBuildState build;
  std::int16_t gLastTopMenu = 0;    // highest menu-bar position a rebuild removes
  std::int16_t gFoundMenuPos = 0;   // position found by the last successful FindMenu
  std::optional<core::Menu> current;  // the entry of the command that runs, or none
};

MenuState& menuState();
void resetMenuState();

// Makes one entry. A skip flag of -1 makes none, but the form's pages are still registered,
// as invisible; a main-form flag other than 0 makes the key the main-form key.
void MakeMenu(const QString& caption, const QString& key, std::int16_t kind, std::int16_t group, std::int16_t menuIndex,
              std::int16_t skip, std::int16_t mainForm);

// The command identifier of the first entry with the key (any case) among the standard menus
// (flag set) or the forms menu; 0 when none. The ranges include the first entry of the next
// group.
std::int32_t FindMenu(const QString& key, bool standardMenus);

// Redraws the menu bar unless a print run is active.
void MenusTopEnable(std::int16_t flag);
void MenusSubEnable(std::int16_t flag);

// The entry of the command identifier, or none.
core::Menu* menuEntry(std::int32_t commandId);
// Makes the entry of the identifier the current one (nothing for an unknown identifier).
void setCurrentMenu(std::int32_t commandId);

}  // namespace shell
