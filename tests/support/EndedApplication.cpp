/*
 * Starts one event loop that a timer queued beforehand ends again with code 0.
 */
#include "tests/support/EndedApplication.h"

#include <QCoreApplication>
#include <QTimer>

namespace testing_support {

void clearEndedApplication() {
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace testing_support
