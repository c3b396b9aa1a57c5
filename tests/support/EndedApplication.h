#pragma once

namespace testing_support {

// Closing the main window ends the application (QCoreApplication::exit); outside a running loop
// that makes every later event loop of this process return at once, so a later test's modal
// dialogs would close before they show. Runs the application's loop once and ends it from
// inside, so that the next test starts with loops that run.
void clearEndedApplication();

}  // namespace testing_support
