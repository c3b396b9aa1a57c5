#pragma once

#include "core/ScheduleGridAccess.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The internal test tools that no command reaches: the comparison of two return dumps, the
// change messages of a recalculation, a test number for a table page and the developers'
// generator of the field-count module. They run in internal mode only.
namespace shell {

// Compares two dump files block by block and writes the lines each lacks into
// Output/in Datei1 nicht in Datei2.txt and Output/in Datei2 nicht in Datei1.txt under the
// program folder, then opens both. A missing file skips the comparison; any other failure is
// shown with its number and description and stops. False when nothing was compared.
bool DumpDateienVergleichen(const QString& file1, const QString& file2);

// The lines of the first dump that the second lacks in the same form block, with their line
// numbers, and the form-block headers they fall under marked with "************  ".
QStringList DumpUnterschiede(const QStringList& first, const QStringList& second);

// The message of a changed result by its number (0 tax, 1 to 4 incomes, 5 and 6 assets); ""
// for any other number.
QString AenderungsMeldung(int number);

// Writes a test number into a numeric cell of a table page's grid: the field's index times
// 100 plus the line.
void TabellenTestzahl(core::ScheduleGridAccess& grid, int row, int col, int fieldIndex);

// The developers' generator of the field-count module: in internal mode, when the program's
// drive holds no Vorversion_UJ.TXT, the folder of page descriptions is set and exists and the
// module is not write-protected, rewrites the module's fixed frame. The step that would append
// the counts of each page stays switched off. True when the frame was written.
bool FeldAnzahlModulErzeugen(const QString& descriptionsFolder, const QString& moduleFile);
// The same from the developers' setting, at start-up.
bool FeldAnzahlModulBeimStart();

}  // namespace shell
