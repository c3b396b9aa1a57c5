#pragma once

#include <cstdint>

// The list of returns falling due: per deadline authority of the marked shown rows a bold
// heading, its own page footer and a table laid out by the due-list template; nothing is
// stored.
namespace office {

class FristenGrid;
class frmBlaetternFristen;

// The browser's three boxes of the due list.
struct FaelligFilter {
  bool nurNichtErledigt = false;   // "nur nicht erledigte"
  bool nurNichtBewilligt = false;  // "nur nicht bewilligte"
  bool nurFormErhalten = false;    // "Nur falls Formular erhalten"
};

// The list into the report window: previewed or printed with the copies (0 keeps the
// program's setting). Self-employed returns of BL take authority 1591, those of LU without
// agriculture 1642 unless their form data holds FLM or FLF (the grid's cell shows it).
// Returns of authorities that are missing are named at the end. False when the template
// was not given or nothing was shown or printed.
bool FaelligListeDrucken(bool preview, FristenGrid& grid, const FaelligFilter& filter, int copies);

// The same for the browser's marked rows and its boxes.
void PrintFaelligListe(bool preview, frmBlaetternFristen& caller, bool onlyNotDone, bool onlyNotApproved,
                       bool onlyFormReceived, int& copies);

}  // namespace office
