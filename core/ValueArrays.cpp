#include "core/ValueArrays.h"

#include "core/Error.h"

namespace core {
namespace {

[[noreturn]] void subscriptOutOfRange() {
  throw Error(errc::kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

}  // namespace

ValueArray::ValueArray(int lastIndex)
    : lastIndex_(lastIndex), values_(static_cast<std::size_t>(kPageRows) * static_cast<std::size_t>(lastIndex + 1)) {}

bool ValueArray::contains(int page, int index) const {
  return page >= 0 && page < kPageRows && index >= 0 && index <= lastIndex_;
}

std::size_t ValueArray::offset(int page, int index) const {
  if (!contains(page, index)) subscriptOutOfRange();
  return static_cast<std::size_t>(page) * static_cast<std::size_t>(lastIndex_ + 1) + static_cast<std::size_t>(index);
}

QString& ValueArray::operator()(int page, int index) { return values_[offset(page, index)]; }

const QString& ValueArray::operator()(int page, int index) const { return values_[offset(page, index)]; }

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
