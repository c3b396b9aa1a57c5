/*
 * Defines the seven tables of a form-data database and creates the file with its single seed row.
 * Three page tables share one layout and key the return as text, while the schedule, question and
 * guided-input tables key it as a number. A value written for one kind therefore does not fit the
 * other.
 */
#include "core/SchemaFormData.h"

namespace core::schema {
namespace {

// The key of a table's rows: unique over the return and the row's group or key.
platform::IndexDef primaryKey(const QString& table, const QString& second) {
  // For FRAGEN this gives the index FRAGEN_PK over KUNDE_Nr and Key, so a return can hold one row
  // per key. The letter case differs from some of the tables' own column names.
  return {table + QStringLiteral("_PK"), {QStringLiteral("KUNDE_Nr"), second}, true};
}

// FORMULARE, UEBERGABE and ZUSTAND: "A1234" (page letter and return), the form group, the
// row's identifier and the scrambled value.
TableSchema pageTable(const QString& name) {
  // Kunde_Nr is text here because the page letter stands before the return number.
  return {{name, {text("Kunde_Nr", 50), text("DBField", 50), text("GUI", 255), memo("Wert")}, {}},
          {primaryKey(name, QStringLiteral("DBField"))}};
}

}  // namespace

TableSchema FORMULARE() { return pageTable(QStringLiteral("FORMULARE")); }
TableSchema UEBERGABE() { return pageTable(QStringLiteral("UEBERGABE")); }
TableSchema ZUSTAND() { return pageTable(QStringLiteral("ZUSTAND")); }

TableSchema AUFSTELLUNG() {
  return {{QStringLiteral("AUFSTELLUNG"),
           {longInt("KUNDE_NR"), text("Key", 50), text("GUI", 255), memo("Wert"), boolean("Changed"),
            text("Status", 50), text("Zustand", 255)},
           {}},
          {primaryKey(QStringLiteral("AUFSTELLUNG"), QStringLiteral("Key"))}};
}

TableSchema FRAGEN() {
  return {{QStringLiteral("FRAGEN"),
           {longInt("Kunde_Nr"), text("key", 50), text("GUI", 255), boolean("Value"), boolean("ValueEG"),
            boolean("Changed")},
           {}},
          {primaryKey(QStringLiteral("FRAGEN"), QStringLiteral("Key"))}};
}

TableSchema ASSISTENT() {
  return {{QStringLiteral("ASSISTENT"),
           {longInt("Kunde_Nr"), text("key", 50), text("GUI", 255), text("Anzeige", 50), text("Status", 50)},
           {}},
          {primaryKey(QStringLiteral("ASSISTENT"), QStringLiteral("Key"))}};
}

// This table has no key, so nothing in the layout itself limits it to one row.
TableSchema UEBERNAHME() { return {{QStringLiteral("UEBERNAHME"), {text("Datum", 12)}, {}}, {}}; }

std::vector<TableSchema> formDataTables() {
  return {FORMULARE(), UEBERGABE(), ZUSTAND(), AUFSTELLUNG(), FRAGEN(), ASSISTENT(), UEBERNAHME()};
}

// Ten blanks fit the 12-character Datum column.
QString uebernahmeDatum() { return QString(10, QLatin1Char(' ')); }

platform::DbResult<platform::Database> createFormDataDb(const QString& path) {
  // The row is passed as a seed with a bound value, so it is written in the same transaction as
  // the tables.
  return createDatabase(path, formDataTables(),
                        {{QStringLiteral("INSERT INTO \"UEBERNAHME\" (\"Datum\") VALUES (?)"), {uebernahmeDatum()}}});
}

}  // namespace core::schema
