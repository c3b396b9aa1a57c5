#pragma once

#include <QString>

#include <cstdint>

namespace clients {

// One column of the municipality row (VGemeinde) by its name, as text; "" when the row or
// the column does not exist or the value is null.
QString GetVGemeindeField(std::int32_t vgmdId, const QString& column);

}  // namespace clients
