#pragma once

#include <cstdint>

namespace shell {

// The first part of the start: reads the configuration, settles the program, data and
// server folders, prepares the data folder and its form-data database, chooses the language,
// opens the client database, logs the user in, and brings the client database, the reference
// data and the return type up to date. Every case it cannot mend ends the program; so does
// an unexpected error, after a message with its number and description.
void ReadReg1();

// Projekt.Sprachwahl from the canton's "Sprache" with the canton's default language; in BE,
// FR and VS without a stored language the user chooses German or French, and closing that
// choice without OK leaves German.
void ChooseLanguage();

// The zoom that fits a page 210 mm wide into a screen of that width in twips.
std::int16_t DefaultMagnification(double screenWidthTwips);

}  // namespace shell
