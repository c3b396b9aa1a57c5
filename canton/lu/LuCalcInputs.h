#pragma once

#include <QString>

#include <functional>

// What the Lucerne form routines read besides the value arrays, handed in by the canton layer
// (from the hand-over records, the master data and the client database) or by a test.
namespace canton::lu {

struct LuCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Sets the master-data value `Mitarbeit` in memory (the next master-data save stores it).
  std::function<void(bool)> setMitarbeit;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // Checks and normalises the date typed into the field of the key with the pattern (empty:
  // the standard one); an entry that is no date stays as typed and is reported.
  std::function<void(const QString& key, QString& entry, const QString& pattern)> date;
  // The return's municipality.
  QString municipality;
};

// The inputs of the open return.
LuCalcInputs currentCalcInputs();

}  // namespace canton::lu
