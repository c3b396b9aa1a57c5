#pragma once

#include <QString>
#include <QStringList>

namespace canton::sh {

// The losses of a column of loss years: their total and the part offset by later profits
// (never more than is still open).
struct ShLosses {
  QString total;
  QString offset;
};

// The walk over the years in their order: a loss adds to the total and to what is open; a
// profit offsets what is open.
ShLosses lossWalk(const QStringList& years);

}  // namespace canton::sh
