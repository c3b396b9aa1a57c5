#include "canton/common/EmptyCalculation.h"

namespace canton {

void KalkFormLeer() {}

}  // namespace canton
