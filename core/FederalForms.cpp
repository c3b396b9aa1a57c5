#include "core/FederalForms.h"

#include "core/CantonServices.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "platform/Dialogs.h"

namespace core {
namespace {

std::unique_ptr<FederalForms>& installed() {
  static auto forms = std::make_unique<FederalForms>();
  return forms;
}

}  // namespace

void FederalForms::BuildFederalFormsMenu(const QString&, std::int16_t&, std::int16_t, std::int16_t) {}

void FederalForms::DefineFederalPages(const QString&, const QString&, std::int32_t, std::int16_t) {}

void FederalForms::ErsteLetzte(const QString&, std::int16_t& status) {
  // Overwrites whatever the caller's variable held, so that an earlier -1 cannot pass for a page
  // found.
  status = 0;
  if (runState().gInternalMode) platform::dialogs().systemBox(QStringLiteral("Not Found (ErsteLetzte)"), QString());
}

void FederalForms::SetFederalGridRegions(const QString&) {}

void FederalForms::FederalFieldAttribute(const QString&, const QString&, std::int16_t) {}

void FederalForms::OpenDialogSchedule(const QString&) { cantonServices().ShowFrmOverwrite(); }

void FederalForms::ReadFederalForm(const QString&) {}

void FederalForms::CalcFederalForm(const QString&) {}

void FederalForms::CalcFederalFormMA(std::int16_t) {}

void FederalForms::FillPlaceDate(std::int16_t, std::int16_t, std::int16_t) {}

void FederalForms::WriteFederalForm(const QString&) {}

// Even without rows to add, the table is reset, so the links of an earlier page do not stay in
// force.
void FederalForms::DefineFederalLinkedFields(const QString&, bool) { resetLinkedFields(); }

QString FederalForms::FederalScheduleData(const QString&) { return {}; }

void FederalForms::RegisterFormLAKeys(const QString&) {}

void FederalForms::FormatFederalGridAmounts(const QString&, ScheduleGridAccess*) {}

void FederalForms::UpdateSalaryCertificateCaptions(std::int16_t) {}

void FederalForms::UpdateFormMACaptions(std::int16_t, std::int16_t&) {}

FederalForms& federalForms() { return *installed(); }

std::unique_ptr<FederalForms> setFederalForms(std::unique_ptr<FederalForms> forms) {
  // The caller now owns the previous object; references taken from federalForms() before the swap
  // last only as long as it is kept.
  auto previous = std::move(installed());
  installed() = forms ? std::move(forms) : std::make_unique<FederalForms>();
  return previous;
}

}  // namespace core
