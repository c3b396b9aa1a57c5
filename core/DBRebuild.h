#pragma once

// The repair of the client and form-data databases on the user's request.
namespace core {

// Closes both databases, repairs the client database (opened again through DBOeffnen) and
// the form-data database (opened again by the next opening of a return), and, unless silent,
// reports the outcome: the language text "Datenbank wurde erfolgreich repariert." or a
// failure text in the user's language with the number and description of the error that
// stopped the work (0 and nothing after a repair that reported its own).
void DBRebuild(bool silent);

}  // namespace core
