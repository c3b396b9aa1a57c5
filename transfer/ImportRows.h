#pragma once

#include <QString>
#include <QVariant>

#include <set>

namespace platform {
class Database;
}

// The dependent rows of an imported return, re-keyed from the source return to the target
// return: the client database's per-return tables and the form-data tables. Each routine runs
// inside the caller's transactions; a database error is thrown as core::Error.
namespace transfer {

// Merges one per-return table (key column SteuerPflVID): by GUI when the source rows carry
// one, else the target return's rows are replaced. A table that either side lacks is skipped.
void ImportDetailTabelle(const QString& table, platform::Database& source, platform::Database& target,
                         qint64 sourceKey, qint64 targetKey);

// Merges one form-data table: the rows of the source return (Kunde_Nr the key, or a page
// letter and the key) are matched by `key` or by page letter and DBField, edited or added.
// A source column the target lacks is added to the target table when its name is a plain
// identifier and its type one the layer declares; any other is skipped and logged, once for
// each name in `reported`. A
// source table that does not exist ends the routine without a word.
void ImportFormTabelle(const QString& sourceTable, const QString& targetTable, platform::Database& source,
                       platform::Database& target, qint64 sourceKey, qint64 targetKey, bool keyedByReturn,
                       std::set<QString>& reported);

// Deletes every row the condition selects.
void DeleteRecords(platform::Database& db, const QString& table, const QString& where, const QVariantList& params);

}  // namespace transfer
