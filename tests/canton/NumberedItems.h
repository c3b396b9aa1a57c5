#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace canton_testing {

// The items of a hand-over record given by their number (from 1), up to the highest; the items
// between them empty.
inline QStringList numberedItems(const std::map<int, const char*>& items) {
  QStringList all(items.empty() ? 0 : items.rbegin()->first);
  for (const auto& [n, text] : items) all[n - 1] = QString::fromUtf8(text);
  return all;
}

}  // namespace canton_testing
