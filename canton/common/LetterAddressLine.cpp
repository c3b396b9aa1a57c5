/*
 * Picks an address line by its number, any number outside 0 to 3 giving the last one.
 */
#include "canton/common/LetterAddressLine.h"

#include "core/Error.h"
#include "core/LetterAddress.h"

namespace canton {

QString letterAddressLine(int line) {
  try {
    switch (line) {
      case 0: return core::Adr0();
      case 1: return core::Adr1();
      case 2: return core::Adr2();
      case 3: return core::Adr3();
      default: return core::Adr4();
    }
  } catch (const core::Error& error) {
    // Only this error number becomes an empty line; other errors go on to the caller.
    if (error.number() != core::errc::kInvalidArgument) throw;
    return QString();
  }
}

}  // namespace canton
