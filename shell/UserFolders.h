#pragma once

#include <QString>

// The product's data folders outside the data folder setting, each "…/Velmont/Fiskaro/".
namespace shell {

// In the data folder shared by all users: the first of the system's generic data folders
// after the user's own. Empty when the system names none.
QString AllUsersDataFolder();

// In the user's documents folder. Empty when the system names none.
QString UserDocumentsDataFolder();

}  // namespace shell
