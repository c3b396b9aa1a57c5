#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What the Graubünden form routines read besides the value arrays, handed in by the canton
// layer (from the hand-over records, the master data and the client database) or by a test.
namespace canton::gr {

struct GrCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Sets a master-data value in memory; nothing for a column the master data lack.
  std::function<void(const QString& column, const QString& value)> setMaster;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // The street or post-box line of the client's address.
  std::function<QString()> street;
  // The return's municipality: its name, its postcode and the address of its tax office.
  QString municipality;
  QString municipalityPostcode;
  QString taxOffice;
  std::int16_t year = 0;
};

// The inputs of the open return.
GrCalcInputs currentCalcInputs();

}  // namespace canton::gr
