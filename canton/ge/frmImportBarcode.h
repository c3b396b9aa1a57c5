#pragma once

#include <QDialog>

class QPushButton;

// The internal window that imports a decoded barcode document as a new client: "&OK" asks
// for the file and imports it, "Schliessen" closes the window.
namespace canton::ge {

class frmImportBarcode final : public QDialog {
 public:
  explicit frmImportBarcode(QWidget* parent = nullptr);

  // "&OK": the file dialog, the import of the chosen file, then the question whether the
  // window closes. A cancelled dialog ends it without a change.
  void Command1_Click();

  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
};

// Shows the window modally over the main window.
void showImportBarcode();

}  // namespace canton::ge
