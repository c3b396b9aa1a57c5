#pragma once

#include <functional>

namespace core {

// The open client has a partner (married or registered partnership). Until the client
// layer installs its rule, the rule of the master data applies: `ZivilstandID` 9 or 82,
// for a client of canton FL only while `MitarbeitVoll` is not true.
bool HasSpouse();
// Installs the rule of the client layer; an empty function brings back the master-data rule.
void setHasSpouse(std::function<bool()> rule);

}  // namespace core
