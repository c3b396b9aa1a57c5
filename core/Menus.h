#pragma once

#include "core/KeyedCollection.h"

#include <QString>

#include <cstdint>

namespace core {

// One entry of the main window's menus: the command key it dispatches and where it sits.
struct Menu {
  QString Pages;
  QString key;
  std::int32_t Style = 0;
  std::int32_t hMenu = 0;
  QString Caption;
  QString SMUCaption;
  QString TOPCaption;
  std::int16_t Group = 0;
};

// The table of menu entries, keyed by the decimal text of each entry's command identifier.
class Menus {
 public:
  // Makes an entry with `key` and adds it under `collectionKey`, or under `key` when that is empty.
  Menu& Add(const QString& key, const QString& collectionKey = {}) {
    auto entry = std::make_unique<Menu>();
    entry->key = key;
    return items_.add(std::move(entry), collectionKey.isEmpty() ? key : collectionKey);
  }
  Menu& Item(const QString& key) const { return items_.item(key); }
  Menu& Item(int position) const { return items_.at(position); }
  Menu* Find(const QString& key) const { return items_.find(key); }
  int Count() const { return items_.count(); }
  void Remove(const QString& key) { items_.remove(key); }
  void Remove(int position) { items_.remove(position); }
  void Clear() { items_.clear(); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  KeyedCollection<Menu> items_;
};

}  // namespace core
