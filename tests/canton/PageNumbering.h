#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace canton_testing {

// The numbered pages of a print run's `pages` (their texts in `texts`, one a page) come first:
// a page numbers itself by the foot line `foot`, its first capture the page's number and its
// second the run's sheet count; they read 1 to `sheetCount` without a gap. Returns how many
// pages are numbered.
inline int expectNumberedPagesFirst(const QStringList& texts, int pages, const QRegularExpression& foot, int sheetCount) {
  int numbered = 0;
  for (int n = 0; n < pages && n < texts.size(); ++n) {
    const QRegularExpressionMatch m = foot.match(texts[n]);
    if (!m.hasMatch()) continue;
    EXPECT_EQ(n, numbered) << "page " << n + 1 << " follows a page without its number";
    EXPECT_EQ(m.captured(1).toInt(), ++numbered) << "page " << n + 1;
    EXPECT_EQ(m.captured(2).toInt(), sheetCount) << "page " << n + 1;
  }
  EXPECT_EQ(numbered, sheetCount);
  return numbered;
}

}  // namespace canton_testing
