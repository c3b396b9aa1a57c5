#pragma once

#include <QLibraryInfo>
#include <QString>

#include <cstdint>

// Qt's own texts (the standard buttons, the file, print and colour dialogs) in the program's
// language.
namespace shell {

// Installs Qt's translation of the language (`Sprachwahl` 1 German, 2 French, 3 Italian) from
// the folder, "qtbase_de", "qtbase_fr" or "qtbase_it", in place of one installed before.
// False, and Qt's English texts, when the language has none or its file is missing there;
// nothing is shown then.
bool LoadQtTranslations(std::int16_t sprachwahl,
                        const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace shell
