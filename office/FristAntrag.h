#pragma once

#include "platform/Database.h"

#include <QString>
#include <QStringList>

class QWidget;

#include <cstdint>
#include <vector>

// The extension requests of the returns (A_Frist) and the deadline columns of the return row.
namespace office {

// What the deadline browser's request frame holds.
struct FristAntragFelder {
  QString eingereicht;      // "Eingereicht am"
  QString verlaengernBis;   // "Verlängern bis"
  bool ueberschreiben = false;  // "Bestehenden Eintrag überschreiben"
};

// Writes a request for the return: a new A_Frist row, or with `ueberschreiben` the first one
// the return has, holding the submitted-on and extend-until dates; the return's due date
// becomes the requested date and its change note user and today. A return that does not exist
// gets the request row only. The grid row's columns 16, 17 and 33 take the dates, 18 the
// request's approval and the last column its id, so that a later save of the grid updates
// that request. One transaction; a failure is shown, nothing is written and the grid row
// stays; false then.
bool FristAntragSpeichern(std::int32_t returnId, QStringList& gridRow, const FristAntragFelder& felder);

// Writes an approved extension from a deadline dialog with the check box "chkSpeichern", the
// field "txtExpeditionDate" and the grid "Grid1": with the box ticked the return's first
// A_Frist row, otherwise a new one, holds the dialog's date as submitted, the date text as
// approved and the GFN; row `gridRow` of Grid1 shows the dialog's date in column 16 and the
// date text in column 18; the return's due date becomes the date text and its change note user
// and today. One transaction; a failure is shown and nothing is written; false then. A dialog
// without the three children writes nothing; false.
bool FristantragSchreiben(std::int32_t returnId, int gridRow, QWidget& dialog, const QString& datum, const QString& gfn);

class FristenGrid;
// The requests of the grid's rows in their order, all in one transaction; the rows take the
// dates and request ids as above once every request is written. A failure is shown, nothing is
// written and the rows stay; false then.
bool FristAntraegeSpeichern(FristenGrid& grid, const std::vector<int>& rows, const FristAntragFelder& felder);

// Deletes the request when its three dates, unscrambled and without ".", are empty.
void LeereFristenLoeschen(platform::Database& db, qint64 fristId);

// Whether the text, without ".", is a 13-digit social-security number with its EAN-13 check
// digit.
bool CheckNeueAHVNr(const QString& text);

// The user, a blank and the date (with `withTime` also the time) for MutationFrist.
QString MutationText(bool withTime);

}  // namespace office
