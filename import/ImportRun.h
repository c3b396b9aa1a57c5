#pragma once

#include "import/CommuneChooser.h"
#include "import/ImportTexts.h"
#include "platform/Database.h"

#include <QString>

#include <functional>

// One import run as the window starts it: the database opened (Retry and Cancel while it
// cannot be), its layout checked, the remembered choices read, the export file imported and
// the choices written back, ending with "Datenimport abgeschlossen".
namespace clientimport {

struct RunPaths {
  QString exportFile;
  QString database;
  QString wildcardsRead;   // the remembered choices read at the start
  QString wildcardsWrite;  // and written at the end
};

// The tables and columns the tool reads and writes; the first one the database lacks, as
// "table" or "table.column"; nothing when it has them all.
std::optional<QString> missingLayout(platform::Database& db);

// The log line as the box shows it: "dd.mm.yyyy hh:mm:ss: " and the text.
QString logLine(const QString& text);

// False when the run did not start (a message said why).
bool cmdImport_Click(const RunPaths& paths, Language language, CommuneChooser& chooser,
                     const std::function<void(const QString& text)>& log);

}  // namespace clientimport
