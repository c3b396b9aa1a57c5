#pragma once

#include <QString>

// The rights of the logged-in user (Projekt.Benutzer) from the user database: administrator,
// program lock, group list, deadline right, right to change the password, time of login.
namespace shell {

bool GetGesperrt();
// Sets Projekt.Gesperrt and stores the lock.
void SetGesperrt(bool value);
bool IsAdminUser();
bool MayChangePassword();
// The group list (separator, main group, separator, further groups each with a separator)
// and the time of login stamped; "" when the account is missing.
QString GetBenutzerGruppen();
void ClearLoginDatum();
bool IsNoFristenUser();

// True when the group list holds the group.
bool HasGruppe(const QString& gruppen, int gruppe);

}  // namespace shell
