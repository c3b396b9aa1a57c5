#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// The entry points of the canton layer that the page reader calls. The build's start routine
// installs the canton's implementation; until then, and in tests, the defaults apply.
namespace forms {

class PageCantonLayer {
 public:
  virtual ~PageCantonLayer() = default;

  // Clears gFieldAttribute and gScheduleLink, then may set gFieldAttribute for the field of
  // the page code (form code and page letter), kind ("VA", "VN", "VR") and index. An
  // implementation clears both first as the default does; the default sets nothing.
  virtual void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index);
  // The return's 2-D barcode content. Default: "".
  virtual QString BarcodeContent();
};

PageCantonLayer& pageCantonLayer();
// Installs the canton layer (none: the defaults); returns the previous one.
std::unique_ptr<PageCantonLayer> setPageCantonLayer(std::unique_ptr<PageCantonLayer> layer);

}  // namespace forms
