#pragma once

#include "core/LinkedFields.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>

// A row of a page's link table as a build's table of cases gives it.
namespace canton_testing {

struct LinkRow {
  const char* field;
  QString target;  // "KUNDEN", "DIALOG", page keys joined by "¦" or "|", or empty
  const char* caption;
  std::int16_t vd;
  bool linked;
  std::int16_t tab;
  bool overwrite;
};

// The page's table holds the row with exactly these columns.
inline void expectLinkRow(const core::LinkedFields& rows, const LinkRow& expected) {
  SCOPED_TRACE(expected.field);
  ASSERT_TRUE(rows.Contains(QLatin1String(expected.field)));
  const core::LinkedField& row = rows.Item(QLatin1String(expected.field));
  EXPECT_EQ(row.RelatedForms, expected.target);
  EXPECT_EQ(row.Caption, QLatin1String(expected.caption));
  EXPECT_EQ(row.IndexOfVD, expected.vd);
  EXPECT_EQ(row.Linked, expected.linked);
  EXPECT_EQ(row.IndexOfTab, expected.tab);
  EXPECT_EQ(row.Overwrite, expected.overwrite);
}

}  // namespace canton_testing
