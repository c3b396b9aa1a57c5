#pragma once

#include <QString>

// How the main window's toolbar differs between builds: one row per build.
namespace forms {

struct ToolbarVariants {
  // The main window's load and a page's toolbar show the barcode "Test" button.
  bool testButton = false;
  // The button can be pressed only while a return page is open.
  bool testButtonNeedsPage = false;
};

// The row of the build with the canton code; a build without a row shows no button.
const ToolbarVariants& toolbarVariants(const QString& canton);
// The row of the running build.
const ToolbarVariants& toolbarVariants();

}  // namespace forms
