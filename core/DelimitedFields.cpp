#include "core/DelimitedFields.h"

#include "core/Blanks.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

namespace core {
namespace {

const QString kBrokenBar = QStringLiteral("¦");

QString withoutLeadingBlanks(const QString& text) {
  qsizetype begin = 0;
  while (begin < text.size() && text[begin] == QLatin1Char(' ')) ++begin;
  return text.mid(begin);
}

QString nextField(const QString& text, std::int16_t fieldNumber, const QString& delimiter, qsizetype& cursor) {
  if (fieldNumber == 1) cursor = 0;
  const qsizetype end = text.indexOf(delimiter, cursor);
  if (end < 0) return {};
  const QString field = text.mid(cursor, end - cursor);
  cursor = end + delimiter.size();
  return withoutLeadingBlanks(field);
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
  const QString used = isBlank(delimiter) ? valueStore().gFieldSep : delimiter;
  if (nextOnly) return Parse_Out(text, fieldNumber, used);
  QString field;
  for (int n = 1; n <= fieldNumber; ++n) field = Parse_Out(text, static_cast<std::int16_t>(n), used);
  return field;
}

QString POD166(const QString& text, std::int16_t fieldNumber) {
  enterProc(QStringLiteral("POD166"));
  QString field;
  for (int n = 1; n <= fieldNumber; ++n) field = Parse_Out(text, static_cast<std::int16_t>(n), kBrokenBar);
  return field;
}

}  // namespace core
