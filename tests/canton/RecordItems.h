#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace canton_testing {

// The page rows of a form's arrays and the separator of a hand-over record's items.
namespace page_rows {
inline constexpr int kA = 0;
inline constexpr int kB = 1;
inline constexpr int kC = 2;
inline constexpr int kD = 3;
inline const QChar kSep(0xFF);
}  // namespace page_rows

// The text of a hand-over record: each item followed by the separator.
inline QString handOverRecord(const QStringList& items) {
  QString text;
  for (const QString& item : items) text += item + page_rows::kSep;
  return text;
}

// A record of `count` items (0: up to the last one given), item n (from 1) as given, the others empty.
// `given` is a list or map of (n, text) pairs.
template <class Given = std::initializer_list<std::pair<int, const char*>>>
inline QString sparseRecord(const Given& given, int count = 0) {
  for (const auto& [n, value] : given) count = std::max(count, n);
  QStringList all;
  for (int i = 0; i < count; ++i) all << QString();
  for (const auto& [n, value] : given) all[n - 1] = QString::fromUtf8(value);
  return handOverRecord(all);
}

// The items of a hand-over record, without the empty text after its last separator.
inline QStringList recordItems(const QString& record) {
  QStringList all = record.split(page_rows::kSep);
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

}  // namespace canton_testing
