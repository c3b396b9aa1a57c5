#include "core/SchemaUserDb.h"

#include "core/Guid.h"

namespace core::schema {

TableSchema U_BENUTZER() {
  return {{QStringLiteral("U_BENUTZER"),
           {autoNumber("Id"), text("Name", 255), text("VollName", 255), text("Beschreibung", 255),
            text("Kennwort", 255), boolean("Check1"), boolean("Check2"), boolean("Check3"), boolean("Check4"),
            longInt("Gruppe"), date("LoginDatum")},
           {}},
          {}};
}

TableSchema U_GRUPPE() {
  return {{QStringLiteral("U_GRUPPE"), {autoNumber("Id"), text("Name", 255), text("Beschreibung", 255)}, {}}, {}};
}

TableSchema U_ZUGRIFF() { return {{QStringLiteral("U_ZUGRIFF"), {longInt("Benutzer"), longInt("Gruppe")}, {}}, {}}; }

TableSchema Gesperrt() { return {{QStringLiteral("Gesperrt"), {boolean("Gesperrt")}, {}}, {}}; }

TableSchema GUI() { return {{QStringLiteral("GUI"), {text("GUI", 255)}, {}}, {}}; }

std::vector<TableSchema> userDbTables() { return {U_BENUTZER(), U_GRUPPE(), U_ZUGRIFF(), Gesperrt(), GUI()}; }

platform::DbResult<platform::Database> createUserDb(const QString& path) {
  return createDatabase(path, userDbTables(),
                        {{QStringLiteral("INSERT INTO \"GUI\" (\"GUI\") VALUES (?)"), {NewGUID()}}});
}

platform::DbResult<platform::Database> createDeliveredUserDb(const QString& path) {
  return createDatabase(
      path, userDbTables(),
      {{QStringLiteral("INSERT INTO \"GUI\" (\"GUI\") VALUES (?)"), {NewGUID()}},
       {QStringLiteral("INSERT INTO U_GRUPPE (Id, Name, Beschreibung) VALUES (?, ?, ?)"),
        {1, QStringLiteral("ADMINISTRATOREN"), QStringLiteral("Administratoren")}},
       {QStringLiteral("INSERT INTO U_GRUPPE (Id, Name, Beschreibung) VALUES (?, ?, ?)"),
        {2, QStringLiteral("DEADLINE-EXTENSION"), QStringLiteral("Fristerstreckungen")}},
       {QStringLiteral("INSERT INTO U_BENUTZER (Id, Name, VollName, Beschreibung, Kennwort, Check1, Check2, Check3, "
                       "Check4, Gruppe) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {1, QStringLiteral("ADMINISTRATOR"), QStringLiteral("Administrator"), QString(), QString(), -1, 0, 0, 0, 1}}});
}

}  // namespace core::schema
