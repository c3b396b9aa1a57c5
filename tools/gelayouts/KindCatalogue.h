#pragma once

#include "ReturnKinds.h"
#include "core/TaxForms.h"

namespace gelayouts {

// Builds the open canton layer's catalogue with the kind's flags on the return, and reads the
// schedule definitions, which mark the fields that own a schedule.
const core::TaxForms& catalogueOfKind(const ReturnKind& kind);

}  // namespace gelayouts
