#pragma once

#include <functional>

// The tools that the canton layer opens for the shell's commands: the tax multiplier window,
// and the barcode import window of a build that has one.
namespace canton {

void installToolTargets();

// The build's barcode import window (IMPORTBARCODE); without it the command opens nothing.
void setBarcodeImportWindow(std::function<void()> show);

}  // namespace canton
