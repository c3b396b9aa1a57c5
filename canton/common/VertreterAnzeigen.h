#pragma once

// The representative and client lines of a company window in the builds that show the
// representative on three lines.
namespace canton {

class frmBerechnung;

// Representative: name, address, an empty line, postcode and place, an empty line; client:
// the five lines of the letter address.
void VertreterAnzeigen(frmBerechnung& w);

}  // namespace canton
