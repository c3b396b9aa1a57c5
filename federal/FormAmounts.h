#pragma once

#include "core/Currency.h"
#include "core/ValueArrays.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

// The open form's values as the form calculations read and write them: each numeric and
// computed amount read once from its text (a text that is no number counts 0) and kept beside
// it until the calculation writes the value again.
namespace federal {

class FormAmounts {
 public:
  using Currency = core::Currency;

  explicit FormAmounts(core::ValueArrays& form);

  QString& A(int page, int index) { return form_.VA(page, index); }
  const QString& D(int page, int index) const { return form_.VD(page, index); }
  // The switch is on ("1").
  bool on(int page, int index) const;
  const QString& textN(int page, int index) const { return form_.VN(page, index); }
  const QString& textR(int page, int index) const { return form_.VR(page, index); }

  Currency N(int page, int index) { return cached(numeric_, form_.VN, page, index); }
  Currency R(int page, int index) { return cached(computed_, form_.VR, page, index); }

  void setN(int page, int index, const QString& text);
  void setR(int page, int index, const QString& text);
  // A whole amount written as Trm writes it ("" for 0).
  void setWholeN(int page, int index, Currency whole);
  void setWholeR(int page, int index, Currency whole);
  // An amount written as its plain decimal text ("" for 0).
  void setDecimalN(int page, int index, Currency value);
  void setDecimalR(int page, int index, Currency value);

  // N(page, from), N(page, from + step), … up to `to`, each rounded to whole units, added.
  Currency sumN(int page, int from, int to, int step = 1);
  // The same without rounding.
  Currency exactSumN(int page, int from, int to, int step = 1);
  // The listed amounts each rounded to whole units, added.
  static Currency whole(std::initializer_list<Currency> terms);
  // a − b of the rounded amounts.
  static Currency difference(Currency a, Currency b);

  core::ValueArrays& arrays() { return form_; }

 private:
  struct Slot {
    Currency value;
    bool known = false;
  };
  Currency cached(std::vector<Slot>& entries, const core::ValueArray& values, int page, int index);
  static void forget(std::vector<Slot>& entries, const core::ValueArray& values, int page, int index);

  core::ValueArrays& form_;
  std::vector<Slot> numeric_;
  std::vector<Slot> computed_;
};

// The amount of a text; a text that is no number counts 0.
core::Currency amountOrZero(const QString& text);
// a × factor ÷ divisor as the plain decimal text of the fixed-point result; "" for a divisor
// of 0 or a result of 0.
QString quotientText(core::Currency a, core::Currency factor, core::Currency divisor);

}  // namespace federal
