/*
 * Holds one replaceable callback in a function-local static and calls it only while one is set.
 */
#include "core/StartWebUpdate.h"

namespace core {
namespace {

std::function<void()>& webUpdate() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

void StartWebUpdate() {
  if (webUpdate()) webUpdate()();
}

void setStartWebUpdate(std::function<void()> hook) { webUpdate() = std::move(hook); }

}  // namespace core
