#pragma once

#include <QString>

// What the entries of the print-mode menu do: open a print dialog around the open page, or
// run the print command of the menus when no page is open; print the page on screen.
namespace printing {

// The entry's command: "Originalformulare", "PC-Steuerformulare", "EPSON EPL-N2750", "PDF",
// "Aktuelle Seite" or "Barcode Inhalt in Textfile".
void PrintModeClick(const QString& command);

// Prints the open page as it stands on the current printer, as a copy.
void AktuelleSeite();

}  // namespace printing
