#pragma once

#include <QString>

// The wording of share-capital kinds and their title kind codes.
namespace federal {

// The kind text with every "stammstamm" made "stamm", then every "Simm" made "Stimm".
QString ShareCapitalKindText(const QString& text);
// The four-character title kind code of a kind text in the title kind files of the form
// ("VS", "PG"): the user's language first, then languages 1, 2 and 3; "" when no file holds
// the text or a file cannot be read.
QString ShareTitleKindCode(const QString& text, const QString& formCode);

}  // namespace federal
