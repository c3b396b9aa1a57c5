#pragma once

#include <QString>

#include <cstdint>

// Checks of master-data numbers: IBAN, the recursive modulo-10 check digit, the Zug case
// number, the Geneva declaration code and the birth date of an old social-security number.
namespace clients {

// An IBAN by ISO 13616 (MOD 97-10); blanks are ignored, a Swiss IBAN must have 21 characters,
// only digits and upper-case letters count.
bool CheckIBAN(const QString& text);
// Groups a valid IBAN in fours; an invalid one is emptied after the message "Ungültige IBAN".
void FormatIBAN(QString& text);
// The check digit 0..9 of a digit string; 1 when a character is not a digit. An empty text
// counts as "00000000".
std::int16_t CheckDigitMod10(const QString& text);
// The Zug case number against the open client's register number (RegisterNr; PID for a
// natural person without partner).
bool StammdatenNummerPruefen(const QString& number);
// The same check against a reference number of at least 11 characters (its 10th and 11th
// count) for the tax period's last two digits.
bool CaseNumberFits(const QString& number, const QString& reference, int taxPeriod);
// "12-345-678" from the digits of a declaration code; "" after the message
// "Code déclaration pas valide" when it is no 8-digit number, "" without a message when empty.
QString FormatCodeDeclaration(const QString& text);
// The birth date "dd.mm.19yy" held in an old 11-digit social-security number, else "".
QString BirthDateFromAHVNr(const QString& text);

// A trimmed text of digits 0-9 only (the codes these checks read as numbers).
bool isDigitText(const QString& text);

}  // namespace clients
