/*
 * Holds the one object through which the open return is opened, saved and released, with a default
 * that remembers the return's number as text. KundeInit sets that text, releaseReturn and
 * forgetOpenReturn clear it, and hasOpenReturn reads it through whichever implementation is
 * installed.
 */
#include "shell/ReturnServices.h"

#include "core/DbState.h"
#include "core/FormRecordsets.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace shell {
namespace {

std::unique_ptr<ReturnServices>& installed() {
  static auto services = std::make_unique<ReturnServices>();
  return services;
}

}  // namespace

bool ReturnServices::KundeInit(std::int32_t returnId, bool) {
  openId_ = QString::number(returnId);
  return true;
}

void ReturnServices::SaveCurrentStammdaten() {}

void ReturnServices::StammdatenSpeichern(const QString&) {}

void ReturnServices::LoadUebergabeCache() {}

void ReturnServices::releaseReturn(bool) {
  core::CloseFormRecordsets();
  core::gFragenRs().reset();
  openId_.clear();
  core::ValueStore& store = core::valueStore();
  store.pages.clear();
  store.mainForm.clear();
  store.gUebergabeGH.clear();
  for (QString& page : store.gUebergabePages) page.clear();
  // Entry 1 is removed until the count is 0, as the rest move up after a removal.
  core::TaxForms& cache = core::gUebergabeForms();
  while (cache.Count() > 0) cache.Remove(1);
}

QString ReturnServices::openReturnId() { return openId_; }

void ReturnServices::forgetOpenReturn() { openId_.clear(); }
void ReturnServices::LoadStammdaten(std::int32_t) {}
void ReturnServices::ResetLastFieldTypes() {}

ReturnServices& returnServices() { return *installed(); }

std::unique_ptr<ReturnServices> setReturnServices(std::unique_ptr<ReturnServices> services) {
  auto previous = std::move(installed());
  // The slot must not stay empty, since returnServices dereferences it without a check.
  installed() = services ? std::move(services) : std::make_unique<ReturnServices>();
  return previous;
}

bool hasOpenReturn() { return !returnServices().openReturnId().trimmed().isEmpty(); }

}  // namespace shell
