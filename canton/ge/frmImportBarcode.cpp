/*
 * Lets the user pick an XML file and passes its path to the barcode import, then offers to close
 * the window. The dialog holds no import state, so each click on OK starts afresh with a new file
 * choice.
 */
#include "canton/ge/frmImportBarcode.h"

#include "canton/ge/GeBarcodeImport.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "shell/Menu_Mdi.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>

namespace canton::ge {
namespace {

constexpr int kYesNoQuestion = 4 + 32;
constexpr int kYes = 6;

}  // namespace

frmImportBarcode::frmImportBarcode(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmImportBarcode"));
  setWindowTitle(QStringLiteral("Barcode-Dokument importieren"));
  Command1 = new QPushButton(QStringLiteral("&OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Schliessen"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  // Constructed on the dialog, the layout becomes the dialog's own; Qt deletes it and the two
  // buttons together with the window.
  auto* buttons = new QHBoxLayout(this);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);
}

void frmImportBarcode::Command1_Click() {
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Excel-Dateien");
  request.filter = QStringLiteral("xml-Dateien (*.xml)|*.xml");
  request.initDir = QDir::currentPath();
  const std::optional<QString> file = platform::dialogs().openFile(request);
  // Both a missing result and an empty path end the click before anything is imported.
  if (!file || file->isEmpty()) return;
  barcode::DeCodierungBC(*file);
  // Any answer but Yes leaves the window open, so that another file can be imported.
  if (platform::dialogs().msgBoxVLM(QStringLiteral("fertig! Fenster schliesssen?"), kYesNoQuestion,
                                    core::gProjekt().Caption) == kYes)
    close();
}

void showImportBarcode() {
  // The window lives on the stack, and exec() blocks until it is closed, so it is destroyed on
  // return.
  frmImportBarcode window(shell::loadedMenuMdi());
  window.exec();
}

}  // namespace canton::ge
