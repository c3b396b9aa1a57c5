#pragma once

// The print run's printing of the calculation windows: the window of the open return (the
// association window, or the company window of a build with a company computation) is
// loaded, prints its computation and is unloaded without being shown.
namespace canton {

void installBerechnungDrucken();

}  // namespace canton
