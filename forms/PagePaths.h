#pragma once

#include <QString>

// The files of the current page (gTaxForm), found without regard to case.
namespace forms {

// The page description: Projekt.MMFPfad, the form-file prefix, the two-digit year, form code,
// page letter and ".MMF" (GE15GHA.MMF). The year is that of Projekt.Year, or of the next year
// when the marker "Vorversion_UJ.TXT" lies in the program folder.
QString MMFPath();

// A per-page flag file: Projekt.VXSPfad, the prefix, Projekt.YearShort with two digits, form
// code, page letter and the extension (".VNN": GE15GHA.VNN).
QString FlagFilePath(const QString& extension);

}  // namespace forms
