#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>

// A page table of a canton build: one value per page code, entered for several codes at once.
namespace canton {

template <class Value>
class PageTable {
 public:
  void operator()(std::initializer_list<const char*> codes, const Value& value) {
    for (const char* code : codes) entries_.insert(QLatin1String(code), value);
  }
  const QHash<QString, Value>& entries() const { return entries_; }

 private:
  QHash<QString, Value> entries_;
};

}  // namespace canton
