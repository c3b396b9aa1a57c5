#pragma once

#include "canton/common/Sheet.h"

// The Basel-Stadt form routines run on the shared sheet frame; the header routines below are
// the ones several Basel-Stadt forms share.
namespace canton::bs {

using BsInputs = SheetInputs;
using BsSheet = Sheet;

// The taxpayer's name (and first name) into text value nameField of the page, and the start
// and end of the business year into beginField and endField unless they are -1; written on
// every call, over what was typed.
void KopfNameGJahr(BsSheet& sheet, int nameField, int beginField, int endField, int page);
// While hidden value flagIndex of the page holds exactly "1": the register number (the part
// after its first "/" when it has one) into registerField and the person identifier into
// pidField.
void KopfRegisterPID(BsSheet& sheet, int registerField, int pidField, int flagIndex, int page);

}  // namespace canton::bs
