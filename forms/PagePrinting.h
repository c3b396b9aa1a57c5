#pragma once

#include <functional>

namespace forms {

class PageContent;
struct ScreenDrawState;

// The printing of a page, called by Draw_Form with "PRINTER" after the common start. It
// returns false when the page could not be printed. Without one installed, nothing is printed.
using PagePrinter = std::function<bool(PageContent& content, ScreenDrawState& state)>;

const PagePrinter& pagePrinter();
void setPagePrinter(PagePrinter printer);

}  // namespace forms
