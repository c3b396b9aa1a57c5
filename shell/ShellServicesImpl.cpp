/*
 * Connects the page window with the shell. Calls about the toolbar and zoom controls go to the
 * main window and do nothing, or give the base class's answer, while it is not loaded. Page and
 * menu commands go to the shell's free functions, and menu entries are converted into the page
 * window's own type. The two menu getters search the menu table for a group's top-level entry.
 */
#include "shell/ShellServicesImpl.h"

#include "core/Menus.h"
#include "core/Projekt.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/HelpDocuments.h"
#include "shell/RunOtherMenus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace shell {

QString ShellServicesImpl::zoomComboText() {
  if (Menu_Mdi* main = loadedMenuMdi()) return main->cmboEnlarge().currentText();
  // Without a main window there is no combo box to read, so the base class answers.
  return ShellServices::zoomComboText();
}

void ShellServicesImpl::setStandardZoomBox(bool checked, const QString& toolTip) {
  if (Menu_Mdi* main = loadedMenuMdi()) {
    main->chkAlleForm().setChecked(checked);
    main->chkAlleForm().setToolTip(toolTip);
  }
}

void ShellServicesImpl::setPnlWVEnabled(bool enabled) {
  if (Menu_Mdi* main = loadedMenuMdi()) main->pnlWV().setEnabled(enabled);
}

void ShellServicesImpl::ToolTipText() {
  if (Menu_Mdi* main = loadedMenuMdi()) main->ToolTipText();
}

void ShellServicesImpl::TOOLBAR_ENABLE(const QString& states, bool historyAndZoom, bool secondToolbar, std::int16_t mode,
                                       std::int32_t formStyle) {
  // The main window takes the second toolbar as a number: true becomes -1, false 0.
  if (Menu_Mdi* main = loadedMenuMdi())
    main->TOOLBAR_ENABLE(states, historyAndZoom, secondToolbar ? std::int16_t{-1} : std::int16_t{0}, mode, formStyle);
}

void ShellServicesImpl::showTestButton() {
  if (Menu_Mdi* main = loadedMenuMdi()) main->showTest();
}

std::int16_t ShellServicesImpl::FNCalcPassend(std::int32_t pageWidth, bool monitorOfWindow) {
  // The shell:: prefix is needed here and in the forwarders below: the bare name would find this
  // member first and call it again without end.
  return shell::FNCalcPassend(pageWidth, monitorOfWindow);
}

void ShellServicesImpl::MenusTopEnable(std::int16_t state) { shell::MenusTopEnable(state); }

std::optional<forms::MenuEntry> ShellServicesImpl::currentMenuEntry() {
  // No current menu is a normal state and gives nothing; otherwise handle, group and caption are
  // copied, so the caller holds no reference into the menu state.
  const std::optional<core::Menu>& current = menuState().current;
  if (!current) return std::nullopt;
  return forms::MenuEntry{current->hMenu, current->Group, current->Caption};
}

void ShellServicesImpl::FormsQueryUnload() { shell::FormsQueryUnload(); }

void ShellServicesImpl::setZoomComboText(const QString& text) {
  if (Menu_Mdi* main = loadedMenuMdi()) main->cmboEnlarge().setEditText(text);
}

void ShellServicesImpl::JumpToPDFbookmark(bool& taxTips) { shell::JumpToPDFbookmark(taxTips); }

void ShellServicesImpl::OpenForm(const QString& text) { shell::OpenForm(text); }

void ShellServicesImpl::RunOtherMenus(const QString& key) { shell::RunOtherMenus(key); }

void ShellServicesImpl::Tool_Click(std::int16_t index) {
  if (Menu_Mdi* main = loadedMenuMdi()) main->Tool_Click(index);
}

void ShellServicesImpl::LoadToobarForms(const QString& key) { shell::LoadToobarForms(key); }
void ShellServicesImpl::RunFormMenus(const QString& key) { shell::RunFormMenus(key); }

std::optional<forms::MenuEntry> ShellServicesImpl::FindMenu(const QString& key, bool allMenus) {
  // The search result is turned into an entry first; a null entry means nothing was found and must
  // be tested before its fields are read.
  const core::Menu* entry = menuEntry(shell::FindMenu(key, allMenus));
  if (entry == nullptr) return std::nullopt;
  return forms::MenuEntry{entry->hMenu, entry->Group, entry->Caption};
}

void ShellServicesImpl::setCurrentMenu(std::int32_t hMenu) { shell::setCurrentMenu(hMenu); }

namespace {

// The menu of the menu bar that the menu table's top-level entry of the group opens; none when
// the bar holds no such menu (a legal-entity build offering guided input builds no guided-input
// menu, so the forms menu is not always at the same place).
QMenu* menuBarMenuOfGroup(std::int16_t group) {
  core::Projekt& p = core::gProjekt();
  const core::Menus& menus = p.menus();
  // The menu table counts from 1, so the last valid index is Count() itself.
  for (int i = 1; i <= menus.Count(); ++i) {
    const core::Menu& entry = menus.Item(i);
    // Only a top-level entry of the wanted group counts, and the first one decides: if it has no
    // action, the result is null and the search does not go on.
    if (entry.Style != kTopMenu || entry.Group != group) continue;
    const QAction* action = p.menuAction(entry.hMenu);
    return action ? action->menu() : nullptr;
  }
  return nullptr;
}

}  // namespace

QMenu* ShellServicesImpl::formsMenu() { return menuBarMenuOfGroup(kGroupForms); }

QMenu* ShellServicesImpl::guidedInputMenu() {
  // With NoAssistent set the table is not searched at all, and the caller gets null.
  return core::gProjekt().NoAssistent ? nullptr : menuBarMenuOfGroup(kGroupDialoge);
}

// Ownership passes to the forms layer; resetShell() later removes the services by setting null.
void installShellServices() { forms::setShellServices(std::make_unique<ShellServicesImpl>()); }

}  // namespace shell
