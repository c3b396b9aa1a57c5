#pragma once

// The main-return calculation of the Liechtenstein build.
namespace canton::fl {

// Computes the main return GH on the main-form arrays.
void KalkHauptformular();

}  // namespace canton::fl
