#pragma once

// Hand-over writers of sheets that several canton builds share (GR defines them).
namespace canton {

// The capital-gain sheet KB, page A: its computed value 8 and text values 3 and 4.
void UebergabeFormKB();
// The debts list SJ: page A its computed values 0 and 1, page B its computed values 0 and 1
// and numeric value 20.
void UebergabeFormSJ();

}  // namespace canton
