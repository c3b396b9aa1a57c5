#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Filling the deadline grid: the removal of repeated extension requests, the one query of the
// mode and the due dates computed where they are missing.
namespace office {

// The browser's modes, the menu keys in upper case.
namespace modus {
inline const QString BESTIMMTERKUNDE = QStringLiteral("BESTIMMTERKUNDE");
inline const QString BEWILL = QStringLiteral("BEWILL");
inline const QString EMPFANGSEL = QStringLiteral("EMPFANGSEL");
inline const QString FAELLIG = QStringLiteral("FAELLIG");
inline const QString FRISTENLOESCHEN = QStringLiteral("FRISTENLOESCHEN");
inline const QString KORREKTUR_DATUM = QStringLiteral("KORREKTUR_DATUM");
inline const QString KUNDENLISTEDRUCK = QStringLiteral("KUNDENLISTEDRUCK");
inline const QString KUNDENLISTESPEICHERN = QStringLiteral("KUNDENLISTESPEICHERN");
}  // namespace modus

// The grid's column count in the mode.
int FristenSpaltenZahl(const QString& mode);

struct FristenLadung {
  std::vector<QStringList> rows;  // the cells as shown, one list per grid row
  bool dueDateComputed = false;   // a missing due date was computed into column 33
  bool rulesUnreadable = false;   // due dates were missing and the rules could not be read
};

// Deletes, among the requests of each return of the tax period (Projekt.Year - 1), every one
// whose three stored dates repeat those of an earlier one (by FristID). One transaction; a
// failure is shown and nothing is deleted. How many were deleted.
int DoppelteFristenEntfernen();

// The rows of the mode for the return kind (14 legal entities): the returns of the tax period
// with their requests, texts unscrambled, dates dd.mm.yyyy, the yes/no columns as the "Ja" and
// "Nein" texts (NULL "Nein"), the person columns as short names. An empty due date of a return that is not
// sub-annual gets the canton's rule; when the rules cannot be read the due dates stay empty and,
// with `tellUnreadable`, one message names the configuration file. A database error is thrown
// as core::Error.
FristenLadung FristenGridLaden(std::int16_t kind, const QString& mode, bool tellUnreadable = true);

// A stored date of the return row as the grid shows it: yyyy-mm-dd as dd.mm.yyyy, any other
// text as it stands, NULL empty.
QString FristenDatumAngezeigt(const QVariant& stored);

// Whether the deadline part of the configuration file can be read.
bool FristenRegelnLesbar();

}  // namespace office
