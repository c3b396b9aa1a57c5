#include "CaptionLabels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace gelayouts {
namespace {

// Measured at a large pixel size, so that the width scales to any point size.
constexpr int kMeasureSize = 1000;
// The screen and the printer set the text a little wider or narrower than the measure.
constexpr double kSafety = 0.95;
constexpr int kCodeSize = 5;
// Narrower than this a caption would show hardly more than "…": the label keeps the code
// alone, and the tool tip shows the caption.
constexpr double kMinCaptionRoom = 6;
// Captions are set at most this size, so that more of them fits a hand-drawn label.
constexpr int kCaptionSize = 7;
// A caption too long for one line of its label takes two lines of this size.
constexpr int kTwoLineSize = 5;

double roomAt(double width, double size) { return width / (size * 25.4 / 72.0) * kMeasureSize * kSafety; }

const QFontMetricsF& arialMetrics() {
  static const QFontMetricsF metrics = [] {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kMeasureSize);
    return QFontMetricsF(font);
  }();
  return metrics;
}

bool fits(const QString& text, double width, double size) { return arialMetrics().horizontalAdvance(text) <= roomAt(width, size); }

// The caption split at the blank that leaves the longer line shortest, when both lines fit the
// width at the size; nothing when no split fits.
std::optional<std::pair<QString, QString>> twoLines(const QString& caption, double width, double size) {
  std::optional<std::pair<QString, QString>> best;
  double longest = 0;
  for (qsizetype i = caption.indexOf(QLatin1Char(' ')); i > 0; i = caption.indexOf(QLatin1Char(' '), i + 1)) {
    const QString first = caption.left(i).trimmed();
    const QString second = caption.mid(i + 1).trimmed();
    if (first.isEmpty() || second.isEmpty() || !fits(first, width, size) || !fits(second, width, size)) continue;
    const double longer = std::max(arialMetrics().horizontalAdvance(first), arialMetrics().horizontalAdvance(second));
    if (!best || longer < longest) {
      best = std::pair{first, second};
      longest = longer;
    }
  }
  return best;
}

}  // namespace

QString mm(double value) {
  QString text = QString::number(value, 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

QString text(double x, double y, double x2, double y2, int size, int alignment, const QString& content, int weight) {
  return QStringLiteral("00|%1|%2|%3|%4|0|Arial|%5|2|%6|%7|%8|0|0|0|0||0|0|0")
      .arg(mm(x), mm(y), mm(x2), mm(y2))
      .arg(size)
      .arg(alignment)
      .arg(content)
      .arg(weight);
}

QString fittedCaption(const QString& caption, double width, double size) {
  if (fits(caption, width, size)) return caption;
  return arialMetrics().elidedText(caption, Qt::ElideRight, roomAt(width, size));
}

QString labelRecords(double x, double y, double x2, double y2, int size, const QString& code, const QString& caption) {
  const double captionRight = x2 - kCodeRoom;
  if (caption.isEmpty() || captionRight - x < kMinCaptionRoom) return text(x, y, x2, y2, size, 0, code, 400);
  const QString codeRecord = text(captionRight, y, x2, y2, kCodeSize, 2, code, 400);
  if (!fits(caption, captionRight - x, size)) {
    // Two lines, each in its half of the row, rather than a cut caption.
    if (const auto lines = twoLines(caption, captionRight - x, std::min(size, kTwoLineSize))) {
      const double middle = (y + y2) / 2;
      const int small = std::min(size, kTwoLineSize);
      return text(x, y, captionRight, middle, small, 0, lines->first, 400) + QLatin1Char('\n') +
             text(x, middle, captionRight, y2, small, 0, lines->second, 400) + QLatin1Char('\n') + codeRecord;
    }
    // A single word too long for the line: one line at the smaller size, where it fits.
    if (fits(caption, captionRight - x, std::min(size, kTwoLineSize)))
      return text(x, y, captionRight, y2, std::min(size, kTwoLineSize), 0, caption, 400) + QLatin1Char('\n') + codeRecord;
  }
  return text(x, y, captionRight, y2, size, 0, fittedCaption(caption, captionRight - x, size), 400) + QLatin1Char('\n') + codeRecord;
}

CaptionedSource captionHandSource(const QByteArray& source, const std::map<QString, QString>& captions,
                                  const std::set<QString>& iconLeft) {
  static const QRegularExpression label(QStringLiteral("(?:^|\\s)([ANR][0-9]{3})$"));
  CaptionedSource result;
  QStringList lines = QString::fromUtf8(source).split(QLatin1Char('\n'));
  // Where an options icon left of a field begins: the field's left edge less the icon's width,
  // which is the field's height and a tenth more.
  std::map<QString, double> iconStart;
  for (const QString& line : lines) {
    const QStringList columns = line.split(QLatin1Char('|'));
    if (columns.size() < 7 || !QStringList{"80", "81", "82"}.contains(columns[0]) || columns[1].size() != 2) continue;
    const QString code = columns[1].right(1) + columns[2];
    if (iconLeft.count(code))
      iconStart[code] = columns[3].toDouble() - 1.1 * (columns[6].toDouble() - columns[4].toDouble());
  }
  for (QString& line : lines) {
    if (!line.startsWith(QLatin1String("00|"))) continue;
    const QStringList columns = line.split(QLatin1Char('|'));
    if (columns.size() < 11) continue;
    const QRegularExpressionMatch match = label.match(columns[10]);
    if (!match.hasMatch()) continue;
    const QString code = match.captured(1);
    const auto caption = captions.find(code);
    if (caption == captions.end()) continue;
    const double x = columns[1].toDouble();
    const double y = columns[2].toDouble();
    const auto icon = iconStart.find(code);
    const double x2 = icon == iconStart.end() ? columns[3].toDouble() : std::min(columns[3].toDouble(), icon->second);
    const double y2 = columns[4].toDouble();
    line = labelRecords(x, y, x2, y2, std::min(columns[7].toInt(), kCaptionSize), code, caption->second);
    result.captioned.insert(code);
  }
  result.source = lines.join(QLatin1Char('\n')).toUtf8();
  return result;
}

}  // namespace gelayouts
