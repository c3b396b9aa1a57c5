/*
 * Stateless helpers: two build column masks, one copies values between page arrays, and one passes
 * an error to the takeover services.
 */
#include "canton/common/TakeoverSteps.h"

#include "core/TakeoverServices.h"

#include <algorithm>

namespace canton {
namespace {

// The broken bar "¦", given by its code point so that it does not depend on the source file's
// encoding.
const QChar kItem(0xA6);

}  // namespace

QString columnMaskRanges(std::initializer_list<std::pair<int, int>> ranges) {
  int last = 0;
  for (const auto& [first, to] : ranges) last = std::max(last, to);
  QString mask;
  for (int c = 1; c <= last; ++c) {
    // The range {2, 3} gives "¦1¦1¦". Overlapping ranges still write a single "1", and an empty
    // list gives "".
    const bool emptied =
        std::any_of(ranges.begin(), ranges.end(), [c](const auto& range) { return c >= range.first && c <= range.second; });
    if (emptied) mask += QLatin1Char('1');
    mask += kItem;
  }
  return mask;
}

QString columnMask(std::initializer_list<int> columns) {
  int last = 0;
  for (int c : columns) last = std::max(last, c);
  QString mask;
  for (int c = 1; c <= last; ++c) {
    if (std::find(columns.begin(), columns.end(), c) != columns.end()) mask += QLatin1Char('1');
    mask += kItem;
  }
  return mask;
}

void copyRange(core::ValueArray& to, const core::ValueArray& from, int page, int first, int last) {
  // Both ends are included; a `last` below `first` copies nothing.
  for (int i = first; i <= last; ++i) to(page, i) = from(page, i);
}

void reportTakeoverError(const core::Error& error, const QString& label) {
  core::takeoverServices().reportFailure(error, label);
}

}  // namespace canton
