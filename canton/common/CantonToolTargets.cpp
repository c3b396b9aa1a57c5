#include "canton/common/CantonToolTargets.h"

#include "canton/common/frmSteuerfuss.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"

#include <memory>

namespace canton {
namespace {

class CantonToolTargets final : public shell::ToolTargets {
 public:
  void frmSteuerfuss() override {
    canton::frmSteuerfuss window(shell::loadedMenuMdi());
    window.exec();
  }
};

}  // namespace

void installToolTargets() { shell::setToolTargets(std::make_unique<CantonToolTargets>()); }

}  // namespace canton
