/*
 * Turns field values into the text a canton barcode carries, with the canton and year of the
 * current project deciding the form of dates and check boxes. The functions keep no state of their
 * own and don't call one another.
 */
#include "exchange/BarcodeValues.h"

#include "core/DateText.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"

namespace exchange {

QString BarcodeDate(const QString& value, bool noCap) {
  const std::optional<QDate> date = core::readDate(value);
  if (!date) return {};
  const core::Projekt& p = core::gProjekt();
  if (p.Kanton() != QLatin1String("NE")) return date->toString(QStringLiteral("yyyyMMdd"));
  int year = date->year();
  // With Projekt.Year 2024 the tax period is 2023: 15.03.2025 becomes 15032023, while 15.03.2022
  // keeps its year. Day and month are never changed.
  if (!noCap && year > p.Year() - 1) year = p.Year() - 1;
  return date->toString(QStringLiteral("ddMM")) + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString BarcodeCheckBox(const QString& value) {
  const QString v = value.trimmed();
  const bool ticked = v == QLatin1String("1") || v == QStringLiteral("ü");
  const QString& canton = core::gProjekt().Kanton();
  if (canton == QLatin1String("GE")) return ticked ? QStringLiteral("true") : QStringLiteral("false");
  if (canton == QLatin1String("ZG")) {
    if (v == QLatin1String("leer")) return {};
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
  }
  // The isNumeric test comes first so that only numeric text is converted; "2" gives "1", "0"
  // gives "0".
  const bool yes = ticked || v.compare(QLatin1String("JA"), Qt::CaseInsensitive) == 0 ||
                   (core::isNumeric(v) && core::numericValue(v) > 0);
  return yes ? QStringLiteral("1") : QStringLiteral("0");
}

QString BarcodeShortDate(const QString& value) {
  const std::optional<QDate> date = core::readDate(value);
  return date ? date->toString(QStringLiteral("ddMMyy")) : value;
}

}  // namespace exchange
