/*
 * Works out the texts and the bar width of the progress window without touching a window.
 * Start_Parameters resets everything; each Next_Position forms the texts from the current
 * position, then moves on by one and reports which parts have changed. Time comes in from the
 * caller as whole seconds.
 */
#include "core/BitteWartenModel.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

constexpr qint64 kSecondsPerDay = 86400;
// Seconds; an estimate of exactly 90 still reads "90 s", a higher one is given in minutes.
constexpr double kMinuteThreshold = 90;
// The time label first shows after this many seconds.
constexpr qint64 kFirstTimeUpdate = 3;

// The nearest whole number, halves to the even neighbour.
double nearestEven(double value) { return std::nearbyint(value); }

QString percentLabel(qint32 percent) { return QString::number(percent) + QStringLiteral(" %"); }

}  // namespace

// Counting in the day number keeps differences right across midnight, where the time of day alone
// would jump back.
qint64 WholeSeconds(const QDateTime& moment) {
  return moment.date().toJulianDay() * kSecondsPerDay + moment.time().msecsSinceStartOfDay() / 1000;
}

qint32 BitteWartenProzent(qint32 position, qint32 maximum) {
  if (maximum <= 0) return 0;
  // The step in progress counts as done: of 4 steps, position 0 gives 25 and position 3 gives 100.
  // Position 4 would give 125, hence the cap; 64 bits keep the product from overflowing.
  const qint64 percent = 100 * (static_cast<qint64>(position) + 1) / maximum;
  return static_cast<qint32>(std::min<qint64>(100, percent));
}

QString BitteWartenSchaetzung(qint64 elapsed, qint32 position, qint32 maximum) {
  // Average time per step times the steps left: 20 seconds at position 3 of 10 give 20 / 4 * 7 =
  // 35 s. An estimate of 150 s becomes 2 min, since 2.5 rounds to the even neighbour.
  const double estimate = nearestEven(static_cast<double>(elapsed) / (static_cast<double>(position) + 1) *
                                      (static_cast<double>(maximum) - position));
  if (estimate > kMinuteThreshold)
    return QString::number(static_cast<qint64>(nearestEven(estimate / 60))) + QStringLiteral(" min");
  return QString::number(static_cast<qint64>(estimate)) + QStringLiteral(" s");
}

void BitteWartenModel::Start_Parameters(const platform::ProgressStart& start, qint64 now) {
  picture_ = start.picture;
  position_ = 0;
  maximum_ = start.maximum;
  caption_ = start.title;
  heading_ = start.line1;
  information_ = start.line2;
  percentText_ = percentLabel(0);
  remainingText_.clear();
  // Counts the second already running as a full one: with a start at 100, the first estimate at
  // 104 reckons with 5 seconds.
  startTime_ = now - 1;
  nextTimeUpdate_ = now + kFirstTimeUpdate;
  barTwips_ = 0;
}

BitteWartenModel::Changes BitteWartenModel::Next_Position(const QString& text, qint64 now, bool minimised) {
  const QString percent = percentLabel(BitteWartenProzent(position_, maximum_));

  // Takes off the percentage that an earlier minimised call put in front, so "40 % Druck" becomes
  // "Druck" before a new one is added.
  if (const auto mark = caption_.indexOf(QLatin1Char('%')); mark >= 0) caption_ = caption_.mid(mark + 1).trimmed();
  if (minimised) caption_ = percent + QLatin1Char(' ') + caption_;

  QString remaining = remainingText_;
  // After the first estimate the comparison lets through at most one update per second.
  if (now > nextTimeUpdate_) {
    remaining = remainingCaption_ + QStringLiteral(": ") + BitteWartenSchaetzung(now - startTime_, position_, maximum_);
    nextTimeUpdate_ = now;
  }
  const QString information = text.isEmpty() ? information_ : text;

  Changes changes;
  // Compared before the stored texts are overwritten, else no change would ever show.
  changes.texts = percent != percentText_ || remaining != remainingText_ || information != information_;
  percentText_ = percent;
  remainingText_ = remaining;
  information_ = information;

  // The position stops at the maximum, and a maximum of 0 or less never gets to the division.
  if (position_ < maximum_) {
    ++position_;
    barTwips_ = static_cast<int>(nearestEven(static_cast<double>(position_) / maximum_ * kBarTwips));
    changes.bar = true;
  }
  return changes;
}

}  // namespace core
