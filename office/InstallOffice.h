#pragma once

// Installs the office tools: deadlines, letters, invoices, lists, the address export and the
// reference-table windows.
namespace office {

void installOffice();

}  // namespace office
