#include "core/Felder.h"

namespace core {
namespace {

Felder& instance() {
  static Felder felder;
  return felder;
}

}  // namespace

core::Gruppen& Feld::Gruppen() {
  if (!gruppen_) gruppen_ = std::make_unique<core::Gruppen>();
  return *gruppen_;
}

Feld& Felder::Add(const QString& key, const Variant& value) {
  auto item = std::make_unique<Feld>();
  item->key = key;
  item->Wert = value;
  return items_.add(std::move(item), key);
}

Felder& gFelder() { return instance(); }
void resetFelder() { instance() = Felder{}; }

}  // namespace core
