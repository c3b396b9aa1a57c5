#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The tax-calculation window that prints the calculation of the open return in a print run.
namespace printing {

// The canton layer's calculation windows: of corporations and other companies, of
// associations and foundations, and of the corporations under public law.
enum class BerechnungsFenster { frmBerechnung, frmBerechnungVerein, frmBerechnungKorp };

// Puts the window for the open return's type into `window` (nothing: no calculation is
// printed); the Geneva build leaves it as it is.
void BerechnungsFormular(std::optional<BerechnungsFenster>& window);

// The same for a build's canton and a legal-entity kind of SetJurPersTyp.
void BerechnungsFormularFor(const QString& kanton, std::int16_t kind, std::optional<BerechnungsFenster>& window);

}  // namespace printing

namespace printing {

// The calculation window's Drucken: prints the open return's calculation through the canton
// layer's printing; whether the document went out (with none installed nothing is printed).
bool BerechnungDrucken(BerechnungsFenster window, bool printing);

// Installs the canton layer's printing of its calculation windows (none: nothing).
void setBerechnungDrucken(std::function<bool(BerechnungsFenster window, bool printing)> drucken);

}  // namespace printing
