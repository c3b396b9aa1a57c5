#pragma once

#include <QString>

class QLabel;

namespace setup {

// A plain-text label (package texts never draw markup), a carriage return breaking its line.
void setPlainText(QLabel& label, const QString& text);

}  // namespace setup
