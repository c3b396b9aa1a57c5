#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace platform {
class Database;
}

// The list of the transfer browser: the returns of one tax year in a database, one row of 20
// cells each, with the per-row values the mode takes from the client database.
namespace transfer {

struct ListRequest {
  std::uint8_t mode = 4;
  std::int16_t filterjahr = 0;
  QString aktuelleWahl;            // mode 1: its last two characters name the canton
  std::int32_t exportfileId = 0;   // the export file's key, for the GUIs of earlier imports
  bool plainText = false;          // "Encrypted.TXT": values as stored, no row pass
};

struct TransferListing {
  std::vector<QStringList> rows;
  bool hasGui = false;  // the listed A_SteuerPflV has a GUI column
};

// Lists the returns of `source` for the request: the joins of the list, the tax year, the
// mode's conditions and the user's groups, ordered by canton, postal code, name, first name
// and client id. The per-row pass reads the client database (core::gKundeDB) and, in mode 12,
// the user database. A database error is thrown as core::Error.
TransferListing LoadTransferList(platform::Database& source, const ListRequest& request);

}  // namespace transfer
