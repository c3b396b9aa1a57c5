#include "shell/ShellServicesImpl.h"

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
  if (Menu_Mdi* main = loadedMenuMdi())
    main->TOOLBAR_ENABLE(states, historyAndZoom, secondToolbar ? std::int16_t{-1} : std::int16_t{0}, mode, formStyle);
}

void ShellServicesImpl::showTestButton() {
  if (Menu_Mdi* main = loadedMenuMdi()) main->showTest();
}

std::int16_t ShellServicesImpl::FNCalcPassend(std::int32_t pageWidth, bool monitorOfWindow) {
  return shell::FNCalcPassend(pageWidth, monitorOfWindow);
}

void ShellServicesImpl::MenusTopEnable(std::int16_t state) { shell::MenusTopEnable(state); }

std::optional<forms::MenuEntry> ShellServicesImpl::currentMenuEntry() {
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
  const core::Menu* entry = menuEntry(shell::FindMenu(key, allMenus));
  if (entry == nullptr) return std::nullopt;
  return forms::MenuEntry{entry->hMenu, entry->Group, entry->Caption};
}

void ShellServicesImpl::setCurrentMenu(std::int32_t hMenu) { shell::setCurrentMenu(hMenu); }

namespace {

// The menu at a position of the main window's menu bar (0 for the first).
QMenu* menuBarMenu(int position) {
  const QMenuBar* bar = core::gProjekt().hMenu();
  if (bar == nullptr || position < 0 || position >= bar->actions().size()) return nullptr;
  return bar->actions().at(position)->menu();
}

}  // namespace

// The forms menu is the fourth of the menu bar, after the guided-input menu; without guided
// input it is the third.
QMenu* ShellServicesImpl::formsMenu() { return menuBarMenu(core::gProjekt().NoAssistent ? 2 : 3); }

QMenu* ShellServicesImpl::guidedInputMenu() { return core::gProjekt().NoAssistent ? nullptr : menuBarMenu(2); }

void installShellServices() { forms::setShellServices(std::make_unique<ShellServicesImpl>()); }

}  // namespace shell
