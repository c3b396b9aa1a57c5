#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What the Solothurn form routines read besides the value arrays, handed in by the canton
// layer (from the hand-over records, the master data and the client database) or by a test.
namespace canton::so {

struct SoCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Sets the master-data value `Mitarbeit` in memory (the next master-data save stores it).
  std::function<void()> markMitarbeit;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // Checks and groups an IBAN; an invalid one is emptied (and reported by the layer).
  std::function<void(QString& iban)> formatIban;
  // The return's municipality.
  QString municipality;
  std::int16_t year = 0;
};

}  // namespace canton::so
