#pragma once

// Hand-over writers that several canton builds share: records of page A of the form being
// saved, built from its computed values.
namespace canton {

// The record of page A with one item: computed value 0 of page A.
void handOverComputedValue0();
// The record of page A with three items: computed values 0, 1 and 2 of page A.
void UebergabeHauptformular();

}  // namespace canton
