#pragma once

#include <QString>

#include <cstdint>

namespace canton::ge {

// The multiplier of kind `fussTypId` of a political municipality for the year before the tax
// year, from the client database: the municipality found by its name when the trimmed name is
// not empty (without regard to case, accented letters included), else by its federal number
// (BFS); no municipality looks up id 0. The multiplier as a number text ("40.5"), "0" when it
// is Null, "" when there is no row. A database error is thrown as core::Error.
QString GemeindeSteuerfuss(const QString& bfsNumber, std::int32_t fussTypId, const QString& name);

// While one lives, each multiplier is looked up once: a tax form that names a municipality on
// several of its pages reads its multiplier from the database once per calculation.
class MultiplierReads {
 public:
  MultiplierReads();
  ~MultiplierReads();
  MultiplierReads(const MultiplierReads&) = delete;
  MultiplierReads& operator=(const MultiplierReads&) = delete;
};

}  // namespace canton::ge
