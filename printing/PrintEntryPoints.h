#pragma once

#include <QString>

// Opening a print dialog by name for the open return: a return is chosen when none is open,
// an open page is closed for the time of the dialog and opened again afterwards, and
// `Projekt.FD` marks the time the dialog is on screen.
namespace printing {

// The dialog for the open return; without one the browser asks for it first.
void ShowPrintDialog(const QString& dialog);
// The same while a page is open: the page is closed, and the return and page are opened again.
void OpenPrintDialog(const QString& dialog);
// Shows the dialog modally when the open return belongs to this build; clears the return after.
void AufrufDruck(const QString& dialog);

}  // namespace printing
