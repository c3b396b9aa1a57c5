#pragma once

#include "canton/ge/GeFormFields.h"
#include "core/ValueStore.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Filling the Geneva benchmarks' value arrays: values by field code ("AVA031") and runs of
// hidden values set to "1".
namespace bench {

using Values = std::initializer_list<std::pair<const char*, const char*>>;

// A hand-over record of the items, each followed by the separator.
inline QString record(const QStringList& items) {
  const QString separator(QChar(0xFF));
  return items.join(separator) + separator;
}

inline void set(core::ValueArrays& arrays, Values values) {
  canton::ge::FormFields f(arrays, QString());
  for (const auto& [code, text] : values) f[code] = QString::fromUtf8(text);
}

inline void flags(core::ValueArray& vd, int page, int first, int last) {
  for (int i = first; i <= last; ++i) vd(page, i) = QStringLiteral("1");
}

}  // namespace bench
