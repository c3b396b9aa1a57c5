#pragma once

class QDialog;

namespace core {
class BackgroundPanel;
}

namespace shell {

// Makes the dialog a fixed one without minimise and maximise buttons, with the canton's icon
// and the skin's background on its panel.
void ApplyDialogSkin(QDialog& dialog, core::BackgroundPanel& background);

}  // namespace shell
