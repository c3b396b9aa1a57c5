#pragma once

class QMenu;
class QWidget;

namespace shell {

// The print-mode menu "Druckmodus": "Originalformulare", "PC-Steuerformulare", "EPSON
// EPL-N2750" (hidden), "PDF", "Aktuelle Seite" (hidden) and "Barcode Inhalt in Textfile";
// a command goes to the printing part. Made once per owner.
QMenu& printModeMenu(QWidget* owner);

}  // namespace shell
