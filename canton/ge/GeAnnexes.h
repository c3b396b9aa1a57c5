#pragma once

// The marking step of the board-member annexes: rows of a natural person living in the
// canton or the city get their box ticked.
namespace canton::ge {

void BLMarkieren();
void VPMarkieren();

}  // namespace canton::ge
