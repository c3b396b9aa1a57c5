#pragma once

#include <QStringList>

namespace shell {

// The first step of the start: takes the program folder (gProgDrive) and the marker files in
// it ("FiskaroTest.TXT" sets gTestMarker, "FiskaroTestumgebung.txt" the test environment),
// the internal mode (the option "--internal" and nothing else) and the program's command line
// (the other arguments joined by one blank), builds the settings key names and reads the
// program folder's setting. Runs once: later calls return at once.
void CheckMarkerFiles(const QStringList& arguments = {});

// The program folder's setting ("Pfad_" and the kind, older "Pfad"), defaulting to the
// current program folder or, while there is none, to the folder of the executable.
QString ReadPfadSetting();

}  // namespace shell
