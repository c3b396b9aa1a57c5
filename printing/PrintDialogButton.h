#pragma once

#include "core/SkinnedButton.h"

#include <QSize>
#include <QString>

class QWidget;

namespace printing {

// A skinned button of the print dialogs: fixed size, faces reloaded with the skin.
core::SkinnedButton* PrintDialogButton(QWidget* parent, QSize size, const QString& text = {});

}  // namespace printing
