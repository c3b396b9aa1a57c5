#pragma once

#include <QString>

// The dispatcher of every command that is not a form page: it compares the key upper-cased
// with the command table, checks the user's right to it, runs its action around the open page
// as the command needs, and then tidies the shell. A key with "|" as its second character
// opens that guided-input step; any other unknown key does nothing.
namespace shell {

// A key starting "ONL" is left as "ONL" in the caller's variable.
void RunOtherMenus(QString& key);
void RunOtherMenus(const QString& key);

}  // namespace shell
