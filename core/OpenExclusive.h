#pragma once

// Whether the client database can be had alone, as the reference-data update needs it.
namespace core {

// Opens Projekt.kunde_DB exclusively and closes it again, then opens it shared into
// gKundeDB. When the file is held elsewhere (by another program or another opening in this
// one) it shows "msgDatenkonvertierung", opens the client database shared again through
// DBOeffnen and gives false; any other error gives false as well.
bool OpenExclusive();

}  // namespace core
