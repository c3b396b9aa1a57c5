/*
 * Turns a newly created GUID into plain hexadecimal digits without dashes or braces.
 */
#include "core/Guid.h"

namespace core {
namespace {

QString hex(quint32 value, int digits) {
  return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString NewGUID() {
  const QUuid guid = QUuid::createUuid();
  return guid.isNull() ? QString() : GuidDigits(guid);
}

QString GuidDigits(const QUuid& guid) {
  // Fixed widths keep the length at 8 + 4 + 4 + 8 * 2 = 32; a data2 of 0x1f becomes "001F".
  QString digits = hex(guid.data1, 8) + hex(guid.data2, 4) + hex(guid.data3, 4);
  for (const uchar byte : guid.data4) digits += hex(byte, 2);
  return digits;
}

}  // namespace core
