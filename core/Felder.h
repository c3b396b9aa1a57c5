#pragma once

#include "core/Gruppen.h"
#include "core/ItemCollection.h"
#include "core/Variant.h"

#include <QString>

#include <memory>

namespace core {

// One master-data value: a column of the client or return record and its value, with the
// values of the same column in several rows.
class Feld {
 public:
  QString key;
  Variant Wert;

  // The row values, one `Gruppe` per row identifier; made empty on first access and the
  // same collection on every later one.
  core::Gruppen& Gruppen();

 private:
  std::unique_ptr<core::Gruppen> gruppen_;
};

// Master-data values keyed by column name, in the order of the record's columns.
class Felder : public ItemCollection<Feld> {
 public:
  using ItemCollection::Item;

  // Adds a value under its column name; a name already present is an error.
  Feld& Add(const QString& key, const Variant& value);
  // The value under `key`; a key that is not present is an error.
  Feld& Item(const QString& key) const { return items_.item(key); }

  // A value was changed since the master data were loaded.
  bool Changed = false;
};

// The columns of the open client and return.
Felder& gFelder();
// The same columns with their values as last loaded or saved; changes are found by comparing.
Felder& gFelderSnapshot();
// The columns of the open return's municipality, and GmdNrBE.
Felder& gGemeindeFelder();
// Empties all three sets.
void resetFelder();

}  // namespace core
