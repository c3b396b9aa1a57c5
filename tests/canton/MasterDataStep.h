#pragma once

#include "core/Assistenten.h"
#include "core/Texts.h"
#include "schedules/GuidedInput.h"
#include "shell/frmStammdatenJur.h"
#include "tests/shell/StartupFixture.h"

#include <QPushButton>

#include <functional>

namespace canton_tests {

// The guided input's first step, the master data, run on the open return, its window left by
// `leave`; how often the window showed.
inline int runMasterDataStep(const std::function<void(shell::frmStammdatenJur&)>& leave) {
  shell_tests::WhenShown<shell::frmStammdatenJur> masterData(leave);
  schedules::BuildAssistantMenu();
  schedules::GotoAssistantStep(core::FirstAssistantStepKey(), false, false);
  return masterData.shown();
}

// The master-data window left by its "to the return" button, as a user leaves it; without the
// button it is cancelled.
inline void toTheReturn(shell::frmStammdatenJur& window) {
  const QString caption = core::GetSprachText(QStringLiteral("zur Steuererklärung"));
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == caption) return button->click();
  window.reject();
}

}  // namespace canton_tests
