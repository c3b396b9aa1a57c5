/*
 * Holds the one set of forms in use for the whole process, created with the defaults on first
 * access and exchanged by setRegionalFormats().
 */
#include "platform/RegionalFormats.h"

#include "platform/Clock.h"

namespace platform {
namespace {

std::unique_ptr<RegionalFormats>& installed() {
  static std::unique_ptr<RegionalFormats> formats = std::make_unique<RegionalFormats>();
  return formats;
}

}  // namespace

QString RegionalFormats::todayShortDate() const { return clock::today().toString(QStringLiteral("dd.MM.yyyy")); }

QString RegionalFormats::thousand() const { return QStringLiteral("1'000.00"); }

const RegionalFormats& regionalFormats() { return *installed(); }

std::unique_ptr<RegionalFormats> setRegionalFormats(std::unique_ptr<RegionalFormats> formats) {
  auto previous = std::move(installed());
  // The move above left the holder null; it must be filled again because regionalFormats()
  // dereferences it unchecked.
  installed() = formats ? std::move(formats) : std::make_unique<RegionalFormats>();
  return previous;
}

}  // namespace platform
