/*
 * Answers which canton the project is set to, whether a table row has a given page, and how a
 * master-data column reads as text.
 */
#include "printing/DruckMitFormCantons.h"

#include "core/Felder.h"
#include "core/Projekt.h"
#include "printing/PrintDialogModel.h"

#include <algorithm>

namespace printing {

bool isCanton(const char* canton) { return core::gProjekt().Kanton() == QLatin1String(canton); }

bool isCanton(std::initializer_list<const char*> cantons) {
  return std::any_of(cantons.begin(), cantons.end(), [](const char* c) { return isCanton(c); });
}

bool PageExists(const std::vector<GridCell>& row, int page) {
  // A letter counts only at its own position: with "AB D", pages 0, 1 and 3 exist, while page 2
  // finds a blank.
  if (row.size() <= static_cast<std::size_t>(kPageLetters) || page < 0 || page > 3) return false;
  const QString letters = CellText(row[kPageLetters]);
  return page < letters.size() && letters.at(page) == QChar(static_cast<char16_t>(u'A' + page));
}

QString MasterText(const QString& column) {
  core::Felder& felder = core::gFelder();
  if (!felder.Contains(column)) return {};
  // A value of a type other than text, currency or date falls through to an empty text.
  const core::Variant& value = felder.Item(column).Wert;
  if (const QString* text = value.as<QString>()) return *text;
  if (const core::Currency* number = value.as<core::Currency>()) return number->toString();
  if (const QDate* date = value.as<QDate>()) return date->toString(QStringLiteral("dd.MM.yyyy"));
  return {};
}

}  // namespace printing
