/*
 * Converts values between the variants the program handles and the forms the database columns
 * hold. toStored first settles text and empty input, then hands the value to one helper per kind
 * of column, and each helper answers with a bindable variant or an error that quotes the value.
 * fromStored goes the other way and has no error path. Currency and dates each have one parser for
 * every text: parseCurrency works on decimal digits in integers, and parseDate reads both typed
 * dates and stored ones. The functions share no mutable state, so they can be called in any order.
 */
#include "platform/ColumnCodec.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <cfloat>
#include <cmath>
#include <limits>

namespace platform::codec {

namespace {

// Ten-thousandths per unit. parseCurrency fixes the same four decimals with its own literals, so
// the two must change together.
constexpr std::uint64_t kScale = 10000;

DbError conversionError(const QVariant& value) {
  return dbError(DbErrorKind::Other,
                 QStringLiteral("Der Wert '%1' passt nicht zum Datentyp der Spalte.").arg(value.toString()),
                 dberr::kTypeConversion);
}

DbError overflowError(const QVariant& value) {
  return dbError(DbErrorKind::Other, QStringLiteral("Der Wert '%1' ist für die Spalte zu gross.").arg(value.toString()),
                 dberr::kNumericOverflow);
}

bool isTextValue(const QVariant& value) { return value.typeId() == QMetaType::QString; }

// A number from a variant: numbers as they are, texts with "." as decimal point.
std::optional<double> toNumber(const QVariant& value) {
  switch (value.typeId()) {
    // True counts as -1 here too, so a Boolean put into a number column gets the value
    // booleanValue would store.
    case QMetaType::Bool: return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QString: {
      bool ok = false;
      const double number = value.toString().trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(number)) return std::nullopt;
      return number;
    }
    default: return std::nullopt;
  }
}

// Tries the exact integer paths first and goes through double only for what is left, such as
// fractions, exponents and Booleans. Both callers pass bounds of at most 32 bits, which a double
// holds exactly, so the comparison after rounding is exact as well.
DbResult<QVariant> wholeNumber(const QVariant& value, std::int64_t low, std::int64_t high) {
  if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
    const std::int64_t whole = value.toLongLong();
    if (whole < low || whole > high) return overflowError(value);
    return QVariant(static_cast<qlonglong>(whole));
  }
  if (isTextValue(value)) {
    bool ok = false;
    const qlonglong whole = value.toString().trimmed().toLongLong(&ok);
    if (ok) {
      if (whole < low || whole > high) return overflowError(value);
      return QVariant(whole);
    }
  }
  // The text "2.5" fails toLongLong and arrives here: it rounds to 2, while "3.5" rounds to 4. The
  // range is tested after rounding, so 32767.4 fits a 16-bit column and 32767.5 becomes 32768 and
  // overflows.
  const auto number = toNumber(value);
  if (!number) return conversionError(value);
  const double rounded = std::nearbyint(*number);  // the default rounding mode: half to even
  if (rounded < static_cast<double>(low) || rounded > static_cast<double>(high)) return overflowError(value);
  return QVariant(static_cast<qlonglong>(rounded));
}

DbResult<QVariant> booleanValue(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return QVariant(value.toBool() ? -1 : 0);
  if (isTextValue(value)) {
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return QVariant(-1);
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return QVariant(0);
  }
  // Any other text must be a number: "2" stores -1, "0.0" stores 0, and "yes" is a conversion
  // error.
  const auto number = toNumber(value);
  if (!number) return conversionError(value);
  return QVariant(*number != 0.0 ? -1 : 0);
}

// Brings each accepted type to decimal text and lets parseCurrency do the scaling and rounding, so
// 12.5 as a text or as a double both store 125000.
DbResult<QVariant> currencyValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString: {
      const auto raw = parseCurrency(value.toString());
      if (raw) return QVariant(static_cast<qlonglong>(*raw));
      // parseCurrency gives the same empty result for malformed text and for an amount that is too
      // large; whether the text reads as a double decides which error is returned.
      bool numeric = false;
      value.toString().trimmed().toDouble(&numeric);
      return numeric ? overflowError(value) : conversionError(value);
    }
    case QMetaType::Float:
    case QMetaType::Double: {
      // The shortest text that reads back as the same double, then the exact decimal rules.
      const double number = value.toDouble();
      if (!std::isfinite(number)) return conversionError(value);
      // The 'f' format writes no exponent, which parseCurrency would refuse. 0.1 becomes "0.1" and
      // then 1000.
      const auto raw = parseCurrency(QString::number(number, 'f', QLocale::FloatingPointShortest));
      if (!raw) return overflowError(value);
      return QVariant(static_cast<qlonglong>(*raw));
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
      const qlonglong whole = value.typeId() == QMetaType::Bool ? (value.toBool() ? -1 : 0) : value.toLongLong();
      const auto raw = parseCurrency(QString::number(whole));
      if (!raw) return overflowError(value);
      return QVariant(static_cast<qlonglong>(*raw));
    }
    default: return conversionError(value);
  }
}

