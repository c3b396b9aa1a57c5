#include "core/CantonServices.h"

#include "core/Error.h"
#include "core/TakeoverServices.h"
#include "platform/Dialogs.h"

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
void CantonServices::CarryOverSelectedForms(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  TakeoverServices& takeover = takeoverServices();
  // The try block encloses the whole loop, so the first error ends the run: forms carried over
  // before it have been handled, later rows are not tried.
  try {
    for (const TakeoverServices::FormRow& row : takeover.formList())
      if (row.selected) takeover.EG_Formulare(row.group, oldReturnId, newReturnId, false, false);
  } catch (const Error& error) {
    takeover.reportFailure(error, QStringLiteral("UebernahmeFormulare"));
  }
}

CantonServices& cantonServices() { return *installed(); }

std::unique_ptr<CantonServices> setCantonServices(std::unique_ptr<CantonServices> services) {
  auto previous = std::move(installed());
  installed() = services ? std::move(services) : std::make_unique<CantonServices>();
  return previous;
}

}  // namespace core
