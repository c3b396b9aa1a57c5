#pragma once

#include <QString>

#include <functional>
#include <vector>

// Brings the forms that depend on a saved Geneva form up to date in storage: each parent is
// read, computed and saved again, in a fixed order by the saved form's code.
namespace canton::ge {

struct ParentRefresh {
  QString key;   // group and form code, "EAL EA"
  QString mask;  // page mask, "AB--"

  QString group() const { return key.left(3); }
  QString code() const { return key.mid(4, 2); }
  bool operator==(const ParentRefresh&) const = default;
};

// What a refresh needs of the program; the Geneva layer wires the reader, the dispatcher and
// the save, tests record the calls.
struct CascadeSteps {
  // The stored state of page A of the group; blank when the sheet was never saved.
  std::function<QString(const QString& group)> storedState;
  std::function<void(const QString& key, const QString& mask)> read;
  std::function<void(const QString& code)> calculate;
  std::function<void(const QString& code, const QString& group, const QString& mask)> save;
};

// The parents of the saved form, in refresh order. The main return's tests read the
// main-form arrays, the association return's the shared arrays, as they stand now.
std::vector<ParentRefresh> parentRefreshes(const QString& formCode, const QString& group, const CascadeSteps& steps);

// Refreshes the parents of the saved form. The open page keeps its shared arrays, hand-over
// records, current-page record and changed flag: they are put back when the cascade ends,
// also when a step throws (the error then reaches the caller). When the open page is the
// main return with unsaved input, its refresh computes the main-form arrays as they are
// instead of reading the stored ones over the input.
void runParentCascade(const QString& formCode, const QString& group, const CascadeSteps& steps);

}  // namespace canton::ge
