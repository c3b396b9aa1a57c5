#pragma once

#include <QString>

#include <cstdint>

// Captions and messages by key and language from the language file SprachWahl.xml of the
// program folder.
namespace core {

// The text of the key in the language (0: the user's language); empty when the key or the
// language is missing.
QString GetSprachText(const QString& key, std::int16_t language = 0);

// "d" 1, "f" 2, "i" 3, anything else 0.
std::int16_t SprachNr(const QString& letter);

// Forgets the loaded language file (tests, and a changed program folder).
void resetSprachTexts();

}  // namespace core
