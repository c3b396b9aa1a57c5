#include "forms/PagePrinting.h"

#include <utility>

namespace forms {
namespace {

PagePrinter& installed() {
  static PagePrinter printer;
  return printer;
}

}  // namespace

const PagePrinter& pagePrinter() { return installed(); }
void setPagePrinter(PagePrinter printer) { installed() = std::move(printer); }

}  // namespace forms
