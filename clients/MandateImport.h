#pragma once

#include "clients/MandateList.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

// The mandate list import: every line of the list becomes a client with its return, all in
// one transaction of the client database, or, when any line is faulty, nothing is written.
namespace clients {

// The return type and municipality of an imported return: the canton's municipality with the
// postal code whose name begins with the given one, else the first with the postal code,
// else the first whose name begins with it, else 3008; the canton's legal-entity type of
// the year before the build's, else Projekt.STETyp.
void ResolveImportGemeinde(const QString& kanton, std::int16_t& steTypId, std::int32_t& vgmdId, const QString& plz,
                           const QString& gmdName);

struct MandateImportResult {
  MandateList list;                 // with errors nothing was written
  std::optional<QString> dbError;   // the database's message; nothing was written
  int clients = 0;
  int returns = 0;
};

// Checks the list and imports it into the client database (gKundeDB).
MandateImportResult ImportMandateList(const QByteArray& bytes);

// The message about a list that was not imported, naming the file and its faulty lines (the
// first twenty, then the count of the rest), or the database's error.
QString MandateImportErrorText(const MandateImportResult& result, const QString& file);

// The command: asks for the file (folder "EXCELImpPfad", by default the data folder's
// "Serienbrief"), imports it and says how it went. A cancelled dialog ends silently.
void ImportMandateCsv();

}  // namespace clients
