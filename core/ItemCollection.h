#pragma once

#include "core/KeyedCollection.h"

#include <QString>

namespace core {

// The members that every keyed collection of the object model offers alike: the item at a
// 1-based position, the count, whether a key is present, removal by key or position and
// iteration in insertion order. Each collection adds its own `Add` and its own `Item` by key,
// because the rules for a key that is not present differ from class to class.
template <typename T>
class ItemCollection {
 public:
  T& Item(int position) const { return items_.at(position); }
  int Count() const { return items_.count(); }
  bool Contains(const QString& key) const { return items_.contains(key); }
  void Remove(const QString& key) { items_.remove(key); }
  void Remove(int position) { items_.remove(position); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 protected:
  KeyedCollection<T> items_;
};

}  // namespace core
