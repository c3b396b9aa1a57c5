#pragma once

#include <QStringList>

namespace forms {

// The securities kinds of the open return's type for the data combo: rows "Code<tab>CodeBez"
// ordered by code, and how many rows the list shows at a time (at most 10).
struct ArtList {
  QStringList rows;
  int visibleRows = 0;
};

// Reads them from the client database; with no row for the return type, for the type of the
// previous tax year. An error of the database gives an empty list.
ArtList ReadArt();

}  // namespace forms
