#include "canton/common/PagesWithoutOriginal.h"

#include "canton/common/ReaderSteps.h"

namespace canton {

bool WithoutOriginalEnclosuresAndFederalSupplements(const QString& pageCode) {
  return IsOneOf(pageCode, {"BBA", "VSC", "PGC"});
}

}  // namespace canton
