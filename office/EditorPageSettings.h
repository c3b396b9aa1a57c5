#pragma once

#include <QString>

#include <cstdint>

namespace printing {
class BerichtForm;
}

// The page settings of the editor's modes, which the letters, the invoice and the lists print
// with: "Seite" + mode under the year-and-kind key, seven fields each followed by "¦" (paper,
// bin, orientation, left, right, top and bottom margin in twips); mode 0 keeps the settings
// in force per letter canton one key deeper.
namespace office {

// Reads the mode's settings into the report window's document. A user without them gets
// A4, the document's current bin, portrait and margins of 1440 stored at once. Modes 0 and 1
// limit a top margin above 2500 to 2500 once ("NeueBriefvorlage" + mode becomes "Gemacht");
// mode 0 then takes the letter canton's settings, or copies the general ones to that canton;
// modes 2 and 10 take the old invoice margin "FakturarandLinks" (millimetres) as left margin
// once, store it for both modes and clear it.
void EinstellungLesen(std::int16_t mode, printing::BerichtForm& report);

// Stores the document's settings as the mode's (mode 0: the letter canton's) and keeps them
// as the last stored settings.
void EinstellungSpeichern(std::int16_t mode, printing::BerichtForm& report);

// The settings EinstellungSpeichern stored last; empty before.
const QString& LastStoredPageSettings();

}  // namespace office
