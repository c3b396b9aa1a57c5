#pragma once

#include "canton/ge/GeFormFields.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Filling the benchmarks' value arrays: values by field code ("AVA031"), runs of hidden
// values set to "1", and the cached hand-over records the routines read.
namespace bench {

using Values = std::initializer_list<std::pair<const char*, const char*>>;

// A hand-over record of the items, each followed by the separator.
inline QString record(const QStringList& items) {
  const QString separator(QChar(0xFF));
  return items.join(separator) + separator;
}

// Item n (from 1) of the cached hand-over record of the group's page ("GHS A"); empty past
// the record's last item.
inline QString recordItem(const QHash<QString, QString>& records, const QString& group, int page, int n) {
  const QStringList items = records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(QChar(0xFF));
  return n <= items.size() - 1 ? items.at(n - 1) : QString();
}

inline void set(core::ValueArrays& arrays, Values values) {
  canton::ge::FormFields f(arrays, QString());
  for (const auto& [code, text] : values) f[code] = QString::fromUtf8(text);
}

inline void flags(core::ValueArray& vd, int page, int first, int last) {
  for (int i = first; i <= last; ++i) vd(page, i) = QStringLiteral("1");
}

}  // namespace bench
