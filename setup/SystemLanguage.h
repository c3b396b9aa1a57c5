#pragma once

#include <QString>

// The language of the installer's windows: German, French or Italian, as the system speaks.
namespace setup {

// "fr", "it" or "de" for a Windows language identifier (1036 French, 2064 Italian (Switzerland) …).
QString languageOfIdentifier(int identifier);
// "fr", "it" or "de" for a locale name such as "fr_CH.UTF-8".
QString languageOfLocale(const QString& locale);
// The language of the system's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set.
QString SystemLanguageCode();
// 1 German, 2 French, 3 Italian, for a code of SystemLanguageCode.
int languageNumber(const QString& code);

}  // namespace setup
