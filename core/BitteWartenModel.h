#pragma once

#include "platform/Dialogs.h"

#include <QDateTime>
#include <QString>

#include <utility>

// What the progress window shows, computed from its steps and the clock: the percentage, the
// bar's width, the estimated remaining time, the caption and the information line.
namespace core {

// A moment counted in whole seconds: days × 86400 plus the seconds of the day.
qint64 WholeSeconds(const QDateTime& moment);

// 0 when the maximum is 0 or less, else the integer part of 100 × (position + 1) ÷ maximum,
// at most 100.
qint32 BitteWartenProzent(qint32 position, qint32 maximum);

// The estimated remaining time for `elapsed` seconds spent before step position + 1 of
// maximum: "60 s", or "4 min" above 90 seconds; halves go to the even neighbour.
QString BitteWartenSchaetzung(qint64 elapsed, qint32 position, qint32 maximum);

class BitteWartenModel {
 public:
  // The width of the full bar.
  static constexpr int kBarTwips = 3345;

  // `remainingCaption` is the label's caption in the user's language ("Verbleibende Zeit").
  explicit BitteWartenModel(QString remainingCaption) : remainingCaption_(std::move(remainingCaption)) {}

  struct Changes {
    bool texts = false;  // the percentage, the remaining time or the information changed
    bool bar = false;    // the bar advanced
  };

  // A new job at the moment `now` (whole seconds).
  void Start_Parameters(const platform::ProgressStart& start, qint64 now);
  // One step done at `now`; a non-empty text replaces the information line.
  Changes Next_Position(const QString& text, qint64 now, bool minimised);

  qint32 maximum() const { return maximum_; }
  qint32 position() const { return position_; }
  int picture() const { return picture_; }
  const QString& caption() const { return caption_; }
  const QString& heading() const { return heading_; }
  const QString& information() const { return information_; }
  const QString& percentText() const { return percentText_; }
  const QString& remainingText() const { return remainingText_; }
  int barTwips() const { return barTwips_; }

 private:
  QString remainingCaption_;
  qint32 maximum_ = 0;
  qint32 position_ = 0;
  int picture_ = 0;
  qint64 startTime_ = 0;
  qint64 nextTimeUpdate_ = 0;
  QString caption_;
  QString heading_;
  QString information_;
  QString percentText_;
  QString remainingText_;
  int barTwips_ = 0;
};

}  // namespace core
