#pragma once

#include <cstdint>

namespace forms {

// The turning of the page that the print run asks for: H is the shorter side of the printable
// area (mm) for the 90 degree turns; W and V the sheet size (mm) when the page is an inner side
// turned by 180 degrees.
struct PageTurn {
  double H = 0;
  bool turn180 = false;
  double W = 0;
  double V = 0;
};

// The turn of the current print run: the shorter side of the page printer's printable area,
// and the 180 degree turn when both the turn option and the inner-side flag are set.
PageTurn currentPageTurn();

// An element's rectangle in millimetres with the drawing's magnification m, the shifts
// subtracted after magnifying and the device factor k (pixels per mm, or 1).
struct RotateInput {
  double X = 0;
  double X2 = 0;
  double Y = 0;
  double Y2 = 0;
  bool bolRotate = false;
  bool bolClockWise = false;
  double m = 1;
  double shiftX = 0;
  double shiftY = 0;
  double k = 1;
};

struct DeviceRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const DeviceRect&) const = default;
};

struct DeviceRectF {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool operator==(const DeviceRectF&) const = default;
};

// Texts: each corner transformed, rounded half to even.
DeviceRect RotateTexte(const RotateInput& in, const PageTurn& turn);
// Input fields: with k other than 1 the size comes from the field's own width and height, so
// that fields of equal size get equal pixel sizes wherever they lie.
DeviceRect RotateEingaben(const RotateInput& in, const PageTurn& turn);
// Lines, ovals and pictures: the same transformation unrounded, in single precision.
DeviceRectF RotateLinie(const RotateInput& in, const PageTurn& turn);
inline DeviceRectF RotateOval(const RotateInput& in, const PageTurn& turn) { return RotateLinie(in, turn); }
inline DeviceRectF RotateBild(const RotateInput& in, const PageTurn& turn) { return RotateLinie(in, turn); }

}  // namespace forms
