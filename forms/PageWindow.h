#pragma once

#include <QString>

#include <cstdint>

// The window showing the open page, whichever kind it is: the toolbar and the print paths
// reach it through this interface.
namespace forms {

// The flags of a page print run.
struct DrawFormArgs {
  QString target;  // "PRINTER", "SCREEN", ...
  bool onlyFields = false;
  bool noEndDoc = false;
  bool rotate = false;
  bool clockwise = false;
  bool a3 = false;
  bool noDialog = false;
  bool fromForm = false;
};

class PageWindow {
 public:
  virtual ~PageWindow() = default;
  virtual void Draw_Form(const DrawFormArgs& args) = 0;
  // Re-reads the shown lines of a list page from the value arrays.
  virtual void RefreshGrid() = 0;
  virtual QString windowCaption() const = 0;
  // Saves what must be saved and closes the window.
  virtual void unloadWindow() = 0;
};

// The current page window, or none; a window registers itself while it is open.
PageWindow* currentPageWindow();
void setCurrentPageWindow(PageWindow* window);

}  // namespace forms
