#pragma once

#include <QMap>
#include <QString>

#include <stdexcept>
#include <vector>

// The seeds of the demo data: one readable file per table (seeds/<table>.json, built into the
// library), each an array of rows that map column names to plain values as a user would enter
// them: texts unscrambled, dates "dd.mm.yyyy", Booleans true or false, whole numbers.
namespace demodata {

// One row: column name → plain value as text. A column the row leaves out (or gives as null)
// is not written.
using SeedValues = QMap<QString, QString>;

struct SeedTable {
  QString table;
  std::vector<SeedValues> rows;
};

// A seed file that cannot be read, holds no array of rows, a value of another kind, or is
// named after no table of the client database.
class SeedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every seed table, in the order of the client database's tables (parents before children).
std::vector<SeedTable> loadSeeds();
// The same with the tables of another seed folder in place of the shipped ones: the client
// database of another installation, which shares the reference tables.
std::vector<SeedTable> loadSeeds(const QString& replacing);

// The seed rows of one table; none when it has no seed file.
std::vector<SeedValues> seedRows(const QString& table);

}  // namespace demodata
