#pragma once

class QMenu;
class QWidget;

namespace shell {

// The print-mode menu "Druckmodus": original forms, PC tax forms, the A3 duplex laser printer,
// PDF, the page on screen and the barcode content, with their separators; a click goes to the
// printing part. Made once per owner; fitted to the open page each time it pops up.
QMenu& printModeMenu(QWidget* owner);

// Shows, enables and names the entries for the open page, the internal mode and the PDF printer.
void LoadPrintModeMenu(QMenu& menu);

}  // namespace shell
