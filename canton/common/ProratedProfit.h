#pragma once

#include <QString>

// The profit of a short or long business year scaled to a year of 360 days, as the
// business-year dialogs of several builds show it and hand it over.
namespace canton {

struct ProratedProfit {
  QString days;         // the day count as the dialog shows it: "360" for none or 0
  QString rateSetting;  // the profit × 360 ÷ days, whole francs rounded down; "" for 0
  QString total;        // the amount to hand over: rateSetting while the hand-over is on, else ""
};

// The dialog's recomputation from its inputs: the profit, the days (text that is no number
// counts as 0, and 0 days as 360) and the hand-over switch (1 on).
ProratedProfit ProrateToYear(const QString& profit, const QString& days, int uebergabe);

// The store of the days on OK: while the hand-over is on, the trimmed days go into the hidden
// cell; off, or without the cell, it keeps what it holds.
void StoreDaysWhileOn(int uebergabe, QString* daysCell, const QString& days);

}  // namespace canton
