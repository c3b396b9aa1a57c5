#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>
#include <optional>

// A page table of a canton build: one value per page code, entered for several codes at once,
// and the look-up of a page's value. A table may start from shared entries, which its own rows
// then add to or replace.
namespace canton {

template <class Value>
class PageTable {
 public:
  PageTable() = default;
  explicit PageTable(const QHash<QString, Value>& shared) : entries_(shared) {}

  void operator()(std::initializer_list<const char*> codes, const Value& value) {
    for (const char* code : codes) entries_.insert(QLatin1String(code), value);
  }
  const QHash<QString, Value>& entries() const { return entries_; }

 private:
  QHash<QString, Value> entries_;
};

// The table's value for the page code; none when the table does not know the page.
template <class Value>
std::optional<Value> pageEntry(const QHash<QString, Value>& table, const QString& pageCode) {
  const auto found = table.constFind(pageCode);
  if (found == table.constEnd()) return std::nullopt;
  return *found;
}

}  // namespace canton
