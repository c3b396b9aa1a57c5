#pragma once

#include "core/Felder.h"
#include "core/Variant.h"

#include <QString>

// The open return's master-data values (gFelder) as the natural-person procedures read and
// write them: found by column name without regard to case, a missing column read as empty.
namespace clients::master {

inline core::Feld* find(const QString& column) {
  core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i)
    if (felder.Item(i).key.compare(column, Qt::CaseInsensitive) == 0) return &felder.Item(i);
  return nullptr;
}

// A value as text: a text as it is, a number in its decimal text, a flag "True" or "False", a
// date "dd.MM.yyyy"; "" for Null.
inline QString valueText(const core::Variant& value) {
  if (const auto* t = value.as<QString>()) return *t;
  if (const auto* n = value.as<core::Currency>()) return n->toString();
  if (const auto* b = value.as<bool>()) return *b ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* d = value.as<QDate>()) return d->toString(QStringLiteral("dd.MM.yyyy"));
  return {};
}

inline QString text(const QString& column) {
  const core::Feld* feld = find(column);
  return feld ? valueText(feld->Wert) : QString();
}

inline double number(const QString& column) { return text(column).trimmed().toDouble(); }

inline bool flag(const QString& column) {
  const core::Feld* feld = find(column);
  if (!feld) return false;
  if (const auto* b = feld->Wert.as<bool>()) return *b;
  const QString t = text(column).trimmed();
  return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t.toDouble() != 0;
}

// Sets the value when the column exists; the master data count as changed.
inline void set(const QString& column, const core::Variant& value) {
  if (core::Feld* feld = find(column)) {
    feld->Wert = value;
    core::gFelder().Changed = true;
  }
}

}  // namespace clients::master
