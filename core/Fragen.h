#pragma once

#include "core/ItemCollection.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace core {

// One question of the guided input with the answers for the taxpayer and the spouse.
struct Frage {
  QString key;
  QString Text;
  QString MenuKey;
  QString RelatedKey;
  QString RelatedVD;
  std::int16_t Value = 0;
  std::int16_t ValueEF = 0;
  bool Verh = false;
  QString Ehefrau;
  QString Beilage;
  bool ShowAlways = false;
  bool Changed = false;
};

// Questions keyed by their key.
class Fragen : public ItemCollection<Frage> {
 public:
  using ItemCollection::Item;

  // Adds a question that holds only its key; a key already present is an error.
  Frage& Add(const QString& key) {
    auto item = std::make_unique<Frage>();
    item->key = key;
    return items_.add(std::move(item), key);
  }
  // The question under `key`; a key that is not present is an error.
  Frage& Item(const QString& key) const { return items_.item(key); }
};

}  // namespace core
