/*
 * Holds one process-wide services object, which callers reach through switchServices() and replace
 * through setSwitchServices(). The base class is itself the default, so its methods answer from
 * the Projekt globals, give nothing or do nothing.
 */
#include "shell/SwitchServices.h"

#include "core/Projekt.h"

namespace shell {
namespace {

std::unique_ptr<SwitchServices>& installed() {
  static std::unique_ptr<SwitchServices> services = std::make_unique<SwitchServices>();
  return services;
}

}  // namespace

std::optional<OpenReturn> SwitchServices::openReturn() const { return std::nullopt; }

ChooserChoice SwitchServices::chooserChoice() const {
  const core::Projekt& p = core::gProjekt();
  return {p.Kanton(), p.STETyp};
}

std::int16_t SwitchServices::browserYear() const { return static_cast<std::int16_t>(core::gProjekt().Year() - 1); }

std::optional<QString> SwitchServices::currentMenuKey() const { return std::nullopt; }

void SwitchServices::saveCurrentStammdaten() {}

void SwitchServices::rebuildMenusAndForms() {}

void SwitchServices::forgetOpenReturn() {}

QString SwitchServices::projDbPath() const { return core::gProjekt().Proj_DB; }

void SwitchServices::closeMainForm() {}

void SwitchServices::clearAll() {}

// Not virtual: the order of the three steps is fixed here, while each step goes to the installed
// implementation.
void SwitchServices::closeReturnForExit() {
  closeMainForm();
  saveCurrentStammdaten();
  clearAll();
}

SwitchServices& switchServices() { return *installed(); }

std::unique_ptr<SwitchServices> setSwitchServices(std::unique_ptr<SwitchServices> services) {
  auto previous = std::move(installed());
  // Null puts a fresh default in place, so that switchServices() has an object to return. A
  // reference taken earlier lives only as long as the returned pointer.
  installed() = services ? std::move(services) : std::make_unique<SwitchServices>();
  return previous;
}

}  // namespace shell
