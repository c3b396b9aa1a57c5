#pragma once

#include <QString>

#include <functional>

// Brings the parent of a saved Graubünden form up to date in storage: a sheet of the tax
// allocation refreshes the allocation form, the association return and the partnership form
// save the main return again as it stands.
namespace canton::gr {

// What the update needs of the program; the layer wires the reader, the dispatcher and the
// save, tests record the calls.
struct ParentUpdateSteps {
  std::function<void(const QString& key, const QString& mask)> read;
  std::function<void(const QString& code)> calculate;
  std::function<void(bool mainForm, const QString& code, const QString& group, const QString& mask)> save;
};

// Runs the update for the saved form's code. The open page keeps its shared arrays, hand-over
// records, changed flag and current-page record: they are put back at the end, also when a
// step throws (the error then reaches the caller).
void runParentUpdate(const QString& formCode, const ParentUpdateSteps& steps);

}  // namespace canton::gr
