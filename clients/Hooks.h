#pragma once

// Installs the client layer's procedures in the hooks by which the core services reach them
// (the column positions after the schema upgrade). The build's start routine calls it once.
namespace clients {

void installHooks();

}  // namespace clients
