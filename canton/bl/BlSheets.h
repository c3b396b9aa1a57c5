#pragma once

#include "canton/common/Sheet.h"

#include <QString>

#include <functional>

// The Basel-Landschaft sheet routines, each on a copy of the open sheet's arrays (runOnCopy):
// the sheet header from the master data, the sheets' totals and rules, the continuation sheets'
// totals in the first sheet.
namespace canton::bl {

// A000 to A003 of page A: the client's name, register number and business year.
void writeSheetHeader(Sheet& s);

void KalkFormE1On(Sheet& s);  // EB 01 and EB 01.1
void KalkFormE2On(Sheet& s);  // EB 02 and EB 02.1
void KalkFormE3On(Sheet& s);  // EB 03a
void KalkFormEEOn(Sheet& s);  // EB 03b: the header only
void KalkFormE4On(Sheet& s);  // EB 04 and EB 04.1 (the layer sets the line tables first)
void KalkFormWJOn(Sheet& s);  // EB 05
void KalkFormE6On(Sheet& s);  // EB 06
// EB 08; the first sheet's percentages set the changed-page flag through `markChanged`.
void KalkFormBEOn(Sheet& s, const std::function<void()>& markChanged);
void KalkFormSAOn(Sheet& s);  // EB 07, page A then page B
void KalkFormSROn(Sheet& s);  // EB SR
// EB 12 with the client's name line; amounts in its first sixteen lines set the changed flag.
void KalkFormBLOn(Sheet& s, const std::function<QString()>& nameVorname, const std::function<void()>& markChanged);
void KalkFormFROn(Sheet& s);  // the extension request
void KalkFormVVOn(Sheet& s);  // the power of attorney

}  // namespace canton::bl
