#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <functional>

// The main-return calculation of the Liechtenstein build: master data into page A, the results
// of the annex forms from their hand-over records, the income of page B with the deduction of
// 4 % of the equity of page C for the days of the business year and the loss offset, the
// products of page D and the main return's own hand-over record.
namespace canton::fl {

// What the calculation reads besides the main return's arrays, handed in by the canton layer
// (hand-over records, master data, client database) or by a test.
struct FlCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // Whether a text is a valid IBAN.
  std::function<bool(const QString& iban)> ibanValid;
  // Tells the user that the IBAN was refused (and emptied).
  std::function<void(const QString& iban)> ibanRefused;
  // The return's municipality.
  QString municipality;
  // The days of a tax year for the day count (gTageBasis).
  int yearDays = 360;
};

struct FlMainReturnResult {
  QString record;     // the hand-over record of page A: the final amount and the name
  QString netProfit;  // B.VR004
};

// Runs the calculation on a copy of the main return's arrays and stores the copy at the end,
// so that an error (an amount too large) leaves the arrays as they were.
FlMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const FlCalcInputs& in);

// Shows "Ungültige IBAN" unless the same text was the last one refused.
std::function<void(const QString& iban)> ibanMessageOncePerText(QString& lastRefused);

// The inputs of the open return. A refused IBAN is shown once per text: the reader fills the
// field from the master data at every read, and `lastRefused` remembers the text shown last.
FlCalcInputs openReturnInputs(QString& lastRefused);

// The calculation on the main return in memory; sets gUebergabeGH and gNetProfit.
void KalkHauptformular(QString& lastRefusedIban);

}  // namespace canton::fl
