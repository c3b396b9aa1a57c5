#pragma once

#include "schedules/Aufstellung.h"

#include "core/ItemCollection.h"

namespace schedules {

// Definitions keyed by their key (compared without regard to case), in insertion order.
class Aufstellungen : public core::ItemCollection<Aufstellung> {
 public:
  using ItemCollection::Item;

  // Adds a definition that holds only its key; a key already present throws error 457 and
  // the definition under it stays.
  Aufstellung& Add(const QString& key);
  // The definition under `key`, or nothing; a missing key sets gAufstellungNotFound, which
  // this never clears.
  Aufstellung* Item(const QString& key) const;
};

}  // namespace schedules
