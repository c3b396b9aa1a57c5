#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

// The print dialogs by name: "DruckMitForm" (form drawings), "DruckaufForm" (original forms),
// "DruckAufFormEPSON" (the A3 duplex laser printer) and "DeleteForm" (the form data). Each
// dialog registers itself; the print entry points make and show it modally.
namespace printing {

using PrintDialogFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

// Registers the dialog of the name; a later registration replaces an earlier one.
void RegisterPrintDialog(const QString& name, PrintDialogFactory factory);

// The dialog of the name, made for the parent; none when nothing is registered under it.
std::unique_ptr<QDialog> MakePrintDialog(const QString& name, QWidget* parent);

// Back to the dialogs the printing registers itself (between tests).
void resetPrintDialogs();

}  // namespace printing
