#pragma once

// The table regions of a build without table pages of its own, which several builds share: a
// new table layout with its four regions cleared, then the federal regions of the open page
// (its code, whatever page the caller names).
namespace canton::ju {

void MakeGrids();

}  // namespace canton::ju
