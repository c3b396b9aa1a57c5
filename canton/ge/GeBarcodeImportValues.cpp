/*
 * Turns the text of one decoded barcode record back into the text a return stores. The record's
 * kind decides first: dates and flags are finished at once, while other kinds may be negated and
 * then looked up as a place or canton. Nothing is kept between calls.
 */
#include "canton/ge/GeBarcodeImportValues.h"

#include "clients/StammLookups.h"
#include "core/Currency.h"

#include <QDate>

namespace canton::ge::barcode {
namespace {

bool isNumber(const QString& text) {
  bool ok = false;
  // An empty text, "12.5" or a number beyond 64 bits gives false, so such values never reach a
  // place lookup.
  text.trimmed().toLongLong(&ok);
  return ok;
}

// yyyymmdd as dd.mm.yyyy; any other text as it stands.
QString documentDate(const QString& value) {
  const QDate date = QDate::fromString(value.trimmed(), QStringLiteral("yyyyMMdd"));
  return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : value;
}

}  // namespace

QString SitzName(const QString& code) {
  const QString trimmed = code.trimmed();
  if (trimmed.isEmpty()) return {};
  if (isNumber(trimmed)) {
    const QString municipality = clients::GetGmdNameByBFSNr(trimmed);
    if (!municipality.isEmpty()) return municipality;
    const QString canton = clients::KantonFromNumber(trimmed);
    if (!canton.isEmpty()) return canton;
  }
  return clients::GetLandName(trimmed).trimmed();
}

QString ImportedBarcodeValue(const QString& kind, const QString& conversion, const QString& value, bool noNegation) {
  const QString k = kind.trimmed();
  if (k == QLatin1String("D") || k == QLatin1String("Dat")) return documentDate(value);
  if (k == QLatin1String("B") || k == QLatin1String("O-N"))
    return value.trimmed() == QLatin1String("true") ? QStringLiteral("ü") : QString();
  QString stored = value;
  // The sign is turned before the conversions look at the value: "120" becomes "-120". Text that
  // does not parse as an amount stays as it came.
  if (k == QLatin1String("M") && !noNegation && !value.trimmed().isEmpty()) {
    if (const std::optional<core::Currency> number = core::Currency::parse(value.trimmed())) stored = (-*number).toString();
  }
  if (conversion.trimmed() == QLatin1String("-1") && isNumber(stored)) return SitzName(stored);
  if (conversion.trimmed() == QLatin1String("-2") && isNumber(stored)) return clients::KantonFromNumber(stored.trimmed());
  return stored;
}

}  // namespace canton::ge::barcode
