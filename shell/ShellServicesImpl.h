/*
 * Declares the shell's answers to what the page window asks for, so that the forms code reaches
 * the main window and the commands through an interface alone. One object is installed through
 * installShellServices() and then called by way of the base class.
 */
#pragma once

#include "forms/ShellServices.h"

// The page window's services, answered by the main window and the page commands.
namespace shell {

// Has no fields: the main window is looked up anew at each call, so the object may be installed
// before that window is loaded and outlive it.
class ShellServicesImpl final : public forms::ShellServices {
 public:
  QString zoomComboText() override;
  void setStandardZoomBox(bool checked, const QString& toolTip) override;
  void setPnlWVEnabled(bool enabled) override;
  void ToolTipText() override;
  void TOOLBAR_ENABLE(const QString& states, bool historyAndZoom, bool secondToolbar, std::int16_t mode,
                      std::int32_t formStyle) override;
  void showTestButton() override;
  std::int16_t FNCalcPassend(std::int32_t pageWidth, bool monitorOfWindow) override;
  void MenusTopEnable(std::int16_t state) override;
  // Empty when no menu is current.
  std::optional<forms::MenuEntry> currentMenuEntry() override;
  void FormsQueryUnload() override;
  void setZoomComboText(const QString& text) override;
  void JumpToPDFbookmark(bool& taxTips) override;
  void OpenForm(const QString& text) override;
  void RunOtherMenus(const QString& key) override;
  void Tool_Click(std::int16_t index) override;
  void LoadToobarForms(const QString& key) override;
  std::optional<forms::MenuEntry> FindMenu(const QString& key, bool allMenus) override;
  void setCurrentMenu(std::int32_t hMenu) override;
  // This and the next may return null, so the caller must test the pointer.
  QMenu* formsMenu() override;
  QMenu* guidedInputMenu() override;
};

// Installs them for the page window.
void installShellServices();

}  // namespace shell
