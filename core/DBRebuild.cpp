/*
 * Repairs the client database and then the form-data database, and tells the user how it went.
 * Both shared handles are closed first because DBRepair needs each file for itself; only the
 * client database is opened again here. The outcome travels in a success flag and an optional
 * error, from which the closing message is built.
 */
#include "core/DBRebuild.h"

#include "core/DBOeffnen.h"
#include "core/DBRepair.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/DbError.h"
#include "platform/Dialogs.h"

#include <optional>

namespace core {
namespace {

// Holds the busy state for the length of a scope; a copy would switch it off early through its own
// destructor.
class BusyCursor {
 public:
  BusyCursor() { platform::dialogs().setBusy(true); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor() { platform::dialogs().setBusy(false); }
};

// Without a pending error the second line reads "Error-Nr.:0 ()" in the default language.
QString failureText(std::int16_t sprachwahl, const std::optional<platform::DbError>& pending) {
  QString first;
  QString label;
  switch (sprachwahl) {
    case 2:
      first = QStringLiteral("Erreur lors de la réparation de la base de données.");
      label = QStringLiteral("Erreur N°:");
      break;
    case 3:
      first = QStringLiteral("Errore durante la riparazione della banca dati");
      label = QStringLiteral("Error-No:");
      break;
    default:
      first = QStringLiteral("Beim Reparieren der Datenbank ist ein Fehler aufgetreten!");
      label = QStringLiteral("Error-Nr.:");
      break;
  }
  return first + QStringLiteral("\r\n") + label + QString::number(pending ? pending->number : 0) +
         QStringLiteral(" (") + (pending ? pending->description() : QString()) + QLatin1Char(')');
}

}  // namespace

void DBRebuild(bool silent) {
  enterProc(QStringLiteral("DBRebuild"));
  const Projekt& p = gProjekt();
  bool success = true;
  std::optional<platform::DbError> pending;
  {
    const BusyCursor busy;
    gProjDB().reset();
    gKundeDB().reset();
    if (DBRepair(p.kunde_DB)) {
      auto reopened = DBOeffnen(p.kunde_DB, false, false);
      if (reopened.ok())
        gKundeDB() = std::move(reopened).value();
      else
        pending = reopened.error();
    } else {
      // A failed client repair leaves that database closed, yet the form-data repair below still
      // runs; only a failed reopening skips it.
      success = false;
    }
    // An error of its own stops the work and is reported as a failure.
    if (pending)
      success = false;
    else if (!DBRepair(p.Proj_DB))
      success = false;
  }
  // Drops just the closing message; DBRepair still shows its own.
  if (silent) return;
  platform::dialogs().msgBoxVLM(success ? GetSprachText(QStringLiteral("Datenbank wurde erfolgreich repariert."))
                                        : failureText(p.Sprachwahl, pending),
                                0, QString());
}

}  // namespace core
