#pragma once

#include "core/ItemCollection.h"
#include "core/Variant.h"

#include <QString>

#include <cstdint>

namespace core {

// One coded value: a code's, an attribute's or a row's identifier with its value.
struct Gruppe {
  std::int32_t Id = 0;
  QString key;
  Variant Wert;
};

// Coded values keyed by "I" and the identifier.
class Gruppen : public ItemCollection<Gruppe> {
 public:
  using ItemCollection::Item;

  // Adds a value under "I" + id; nothing, and no error, when that key is already present.
  Gruppe* Add(const Variant& value, std::int32_t id);
  // The item under `key`; a key that is not present is an error.
  Gruppe& Item(const QString& key) const { return items_.item(key); }
};

// The security codes of the open return type.
Gruppen& gGruppen();
void resetGruppen();

}  // namespace core
