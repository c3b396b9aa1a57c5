/*
 * Cuts a text at its first NUL, then narrows two indexes over the spaces; without a NUL, left(-1)
 * keeps everything.
 */
#include "core/SzTrim.h"

namespace core {

QString szTrim(const QString& text) {
  const QString head = text.left(text.indexOf(QChar(u'\0')));
  qsizetype begin = 0;
  qsizetype end = head.size();
  while (begin < end && head[begin] == QLatin1Char(' ')) ++begin;
  while (end > begin && head[end - 1] == QLatin1Char(' ')) --end;
  return head.mid(begin, end - begin);
}

}  // namespace core
