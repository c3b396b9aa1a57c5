#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The writing operations of the deadline browser over its grid. Each is one transaction on
// the client database: a failure rolls back, shows one message naming the operation and
// leaves the grid as it was.
namespace office {

class FristenGrid;

struct FristenSpeichernErgebnis {
  bool saved = false;
  // The returns (client number and name) whose typed social-security number was refused.
  QStringList refusedAhv;
};

// Writes the grid: per row the request (columns 16 to 18; a new one only when a date is given,
// its id then in the last column; one left without dates is deleted), per run of adjacent rows
// of one return its columns once, from the first row. A valid approval date becomes the due
// date. `nurFristdatum`: only the due dates. In the receipt mode no request is written.
FristenSpeichernErgebnis FristenSpeichern(FristenGrid& grid, const QString& mode, bool nurFristdatum);

// The approval date into "Bewiligt bis" and "Einzureichen bis" of every shown, marked row.
void BewilligungEintragen(FristenGrid& grid, const QString& date);
// Marks ("1") the rows with a submitted request and no approval; clears every other mark.
void OffeneAntraegeMarkieren(FristenGrid& grid);
// Button 4: every shown row "-1", every hidden one "0". Button 5: every row "0".
void AlleMarkieren(FristenGrid& grid);
void MarkierungAufheben(FristenGrid& grid);

// Deletes the requests of the shown, marked rows.
bool MarkierteFristenLoeschen(const FristenGrid& grid);
// Deletes the requests of the grid's rows that hold no date (not in the receipt mode).
bool LeereFristenBereinigen(const FristenGrid& grid, const QString& mode);
// Recomputes the due date of the shown, marked rows from the canton's rules (the return type
// only for FR) into column 33 and the return.
bool FristdatumNeuBerechnen(FristenGrid& grid);
// Stores the case worker (column 4) or mandate leader (column 24) of the return at once; a
// value that is no number stores nothing.
bool SpalteSpeichern(std::int32_t returnId, int column, const QString& value);

}  // namespace office
