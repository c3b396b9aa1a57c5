#include "core/ValueStore.h"

#include <memory>

namespace core {
namespace {

std::unique_ptr<ValueStore>& instance() {
  static auto store = std::make_unique<ValueStore>();
  return store;
}

}  // namespace

ValueStore& valueStore() { return *instance(); }

void resetValueStore() { instance() = std::make_unique<ValueStore>(); }

}  // namespace core
