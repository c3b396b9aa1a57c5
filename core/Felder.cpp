/*
 * Keeps the three value sets as function-local statics, created on first use and then the same
 * objects for the rest of the run.
 */
#include "core/Felder.h"

namespace core {
namespace {

Felder& felderInstance() {
  static Felder felder;
  return felder;
}

Felder& snapshotInstance() {
  static Felder felder;
  return felder;
}

Felder& gemeindeInstance() {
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

Felder& gFelder() { return felderInstance(); }
Felder& gFelderSnapshot() { return snapshotInstance(); }
Felder& gGemeindeFelder() { return gemeindeInstance(); }

// The sets are assigned anew in place: references to a set stay valid, but a Feld reference
// obtained earlier must not be used afterwards.
void resetFelder() {
  felderInstance() = Felder{};
  snapshotInstance() = Felder{};
  gemeindeInstance() = Felder{};
}

}  // namespace core
