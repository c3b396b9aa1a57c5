/*
 * Opens the canton layer's two tool windows for the shell: the tax multiplier window is built anew
 * and run modally for each call, while the barcode import window is a callback in one
 * function-local static that stays empty until a build registers it.
 */
#include "canton/common/CantonToolTargets.h"

#include "canton/common/frmSteuerfuss.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"

#include <memory>
#include <utility>

namespace canton {
namespace {

std::function<void()>& barcodeImportWindow() {
  static std::function<void()> show;
  return show;
}

class CantonToolTargets final : public shell::ToolTargets {
 public:
  void frmSteuerfuss() override {
    canton::frmSteuerfuss window(shell::loadedMenuMdi());
    window.exec();
  }
  void frmImportBarcode() override {
    if (barcodeImportWindow()) barcodeImportWindow()();
  }
};

}  // namespace

void setBarcodeImportWindow(std::function<void()> show) { barcodeImportWindow() = std::move(show); }

void installToolTargets() { shell::setToolTargets(std::make_unique<CantonToolTargets>()); }

}  // namespace canton
