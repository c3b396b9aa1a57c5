#pragma once

#include "office/FristAntrag.h"
#include "office/FristPlatzhalter.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The extension-request letters: one letter per client, or per deadline authority a covering
// letter followed by the list of its returns, through the report window. A final run records
// the listed requests once the document printed.
namespace printing {
class BerichtForm;
}

namespace office {

class FristenGrid;
class frmBlaetternFristen;

// The browser's fields a request run reads.
struct FristGesuchFelder {
  FristBriefFelder brief;    // tax period, submitted on, extend until
  FristAntragFelder antrag;  // the same dates and "overwrite" for the records
};

// One group of the run: an authority, or a district of authority 1628 ("*") or 1641 ("+").
struct FristGruppe {
  qint64 behoerde = 0;
  std::int32_t bezirk = 0;  // 0: a plain authority group
  bool operator==(const FristGruppe&) const = default;
};

// The groups of the usable rows in their order: plain authorities first, then (list mode
// only) the districts of 1628 and 1641 (municipality 709 counting as district 200), each
// once.
std::vector<FristGruppe> FristGruppen(const FristenGrid& grid, const std::vector<int>& rows, bool listMode);

// The label of a district group: "Bezirk" and the district's name, or "Freiburg-Stadt" when
// the district is not in the table.
QString BezirkLabel(std::int32_t bezirk);

// What a run set: the grid rows listed, in order, and the names of the returns whose
// authority is missing (one a line).
struct FristGesuchSatz {
  std::vector<int> zeilen;
  QString ohneBehoerde;
};
// Lays the run out in the report window's document (its page events number the list pages).
// A missing or unreadable template is thrown as core::Error.
FristGesuchSatz FristGesucheSetzen(printing::BerichtForm& report, FristenGrid& grid, const FristGesuchFelder& felder,
                                   bool listMode, int copies, bool onlyMarked);

// Prints or previews the requests of the grid's shown rows (with onlyMarked only the marked
// ones). A missing or unreadable template, a missing authority and a failed print are named;
// a preview records nothing, a final run records the listed requests in grid order in one
// transaction after the document printed. False when nothing was printed or shown.
bool FristGesucheDrucken(bool preview, FristenGrid& grid, const FristGesuchFelder& felder, bool listMode, int copies,
                         bool onlyMarked);

// The same for the browser: its grid, fields and copies ("Anzahl Kopien" that is no whole
// number is named and nothing is printed).
void PrintFristGesuche(bool preview, frmBlaetternFristen& caller, bool listMode, bool onlyMarked);

}  // namespace office
