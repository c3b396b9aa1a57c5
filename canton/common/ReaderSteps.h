#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

// Steps the canton readers share after a form's stored values are loaded.
namespace canton {

// Cells first..last of the page become "1" when blank (empty or blanks only).
void SwitchOnBlank(core::ValueArray& vd, int page, int first, int last);
// The master-data value of the open return's column, nothing when no return is open.
std::optional<QString> MasterValue(const char* column);
// The master-data value copied as it stands; with no return open the field keeps its value.
void CopyMasterValue(const char* column, QString& field);
// The print place and date go into the joined field only while a print run is on.
void PrintPlaceAndDate(QString& field);
// The print place alone, or the print date alone, under the same rule.
void PrintPlace(QString& field);
void PrintDate(QString& field);
// Hidden value 0 of page A of the loaded form becomes "1" when blank: the first link of a
// new form is on.
void OptionDefaultEins();
// The read step of the real-estate minimum tax sheet (BS, shared by later builds' sheets):
// hidden values 0 and 1 of page A of the loaded form become "1" when blank.
void LesenFormHJ();
// Cells first..last of the page become "1" when empty (no characters at all).
void SwitchOnEmpty(core::ValueArray& vd, int page, int first, int last);
// The read step of the acquisition-cost sheet (SO, shared by later builds): hidden values 0
// and 1 of page A of the loaded form become "1" when empty; the place-and-date line goes to
// text value 10 of page A.
void LesenFormBU();
// The read step of the data sheet (GR, shared by later builds): hidden value 0 of page A of
// the loaded form becomes "1" when empty; the place-and-date line goes to text value 10 of
// page A.
void LesenFormBC();
// The read step of the combined data sheet (FL, shared by later builds): hidden value 0 of
// page A of the loaded form becomes "1" when empty; the place-and-date line goes to text
// value 8 of page A.
void LesenFormMM();
// The read step of the power of attorney of the SG build, shared by later builds: hidden
// values 0 and 1 of page A of the loaded form become "1" when blank; the place-and-date line
// goes to text value 15 of page A.
void ReadBlankSwitchesAndPlaceDateLine15();
// The read steps of the participation, capital-gain and debts sheets (GR, shared by later
// builds), on the loaded form: hidden value 0 of page A and 0 to 13 of page B; 0 to 4 of
// page A; 0 of pages A and B; each becomes "1" when empty.
void LesenFormAB();
void OptionDefaultsSetzen();
void LesenFormSJ();
bool IsOneOf(const QString& code, std::initializer_list<const char*> codes);

// A form's read step by its two-letter code.
struct FormReadStep {
  const char* formCode;
  void (*step)();
};
// A layer's read of a form: its stored pages are read, then the main return's own reader for
// "GH", the form's step when the table has one, else the federal reader.
void ReadFormBySteps(const QString& formKey, const QString& pageMask, std::span<const FormReadStep> steps,
                     const std::function<void()>& mainReturn);

}  // namespace canton
