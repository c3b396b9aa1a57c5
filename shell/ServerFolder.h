#pragma once

// The commands that change the data folder on a server and restart the build: DBPFAD chooses
// and stores a new folder, DBPFADDEL removes the stored one.
namespace shell {

void DBPfad();
void DBPfadDel();

}  // namespace shell
