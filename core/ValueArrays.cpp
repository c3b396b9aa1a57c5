#include "core/ValueArrays.h"

#include "core/Error.h"

namespace core {

void ValueArray::subscriptOutOfRange() {
  throw Error(errc::kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

ValueArray::ValueArray(int lastIndex)
    : lastIndex_(lastIndex), values_(static_cast<std::size_t>(kPageRows) * static_cast<std::size_t>(lastIndex + 1)) {}

std::span<QString> ValueArray::row(int page) {
  return std::span<QString>(values_).subspan(offset(page, 0), static_cast<std::size_t>(lastIndex_ + 1));
}

std::span<const QString> ValueArray::row(int page) const {
  return std::span<const QString>(values_).subspan(offset(page, 0), static_cast<std::size_t>(lastIndex_ + 1));
}

void ValueArray::clear() {
  for (QString& value : values_) value.clear();
}

void ValueArrays::clear() {
  VA.clear();
  VN.clear();
  VR.clear();
  VD.clear();
  FPF.clear();
}

}  // namespace core
