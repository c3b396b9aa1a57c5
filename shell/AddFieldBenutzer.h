#pragma once

// Brings the user database to its current layout: the time-of-login column, the program
// lock table, the identifier table and a password column wide enough for the hash form.
namespace shell {

void AddFieldBenutzer();

}  // namespace shell
