/*
 * Declares the page's printer object, which keeps its own copy of each setting beside the
 * device's. The plain getters return that copy, while the measuring methods ask the device anew at
 * each call. The two can differ, since some settings are held back from the device while a sheet
 * is under way.
 */
#pragma once

#include "core/Drucker.h"

namespace platform {
class Printer;
}

namespace printing {

// The printer object of one printed page, on the current platform printer.
class Drucker final : public core::Drucker {
 public:
  Drucker();

  std::int16_t Orientation() const override { return orientation_; }
  void setOrientation(std::int16_t orientation) override;
  bool Colored() const override { return colored_; }
  void setColored(bool colored) override;
  std::int16_t ScaleMode() const override { return scaleMode_; }
  void setScaleMode(std::int16_t mode) override;
  std::intptr_t hDC() const override { return hDC_; }
  // Throws a PrinterError for a zero handle or a printer without a resolution.
  void sethDC(std::intptr_t handle) override;
  QString FontName() const override { return fontName_; }
  void setFontName(const QString& name) override;
  std::int16_t FontSize() const override { return fontSize_; }
  void setFontSize(std::int16_t size) override;
  bool FontBold() const override { return fontBold_; }
  void setFontBold(bool bold) override;
  bool FontItalic() const override { return fontItalic_; }
  void setFontItalic(bool italic) override;

  float PrintableWidth() override;
  float PrintableHeight() override;
  float LeftMargin() override;
  float TopMargin() override;
  std::int32_t Width() override;
  std::int32_t Height() override;

  void Initialize() override;
  // The last parameter is not used; the colour flag read from the settings ends up in colored_.
  void ReadIniInfos(QString& page, float& defaultX, float& defaultY, bool& defaultColored) override;
  void CalcRand(float& shiftX, float& shiftY) override;
  void Headline() override;
  void Footline() override;
  void EndDoc() override;

 private:
  platform::Printer& printer() const;
  // A later page of a duplex sheet keeps the sheet's orientation and colour.
  static bool laterSheetPage();

  // Stays 0 until setOrientation is called, which stores only 1 or 2.
  std::int16_t orientation_ = 0;
  bool colored_ = false;
  std::int16_t scaleMode_ = 0;
  std::intptr_t hDC_ = 0;
  // Both factors are 0 until sethDC succeeds, and margins and paper size then come out as 0.
  double mmPerPixelX_ = 0;
  double mmPerPixelY_ = 0;
  QString fontName_;
  std::int16_t fontSize_ = 0;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  // These hold the last measured results; no method reads them in place of a new measurement.
  float printableWidth_ = 0;
  float printableHeight_ = 0;
  float leftMargin_ = 0;
  float topMargin_ = 0;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
};

}  // namespace printing
