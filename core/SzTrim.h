#pragma once

#include <QString>

namespace core {

// The text before its first NUL with the blanks around it removed: empty when the NUL is
// the first character, the whole text without its blanks when there is none.
QString szTrim(const QString& text);

}  // namespace core
