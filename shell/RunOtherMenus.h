#pragma once

#include <QString>

namespace shell {

// Runs the command of the key (compared upper-cased). "INFO" shows the about box; "EXIT" closes the open page and
// return and stays in the main window, or without a page closes the main window; every
// other key goes to the command dispatcher.
void RunOtherMenus(const QString& key);

}  // namespace shell
