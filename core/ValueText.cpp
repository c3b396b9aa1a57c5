#include "core/ValueText.h"

#include "core/Currency.h"
#include "core/DecimalText.h"

#include <QDate>

namespace core {

bool isNumberValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
      return true;
    default:
      return value.metaType() == QMetaType::fromType<Currency>();
  }
}

std::optional<QString> valueText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QString();
  switch (value.typeId()) {
    case QMetaType::QString:
      return value.toString();
    case QMetaType::Float:
    case QMetaType::Double:
      return decimalText(value.toDouble());
    case QMetaType::QDate:
      return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    default:
      break;
  }
  if (value.metaType() == QMetaType::fromType<Currency>()) return value.value<Currency>().toString();
  if (isNumberValue(value)) return value.toString();
  return std::nullopt;
}

}  // namespace core
