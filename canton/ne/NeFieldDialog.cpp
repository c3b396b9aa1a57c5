// The helper dialogs of the Neuchâtel main return: the profit and capital fields open the two
// dialogs (the names compared in upper case); every other name goes to the federal dialogs,
// which open a federal schedule or the overwrite confirmation. Until the dialogs are built
// their entries say that the function is not available yet.
#include "canton/ne/NeCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

namespace canton::ne {
namespace {

constexpr int kInformation = 64;

void notAvailableYet() {
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Funktion nicht verfügbar")), kInformation, QString());
}

}  // namespace

void NeHelperDialogs::ShowDLGGJVR003_1() { notAvailableYet(); }
void NeHelperDialogs::ShowDLGGJVR004_1() { notAvailableYet(); }

NeCantonLayer::NeCantonLayer() : helperDialogs_(std::make_unique<NeHelperDialogs>()) {}

void NeCantonLayer::setHelperDialogs(std::unique_ptr<NeHelperDialogs> dialogs) { helperDialogs_ = std::move(dialogs); }

void NeCantonLayer::ShowFieldDialog(const QString& dialogName) {
  const QString name = dialogName.toUpper();
  if (name == QLatin1String("DLGGHVR003_1") || name == QLatin1String("DLGGJVN029_2")) helperDialogs_->ShowDLGGJVR003_1();
  else if (name == QLatin1String("DLGGHVR004_1") || name == QLatin1String("DLGGJVR008_1")) helperDialogs_->ShowDLGGJVR004_1();
  else core::federalForms().OpenDialogSchedule(name);
}

}  // namespace canton::ne
