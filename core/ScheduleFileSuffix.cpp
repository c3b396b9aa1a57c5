/*
 * Keeps one process-wide rule in a function-local static and tests it before use, because calling
 * an empty std::function throws std::bad_function_call.
 */
#include "core/ScheduleFileSuffix.h"

namespace core {
namespace {

std::function<QString(std::int16_t)>& suffixRule() {
  static std::function<QString(std::int16_t)> rule;
  return rule;
}

}  // namespace

QString ScheduleFileSuffix(std::int16_t steTypId) { return suffixRule() ? suffixRule()(steTypId) : QString(); }

void setScheduleFileSuffix(std::function<QString(std::int16_t)> rule) { suffixRule() = std::move(rule); }

}  // namespace core
