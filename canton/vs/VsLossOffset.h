#pragma once

#include <QString>

#include <array>

// The offset of the losses of the last seven business years of one column, shared by the
// main return and the association return.
namespace canton::vs {

struct LossOffset {
  QString losses;     // the sum of the years' losses (negative), "" for none
  QString used;       // the profits that offset a loss carried so far
  QString remaining;  // the smaller of 0 and losses + the offset field
};

// Runs over the years in order: a loss adds to the losses and the balance carried; a profit
// offsets at most the balance carried, which never turns positive. The offset field is set to
// the offsets used while `linked`, and the remaining loss is computed from what it holds.
LossOffset offsetLosses(const std::array<const QString*, 7>& years, QString& offset, bool linked);

}  // namespace canton::vs
