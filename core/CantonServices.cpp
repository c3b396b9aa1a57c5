#include "core/CantonServices.h"

namespace core {
namespace {

std::unique_ptr<CantonServices>& installed() {
  static auto services = std::make_unique<CantonServices>();
  return services;
}

}  // namespace

void CantonServices::MakeMenuStd(std::int16_t&, std::int16_t) {}
void CantonServices::NewGrids() {}
void CantonServices::ClearFieldAttributes() {}
void CantonServices::RefreshOpenPage(bool, bool) {}
void CantonServices::ShowFrmOverwrite() {}
void CantonServices::CarryOverSelectedForms(std::int32_t, std::int32_t, bool) {}

CantonServices& cantonServices() { return *installed(); }

std::unique_ptr<CantonServices> setCantonServices(std::unique_ptr<CantonServices> services) {
  auto previous = std::move(installed());
  installed() = services ? std::move(services) : std::make_unique<CantonServices>();
  return previous;
}

}  // namespace core
