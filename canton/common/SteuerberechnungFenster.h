#pragma once

#include "printing/BerechnungsFormular.h"

#include <QString>

#include <cstdint>
#include <optional>

// Which tax computation window the computation command opens, per canton and legal-entity
// kind (SetJurPersTyp).
namespace canton {

// The window; nothing where the command opens none (or, in Geneva, a form page).
std::optional<printing::BerechnungsFenster> SteuerberechnungFensterFuer(const QString& kanton, std::int16_t kind);

// Shows the window for the open return's kind modally, the company window only with a
// build's company computation installed; true when one was shown. Without a window the
// message says that this kind of return has no tax computation.
bool SteuerberechnungFensterZeigen(std::int16_t kind);

}  // namespace canton
