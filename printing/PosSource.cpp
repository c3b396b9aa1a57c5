/*
 * Converts position records between their byte form and a line-based text form, in both
 * directions. The text parser checks a line completely before storing its record and stops at the
 * first bad one, leaving the records read so far beside the error. The text writer fills the
 * reference and layout columns when they are empty, so that splitting at blanks still finds each
 * field in its place. The byte functions leave the record layout to PosRecord and PosFile.
 */
#include "printing/PosSource.h"

#include "platform/Win1252.h"

#include <QStringList>

#include <cmath>

namespace printing {
namespace {

std::optional<float> number(const QString& text) {
  bool ok = false;
  const float value = text.toFloat(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Nine significant digits are enough for a float to come back unchanged when the text is parsed
// again.
QString numberText(float value) { return QString::number(static_cast<double>(value), 'g', 9); }

}  // namespace

ParsedPosSource parsePosSource(const QByteArray& text) {
  ParsedPosSource result;
  const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
  for (int n = 0; n < lines.size(); ++n) {
    // Trimming also takes off a carriage return, so files with Windows line ends parse alike.
    const QString line = lines[n].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    auto fail = [&](const QString& message) {
      // n counts from 0, the reported line from 1.
      result.error = PosSourceError{n + 1, message};
      return result;
    };
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 8 || parts.size() > 9) return fail(QStringLiteral("expected 8 or 9 fields, found %1").arg(parts.size()));
    PosRecord r;
    r.FieldRef = parts[0];
    if (r.FieldRef.size() > 5) return fail(QStringLiteral("field reference longer than 5 characters: ") + r.FieldRef);
    const std::optional<float> values[] = {number(parts[1]), number(parts[2]), number(parts[3]), number(parts[4])};
    for (int i = 0; i < 4; ++i)
      if (!values[i]) return fail(QStringLiteral("not a number: ") + parts[i + 1]);
    r.X = *values[0];
    r.Y = *values[1];
    r.RefX = *values[2];
    r.RefY = *values[3];
    r.NumFormat = parts[5];
    if (r.NumFormat.size() > 5) return fail(QStringLiteral("number layout longer than 5 characters: ") + r.NumFormat);
    bool ok = false;
    r.Align = parts[6].toInt(&ok);
    if (!ok) return fail(QStringLiteral("alignment is no whole number: ") + parts[6]);
    const int printIt = parts[7].toInt(&ok);
    // Checked before the cast, which would wrap 40000 to -25536.
    if (!ok || printIt < -32768 || printIt > 32767) return fail(QStringLiteral("print flag is no 16-bit number: ") + parts[7]);
    r.PrintIt = static_cast<std::int16_t>(printIt);
    if (parts.size() == 9) r.Comb = parts[8];
    if (!platform::win1252::canEncode(r.FieldRef + r.NumFormat + r.Comb)) return fail(QStringLiteral("text outside Windows-1252"));
    result.records.push_back(r);
  }
  return result;
}

QByteArray writePosSource(const std::vector<PosRecord>& records) {
  QString out;
  for (const PosRecord& r : records) {
    QStringList parts{r.FieldRef.trimmed().isEmpty() ? QStringLiteral("-") : r.FieldRef.trimmed(), numberText(r.X), numberText(r.Y),
                      numberText(r.RefX), numberText(r.RefY), r.NumFormat.trimmed().isEmpty() ? QStringLiteral("0") : r.NumFormat.trimmed(),
                      QString::number(r.Align), QString::number(r.PrintIt)};
    // A blank inside Comb would split into a tenth field and fail the parse, so "1 2" is written
    // as "12".
    if (!r.Comb.trimmed().isEmpty()) parts << r.Comb.trimmed().replace(QLatin1Char(' '), QString());
    out += parts.join(QLatin1Char(' ')) + QLatin1Char('\n');
  }
  return out.toUtf8();
}

// With 222 bytes a record, 500 bytes give two records and the last 56 are ignored.
std::vector<PosRecord> readPosRecords(const QByteArray& bytes) {
  std::vector<PosRecord> records;
  PosFile file(bytes);
  while (std::optional<PosRecord> r = file.next()) records.push_back(*r);
  return records;
}

QByteArray writePosRecords(const std::vector<PosRecord>& records) {
  QByteArray bytes;
  for (const PosRecord& r : records) bytes += r.encode();
  return bytes;
}

}  // namespace printing
