#pragma once

#include <QString>

#include <cstdint>

// The letter placeholders in the three languages of the templates. The fillers know the
// German names; a French or Italian template names the same values in its own language, and
// the German names stay valid in every template.
namespace office {

// The placeholder (German, brackets included) as a template in the language writes it:
// 1 German, 2 French, 3 Italian. A placeholder without a translation stays as it is.
QString PlaceholderName(const QString& german, std::int16_t language);

// Rewrites each French or Italian placeholder of the text, in any letter case, to its German
// name, so that the fillers fill it; every other text stays as it is.
void PlaceholdersToGerman(QString& text);

}  // namespace office
