/*
 * Reads a column's Variant by testing the kinds it may hold one after the other, and falls back to
 * an empty result when none fits.
 */
#include "core/FeldValues.h"

#include "core/Blanks.h"
#include "core/Felder.h"

namespace core {

QString feldText(const QString& column) {
  const Variant& value = gFelder().Item(column).Wert;
  if (const auto* text = value.as<QString>()) return *text;
  if (const auto* number = value.as<Currency>()) return number->toString();
  return {};
}

QString feldTextIn(const Felder& felder, const QString& column) {
  // Positions count from 1. The first key that matches decides, even when its value gives "".
  for (int i = 1; i <= felder.Count(); ++i) {
    const Feld& feld = felder.Item(i);
    if (feld.key.compare(column, Qt::CaseInsensitive) != 0) continue;
    if (const auto* text = feld.Wert.as<QString>()) return *text;
    if (const auto* number = feld.Wert.as<Currency>()) return number->toString();
    return {};
  }
  return {};
}

std::optional<Currency> feldNumber(const QString& column) {
  const Variant& value = gFelder().Item(column).Wert;
  if (const auto* number = value.as<Currency>()) return *number;
  if (const auto* text = value.as<QString>()) return Currency::parse(trimBlanks(*text));
  return std::nullopt;
}

bool feldIsTrue(const QString& column) {
  const Variant& value = gFelder().Item(column).Wert;
  if (const auto* flag = value.as<bool>()) return *flag;
  // A text other than "True" is not yet false: it goes on to feldNumber, so " 2 " counts as true
  // and "0" as false.
  if (const auto* text = value.as<QString>())
    if (trimBlanks(*text).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  const auto number = feldNumber(column);
  return number && *number != Currency();
}

}  // namespace core
