/*
 * Compares identifier texts regardless of case; null matches nothing, not even null.
 */
#include "decrypt/component/Interfaces.h"

#include <QByteArray>

namespace importcrypto {

bool sameId(const char* a, const char* b) {
  return a && b && QByteArray(a).compare(QByteArray(b), Qt::CaseInsensitive) == 0;
}

}  // namespace importcrypto
