#pragma once

// Master data that the user left empty or that follows other values, derived on every load
// and save of a return: defaults, the liability year, merged municipalities, the default
// deadline and the contact address. They work on gFelder and gKunde; a missing value raises
// core::Error for the caller.
namespace clients {

void DeriveStammdaten();
// Fills empty address lines: Adr2 from NameSt, Adr3 from VornameSt (returns of kind 14).
void FillAdressZeilen();
// Moves merged municipalities to their successors and Appenzell localities to their
// official names.
void MapMergedGemeinden();

}  // namespace clients
