/*
 * Describes the client database as plain table definitions and hands the full list to
 * createDatabase. Each function builds its definition anew, so callers may alter what they get.
 * Tables shared with the reference data and the returns come from their own modules and are joined
 * here in creation order.
 */
#include "core/SchemaClientDb.h"

#include "core/SchemaReferenceTables.h"
#include "core/SchemaReturnTables.h"

namespace core::schema {
namespace {

// Both staff tables come from this one layout, so a column added here appears in both.
TableSchema staffTable(const QString& name) {
  return {{name,
           {autoNumber("SachbID"), text("SachbKurzBez", 255), text("SachbName", 100), text("SachbVorname", 100),
            text("SachbTel", 100), text("SachbEmail", 100), text("GUI", 255), longInt("OldID"), text("KundeID", 255)},
           {}},
          {}};
}

}  // namespace

TableSchema A_Sachbearbeiter() { return staffTable(QStringLiteral("A_Sachbearbeiter")); }
TableSchema A_Mandatsleiter() { return staffTable(QStringLiteral("A_Mandatsleiter")); }

TableSchema A_Vertreter() {
  return {{QStringLiteral("A_Vertreter"),
           {autoNumber("VertreterID"), text("VAdresse", 255), text("VPLZ", 255), text("VOrt", 255), text("VTel", 50),
            text("VEmail", 255), text("VName", 100), text("GUI", 255), text("MWSTNr", 100), text("MandNr", 100),
            text("FAXNr", 100), text("VVorname", 100), text("VHausNr", 100), longInt("OldID"), text("KundeID", 255)},
           {}},
          {}};
}

// SteuerPflVID ties the row to a return by value only; no index is defined on it here.
TableSchema A_Frist() {
  return {{QStringLiteral("A_Frist"),
           {autoNumber("FristID"), longInt("SteuerPflVID"), text("Eingereicht", 255), text("AntragBis", 255),
            text("Bewilligt", 255), longInt("Folge"), text("GFN", 255), text("GUI", 255), longInt("OldID"),
            text("KundeID", 255)},
           {}},
          {}};
}

TableSchema A_Faktura() {
  return {{QStringLiteral("A_Faktura"),
           {autoNumber("FakturaID"), longInt("SteuerPflVID"), text("GUI", 255), longInt("OldID"), text("KundeID", 255),
            longInt("Folge"), memo("Faktura")},
           {}},
          {}};
}

// The suffix goes into the index name as well: "1" gives table Fakt_Vorgaben1 with index
// Fakt_Vorgaben1_Bezeichnung. Counted from 0, BST1 is column 4 and BST5 column 8; inserting a
// column before them would shift what a reader by position gets.
TableSchema Fakt_Vorgaben(const QString& suffix) {
  const QString name = QStringLiteral("Fakt_Vorgaben") + suffix;
  return {{name,
           {text("Bezeichnung", 60), text("Art", 15), text("Einheit", 6), text("Betrag", 6), text("BST1", 255),
            text("BST2", 255), text("BST3", 255), text("BST4", 255), text("BST5", 20)},
           {}},
          {{name + QStringLiteral("_Bezeichnung"), {QStringLiteral("Bezeichnung")}, true}}};
}

std::vector<TableSchema> invoiceEntryTables() {
  return {Fakt_Vorgaben(QString()), Fakt_Vorgaben(QStringLiteral("1")), Fakt_Vorgaben(QStringLiteral("2"))};
}

TableSchema Versionsinfo() {
  return {{QStringLiteral("Versionsinfo"),
           {autoNumber("Index"), text("Kanton", 3), integer("Jahr"), text("Version", 10)},
           {}},
          {{QStringLiteral("PrimaryKey"), {QStringLiteral("Index")}, true}}};
}

TableSchema DB_Update(std::int16_t year) {
  return {{QStringLiteral("DB_Update%1").arg(year), {text("xmlFile", 50), text("Datum", 19)}, {}}, {}};
}

// The 17 reference tables come first, then the nine listed here, then the three invoice tables: 29
// in all.
std::vector<TableSchema> clientDbTables(std::int16_t year) {
  std::vector<TableSchema> tables = referenceTables();
  // A_SteuerPflV has to stay behind the two staff tables and A_SteuerPfl, whose rows it refers to.
  // The loop variable is a copy because the elements of an initializer list are const and could
  // not be moved from.
  for (auto table : {A_Sachbearbeiter(), A_Mandatsleiter(), A_Vertreter(), A_SteuerPfl(), A_SteuerPflV(), A_Frist(),
                     A_Faktura(), Versionsinfo(), DB_Update(year)})
    tables.push_back(std::move(table));
  for (auto table : invoiceEntryTables()) tables.push_back(std::move(table));
  return tables;
}

platform::DbResult<platform::Database> createClientDb(const QString& path, std::int16_t year) {
  return createDatabase(path, clientDbTables(year));
}

}  // namespace core::schema
