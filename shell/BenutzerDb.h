#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The user database BKTO.fisk of the data folder: opened for one operation and closed again,
// never created. Login names compare with full Unicode case folding ("Prüfer" is "PRÜFER",
// "Straße" is "STRASSE"); a name never becomes part of a query's text.
namespace shell {

// The group list separator, character 255.
inline constexpr char16_t kGruppenSeparator = u'\u00FF';
inline constexpr int kAdminGruppe = 1;
inline constexpr int kAdminKonto = 1;

QString benutzerDbPath();
bool benutzerDbExists();
// Opens it shared and writable through DBOeffnen.
platform::DbResult<platform::Database> openBenutzerDb();

// True when two login names are the same name.
bool sameLoginName(const QString& a, const QString& b);

// One row of U_BENUTZER.
struct Konto {
  int Id = 0;
  QString Name;
  QString VollName;
  QString Beschreibung;
  QString Kennwort;
  bool Check1 = false;
  bool Check2 = false;
  bool Check3 = false;
  bool Check4 = false;
  std::optional<int> Gruppe;  // empty while a new account was never applied
  QString LoginDatum;         // "dd.mm.yyyy hh:mm:ss", "" when not logged in
};

// Every account, in table order.
platform::DbResult<std::vector<Konto>> readKonten(platform::Database& db);
// The account of that login name, or nothing.
platform::DbResult<std::optional<Konto>> findKonto(platform::Database& db, const QString& name);
platform::DbResult<std::optional<Konto>> findKontoById(platform::Database& db, int id);

// Stores the stored form of a password and the must-change flag of an account.
platform::DbResult<void> writeKennwort(platform::Database& db, int id, const QString& stored, bool check1);
platform::DbResult<void> setCheck4(platform::Database& db, int id);

// The stored Boolean of the database layer.
inline int storedBool(bool value) { return value ? -1 : 0; }
bool readBool(const QVariant& stored);

}  // namespace shell
