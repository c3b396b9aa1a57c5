#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace forms {
class Formular;
}

// Opening and closing the pages of the open return and keeping the shell's page state in step.
namespace shell {

struct PageState {
  bool gPageClosing = false;  // CloseMainForm is unloading the page window
  bool gFromHistory = false;  // a page is opened from the history list or its buttons
};

PageState& pageState();
void resetPageState();

// The open page window, or none.
forms::Formular* pageWindow();

// The keys that load no page window: eleven pages of their own and the supplementary
// sheets "BBA BBA" and "NOA NOA".
bool isSpecialPageKey(const QString& key);

// Opens the page behind the key (form group, blank, form code, page letter).
void RunFormMenus(const QString& key);
// Opens a page from the toolbar, the history or other parts, greying its forms-menu entry.
void LoadToobarForms(const QString& key);
// Saves and closes the open page; the flag changes nothing.
void CloseMainForm(bool rebuild);
// Clears the state of the open return while no page is open; keepMenu keeps the current
// menu entry.
void ClearAll(bool keepMenu);
// Whether the page being left must be saved.
bool FN_Save(bool mainForm);
// Saves the open page when it must be saved.
void FormsQueryUnload();
// Rebuilds menus and catalogue and opens the open page again.
void RebuildMenusAndForms();
// Opens the first guided-input step; the text is not used.
void OpenForm(const QString& text);
// Shows the client browser; true when a return is open afterwards.
bool FNBlaettern(bool flag);
// Shows a window modally around the open page: keepPage saves the page and the master data
// first and leaves the page open; otherwise page and return are closed before and after.
void RunForm(const std::function<void()>& showModal, bool keepPage);
// Opens the tax computation of the open return.
void SteuerberechnungOeffnen();
// The zoom at which a page of the width (millimetres) fills the available width: of the
// monitor showing the page window or the main window (useMonitor), else of the screen.
std::int16_t FNCalcPassend(std::int32_t pageWidth, bool useMonitor);
// The same for an available width in twips.
std::int16_t FNCalcPassendFor(std::int32_t pageWidth, double availableTwips);

}  // namespace shell
