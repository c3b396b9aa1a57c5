#pragma once

// The update of the client database's reference tables from the XML files of the program
// folder, at every start-up and on the command DBAKT.
namespace core {

// Imports every reference file that is newer than the time recorded at its last import (or
// every present one while gForceRefUpdate is set), in the order of ReferenceFileList. When
// the files hold rows it first makes sure that no other user has the client database open
// and shows the progress window. Each file is imported in one transaction together with its
// row in DB_Update<year>: a file that fails is taken back, logged and tried again at the
// next start. After an import in this run the databases are compacted.
void UpdateReferenceData();

}  // namespace core
