/*
 * Cuts single fields out of delimited texts by moving a cursor from delimiter to delimiter.
 * Parse_Out, Parse_Out_Direct and POD166 work on the one cursor in the value store, so they
 * disturb each other's sequences; Parse_Out_Pos and POD166_long use a cursor of their own.
 */
#include "core/DelimitedFields.h"

#include "core/Blanks.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

namespace core {
namespace {

const QString kBrokenBar = QStringLiteral("¦");

// Apart from 1, which rewinds, the field number has no effect. In "a¦ b¦c" the first call gives
// "a" and moves the cursor to 2, the next gives "b" and moves it to 5, and "c" is not returned.
QString nextField(const QString& text, std::int16_t fieldNumber, const QString& delimiter, qsizetype& cursor) {
  if (fieldNumber == 1) cursor = 0;
  const qsizetype end = text.indexOf(delimiter, cursor);
  if (end < 0) return {};
  qsizetype begin = cursor;
  while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
  cursor = end + delimiter.size();
  return text.mid(begin, end - begin);
}

// Field n read as Parse_Out reads fields 1 to n in turn, leaving the shared cursor where
// that leaves it, without building the fields before it.
QString fieldFromStart(const QString& text, std::int16_t fieldNumber, const QString& delimiter) {
  if (fieldNumber < 1) return {};
  enterProc(QStringLiteral("Parse_Out$"));
  const QString used = isBlank(delimiter) ? QString(QChar(0xFF)) : delimiter;
  qsizetype& cursor = valueStore().parseOutCursor;
  cursor = 0;
  for (int n = 1; n < fieldNumber; ++n) {
    const qsizetype end = text.indexOf(used, cursor);
    // The cursor stays at the start of the unended part, where a failed Parse_Out would leave it.
    if (end < 0) return {};
    cursor = end + used.size();
  }
  // The 2 stands for any number but 1, which would set the cursor back to the start of the text.
  return nextField(text, 2, used, cursor);
}

}  // namespace

QString Parse_Out(const QString& text, std::int16_t fieldNumber, const QString& delimiter) {
  enterProc(QStringLiteral("Parse_Out$"));
  const QString used = isBlank(delimiter) ? QString(QChar(0xFF)) : delimiter;
  return nextField(text, fieldNumber, used, valueStore().parseOutCursor);
}

QString Parse_Out_Pos(const QString& text, std::int16_t fieldNumber, qsizetype& cursor) {
  return nextField(text, fieldNumber, kBrokenBar, cursor);
}

QString Parse_Out_Direct(const QString& text, std::int16_t fieldNumber, const QString& delimiter, bool nextOnly) {
  enterProc(QStringLiteral("Parse_Out_Direct"));
  // If gFieldSep is blank too, the functions called below fall back to the character of code 255.
  const QString used = isBlank(delimiter) ? valueStore().gFieldSep : delimiter;
  if (nextOnly) return Parse_Out(text, fieldNumber, used);
  return fieldFromStart(text, fieldNumber, used);
}

QString POD166(const QString& text, std::int16_t fieldNumber) {
  enterProc(QStringLiteral("POD166"));
  return fieldFromStart(text, fieldNumber, kBrokenBar);
}

QString POD166_long(const QString& text, std::int32_t fieldNumber) {
  enterProc(QStringLiteral("POD166_long"));
  if (fieldNumber < 1) return {};
  qsizetype cursor = 0;
  for (std::int32_t n = 1; n < fieldNumber; ++n) {
    const qsizetype end = text.indexOf(kBrokenBar, cursor);
    if (end < 0) return {};
    cursor = end + kBrokenBar.size();
  }
  const qsizetype end = text.indexOf(kBrokenBar, cursor);
  if (end < 0) return {};
  while (cursor < end && text[cursor] == QLatin1Char(' ')) ++cursor;
  return text.mid(cursor, end - cursor);
}

}  // namespace core
