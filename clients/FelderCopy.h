#pragma once

#include "core/Felder.h"

#include <QString>

// Small services on value sets that the master-data procedures share.
namespace clients {

// The value under the key, or none.
core::Feld* findFeld(const core::Felder& set, const QString& key);
// Sets the value under the key, adding it when missing.
void setFeld(core::Felder& set, const QString& key, const core::Variant& value);
// A deep copy: every value with its repeated records, in the same order.
core::Felder copyFelder(const core::Felder& set);

}  // namespace clients
