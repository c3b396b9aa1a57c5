#include "canton/fl/FlMainReturn.h"

namespace canton::fl {

// The main return has no calculation yet: its values stay as read.
void KalkHauptformular() {}

}  // namespace canton::fl
