#pragma once

namespace canton {

// The calculation of a form that computes nothing: a dispatcher row for a form whose values are
// all typed.
void KalkFormLeer();

}  // namespace canton
