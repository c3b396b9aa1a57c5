#pragma once

#include <QString>

namespace forms {

class Eingaben;

// The field holding the input focus on the open page (gCurrentField): a field of the page
// window's collections, or none. The window sets it and clears it when it unloads.
Eingaben* currentField();
void setCurrentField(Eingaben* field);

// The code of a field: its kind letter and its index as three digits ("A065", "N012").
QString fieldCode(const Eingaben& field);

}  // namespace forms
