#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace canton::ge {

// The multiplier of kind `fussTypId` of a political municipality for the year before the tax
// year, from the client database: the municipality found by its name when the trimmed name is
// not empty (without regard to case, accented letters included), else by its federal number
// (BFS); no municipality looks up id 0. The multiplier as a number text ("40.5"), "0" when it
// is Null, "" when there is no row. A database error is thrown as core::Error.
QString GemeindeSteuerfuss(const QString& bfsNumber, std::int32_t fussTypId, const QString& name);

// While a MultiplierReads lives: looks up the multipliers of kind `fussTypId` of the named
// municipalities together, as GemeindeSteuerfuss ("0", fussTypId, name) finds each, for the
// calls that follow. A name it cannot settle (a failed read included) is left to those calls,
// which then read and report as they do on their own.
void prefetchMultipliers(const QStringList& names, std::int32_t fussTypId);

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
