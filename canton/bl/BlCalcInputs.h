#pragma once

#include <QString>

#include <functional>

// What the Basel-Landschaft form routines read besides the value arrays, handed in by the
// canton layer (from the hand-over records, the master data and the client database) or by a
// test.
namespace canton::bl {

struct BlCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // The days of tax liability from the begin to the end of the business year.
  std::function<int(const QString& begin, const QString& end)> liabilityDays;
  // The return's municipality.
  QString municipality;
  // The days of the year that a short year's profit is extended to.
  int yearDays = 365;
};

// The default place and date that the sheets write into their empty place and date fields.
struct BlPlaceAndDate {
  QString place;
  QString date;
};

}  // namespace canton::bl
