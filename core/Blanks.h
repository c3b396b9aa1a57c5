#pragma once

#include <QString>

// Blank tests and trimming as the stored texts need them: only the space character counts,
// so tabs and other white space stay part of a value.
namespace core {

// Empty or spaces only.
bool isBlank(const QString& text);
// Without leading and trailing spaces.
QString trimBlanks(const QString& text);
// Without trailing spaces.
QString trimRightBlanks(const QString& text);

}  // namespace core
