/*
 * Gives the form calculations typed access to the texts of a form and keeps each parsed amount in
 * a slot beside its text. Reading fills a slot on first use; the setters write the text and either
 * drop the slot or fill it with the new amount. Text and slot agree only while VN and VR are
 * written through these setters: a change made directly through arrays() goes unnoticed once the
 * amount has been read.
 */
#include "federal/FormAmounts.h"

#include "core/Numbers.h"
#include "core/NumericValue.h"

namespace federal {
namespace {

// Pages lie one after the other: with a last index of 99, page 1, index 5 is slot 105.
std::size_t slotOf(const core::ValueArray& values, int page, int index) {
  return static_cast<std::size_t>(page) * static_cast<std::size_t>(values.lastIndex() + 1) +
         static_cast<std::size_t>(index);
}

}  // namespace

core::Currency amountOrZero(const QString& text) {
  return !text.isEmpty() && core::isNumeric(text) ? core::amountOf(text) : core::Currency();
}

QString quotientText(core::Currency a, core::Currency factor, core::Currency divisor) {
  // Tested before the division, which has no result for 0. Multiplying first keeps digits that a
  // fixed-point quotient would lose.
  if (divisor == core::Currency()) return {};
  const core::Currency value = a * factor / divisor;
  return value == core::Currency() ? QString() : value.toString();
}

FormAmounts::FormAmounts(core::ValueArrays& form)
    : form_(form),
      numeric_(static_cast<std::size_t>(core::kPageRows * (form.VN.lastIndex() + 1))),
      computed_(static_cast<std::size_t>(core::kPageRows * (form.VR.lastIndex() + 1))) {}

bool FormAmounts::on(int page, int index) const { return form_.VD(page, index) == QLatin1String("1"); }

core::Currency FormAmounts::cached(std::vector<Slot>& entries, const core::ValueArray& values, int page, int index) {
  const QString& text = values(page, index);  // checks the index
  // The vector does not check its index, so the text above has to be read first.
  Slot& slot = entries[slotOf(values, page, index)];
  if (!slot.known) slot = {amountOrZero(text), true};
  return slot.value;
}

void FormAmounts::forget(std::vector<Slot>& entries, const core::ValueArray& values, int page, int index) {
  entries[slotOf(values, page, index)].known = false;
}

void FormAmounts::setN(int page, int index, const QString& text) {
  form_.VN(page, index) = text;
  forget(numeric_, form_.VN, page, index);
}

void FormAmounts::setR(int page, int index, const QString& text) {
  form_.VR(page, index) = text;
  forget(computed_, form_.VR, page, index);
}

void FormAmounts::setWholeN(int page, int index, Currency whole) {
  form_.VN(page, index) = core::Trm(whole);
  // The slot gets the whole part only, so that a later read does not have to parse the text just
  // written.
  numeric_[slotOf(form_.VN, page, index)] = {whole.floor(), true};
}

void FormAmounts::setWholeR(int page, int index, Currency whole) {
  form_.VR(page, index) = core::Trm(whole);
  computed_[slotOf(form_.VR, page, index)] = {whole.floor(), true};
}

void FormAmounts::setDecimalN(int page, int index, Currency value) {
  form_.VN(page, index) = value == Currency() ? QString() : value.toString();
  numeric_[slotOf(form_.VN, page, index)] = {value, true};
}

void FormAmounts::setDecimalR(int page, int index, Currency value) {
  form_.VR(page, index) = value == Currency() ? QString() : value.toString();
  computed_[slotOf(form_.VR, page, index)] = {value, true};
}

core::Currency FormAmounts::sumN(int page, int from, int to, int step) {
  Currency total;
  // Each amount is rounded before it is added, so the total can differ from the rounded exact sum.
  // `step` must be positive or the loop does not end.
  for (int i = from; i <= to; i += step) total += core::AufRunden(N(page, i));
  return total;
}

core::Currency FormAmounts::exactSumN(int page, int from, int to, int step) {
  Currency total;
  for (int i = from; i <= to; i += step) total += N(page, i);
  return total;
}

core::Currency FormAmounts::whole(std::initializer_list<Currency> terms) {
  Currency total;
  for (Currency term : terms) total += core::AufRunden(term);
  return total;
}

core::Currency FormAmounts::difference(Currency a, Currency b) { return core::AufRunden(a) - core::AufRunden(b); }

}  // namespace federal
