#include "canton/common/EmptyHandOver.h"

namespace canton {

void HandOverNothing() {}

}  // namespace canton
