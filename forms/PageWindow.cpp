/*
 * Keeps one pointer to the open page window, not owned and null until set.
 */
#include "forms/PageWindow.h"

namespace forms {
namespace {

PageWindow*& current() {
  static PageWindow* window = nullptr;
  return window;
}

}  // namespace

PageWindow* currentPageWindow() { return current(); }
void setCurrentPageWindow(PageWindow* window) { current() = window; }

}  // namespace forms
