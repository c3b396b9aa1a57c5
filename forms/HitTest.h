#pragma once

#include "core/KeyedCollection.h"
#include "forms/Eingaben.h"

#include <QString>

#include <cstdint>

namespace forms {

// How the page lies in the window: its zoom in percent and the scroll offsets (mm).
struct PageView {
  std::int16_t zoom = 100;
  double sx = 0;
  double sy = 0;
};

// The index ("000") of the first visible field of the collection whose rectangle on screen
// holds the point (mm of the window); edges and point rounded to whole millimetres half to
// even, left and top inclusive, right and bottom exclusive. "" for none.
QString FindVAVN(const core::KeyedCollection<Eingaben>& colDummy, double x, double y, const PageView& view);

}  // namespace forms
