#pragma once

#include <cstdint>

// Installs the transfer browser and the start dialog behind the commands that open them.
namespace transfer {

// Opens the transfer browser modally in the mode, unless its list comes out empty.
void ShowTransferBrowser(std::uint8_t mode);
// Shows the start dialog of the transfer jobs in the mode (1, 3 or 5), then asks about the
// carry-over when mode 1 took over returns.
void ShowImportDialog(std::uint8_t mode);
// Shows the backup dialog; Escape there ends the program through its ordinary exit.
void ShowBackup();

void installTransfer();

}  // namespace transfer
