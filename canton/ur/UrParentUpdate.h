#pragma once

#include <QString>

#include <functional>

// Brings the parent of a saved Uri form up to date in storage: a salary sheet its list form BL,
// a later participation sheet the first one.
namespace canton::ur {

// What the update needs of the program; the layer wires the reader, the form's calculation and
// the save, tests record the calls.
struct ParentUpdateSteps {
  std::function<void(const QString& key, const QString& mask)> read;
  std::function<void(const QString& code)> calculate;
  std::function<void(const QString& code, const QString& group, const QString& mask)> save;
};

// Runs the update for the saved form's code and group. The open page keeps its shared arrays,
// hand-over records, changed flag and current-page record: they are put back at the end, also
// when a step throws (the error then reaches the caller).
void runParentUpdate(const QString& formCode, const QString& group, const ParentUpdateSteps& steps);

}  // namespace canton::ur
