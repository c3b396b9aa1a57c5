#pragma once

#include "platform/DbResult.h"

#include <QString>
#include <QStringList>

#include <vector>

// The repair of a damaged database: a new file is built beside it from what a copy of the
// damaged file still yields, checked (integrity_check) and put in the database's place with
// one atomic rename. SQLite's own recovery needs a page-level virtual table that Debian's
// SQLite lacks, so the rows are read through ordinary statements and the reading goes on
// after each damaged range.
namespace platform {

// A table the program's layout defines: made in the new file when the damaged file's
// schema no longer holds it. Its statements make the table first, then its indexes.
struct KnownTable {
  QString name;
  QStringList statements;
};

// Rows of a table that could not be read; a negative count when their number is unknown.
struct LostRows {
  QString table;
  qint64 rows = 0;
};

struct SalvageReport {
  std::vector<LostRows> lost;  // in the order of the tables; empty when every row was read
};

// Rebuilds the database at `path` from `source`, a copy of it taken before (the damaged file
// itself is never read, another program may hold it). A copy whose 16-byte header string is
// damaged while the rest of the header is sound is read through a mended copy in the
// temporary folder. The new file is made as `workingPath` from the copy's schema (tables,
// their rows in rowid order with the AUTOINCREMENT counters, then indexes, triggers and
// views); tables of `known` that the copy lacks are made empty. The database is held
// exclusively throughout (another program holding it: ExclusiveByOther). The working file
// must not exist and must lie in the database's folder. On any failure (nothing readable,
// the new file not sound) the working file is removed and the database stays as it was.
DbResult<SalvageReport> salvageDatabase(const QString& path, const QString& source, const QString& workingPath,
                                        const std::vector<KnownTable>& known = {});

}  // namespace platform
