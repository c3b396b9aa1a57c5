/*
 * Tests and trims texts by comparing with the space character alone; trimBlanks cuts the front
 * itself and leaves the end to trimRightBlanks.
 */
#include "core/Blanks.h"

namespace core {
namespace {

constexpr QChar kSpace = QLatin1Char(' ');

}  // namespace

bool isBlank(const QString& text) {
  for (QChar c : text)
    if (c != kSpace) return false;
  return true;
}

QString trimBlanks(const QString& text) {
  // For spaces only, begin reaches the size and the result is empty.
  qsizetype begin = 0;
  while (begin < text.size() && text[begin] == kSpace) ++begin;
  return trimRightBlanks(text.mid(begin));
}

QString trimRightBlanks(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == kSpace) --end;
  return text.left(end);
}

}  // namespace core