// Year, month and day are padded with zeros, so four-digit years sort as text in date order.
// Midnight is left out, which gives a plain date and the same date at 00:00 one stored form.
QString isoText(const QDate& date, const QTime& time) {
  QString text = QStringLiteral("%1-%2-%3")
                     .arg(date.year(), 4, 10, QLatin1Char('0'))
                     .arg(date.month(), 2, 10, QLatin1Char('0'))
                     .arg(date.day(), 2, 10, QLatin1Char('0'));
  if (time.isValid() && time != QTime(0, 0)) text += QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss"));
  return text;
}

struct DateParts {
  QDate date;
  QTime time;
};

// Tries the dotted form, then ISO. The patterns check only the shape; QDate and QTime refuse
// impossible values, so "31.02.2024" and "01.03.2024 24:00" give nothing.
std::optional<DateParts> parseDate(const QString& input) {
  static const QRegularExpression dotted(
      QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
  static const QRegularExpression iso(
      QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
  const QString text = input.trimmed();
  int year = 0, month = 0, day = 0;
  QRegularExpressionMatch match = dotted.match(text);
  if (match.hasMatch()) {
    day = match.captured(1).toInt();
    month = match.captured(2).toInt();
    year = match.captured(3).toInt();
  } else {
    match = iso.match(text);
    if (!match.hasMatch()) return std::nullopt;
    year = match.captured(1).toInt();
    month = match.captured(2).toInt();
    day = match.captured(3).toInt();
  }
  DateParts parts{QDate(year, month, day), QTime(0, 0)};
  if (!parts.date.isValid()) return std::nullopt;
  // Groups 4 to 6 are hour, minute and second in both patterns, so this step serves either match;
  // a new pattern must keep that numbering. Missing seconds count as 0.
  if (match.hasCaptured(4)) {
    parts.time = QTime(match.captured(4).toInt(), match.captured(5).toInt(),
                       match.hasCaptured(6) ? match.captured(6).toInt() : 0);
    if (!parts.time.isValid()) return std::nullopt;
  }
  return parts;
}

DbResult<QVariant> dateValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QDate:
      if (!value.toDate().isValid()) return conversionError(value);
      return QVariant(isoText(value.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime: {
      const QDateTime moment = value.toDateTime();
      if (!moment.isValid()) return conversionError(value);
      return QVariant(isoText(moment.date(), moment.time()));
    }
    case QMetaType::QString: {
      const auto parts = parseDate(value.toString());
      if (!parts) return conversionError(value);
      return QVariant(isoText(parts->date, parts->time));
    }
    default: return conversionError(value);
  }
}

DbResult<QVariant> realValue(const QVariant& value, bool single) {
  const auto number = toNumber(value);
  if (!number) return conversionError(value);
  if (!single) return QVariant(*number);
  // Tested before the cast, because converting a double beyond float's range is undefined
  // behaviour.
  if (std::fabs(*number) > FLT_MAX) return overflowError(value);
  // The float is widened again for binding, so 0.1 is stored as about 0.10000000149, the value a
  // float really has.
  return QVariant(static_cast<double>(static_cast<float>(*number)));
}

}  // namespace

// The order of the tests matters: text columns are settled before the blank test, because "" is a
// value for them but NULL for the other types.
DbResult<QVariant> toStored(ColumnType type, const QVariant& value) {
  if (!value.isValid()) return QVariant();
  if (isTextType(type)) {
    // A null QString is the empty text here; only an invalid variant stores NULL.
    const QString text = value.toString();
    return QVariant(text.isNull() ? QStringLiteral("") : text);
  }
  if (value.isNull()) return QVariant();
  // Without this test a blank text would reach the helpers and come back as a conversion error.
  if (isTextValue(value) && value.toString().trimmed().isEmpty()) return QVariant();
  switch (type) {
    case ColumnType::Boolean: return booleanValue(value);
    case ColumnType::Integer:
      return wholeNumber(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case ColumnType::Long:
    case ColumnType::AutoNumber:
      return wholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case ColumnType::Single: return realValue(value, true);
    case ColumnType::Double: return realValue(value, false);
    case ColumnType::Currency: return currencyValue(value);
    case ColumnType::Date: return dateValue(value);
    case ColumnType::Text:
    case ColumnType::Memo: break;
  }
  return QVariant(value.toString());
}

QVariant fromStored(ColumnType type, const QVariant& stored) {
  if (!stored.isValid() || stored.isNull()) return QString();
  switch (type) {
    case ColumnType::Text:
    case ColumnType::Memo: return stored.toString();
    // Any non-zero number reads as true, not just the -1 that booleanValue writes.
    case ColumnType::Boolean: return stored.toDouble() != 0.0;
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::AutoNumber: return static_cast<int>(stored.toLongLong());
    case ColumnType::Single: return static_cast<float>(stored.toDouble());
    case ColumnType::Double: return stored.toDouble();
    case ColumnType::Currency: return formatCurrency(stored.toLongLong());
    case ColumnType::Date: {
      const QString text = stored.toString();
      const auto parts = parseDate(text);
      // A stored text that is no date is shown unchanged, so the reader still sees what the column
      // holds.
      if (!parts) return text;
      QString shown = parts->date.toString(QStringLiteral("dd.MM.yyyy"));
      if (parts->time != QTime(0, 0)) shown += QLatin1Char(' ') + parts->time.toString(QStringLiteral("hh:mm:ss"));
      return shown;
    }
  }
  return stored;
}

// Builds the magnitude in an unsigned integer and applies the sign last. Either side of the point
// may be empty: ".5" gives 5000 and "5." gives 50000, but a lone sign or point has no digits and
// gives nothing.
std::optional<std::int64_t> parseCurrency(const QString& input) {
  const QString text = input.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  // The negative range reaches one further than the positive one, so the smallest 64-bit amount
  // still parses.
  const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                       : std::uint64_t(std::numeric_limits<std::int64_t>::max());
  auto append = [limit](std::uint64_t& raw, unsigned digit) {
    // Tests for overflow before multiplying: raw * 10 + digit stays within the limit exactly when
    // raw is at most (limit - digit) / 10, rounded down.
    if (raw > (limit - digit) / 10) return false;
    raw = raw * 10 + digit;
    return true;
  };
  std::uint64_t raw = 0;
  int digits = 0;
  int decimals = 0;
  int roundDigit = -1;
  bool stickyBeyond = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('.')) {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const unsigned digit = c.unicode() - u'0';
    ++digits;
    if (!point || decimals < 4) {
      if (point) ++decimals;
      if (!append(raw, digit)) return std::nullopt;
    } else if (roundDigit < 0) {
      // The fifth decimal decides the rounding; later ones matter only for whether any is
      // non-zero, which tells an exact half from more than a half.
      roundDigit = int(digit);
    } else if (digit != 0) {
      stickyBeyond = true;
    }
  }
  if (digits == 0) return std::nullopt;
  // Pads to four decimals, so "3" becomes 30000. The padding can overflow too.
  for (; decimals < 4; ++decimals)
    if (!append(raw, 0)) return std::nullopt;
  // An exact half goes to the even neighbour: "12.34565" stays at 123456, "12.34575" goes from
  // 123457 to 123458. "12.345651" is above the half and gives 123457.
  if (roundDigit > 5 || (roundDigit == 5 && (stickyBeyond || raw % 2 != 0))) {
    if (raw == limit) return std::nullopt;
    ++raw;
  }
  // Negating while unsigned avoids signed overflow for the smallest amount, whose magnitude has no
  // positive signed counterpart.
  return negative ? static_cast<std::int64_t>(0 - raw) : static_cast<std::int64_t>(raw);
}

QString formatCurrency(std::int64_t tenThousandths) {
  // Negated as an unsigned number for the same reason as in parseCurrency: the smallest amount has
  // no signed opposite.
  const std::uint64_t magnitude =
      tenThousandths < 0 ? 0 - static_cast<std::uint64_t>(tenThousandths) : static_cast<std::uint64_t>(tenThousandths);
  QString text = QString::number(magnitude / kScale);
  if (const std::uint64_t fraction = magnitude % kScale; fraction != 0) {
    // The fraction needs its leading zeros back before the trailing ones go: 500 becomes "0500",
    // then "05", and the result is "0.05".
    QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    text += QLatin1Char('.') + digits;
  }
  if (tenThousandths < 0) text.prepend(QLatin1Char('-'));
  return text;
}

}  // namespace platform::codec
