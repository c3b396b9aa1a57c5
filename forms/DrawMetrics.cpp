/*
 * Computes the numbers that text, line and oval drawing need: device factors, font heights,
 * character advances, filling blanks, pen widths and text runs. The functions keep no state;
 * rounding goes through nearbyint, which by default takes halves to the even neighbour.
 * StretchAdvances and CompressAdvances apply an equal share to the characters first and leave the
 * division's remainder to SpreadRemainder.
 */
#include "forms/DrawMetrics.h"

#include <cmath>

namespace forms {
namespace {

double fourDecimals(double value) { return std::nearbyint(value * 10000.0) / 10000.0; }

std::int32_t roundEven(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

}  // namespace

double DeviceFactor(int dpiY) { return fourDecimals(dpiY / 25.4); }

std::int32_t TexteLfHeight(double fontSize, double m, bool onScreen, double printFontRaise, int dpiY) {
  double height;
  if (onScreen) {
    const double c = fourDecimals(fontSize * dpiY / 72.0);
    // Size 10 at 96 dpi gives c = 13.3333; with m = 1.5 the product 19.99995 is floored to the
    // even 18, and the result is -18.
    height = m > 1.2 ? 2.0 * std::floor(m * c / 2.0) : m * c;
  } else {
    height = (fontSize + printFontRaise) * dpiY / 72.0;
  }
  return -static_cast<std::int32_t>(std::floor(height));
}

std::int32_t EingabenLfHeight(double fontSize, double m, bool onScreen, int dpiY) {
  double height = std::nearbyint(std::nearbyint(fontSize) * dpiY / 72.0);
  if (onScreen) height *= m;
  return -static_cast<std::int32_t>(std::floor(height));
}

void SpreadRemainder(std::vector<std::int32_t>& advances, std::int32_t r, std::int32_t unit) {
  const auto n = static_cast<std::int32_t>(advances.size());
  if (r <= 0 || n == 0) return;
  // With n = 6 and r = 4, positions 0, 2 and 4 get a unit and then position 1.
  if (r > n / 2) {
    for (std::int32_t i = 0; i <= n - 2; i += 2) advances[i] += unit;
    for (std::int32_t i = 1; i <= 2 * r - n - 1 && i < n; i += 2) advances[i] += unit;
  } else {
    for (std::int32_t i = 0; i <= 2 * r - 2 && i < n; i += 2) advances[i] += unit;
  }
}

void StretchAdvances(std::vector<std::int32_t>& advances, std::int32_t extra, double spacing) {
  const auto n = static_cast<std::int32_t>(advances.size());
  if (n <= 1 || extra <= 0) return;
  const std::int32_t each = roundEven(std::floor(static_cast<double>(extra) / (n - 1)) * spacing);
  for (std::int32_t i = 0; i < n - 1; ++i) advances[i] += each;
  // Four characters, extra 8 and spacing 1 give 2 to each of the first three; the remaining 2 go
  // to positions 0 and 2, so the last advance stays as it was.
  SpreadRemainder(advances, extra % (n - 1), 1);
}

void CompressAdvances(std::vector<std::int32_t>& advances, std::int32_t excess, double spacing) {
  const auto n = static_cast<std::int32_t>(advances.size());
  if (n <= 1 || excess <= 0) return;
  const std::int32_t each = roundEven(std::floor(static_cast<double>(excess) / n) * spacing);
  for (auto& advance : advances) advance -= each;
  SpreadRemainder(advances, excess % n, -1);
}

BlankFill FillBlanks(std::int32_t halign, std::int32_t nb) {
  switch (halign) {
    case 0: return {0, nb};
    // Both halves are rounded to even on their own, so nb = 3 gives 2 and 2; a caller has to
    // measure the padded text again.
    case 1: return {roundEven(nb - nb / 2.0), roundEven(nb / 2.0)};
    case 2: return {nb, 0};
    default: return {};
  }
}

double PointsToPixels(int dpi) { return fourDecimals(20.0 / (1440.0 / dpi)); }

std::optional<std::int32_t> PenWidth(std::int32_t width, double m, double p) {
  if (width < 25) return 1;
  const std::int32_t pixels = roundEven(p * m * width / 100.0);
  if (pixels == 0) return std::nullopt;
  return pixels;
}

bool RunIsBold(bool onScreen, double m, bool firstRunBold, int runIndex) {
  if (onScreen && m < 1.25) return false;
  return (runIndex % 2 == 0) == firstRunBold;
}

std::vector<TextRun> ParseTextRuns(const QString& runs) {
  std::vector<TextRun> result;
  // A tail shorter than ten characters is ignored.
  for (qsizetype at = 0; at + 10 <= runs.size(); at += 10)
    result.push_back({runs.mid(at, 5).trimmed().toInt(), runs.mid(at + 5, 5).trimmed().toInt()});
  return result;
}

}  // namespace forms
