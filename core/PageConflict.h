#pragma once

#include "core/TaxForms.h"

#include <QString>

namespace core {

// A page that another program stored after this one read it: the stored page stays as that
// program left it and becomes the page's values here, so that no later save writes over it;
// the values typed here that differ are shown to the user, field by field beside the stored
// ones, and kept in the action log.
void KeepOtherProgramsPage(const TaxForm& entry, int pageIndex);

}  // namespace core
