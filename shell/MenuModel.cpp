/*
 * Builds and searches the table of menu entries. MakeMenu numbers the visible entries, notes the
 * position at which each group starts and files each entry under its command identifier; FindMenu
 * uses those start positions to search one range by key, and menuEntry goes from an identifier
 * back to its entry. The counters and captions that one MakeMenu call leaves for the next live in
 * the shared MenuState, so entries must be made in menu order.
 */
#include "shell/MenuModel.h"

#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"

namespace shell {

MenuState& menuState() {
  static MenuState state;
  return state;
}

void resetMenuState() { menuState() = MenuState{}; }

void MakeMenu(const QString& caption, const QString& key, std::int16_t kind, std::int16_t group, std::int16_t menuIndex,
              std::int16_t skip, std::int16_t mainForm) {
  core::enterProc(QStringLiteral("MakeMenu"));
  core::RunState& run = core::runState();
  core::Projekt& p = core::gProjekt();
  MenuBuildState& build = menuState().build;
  run.gMenuEntryHidden = 0;
  if (run.gMenuCountReset) {
    build.count = 0;
    run.gMenuCountReset = false;
  }
  if (build.count == 0) run.gMainFormKey = QStringLiteral("GHS GHA");
  if (skip == -1) {
    run.gMenuEntryHidden = -1;
  } else {
    ++build.count;
    // The first entry of a group records its position as the group's start: if twelve visible
    // entries stand before the forms group, its start point is 13. Skipped entries are not
    // counted, so the positions have no gaps.
    if (group != build.lastGroup || build.firstEntry != -1) {
      p.SetStartPoints(group, build.count);
      build.firstEntry = -1;
    }
    std::int32_t id = 0;
    switch (kind) {
      case kTopMenu:
        build.topCaption = caption;
        id = p.MenuAddTop(caption);
        break;
      case kCommand:
        // Clearing the submenu caption keeps a plain command from being filed under the submenu
        // made before it; a kSubCommand entry inherits that caption on purpose of its place below
        // it.
        build.subCaption.clear();
        id = p.MenuAddSMenuWithoutS(caption);
        break;
      case kSubMenu:
        build.subCaption = caption;
        id = p.MenuAddSMenuWithS(caption);
        break;
      case kSubCommand:
        id = p.MenuAddBottom(caption);
        break;
      case kThirdMenu:
        id = p.MenuBottomWSM(caption);
        break;
      default:
        id = p.MenuAddThird(caption);
        break;
    }
    build.lastId = id;
    build.lastGroup = group;
    core::Menu& entry = p.menus().Add(key, QString::number(id));
    entry.Caption = caption;
    entry.TOPCaption = build.topCaption;
    entry.SMUCaption = build.subCaption;
    entry.Style = kind;
    entry.Group = group;
    entry.hMenu = id;
    if (mainForm != 0) run.gMainFormKey = key;
  }
  if ((kind == kCommand || kind == kSubCommand) && (group == kGroupForms || group == kGroupExtras))
    core::cantonLayer().MakeTaxForms(key, caption, menuIndex);
}

std::int32_t FindMenu(const QString& key, bool standardMenus) {
  core::Projekt& p = core::gProjekt();
  core::Menus& menus = p.menus();
  const std::int16_t from = p.StartPoints(standardMenus ? kGroupFile : kGroupForms);
  const std::int16_t to = p.StartPoints(standardMenus ? kGroupHelp : kGroupExtras);
  const QString wanted = key.toUpper();
  // Positions count from 1, so a start point of 0 is raised to 1; an end point of 0 leaves the
  // loop empty and the result 0.
  for (int position = std::max<int>(from, 1); position <= to && position <= menus.Count(); ++position) {
    const core::Menu& entry = menus.Item(position);
    if (entry.key.toUpper() != wanted) continue;
    menuState().gFoundMenuPos = static_cast<std::int16_t>(position);
    return entry.hMenu;
  }
  return 0;
}

void MenusTopEnable(std::int16_t) {
  core::enterProc(QStringLiteral("MenusTopEnable"));
  core::Projekt& p = core::gProjekt();
  if (!p.FD) p.MenuRedraw();
}

void MenusSubEnable(std::int16_t) { core::enterProc(QStringLiteral("MenusSubEnable")); }

core::Menu* menuEntry(std::int32_t commandId) {
  if (commandId == 0) return nullptr;
  return core::gProjekt().menus().Find(QString::number(commandId));
}

void setCurrentMenu(std::int32_t commandId) {
  // The entry is copied, so the current one stays usable when the table is rebuilt.
  if (core::Menu* entry = menuEntry(commandId)) menuState().current = *entry;
}

}  // namespace shell
