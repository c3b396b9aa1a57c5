#pragma once

#include <QString>

namespace shell {

// Fills the target data folder with what it lacks of the source: the client database, the
// serial-letter templates, per canton the form-data database of the build's year and kind,
// the field-property files and the deadline list templates, and the general templates of
// every language. Both folders end with a separator; equal texts copy nothing.
void CopyDataFolder(const QString& source, const QString& target);

}  // namespace shell
