#pragma once

#include <QString>

namespace shell {

// Gives every canton folder of the kind's template folder ("VorlageJur" for legal entities,
// "Vorlage" for natural persons) its own copy of the single deadline letter of each language,
// where it has none. A canton folder that does not exist is not made.
void CopyFristenBriefTemplates(const QString& dataFolder);

}  // namespace shell
