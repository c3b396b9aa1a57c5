#include "clients/FelderCopy.h"

#include "core/Error.h"
#include "core/Gruppen.h"

namespace clients {

core::Feld* findFeld(const core::Felder& set, const QString& key) {
  try {
    return &set.Item(key);
  } catch (const core::Error&) {
    return nullptr;
  }
}

void setFeld(core::Felder& set, const QString& key, const core::Variant& value) {
  if (core::Feld* feld = findFeld(set, key))
    feld->Wert = value;
  else
    set.Add(key, value);
}

core::Felder copyFelder(const core::Felder& set) {
  core::Felder copy;
  copy.Changed = set.Changed;
  for (core::Feld& feld : set) {
    core::Feld& added = copy.Add(feld.key, feld.Wert);
    for (core::Gruppe& gruppe : feld.Gruppen()) added.Gruppen().Add(gruppe.Wert, gruppe.Id);
  }
  return copy;
}

}  // namespace clients
