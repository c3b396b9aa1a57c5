/*
 * Checks, masks and converts the texts of master-data fields, with no state kept between calls. A
 * mask from StammMask is what FitToMask and InputMaskOf work on: the first pads a value to the
 * mask's length, the second turns the mask into Qt's own mask syntax. ZeitText and ZeitSeconds
 * convert between seconds and hours with minutes, and seconds below a full minute are lost on the
 * way.
 */
#include "clients/StammdatenJurChecks.h"

#include "clients/StammChecks.h"

namespace clients {

std::int16_t fn_Modulo10(const QString& text) { return CheckDigitMod10(text); }

bool ZPVNummerPruefen(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return true;
  for (const QChar c : t)
    if (!c.isDigit()) return false;
  int sum = 0;
  bool doubled = true;
  // The last digit is the check digit, so the sum starts one place before it with a doubled digit.
  // For "125" the 2 counts 4 and the 1 counts 1; the sum 5 asks for the check digit 5.
  for (qsizetype i = t.size() - 2; i >= 0; --i) {
    int digit = t.at(i).digitValue();
    if (doubled) {
      digit *= 2;
      digit = digit / 10 + digit % 10;
    }
    sum += digit;
    doubled = !doubled;
  }
  // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
  return (10 - sum % 10) % 10 == t.back().digitValue();
}

QString StammMask(const QString& column, const QString& kanton, std::int16_t programYear) {
  const QString c = column.toLower();
  const QString k = kanton.toUpper();
  if (c == QLatin1String("zeit")) return QStringLiteral("%%%:%%");
  if (c == QLatin1String("pid") && k == QLatin1String("SO")) return QStringLiteral("%%%-%%%-%%");
  if (c == QLatin1String("laufnr") && k == QLatin1String("GE")) return QStringLiteral("%%-%%%-%%%");
  if (c == QLatin1String("registernr")) {
    if (k == QLatin1String("LU")) return QStringLiteral("%%%%%/%");
    if (k == QLatin1String("ZG")) return QStringLiteral("%%%%-%%%-%%");
    if (k == QLatin1String("GR")) return QStringLiteral("%%%%%%");
    // For the program year 2024 the fixed ending is "230".
    if (k == QLatin1String("VS"))
      return QStringLiteral("%%%.%%%.%%%%%%.") + QString::number(programYear - 1).right(2) + QLatin1Char('0');
  }
  return {};
}

QString FitToMask(const QString& mask, const QString& value) {
  // A longer value is returned whole, not cut to the mask.
  if (mask.isEmpty() || value.size() >= mask.size()) return value;
  return QString(mask.size() - value.size(), QLatin1Char(' ')) + value;
}

QString InputMaskOf(const QString& mask) {
  QString qt;
  for (const QChar c : mask) {
    // Fixed characters are escaped because Qt would read some of them, such as the "0" of the
    // Valais ending, as places for input.
    if (c == QLatin1Char('%')) qt += QLatin1Char('0');
    else qt += QLatin1Char('\\') + c;
  }
  return qt + QStringLiteral("; ");
}

QString ZeitText(const QString& seconds) {
  bool ok = false;
  const qlonglong total = seconds.trimmed().toLongLong(&ok);
  if (!ok) return {};
  const qlonglong hours = total / 3600;
  const qlonglong minutes = (total % 3600) / 60;
  return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

std::optional<std::int32_t> ZeitSeconds(const QString& text) {
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  const QString hoursText = (colon < 0 ? text : text.left(colon)).trimmed();
  const QString minutesText = colon < 0 ? QString() : text.mid(colon + 1).trimmed();
  // One side may be missing: ":45" gives 2700 and "12" without a colon counts as 12 hours, 43200.
  if (hoursText.isEmpty() && minutesText.isEmpty()) return std::nullopt;
  bool okHours = hoursText.isEmpty();
  bool okMinutes = minutesText.isEmpty();
  const int hours = hoursText.isEmpty() ? 0 : hoursText.toInt(&okHours);
  const int minutes = minutesText.isEmpty() ? 0 : minutesText.toInt(&okMinutes);
  if (!okHours || !okMinutes || hours < 0 || minutes < 0) return std::nullopt;
  return hours * 3600 + minutes * 60;
}

QString FormatRegisterVD(const QString& text) {
  QString digits = text;
  digits.remove(QLatin1Char('.'));
  digits = digits.left(9).trimmed();
  bool ok = false;
  const qlonglong number = digits.toLongLong(&ok);
  // "123.456.78" becomes "012345678"; a text that is no number comes back unchanged, dots
  // included.
  return ok ? QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0')) : text;
}

}  // namespace clients
