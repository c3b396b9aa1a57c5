#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace forms {

// Pixels per millimetre of a device: its vertical pixels per inch / 25.4, to four decimals.
double DeviceFactor(int dpiY);

// Logical font height (negative: the em height in pixels) of a static text: on screen the size
// in pixels to four decimals times m, even above 1.2; on paper size plus raise, unmagnified.
std::int32_t TexteLfHeight(double fontSize, double m, bool onScreen, double printFontRaise, int dpiY);
// Of an input field: the size rounded to whole points, to whole pixels, times m on screen.
std::int32_t EingabenLfHeight(double fontSize, double m, bool onScreen, int dpiY);

// Spreads r units of `unit` (+1 or -1) over the characters of a run: above half the run every
// even position up to n - 2 and the odd ones up to 2r - n - 1, else the even ones up to 2r - 2.
void SpreadRemainder(std::vector<std::int32_t>& advances, std::int32_t r, std::int32_t unit);

// Widens the advances of a run by `extra` units: every character but the last by
// round_even(floor(extra / (n - 1)) x spacing), the rest spread. Nothing for one character.
void StretchAdvances(std::vector<std::int32_t>& advances, std::int32_t extra, double spacing);
// Narrows them by `excess` units: every character by round_even(floor(excess / n) x spacing),
// the rest spread as -1.
void CompressAdvances(std::vector<std::int32_t>& advances, std::int32_t excess, double spacing);

// The blanks that fill an input field's text: nb = floor(spare / b) placed by HAlign.
struct BlankFill {
  std::int32_t before = 0;
  std::int32_t after = 0;
  bool operator==(const BlankFill&) const = default;
};
BlankFill FillBlanks(std::int32_t halign, std::int32_t nb);

// Points to pixels: 20 / twips per pixel (1440 / dpi), to four decimals.
double PointsToPixels(int dpi);
// Pen width of a line or oval (Width in hundredths of a point): 1 below 25, else
// round_even(p x m x Width / 100); nothing when that is 0, so the surface keeps its pen.
std::optional<std::int32_t> PenWidth(std::int32_t width, double m, double p);

// Whether run i of a text is drawn bold: below 125 % on screen every run is light; otherwise
// the runs alternate from FirstRunBold.
bool RunIsBold(bool onScreen, double m, bool firstRunBold, int runIndex);

// The runs of a text: 10 characters each, a 1-based start and a length of 5 digits each.
struct TextRun {
  int start = 0;
  int length = 0;
};
std::vector<TextRun> ParseTextRuns(const QString& runs);

}  // namespace forms
