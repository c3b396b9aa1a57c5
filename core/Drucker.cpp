/*
 * Owns the one current printer object; replacing or resetting it destroys the old one, so pointers
 * from gDrucker end there.
 */
#include "core/Drucker.h"

#include <utility>

namespace core {
namespace {

std::unique_ptr<Drucker>& page() {
  static std::unique_ptr<Drucker> drucker;
  return drucker;
}

}  // namespace

Drucker* gDrucker() { return page().get(); }
void setDrucker(std::unique_ptr<Drucker> drucker) { page() = std::move(drucker); }
void resetDrucker() { page().reset(); }

}  // namespace core
