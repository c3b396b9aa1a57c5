/*
 * Converts page rectangles into device coordinates for texts, fields and lines. Each takes the
 * same path: scale and shift, with a quarter turn if asked for, then the half turn of the sheet.
 * Texts and fields are rounded to whole units at the end, while lines keep their fractions.
 * currentPageTurn supplies the sheet measures that these steps share.
 */
#include "forms/Rotate.h"

#include "core/Drucker.h"
#include "forms/PrintRun.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

struct Corners {
  double left;
  double top;
  double right;
  double bottom;
};

// The shift is subtracted after scaling by m and before scaling by k. A quarter turn exchanges the
// axes and mirrors one at H, so the far edge supplies the near corner: with H 200, m and k 1 and
// no shift, the box 10, 20 to 30, 50 turns clockwise into 150, 10 to 180, 30.
Corners plain(const RotateInput& in, double H) {
  const double m = in.m;
  const double k = in.k;
  if (!in.bolRotate)
    return {(in.X * m - in.shiftX) * k, (in.Y * m - in.shiftY) * k, (in.X2 * m - in.shiftX) * k,
            (in.Y2 * m - in.shiftY) * k};
  if (in.bolClockWise)
    return {(H - in.Y2 * m - in.shiftX) * k, (in.X * m - in.shiftY) * k, (H - in.Y * m - in.shiftX) * k,
            (in.X2 * m - in.shiftY) * k};
  return {(in.Y * m - in.shiftX) * k, (H - in.X2 * m - in.shiftY) * k, (in.Y2 * m - in.shiftX) * k,
          (H - in.X * m - in.shiftY) * k};
}

Corners turned(Corners c, const RotateInput& in, const PageTurn& turn) {
  if (!turn.turn180) return c;
  // Mirrors both axes within the sheet. Opposite edges trade places to keep left below right: with
  // W 210 and k 1, 10 to 30 becomes 180 to 200.
  return {turn.W * in.k - c.right, turn.V * in.k - c.bottom, turn.W * in.k - c.left, turn.V * in.k - c.top};
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
std::int32_t roundEven(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

DeviceRect rounded(const Corners& c) {
  return {roundEven(c.left), roundEven(c.top), roundEven(c.right), roundEven(c.bottom)};
}

}  // namespace

PageTurn currentPageTurn() {
  const PrintRun& run = printRun();
  PageTurn turn;
  // Taking the smaller side makes H independent of the paper's orientation. Without a printer H
  // keeps its initial value.
  if (core::Drucker* drucker = core::gDrucker()) turn.H = std::min(drucker->PrintableHeight(), drucker->PrintableWidth());
  turn.turn180 = run.gTurn180 && run.gPageTurned180;
  turn.W = run.gSheetWidth;
  turn.V = run.gSheetHeight;
  return turn;
}

DeviceRect RotateTexte(const RotateInput& in, const PageTurn& turn) {
  return rounded(turned(plain(in, turn.H), in, turn));
}

DeviceRect RotateEingaben(const RotateInput& in, const PageTurn& turn) {
  if (in.k == 1) return RotateTexte(in, turn);
  const double m = in.m;
  const double k = in.k;
  const double H = turn.H;
  const double width = std::floor((in.X2 - in.X) * m * k);
  Corners c;
  // The size is floored apart from the position, so equal fields get equal sizes wherever they
  // stand: with m 1, k 2 and no shift, 10.4 to 20.2 gives left 20, width 19 and right 39.
  if (!in.bolRotate) {
    c.left = std::floor((in.X * m - in.shiftX) * k);
    c.top = std::floor((in.Y * m - in.shiftY) * k);
    c.right = c.left + width;
    c.bottom = c.top + std::floor((in.Y2 - in.Y) * m * k);
  } else if (in.bolClockWise) {
    c = {(H - in.Y * m - in.shiftX) * k, (in.X2 * m - in.shiftY) * k, (H - in.Y2 * m - in.shiftX) * k,
         (in.X * m - in.shiftY) * k};
  } else {
    c.left = (in.Y * m - in.shiftX) * k;
    c.top = (H - in.X2 * m - in.shiftY) * k;
    c.right = c.left + width;
    c.bottom = (H - in.X * m - in.shiftY) * k;
  }
  return rounded(turned(c, in, turn));
}

DeviceRectF RotateLinie(const RotateInput& in, const PageTurn& turn) {
  const Corners c = turned(plain(in, turn.H), in, turn);
  return {static_cast<float>(c.left), static_cast<float>(c.top), static_cast<float>(c.right),
          static_cast<float>(c.bottom)};
}

}  // namespace forms
