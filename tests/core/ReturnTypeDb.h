/*
 * Creates five small tables in a new database file and gives the return-type routines access to
 * it, so a test adds rows and then calls those routines as usual. Access ends in the destructor,
 * so lookups belong inside the object's lifetime. Types refer to years and cantons by id, and the
 * hash of canton ids has to stay in step with the Kanton table, which is why adding and clearing
 * touch both.
 */
#pragma once

#include <QHash>
#include <QString>

#include "core/ReturnTypes.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"

namespace testing_support {

// A small client database with the reference and return tables the return-type routines
// read, installed as their database while it lives.
class ReturnTypeDb {
 public:
  explicit ReturnTypeDb(const QString& folder)
      : db_(must(platform::Database::create(folder + QStringLiteral("fiskaroJur.MDB")))) {
    using platform::ColumnDef;
    using platform::ColumnType;
    const auto id = [](const char* name) { return ColumnDef{QString::fromLatin1(name), ColumnType::AutoNumber, 0}; };
    const auto number = [](const char* name) { return ColumnDef{QString::fromLatin1(name), ColumnType::Long, 0}; };
    const auto text = [](const char* name, int size) {
      return ColumnDef{QString::fromLatin1(name), ColumnType::Text, size};
    };
    must(db_.createTable({QStringLiteral("Jahr"), {id("JahrID"), number("Steuerjahr")}, {}}));
    must(db_.createTable({QStringLiteral("Kanton"), {id("KantonID"), text("KantonBez", 2)}, {}}));
    must(db_.createTable({QStringLiteral("SteTyp"),
                          {id("SteTypID"), number("JahrID"), number("KantonID"), number("SpracheID"),
                           number("StPflTypID"), text("SteTypName", 100), text("InterneBez", 50)},
                          {}}));
    must(db_.createTable({QStringLiteral("A_SteuerPfl"), {id("SteuerPflID")}, {}}));
    must(db_.createTable(
        {QStringLiteral("A_SteuerPflV"), {id("SteuerPfVlID"), number("SteuerPflID"), number("SteTypID")}, {}}));
    // The installed lookup captures this object and returns the address of its member, so the
    // object must stay where it is; the deleted copy operations keep it there.
    core::setReturnTypeDb([this] { return &db_; });
  }
  // The body runs before the members are destroyed, so the lookup is gone while db_ still exists.
  ~ReturnTypeDb() { core::setReturnTypeDb({}); }
  ReturnTypeDb(const ReturnTypeDb&) = delete;
  ReturnTypeDb& operator=(const ReturnTypeDb&) = delete;

  platform::Database& database() { return db_; }

  // A return type; its tax year and canton are added as needed.
  void addType(int steTypId, int year, const QString& kanton, int sprache, const QString& interneBez, int stPflTyp = 14,
               const QString& name = {}) {
    // The year doubles as its own JahrID, so a second type of 2014 meets the existing key and the
    // insert is ignored.
    must(db_.execute(QStringLiteral("INSERT OR IGNORE INTO Jahr (JahrID, Steuerjahr) VALUES (?, ?)"), {year, year}));
    if (!cantons_.contains(kanton)) {
      // Ids count up from 1 in order of first use: GE followed by VS gives 1 and 2.
      cantons_.insert(kanton, static_cast<int>(cantons_.size()) + 1);
      must(db_.execute(QStringLiteral("INSERT INTO Kanton (KantonID, KantonBez) VALUES (?, ?)"),
                       {cantons_.value(kanton), kanton}));
    }
    must(db_.execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, "
                                    "SteTypName, InterneBez) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {steTypId, year, cantons_.value(kanton), sprache, stPflTyp, name, interneBez}));
  }

  // A return of the type; client 0 leaves it without a client row.
  void addReturn(int steTypId, int client) {
    if (client != 0)
      must(db_.execute(QStringLiteral("INSERT OR IGNORE INTO A_SteuerPfl (SteuerPflID) VALUES (?)"), {client}));
    // For client 0 the return is still written, with a SteuerPflID that no client row carries.
    must(db_.execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID, SteTypID) VALUES (?, ?)"),
                     {client, steTypId}));
  }

  // Rows that refer to others go first: returns, then clients and types, then cantons and years.
  // The hash is emptied too, or the next addType would take its canton for present and point the
  // type at a deleted Kanton row.
  void clear() {
    for (const char* table : {"A_SteuerPflV", "A_SteuerPfl", "SteTyp", "Kanton", "Jahr"})
      must(db_.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table)));
    cantons_.clear();
  }

 private:
  platform::Database db_;
  QHash<QString, int> cantons_;
};

}  // namespace testing_support
