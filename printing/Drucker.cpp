/*
 * Carries the settings of a printed page to the current platform printer and works out its
 * measures in millimetres. sethDC must run before margins, paper size or CalcRand are asked for,
 * because it sets the pixel factors. ReadIniInfos supplies the offsets that CalcRand joins with
 * the margins. EndDoc finishes or discards the document and prepares copies and bin for the next
 * one. The shared print run tells the setters whether a sheet has already begun.
 */
#include "printing/Drucker.h"

#include "core/ReadFromRegistry.h"
#include "forms/DecimalValue.h"
#include "forms/PrintRun.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "printing/Printers.h"

#include <cmath>

namespace printing {

namespace {

// Whole millimetres, halves to even; the product is first cut to a micrometre so that a
// factor like 25.4 / 254 does not turn 211.5 into 211.4999.
std::int32_t wholeMillimetres(double mm) { return static_cast<std::int32_t>(std::nearbyint(std::round(mm * 1000.0) / 1000.0)); }

}  // namespace

Drucker::Drucker() = default;

// The printer is looked up at each call and not kept, so a change of the current printer counts
// from the next call on.
platform::Printer& Drucker::printer() const { return platform::currentPrinter(); }

bool Drucker::laterSheetPage() {
  const forms::PrintRun& run = forms::printRun();
  return run.gA3SheetMode && run.gA3SheetPos != 0;
}

void Drucker::setOrientation(std::int16_t orientation) {
  // Any value but 1 and 2 becomes 1. On a later page of a sheet the object and the print run still
  // take the new value, and only the device is left alone.
  if (orientation != 1 && orientation != 2) orientation = 1;
  orientation_ = orientation;
  forms::printRun().gOrientation = orientation;
  if (!laterSheetPage()) printer().setOrientation(orientation);
}

void Drucker::setColored(bool colored) {
  colored_ = colored;
  // Unlike the orientation, the run's colour mode also stays as it was on a later page of a sheet;
  // only colored_ changes.
  if (laterSheetPage()) return;
  const std::int16_t mode = colored ? 2 : 1;
  printer().setColorMode(mode);
  forms::printRun().gColorMode = mode;
}

void Drucker::setScaleMode(std::int16_t mode) {
  scaleMode_ = mode;
  printer().setScaleMode(mode);
}

void Drucker::sethDC(std::intptr_t handle) {
  hDC_ = handle;
  const std::int32_t x = printer().capability(platform::DeviceCap::LogPixelsX);
  const std::int32_t y = printer().capability(platform::DeviceCap::LogPixelsY);
  // Without a handle or a resolution no factor can be formed, so the call fails and the former
  // factors stay. At 600 pixels per inch a pixel is 25.4 / 600, about 0.0423 mm.
  if (handle == 0 || x <= 0 || y <= 0) throw platform::PrinterError(11, QStringLiteral("Division by zero"));
  mmPerPixelX_ = 25.4 / x;
  mmPerPixelY_ = 25.4 / y;
}

void Drucker::setFontName(const QString& name) {
  fontName_ = name;
  printer().setFontName(name);
}

void Drucker::setFontSize(std::int16_t size) {
  fontSize_ = size;
  printer().setFontSize(size);
}

void Drucker::setFontBold(bool bold) {
  fontBold_ = bold;
  printer().setFontBold(bold);
}

void Drucker::setFontItalic(bool italic) {
  fontItalic_ = italic;
  printer().setFontItalic(italic);
}

float Drucker::PrintableWidth() {
  // HorzSize and VertSize are already in millimetres, so the pixel factor is not applied to them.
  printableWidth_ = static_cast<float>(printer().capability(platform::DeviceCap::HorzSize));
  return printableWidth_;
}

float Drucker::PrintableHeight() {
  printableHeight_ = static_cast<float>(printer().capability(platform::DeviceCap::VertSize));
  return printableHeight_;
}

float Drucker::LeftMargin() {
  // The offset comes in pixels: 100 pixels at 600 per inch give about 4.23 mm.
  leftMargin_ = static_cast<float>(printer().capability(platform::DeviceCap::PhysicalOffsetX) * mmPerPixelX_);
  return leftMargin_;
}

float Drucker::TopMargin() {
  topMargin_ = static_cast<float>(printer().capability(platform::DeviceCap::PhysicalOffsetY) * mmPerPixelY_);
  return topMargin_;
}

std::int32_t Drucker::Width() {
  // At 600 pixels per inch, 4961 pixels make 210.02 mm and so 210. At 254 per inch, 2115 pixels
  // make 211.5 and so 212, the even neighbour.
  width_ = wholeMillimetres(printer().capability(platform::DeviceCap::PhysicalWidth) * mmPerPixelX_);
  return width_;
}

std::int32_t Drucker::Height() {
  height_ = wholeMillimetres(printer().capability(platform::DeviceCap::PhysicalHeight) * mmPerPixelY_);
  return height_;
}

void Drucker::Initialize() {
  try {
    // Only a single blank is printed. A PrinterError ends here and does not reach the caller;
    // other exceptions pass through.
    printer().Print(QStringLiteral(" "));
  } catch (const platform::PrinterError&) {
  }
}

void Drucker::ReadIniInfos(QString& page, float& defaultX, float& defaultY, bool&) {
  const platform::SettingsReadBatch reads;
  const core::RegKeys& keys = core::regKeys();
  auto number = [&](const QString& name, float fallback) {
    return static_cast<float>(forms::DecimalValue(core::ReadRegValue(keys.gRegKeyForms, page + name, QString::number(fallback))));
  };
  // The order matters, as the second pair falls back on the first. With a default of 5, a stored
  // _X of 7 and no _X1, both VerschX and VerschX2 become 7.
  VerschX = number(QStringLiteral("_X"), defaultX);
  VerschY = number(QStringLiteral("_Y"), defaultY);
  VerschX2 = number(QStringLiteral("_X1"), VerschX);
  VerschY2_ = number(QStringLiteral("_Y1"), VerschY);
  // The flag is kept in the member only: the run's colour choice stays with the printer.
  const QString colored = core::ReadRegValue(keys.gRegKeyKanton, QStringLiteral("Colored"), QString());
  colored_ = !colored.isEmpty() && forms::DecimalValue(colored) != 0;
  // The font values go into the members only; the device gets a font through the setters.
  fontName_ = core::ReadRegValue(keys.gRegKeyKanton, QStringLiteral("Font_Name"), QStringLiteral("Arial"));
  fontSize_ = static_cast<std::int16_t>(
      std::nearbyint(forms::DecimalValue(core::ReadRegValue(keys.gRegKeyKanton, QStringLiteral("Font_Size"), QStringLiteral("10")))));
  fontBold_ = forms::DecimalValue(core::ReadRegValue(keys.gRegKeyKanton, QStringLiteral("Font_Bold"), QString())) != 0;
  fontItalic_ = forms::DecimalValue(core::ReadRegValue(keys.gRegKeyKanton, QStringLiteral("Font_Italic"), QString())) != 0;
}

void Drucker::CalcRand(float& shiftX, float& shiftY) {
  const float ph = PrintableHeight();
  const float pw = PrintableWidth();
  const float top = TopMargin();
  const float left = LeftMargin();
  // Output positions count from the corner of the printable area, so the unprintable margin is
  // taken off the offset. With VerschX 20, a left margin of 4 and a shift of 1, RandLinks is 17;
  // at a printable width of 202, DR_HighLeft_ is then 4 + 202 - 17 = 189.
  RandLinks = VerschX - left + shiftX;
  RandOben = VerschY - top + shiftY;
  DR_HighBottom_ = top + ph - RandOben;
  DR_HighLeft_ = left + pw - RandLinks;
}

void Drucker::EndDoc() {
  platform::Printer& device = printer();
  // With 0 or less the document is thrown away, and copies and bin stay untouched.
  if (WhereToPrint <= 0) {
    device.KillDoc();
    return;
  }
  device.EndDoc();
  const forms::PrintRun& run = forms::printRun();
  // A PDF run needs neither copies nor bin for a next document.
  if (run.gPdfRun) return;
  device.setCopies(static_cast<std::int16_t>(GetCopies()));
  // Targets above 1 take bin 2 for A3 paper and bin 0 for other sizes. Target 1 takes bin 1, but
  // in A3 sheet mode its bin is left as it is.
  if (WhereToPrint != 1)
    SetPaperBin(device.PaperSize() == platform::PaperA3 ? GetPaperBin2() : GetPaperBin0());
  else if (!run.gA3SheetMode)
    SetPaperBin(GetPaperBin1());
}

}  // namespace printing
