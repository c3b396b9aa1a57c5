#pragma once

#include <QString>

// Values of the open return's pages for the natural-person computation: a field by its
// reference, sums of references, the values of the canton's securities and WHV pages.
// A field reference is a kind letter (A text, N numeric, R computed, D hidden), a three-digit
// index in characters 2 to 4 and the page digit in character 6 ("N012 1"); a reference outside
// the value arrays reads as "".
namespace clients {

// "GHS" reads the main form's arrays, "GKS" the open page's; any other form code the stored
// hand-over value of that group, record and field ("0¦5").
QString GetFormFieldValue(const QString& formCode, const QString& reference);
// 0 for an empty or non-text reference; -1 when the main form's text value there is "-", else 1.
int GetGHSign(const QString& reference);
// The sum of an expression "GHS¦N001 1+N002 1-N003 1#GKS¦N004 0", or a reference times the sign
// of a second one ("GHS¦N001 1*A002 1"); "" for 0.
QString WertAusdruckBerechnen(const QString& expression);
// The open page's hidden values 0 and 1 of page A become "1" where they are empty.
void HilfsFlagsVorbelegen();
// True for an empty text, false for more than nine characters, else the Luhn check.
bool PruefzifferLuhn9(const QString& text);

// One value of the securities pages of the open return's canton (empty for GE).
QString WertschriftenWert1();
QString WertschriftenWert2();
QString WertschriftenWert3();
QString WertschriftenWert4();
// The value of the build canton's WHV page.
QString WHVWert();
// Always 0: the canton's deadline is not passed on.
int FristdatumKanton(const QString& unused);

}  // namespace clients
