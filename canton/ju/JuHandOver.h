#pragma once

// The hand-over writer of the dividend-withholding form 116, which other builds share: the
// record of page A, computed values 4 and 5 of page A of the form being saved.
namespace canton::ju {

void UebergabeFormF6();

}  // namespace canton::ju
