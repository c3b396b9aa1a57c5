#pragma once

#include <QString>

// The return type the program works with and the folders that follow from it.
namespace core {

// Settles Projekt.STETyp: the user's last choice (setting "STETyp" of the build key), else the
// build's own type of the tax year (with reporting, a missing one ends the program). Derives
// Unterj, the case flags and gJurPersTyp; the form-file prefix KtMMF (by German or another
// form language: BE "BE"/"BF", FR "FG"/"FR", GR "GR", VS "VG"/"VS"; the other cantons keep
// their code); the page-description folder MMFPfad, of the next year when "Vorversion_UJ.TXT"
// lies in the program folder (VorVersionUJ then tells), and the flag-file folder VXSPfad of
// the program's own year. Makes the data folder's prefix folder and VXSPfad, one level each;
// a folder that cannot be made throws core::Error.
void SetSteTypAndPaths(bool report);

}  // namespace core
