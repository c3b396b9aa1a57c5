#pragma once

#include <QString>

#include <span>
#include <vector>

namespace core {

// The four page rows of a value array: row 0 is page A, row 3 page D.
inline constexpr int kPageRows = 4;

// One kind of value of a form: for each page row the texts of field index 0 to the last
// index. An index outside the array is a subscript error (core::Error 9).
class ValueArray {
 public:
  explicit ValueArray(int lastIndex);

  int lastIndex() const { return lastIndex_; }
  bool contains(int page, int index) const {
    return page >= 0 && page < kPageRows && index >= 0 && index <= lastIndex_;
  }

  // Inline: the calculations reach every value through these.
  QString& operator()(int page, int index) { return values_[offset(page, index)]; }
  const QString& operator()(int page, int index) const { return values_[offset(page, index)]; }

  // The texts of one page row, index 0 first.
  std::span<QString> row(int page);
  std::span<const QString> row(int page) const;

  // Every value empty.
  void clear();

 private:
  std::size_t offset(int page, int index) const {
    if (!contains(page, index)) subscriptOutOfRange();
    return static_cast<std::size_t>(page) * static_cast<std::size_t>(lastIndex_ + 1) + static_cast<std::size_t>(index);
  }
  [[noreturn]] static void subscriptOutOfRange();

  int lastIndex_;
  std::vector<QString> values_;
};

// The five kinds of value of a form: text, numeric, computed, hidden and free-placed texts.
struct ValueArrays {
  ValueArray VA;
  ValueArray VN;
  ValueArray VR;
  ValueArray VD;
  ValueArray FPF;

  void clear();
};

}  // namespace core
