#pragma once

#include "core/Drucker.h"

#include <memory>

namespace testing_support {

// A printer object with no printer behind it, for code that only reads or writes its stored
// members; tests that record calls override what they watch.
class DruckerStub : public core::Drucker {
 public:
  std::int16_t Orientation() const override { return 1; }
  void setOrientation(std::int16_t) override {}
  bool Colored() const override { return false; }
  void setColored(bool) override {}
  std::int16_t ScaleMode() const override { return 6; }
  void setScaleMode(std::int16_t) override {}
  std::intptr_t hDC() const override { return 1; }
  void sethDC(std::intptr_t) override {}
  QString FontName() const override { return QStringLiteral("Arial"); }
  void setFontName(const QString&) override {}
  std::int16_t FontSize() const override { return 10; }
  void setFontSize(std::int16_t) override {}
  bool FontBold() const override { return false; }
  void setFontBold(bool) override {}
  bool FontItalic() const override { return false; }
  void setFontItalic(bool) override {}
  float PrintableWidth() override { return printableWidth; }
  float PrintableHeight() override { return printableHeight; }
  float LeftMargin() override { return 5; }
  float TopMargin() override { return 5; }
  std::int32_t Width() override { return 210; }
  std::int32_t Height() override { return 297; }
  void Initialize() override {}
  void ReadIniInfos(QString&, float&, float&, bool&) override {}
  void CalcRand(float&, float&) override {}
  void Headline() override {}
  void Footline() override {}
  void EndDoc() override {}

  float printableWidth = 200;
  float printableHeight = 287;
};

// Installs a stub as the page's printer object and gives it.
inline DruckerStub& installDruckerStub() {
  auto stub = std::make_unique<DruckerStub>();
  DruckerStub& installed = *stub;
  core::setDrucker(std::move(stub));
  return installed;
}

}  // namespace testing_support
