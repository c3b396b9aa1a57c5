#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <array>

// The hand-over records of the federal forms: per page a short list of the form's results,
// each item followed by the separator, that other forms and the menus read back by number.
namespace federal {

// Sets the records of the pages the form code hands over (exact, upper case); the others are
// left as they are. `canton` is the build's canton code.
void writeFederalForm(const QString& code, const core::ValueArrays& form, const QString& canton,
                      std::array<QString, core::kPageRows>& records);

}  // namespace federal
