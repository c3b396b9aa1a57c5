#pragma once

#include <cstdint>

// Installs the transfer browser behind the commands that open it.
namespace transfer {

// Opens the transfer browser modally in the mode, unless its list comes out empty.
void ShowTransferBrowser(std::uint8_t mode);

void installTransfer();

}  // namespace transfer
