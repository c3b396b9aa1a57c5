#include "forms/HitTest.h"

#include "core/Strings.h"

#include <cmath>

namespace forms {

QString FindVAVN(const core::KeyedCollection<Eingaben>& colDummy, double x, double y, const PageView& view) {
  const double z = std::nearbyint(view.zoom / 100.0 * 10000.0) / 10000.0;
  const double px = std::nearbyint(x);
  const double py = std::nearbyint(y);
  for (const Eingaben& field : colDummy) {
    const double left = std::nearbyint(field.X * z - view.sx);
    const double top = std::nearbyint(field.Y * z - view.sy);
    const double right = std::nearbyint(field.X2 * z - view.sx);
    const double bottom = std::nearbyint(field.Y2 * z - view.sy);
    if (left <= px && px < right && top <= py && py < bottom && field.Visible != 0) return core::FnKey(field.Index);
  }
  return {};
}

}  // namespace forms
