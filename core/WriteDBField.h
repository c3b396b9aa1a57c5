#pragma once

#include <QString>

#include <cstdint>

namespace core {

// The schema upgrade: mode 1 brings the client database up to the current layout, mode -1
// the form-data database (and the mandate leaders of the client database). It runs only
// while gDBUpgrade is set, and only when the version changed or in internal mode (otherwise
// it just rebuilds the column positions of the master data), and not once the forms menu is
// built. A call while one runs returns at once. When it ends early outside internal mode,
// the recorded version is put back, so that the next start upgrades again. The name is not
// used.
void WriteDBField(const QString& name, std::int16_t mode);

}  // namespace core
