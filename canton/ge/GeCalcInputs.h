#pragma once

#include "core/Currency.h"
#include "core/ValueArrays.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// What the Geneva form routines read besides the value arrays, handed in by the canton layer
// (from the hand-over records, the master data and the client database) or by a test.
namespace canton::ge {

struct GeCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // The return's municipality: its federal number (BFS) and name.
  QString bfsNumber;
  QString municipality;
  // The multiplier of kind 19 of the municipality with that BFS number ("" without one).
  std::function<QString(const QString& bfsNumber)> multiplier;
  // The multiplier of kind 19 of the municipality of that name ("" without one).
  std::function<QString(const QString& name)> multiplierByName;
  // Optional: the names whose multipliers are about to be asked for, so that they can be
  // read together.
  std::function<void(const QStringList& names)> prepareMultipliers;
  // Whether the stored state of page A of the group is not empty: the page was entered.
  std::function<bool(const QString& group)> hasState;
  // The number of rows of the open return's schedule.
  std::function<int(const QString& key)> scheduleRows;
  std::int16_t year = 0;
  bool kapital = true;
  bool taxExempt = false;
  bool verein = false;
  bool internal = false;
};

// The steps of the tax computation that other routines of the layer carry out, called by the
// main-return and tax-form calculations at their places.
struct GeTaxSteps {
  // Status defaults, fiscal-year dates and the sub-form marks of the main form.
  std::function<void(core::ValueArrays& mainForm)> aztecInhalt;
  // Page C of IB/IV, the reduction of the tax burden.
  std::function<void(core::ValueArrays& pages, core::ValueArrays& mainForm)> entlastung;
  // Page B of IB/IV, the intercommunal distribution; `repartition` tells whether it is chosen.
  std::function<void(core::ValueArrays& pages, core::ValueArrays& mainForm, bool repartition)> gemeinden;
  // The association scales: the tax on the profit (or capital) a at the rate of b.
  std::function<core::Currency(core::Currency a, core::Currency b)> gewinnsteuer;
  std::function<core::Currency(core::Currency a, core::Currency b)> kapitalsteuer;
};

}  // namespace canton::ge

namespace canton::ge {

// The inputs of the open return: hand-over records through POD, the master data, the letter
// address, the return's municipality and its multiplier of kind 19 from the client database.
GeCalcInputs currentCalcInputs();

// While one lives, the inputs above read each hand-over record once and take its items from
// the record split once: a calculation that takes many items of the same records (the
// allocation sheets, one item per municipality and key) neither reads nor parses a record
// again. The items are those POD gives.
class HandOverReads {
 public:
  HandOverReads();
  ~HandOverReads();
  HandOverReads(const HandOverReads&) = delete;
  HandOverReads& operator=(const HandOverReads&) = delete;
};

}  // namespace canton::ge
