#pragma once

#include <QString>

// Which output carries the extension requests of the request mode, by the build's canton.
namespace office {

enum class GesuchWeg {
  Briefe,    // letters or lists per authority
  ExportBS,  // the Basel file
  ExportVS,  // the Valais files
  Kanton,    // the canton's own file or e-mail (nothing in Zurich)
};

// Basel and Valais write their files with the file option, else letters; Vaud always prints
// letters; every other canton goes to its own file with the e-mail or file option (in a
// preview also with the online option), else letters.
GesuchWeg FristGesuchWeg(const QString& kanton, bool preview, bool datei, bool email, bool online);

}  // namespace office
