#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>

// The one source of "today" and "now"; tests fix it.
namespace platform::clock {

QDateTime now();
QDate today();

void fix(const QDateTime& moment);
void release();

}  // namespace platform::clock
