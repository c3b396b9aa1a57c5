#pragma once

#include <QString>

// The value an allocation-share dialog hands over: the company's own base value or its share
// by the percentage of the intercantonal allocation, as the dialogs of several builds show it.
namespace canton {

struct AllocationShare {
  QString share;  // percentage × base ÷ 100 rounded to whole units; "" for 0
  QString total;  // what goes over: the base (source 1) or the share (source 0) while the
                  // hand-over is on, else ""
};

// The dialog's recomputation from its inputs: the base value, the percentage, the source (1 the
// company's own value, 0 the share) and the hand-over switch (1 on). Texts that are no number
// count as 0.
AllocationShare ShareOfAllocation(const QString& base, const QString& percentage, int source, int uebergabe);

// The share alone, as the dialog shows it beside the base.
QString AllocationShareOf(const QString& base, const QString& percentage);
// What goes over of the base and the share as the dialog shows them.
QString AllocationTotal(const QString& base, const QString& share, int source, int uebergabe);

}  // namespace canton
