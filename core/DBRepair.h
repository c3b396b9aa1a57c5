#pragma once

#include <QString>

// The repair of a database file.
namespace core {

// Takes a backup copy of the file, then builds a new file beside it from what the copy still
// yields (every readable row; tables the program's layout knows are made even when the
// copy's schema lost them), checks it and puts it in the file's place; rows that could not
// be read are reported table by table. A repair that fails leaves the file as it was and says
// where the copy is. The backup goes below Projekt.DbPfad's backup folder (the
// same subfolder, made when missing) or, for a file elsewhere, beside the file; it is named
// "<name>_<new identifier>.MDB" and kept. True when repaired. Another program that has the
// file open makes it give up without a message; any other failure is shown as description,
// number, " DBRepair :" and the path, and gives false. A file whose name holds no ".MDB" is
// neither copied nor changed.
bool DBRepair(const QString& path);

}  // namespace core
