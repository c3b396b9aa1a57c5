/*
 * Brings file times and recorded texts to local times in whole seconds and decides whether a file
 * is newer. FormatDBUpdateDatum writes a form that ReadDBUpdateDatum reads back.
 */
#include "core/ReferenceUpdateTimes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace core {
namespace {

// Seconds of the wall-clock time, free of daylight-saving shifts.
qint64 wallSeconds(const QDateTime& moment) {
  // Relabelling the clock reading as UTC makes differences plain clock differences.
  return QDateTime(moment.date(), moment.time(), Qt::UTC).toSecsSinceEpoch();
}

}  // namespace

QDateTime ReferenceFileTime(const QString& path) {
  const QDateTime modified = QFileInfo(path).lastModified().toLocalTime();
  const QTime time = modified.time();
  return QDateTime(modified.date(), QTime(time.hour(), time.minute(), time.second()));
}

std::optional<QDateTime> ReadDBUpdateDatum(const QString& datum) {
  QString text = datum;
  // Only the time part gets colons, because the pattern needs the dots of the date.
  if (!text.contains(QLatin1Char(':')))
    text = text.left(10) + QLatin1Char(' ') + text.right(8).trimmed().replace(QLatin1Char('.'), QLatin1Char(':'));
  static const QRegularExpression form(
      QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
  const auto match = form.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
  // Missing seconds are an empty capture, which counts as 0.
  const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
  // The pattern also matches 31.02. or 25:00; this rejects them.
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time);
}

QString FormatDBUpdateDatum(const QDateTime& moment) { return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

bool IsNewerReferenceFile(const QDateTime& fileTime, const std::optional<QDateTime>& recorded, bool force) {
  if (force || !recorded) return true;
  // Recorded at 10:00:00, a file of 10:00:09 is newer, one of 10:00:08 is not.
  return wallSeconds(*recorded) <= wallSeconds(fileTime) - 9;
}

}  // namespace core
