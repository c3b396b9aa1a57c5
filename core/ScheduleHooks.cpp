/*
 * Owns the one hooks object through which all calls go. Installing null puts a fresh do-nothing
 * object in its place, so scheduleHooks() can dereference without a test. References taken earlier
 * die with the previous object.
 */
#include "core/ScheduleHooks.h"

namespace core {
namespace {

std::unique_ptr<ScheduleHooks>& installed() {
  static auto hooks = std::make_unique<ScheduleHooks>();
  return hooks;
}

}  // namespace

void ScheduleHooks::RecalcFormSchedules(TaxForm&, bool) {}

void ScheduleHooks::SavePageSchedules(TaxForm&, std::int32_t, bool&, bool) {}

void ScheduleHooks::AddScheduleLinkedFields(const QString&) {}

void ScheduleHooks::ResetReturnContents() {}

ScheduleHooks& scheduleHooks() { return *installed(); }

std::unique_ptr<ScheduleHooks> setScheduleHooks(std::unique_ptr<ScheduleHooks> hooks) {
  auto previous = std::move(installed());
  installed() = hooks ? std::move(hooks) : std::make_unique<ScheduleHooks>();
  return previous;
}

}  // namespace core
