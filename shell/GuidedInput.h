#pragma once

#include <QString>

// The guided input as far as the master data need it, until the guided-input engine exists:
// the key of the first step (the master-data step "S|KUNDENSTAMM" when no steps are read)
// and opening a step of the kind "S".
namespace shell {

QString FirstAssistantStepKey();
// Reads the steps of the guided input: until the engine exists, the single master-data step
// "S|KUNDENSTAMM", whose form is the main return's first page "GHS GHA".
void ReadGuidedInputSteps();
// A step of kind "S": the open page is stored, the company master data shown modally, an
// open page read again and recalculated; then the exit code decides: "C" saves the master
// data in the pending mode, "F" does the same and opens the step's form when no page is
// open, "W", "Z" and "D" do nothing more.
void GotoAssistantStep(const QString& key, bool first, bool second);

}  // namespace shell
