#pragma once

#include "decrypt/component/Interfaces.h"

namespace importcrypto {

// The one class factory of OrsaCryptoLib, made on first request; it lives as long as the
// module and is not counted among its objects.
IClassFactory& classFactory();

}  // namespace importcrypto
