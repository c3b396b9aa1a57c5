#pragma once

#include <QString>

namespace core {

// Fills the place and date fields of a form being printed with the place and date of the
// print dialog: with `kombiniert` into `ortDatum` as "place, date" ("place, le date" for a
// French user), else into `ort` and `datum`. With the print option "only into empty fields"
// a field that holds something keeps it. Outside a print run nothing changes.
void MakeOrtDatum(QString& ort, QString& datum, bool kombiniert, QString& ortDatum);

}  // namespace core
