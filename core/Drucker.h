#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// The printer object of one printed page: the platform printer in millimetres, the page's
// calibrated offsets, the device margins, where the page goes, fonts, colour, head and foot
// lines and the end of the document with copies and bin. Made anew for every printed page.
namespace core {

class Drucker {
 public:
  virtual ~Drucker() = default;

  // Stored only.
  float VerschX = 0;
  float VerschY = 0;
  float VerschX2 = 0;
  float RandLinks = 0;
  float RandOben = 0;
  float VXAll = 0;
  float VYAll = 0;
  std::int32_t WhereToPrint = 0;  // 2 drawing with data, 1 data only, 0 or less nothing
  QString PaperFormat;
  // Value indexes of the page as three digits and a blank each ("000 036 ").
  QString OhneAdrVAs;
  QString OhneAdrVNs;
  QString OhneAdrVRs;

  float VerschY2() const { return VerschY2_; }
  float DR_HighLeft() const { return DR_HighLeft_; }
  float DR_HighBottom() const { return DR_HighBottom_; }

  // Acting on the platform printer; a failure throws to the caller unless said otherwise.
  virtual std::int16_t Orientation() const = 0;
  virtual void setOrientation(std::int16_t orientation) = 0;
  virtual bool Colored() const = 0;
  virtual void setColored(bool colored) = 0;
  virtual std::int16_t ScaleMode() const = 0;
  virtual void setScaleMode(std::int16_t mode) = 0;
  virtual std::intptr_t hDC() const = 0;
  virtual void sethDC(std::intptr_t handle) = 0;
  // Failures of the platform printer are ignored.
  virtual QString FontName() const = 0;
  virtual void setFontName(const QString& name) = 0;
  virtual std::int16_t FontSize() const = 0;
  virtual void setFontSize(std::int16_t size) = 0;
  virtual bool FontBold() const = 0;
  virtual void setFontBold(bool bold) = 0;
  virtual bool FontItalic() const = 0;
  virtual void setFontItalic(bool italic) = 0;

  // Read from the device at every read.
  virtual float PrintableWidth() = 0;
  virtual float PrintableHeight() = 0;
  virtual float LeftMargin() = 0;
  virtual float TopMargin() = 0;
  virtual std::int32_t Width() = 0;
  virtual std::int32_t Height() = 0;

  virtual void Initialize() = 0;
  virtual void ReadIniInfos(QString& page, float& defaultX, float& defaultY, bool& defaultColored) = 0;
  virtual void CalcRand(float& shiftX, float& shiftY) = 0;
  virtual void Headline() = 0;
  virtual void Footline() = 0;
  virtual void EndDoc() = 0;

 protected:
  float VerschY2_ = 0;
  float DR_HighLeft_ = 0;
  float DR_HighBottom_ = 0;
};

// The printer object of the page being printed; none between pages.
Drucker* gDrucker();
void setDrucker(std::unique_ptr<Drucker> drucker);
void resetDrucker();

}  // namespace core
