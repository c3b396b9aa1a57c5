#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// What the page window asks of the field properties. They install their implementation; until
// then, and in tests, the stand-in applies and does nothing.
namespace forms {

class PageLinkParts {
 public:
  virtual ~PageLinkParts() = default;

  // The field properties of a field ("VA", "VN", "VR" and its index).
  virtual void VRPropRemoteLoad(const QString& kind, std::int16_t index);
};

PageLinkParts& pageLinkParts();
// Installs the parts (none: the stand-ins); returns the previous ones.
std::unique_ptr<PageLinkParts> setPageLinkParts(std::unique_ptr<PageLinkParts> parts);

}  // namespace forms
