/*
 * Returns the system's time until fix sets a moment; from then on now and today both follow that
 * moment until release.
 */
#include "platform/Clock.h"

namespace platform::clock {
namespace {

std::optional<QDateTime>& fixedMoment() {
  static std::optional<QDateTime> moment;
  return moment;
}

}  // namespace

QDateTime now() { return fixedMoment() ? *fixedMoment() : QDateTime::currentDateTime(); }

QDate today() { return now().date(); }

void fix(const QDateTime& moment) { fixedMoment() = moment; }

void release() { fixedMoment().reset(); }

}  // namespace platform::clock
