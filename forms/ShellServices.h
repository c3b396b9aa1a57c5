#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QMenu;

// What the page window asks of the main window and its menus. The shell installs its
// implementation; until then, and in tests, the stand-ins apply.
namespace forms {

struct MenuEntry {
  std::int32_t hMenu = 0;  // command identifier
  std::int32_t group = 0;  // menu group
  QString caption;
};

class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // The text of the main window's zoom combo ("100%"). Stand-in: the program's zoom.
  virtual QString zoomComboText();
  // The "Standard" zoom check box of the main window.
  virtual void setStandardZoomBox(bool checked, const QString& toolTip);
  // The main window's panel pnlWV.
  virtual void setPnlWVEnabled(bool enabled);
  // Main toolbar tips and the toolbar buttons ("-1 00 …", one entry per button).
  virtual void ToolTipText();
  virtual void TOOLBAR_ENABLE(const QString& states, bool historyAndZoom, bool secondToolbar, std::int16_t mode,
                              std::int32_t formStyle);
  virtual void showTestButton();
  // The zoom at which a page of this width fills the available width. Stand-in: the primary
  // screen's available width.
  virtual std::int16_t FNCalcPassend(std::int32_t pageWidth, bool monitorOfWindow);
  virtual void MenusTopEnable(std::int16_t state);
  // The menu entry that opened the page, if any.
  virtual std::optional<MenuEntry> currentMenuEntry();
  // Leaving a page: stand-in saves the form when the page has unsaved input, then clears it.
  virtual void FormsQueryUnload();
  // Loads the form's page message files.
  virtual void ReadPageErrFile(const QString& formCode);

  // The page window's keys. Each stand-in does nothing.
  // Writes the text of the main window's zoom combo ("150%").
  virtual void setZoomComboText(const QString& text);
  // Opens the guidance (false) or the tax tips (true) at the current field's bookmark.
  virtual void JumpToPDFbookmark(bool& taxTips);
  // Opens the first step of the guided input.
  virtual void OpenForm(const QString& text);
  // Runs a command of the dispatcher by its upper-case key.
  virtual void RunOtherMenus(const QString& key);
  // A button of the main toolbar (1 print-mode menu, 2 save the page).
  virtual void Tool_Click(std::int16_t index);
  // Opens a page by its key ("GHS GHB"), closing (and saving) the open one.
  virtual void LoadToobarForms(const QString& key);
  // Opens the page of a forms-menu key, saving and closing the open one.
  virtual void RunFormMenus(const QString& key);

  // The menus. Stand-ins: no entries and no menus.
  // The entry of a menu key (any case) in all menus or only in the forms menu.
  virtual std::optional<MenuEntry> FindMenu(const QString& key, bool allMenus);
  // Makes the entry of the command identifier the current one.
  virtual void setCurrentMenu(std::int32_t hMenu);
  // The main window's forms menu and its guided-input menu.
  virtual QMenu* formsMenu();
  virtual QMenu* guidedInputMenu();
};

ShellServices& shellServices();
// Installs the shell's services (none: the stand-ins); returns the previous ones.
std::unique_ptr<ShellServices> setShellServices(std::unique_ptr<ShellServices> services);

}  // namespace forms
