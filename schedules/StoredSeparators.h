#pragma once

#include <QChar>
#include <QString>

// The characters that the stored form of a schedule puts between its parts: TAB between the
// cells of a line, "¦" between lines and items, and character 255 between the parts of an
// item. None of them may stand in a cell, or the line would split when it is read again.
namespace schedules {

constexpr bool IsStoredSeparator(QChar c) {
  return c == QLatin1Char('\t') || c == QChar(0x00A6) || c == QChar(0x00FF);
}

// True when the text holds one of them.
bool HasStoredSeparator(const QString& text);
// The text with each of them replaced by a blank.
QString WithoutStoredSeparators(QString text);

}  // namespace schedules
