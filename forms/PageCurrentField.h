#pragma once

namespace forms {

class Eingaben;

// The field holding the input focus on the open page (gCurrentField): a field of the page
// window's collections, or none. The window sets it and clears it when it unloads.
Eingaben* currentField();
void setCurrentField(Eingaben* field);

}  // namespace forms
