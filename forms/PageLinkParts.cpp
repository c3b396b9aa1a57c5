/*
 * Holds one installed PageLinkParts that is never null between calls: installing null puts a new
 * do-nothing object in its place, and the previous one passes to the caller.
 */
#include "forms/PageLinkParts.h"

namespace forms {
namespace {

std::unique_ptr<PageLinkParts>& installed() {
  static auto parts = std::make_unique<PageLinkParts>();
  return parts;
}

}  // namespace

void PageLinkParts::VRPropRemoteLoad(const QString&, std::int16_t) {}

PageLinkParts& pageLinkParts() { return *installed(); }

std::unique_ptr<PageLinkParts> setPageLinkParts(std::unique_ptr<PageLinkParts> parts) {
  auto previous = std::move(installed());
  installed() = parts ? std::move(parts) : std::make_unique<PageLinkParts>();
  return previous;
}

}  // namespace forms
