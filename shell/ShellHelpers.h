#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// Small routines of the shell that several parts of the program call.
namespace shell {

// 0 "CH", 1 "AG" … 26 "ZH", 27 "FL"; any other index gives "".
QString KantonCode(std::int16_t index);

// 1440 divided by the printer's answer to the capability (88: horizontal, 90: vertical
// resolution); nothing when the printer reports no positive value.
std::optional<double> TwipsPerPixel(std::int32_t capability);
// The printer's answer to a capability; tests replace it, an empty function restores the
// printing layer's printer.
void setPrinterCapability(std::function<int(std::int32_t)> query);

// Marks the current form's page as not entered when the text is blank.
void SetNotErfasst(const QString& text, const QString& pageLetter);

// False only for the natural-person builds of GE and VD.
bool IsNotGeVdNatPers();

// The program writes PDF itself: always true.
bool IsPdfPrinterInstalled();

// Refreshes the captions of the federal salary-certificate and partnership forms.
void AddFederalForms(std::int16_t mode);

// The field-help hook of a field or schedule button: no field help (gHelpContext -1).
void ResetHelpContext(const QString& pageKey, const QString& fieldName, std::int16_t index);

}  // namespace shell
