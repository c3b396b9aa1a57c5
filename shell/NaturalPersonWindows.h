#pragma once

#include <QString>

class QWidget;

// The window procedures of the natural-person master data: the difference display of the main
// window, the set-up of a dialog window and opening the current or the main page.
namespace shell {

// When a and b differ, the main window's label shows the text, a, " - ", b, " = " and the
// difference: Label2 with cents for a difference of at most 1, else Label1.
void DifferenzAnzeigen(double a, double b, const QString& text);

// A dialog window's list of master-data dialogs ("lstDialoge"), its row buttons
// ("cmdOKEnd_0" to "_3"), its dialog buttons ("Command1_0" to "_4"), "Command2" and the panels
// "SSPanel1" and "SSPanel2", set up as every dialog window shows them. Missing children are
// left out.
void DialogLeisteEinrichten(QWidget& form);
// Hides the ownership fields "Combo_1", "txtBesitz", "txtCode" and "Combo_0".
void BesitzFelderAusblenden(QWidget& form);

// Opens the page of the current menu entry, when the return stays in this build.
void AktuellesMenuFormularOeffnen();
// Opens the main page "GHS GHA", when the return stays in this build.
void HauptformularOeffnen();

}  // namespace shell
