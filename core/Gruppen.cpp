/*
 * Builds the keys of coded values from their identifiers and keeps one shared collection, created
 * on first use.
 */
#include "core/Gruppen.h"

#include <memory>

namespace core {
namespace {

Gruppen& instance() {
  static Gruppen gruppen;
  return gruppen;
}

}  // namespace

Gruppe* Gruppen::Add(const Variant& value, std::int32_t id) {
  const QString key = QLatin1Char('I') + QString::number(id);
  // The first value under an id stays; a second Add for id 12, key "I12", changes nothing.
  if (items_.contains(key)) return nullptr;
  auto item = std::make_unique<Gruppe>();
  item->Id = id;
  item->key = key;
  item->Wert = value;
  return &items_.add(std::move(item), key);
}

Gruppen& gGruppen() { return instance(); }
void resetGruppen() { instance() = Gruppen{}; }

}  // namespace core
