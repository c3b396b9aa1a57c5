#pragma once

#include "platform/Database.h"

#include <QString>

#include <cstdint>
#include <optional>

// The printed states of a return's pages in ZUSTAND: "G " and the date after a page went to
// the printer. The states live in the form-data database of the open return; when the print
// reaches a return whose database is another file, that file is opened and kept until the
// return's path changes.
namespace printing {

// The open return's id from the master data; none while no return is open.
std::optional<std::int32_t> OpenReturnId();

// The states of the open return where they are kept, found once for many reads. A database
// that cannot be opened throws core::Error.
class FormStates {
 public:
  FormStates();
  // The state text of the page of a form group ("" without a row or without an open return).
  QString read(const QString& dbField, const QString& pageLetter) const;

 private:
  std::optional<std::int32_t> id_;
  platform::Database* db_ = nullptr;
  bool open_ = false;
};

// The state text of the page of a form group ("" without a row).
QString ReadFormState(const QString& dbField, const QString& pageLetter);

// Writes the state of one page: its row is added or its first row edited, in one
// transaction. A failure is logged and, the first time in a print run, shown; the result
// tells whether the row was written.
bool WriteFormState(const QString& dbField, const QString& pageLetter, const QString& stateText);

// The database of another return that the states were read from or written to, if any.
platform::Database* otherStateDatabase();
// Closes it (between tests).
void resetStateDatabase();

}  // namespace printing
