/*
 * Helpers for building hand-over records: sums over value ranges, amount conversions, tests on the
 * current form, and the transfer of finished texts. They work on the shared value store and the
 * open return's state. A writer clears its pages first, builds its records apart and stores them
 * last.
 */
#include "canton/common/HandOverRecord.h"

#include "core/DecimalText.h"
#include "core/Felder.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/TaxForms.h"
#include "core/ValueRangeSums.h"

namespace canton::handover {
namespace {

bool isOneOf(const QString& value, std::initializer_list<const char*> wanted) {
  for (const char* one : wanted)
    if (value == QLatin1String(one)) return true;
  return false;
}

std::int16_t narrow(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

QString vnSum(int page, int from, int to, int step) {
  // The fourth argument selects the array: false sums numeric values here, true computed ones in
  // vrSum.
  return core::FN_Obj_Add(narrow(from), narrow(to), narrow(step), false, narrow(page), false);
}

QString vrSum(int page, int from, int to, int step) {
  return core::FN_Obj_Add(narrow(from), narrow(to), narrow(step), true, narrow(page), false);
}

void addTo(QString& sum, const QString& amount) { sum = core::FnAdd({sum, amount}); }

QString notBelowZero(const QString& amount) { return core::decimalText(core::FnMax(QStringLiteral("0"), amount)); }

// The numeric test comes first, so other texts give 0 without reaching amountOf.
core::Currency amount(const QString& text) { return core::isNumeric(text) ? core::amountOf(text) : core::Currency(); }

void storeRecords(std::initializer_list<std::pair<int, const Record*>> records) {
  auto& pages = core::valueStore().gUebergabePages;
  // Copies each record's text, so the records need to live only until this call returns. A page
  // outside the array makes at() throw.
  for (const auto& [page, record] : records) pages.at(static_cast<std::size_t>(page)) = record->text();
}

void clearRecords(std::initializer_list<int> pages) {
  auto& records = core::valueStore().gUebergabePages;
  for (int page : pages) records.at(static_cast<std::size_t>(page)).clear();
}

void setMasterValue(const QString& column, const core::Variant& value) {
  core::Felder& felder = core::gFelder();
  // Item is asked only for a column known to exist.
  if (felder.Contains(column)) felder.Item(column).Wert = value;
}

// The code must match one of the list exactly, including case; an empty list gives false.
bool currentFormIs(std::initializer_list<const char*> codes) { return isOneOf(core::gTaxForm().curName, codes); }
bool currentSheetIs(std::initializer_list<const char*> groups) { return isOneOf(core::gTaxForm().curDBField, groups); }

}  // namespace canton::handover
