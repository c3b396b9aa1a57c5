#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The checks and formats of the company master-data window that need no window: check
// digits, the input masks by canton, and the working time.
namespace clients {

// The check-digit routine of the master data over the text; 0 for a number that ends in its
// correct check digit and for an empty text.
std::int16_t fn_Modulo10(const QString& text);
// The Bern ZPV number by the Luhn scheme; an empty text is valid.
bool ZPVNummerPruefen(const QString& text);
// The input mask of the column in the return's canton ("%" a digit, any other character
// fixed); "" when the column has none there. The Valais register number ends in the last two
// digits of the program year minus one and "0".
QString StammMask(const QString& column, const QString& kanton, std::int16_t programYear);
// The text placed right-aligned in the mask's positions (blanks before a shorter value).
QString FitToMask(const QString& mask, const QString& value);
// The mask as the input mask of a line edit: "%" takes a digit or stays blank, every other
// character is fixed.
QString InputMaskOf(const QString& mask);
// The working time in seconds as whole hours, ":" and the remaining whole minutes, each with
// at least two digits; "" for an empty value.
QString ZeitText(const QString& seconds);
// Hours and minutes of a shown working time ("hhh:mm", blanks allowed) in seconds; nothing
// when the text holds no time.
std::optional<std::int32_t> ZeitSeconds(const QString& text);
// The register number of a Vaud user: dots removed, the first 9 characters as a number of 9
// digits with leading zeros.
QString FormatRegisterVD(const QString& text);

}  // namespace clients
