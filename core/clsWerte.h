#pragma once

#include "core/ItemCollection.h"
#include "core/Variant.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace core {

// One line of a text file that is compared line by line with another.
struct clsWert {
  std::int32_t Id = 0;
  QString key;
  Variant Wert;
  std::int32_t Zeile = 0;
};

// The lines of one compared file, keyed by "I" and the running number.
class clsWerte : public ItemCollection<clsWert> {
 public:
  using ItemCollection::Item;

  // Adds a line under "I" + id; nothing, and no error, when that key is already present.
  clsWert* Add(const Variant& value, std::int32_t id, std::int32_t line) {
    const QString key = QLatin1Char('I') + QString::number(id);
    if (items_.contains(key)) return nullptr;
    auto item = std::make_unique<clsWert>();
    item->Id = id;
    item->key = key;
    item->Wert = value;
    item->Zeile = line;
    return &items_.add(std::move(item), key);
  }
  // The line under `key`; a key that is not present is an error.
  clsWert& Item(const QString& key) const { return items_.item(key); }
};

}  // namespace core
