/*
 * Keeps the one installed canton layer, created on first use, and the base behaviour that holds
 * until another is set.
 */
#include "forms/PageCantonLayer.h"

#include "forms/PageGlobals.h"

namespace forms {
namespace {

std::unique_ptr<PageCantonLayer>& installed() {
  static auto layer = std::make_unique<PageCantonLayer>();
  return layer;
}

}  // namespace

void PageCantonLayer::OptionCheck(const QString&, const QString&, std::int16_t) {
  pageGlobals().gFieldAttribute.clear();
  pageGlobals().gScheduleLink.clear();
}

QString PageCantonLayer::BarcodeContent() { return {}; }

PageCantonLayer& pageCantonLayer() { return *installed(); }

std::unique_ptr<PageCantonLayer> setPageCantonLayer(std::unique_ptr<PageCantonLayer> layer) {
  auto previous = std::move(installed());
  // Null installs a new base layer, so pageCantonLayer() has an object to return. The caller owns
  // the previous one.
  installed() = layer ? std::move(layer) : std::make_unique<PageCantonLayer>();
  return previous;
}

}  // namespace forms
