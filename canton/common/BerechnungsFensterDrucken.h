#pragma once

// The print run's printing of the calculation windows: the association window is loaded for
// the open return, prints its computation and is unloaded without being shown.
namespace canton {

void installBerechnungDrucken();

}  // namespace canton
