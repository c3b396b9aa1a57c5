#pragma once

#include "tests/canton/LinksOptionsRows.h"

#include "core/LinkedFields.h"

#include <QString>

#include <gtest/gtest.h>

namespace canton_testing {

// The link table's row of the case's field is as the case gives it, its state in the first bit
// of its hidden value and bound to no page; `row` is none when the table has no row of the field.
inline void expectLinkRow(const core::LinkedField* row, const FieldLink& c) {
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->IndexOfVD, c.vd);
  EXPECT_EQ(row->RelatedForms, QString::fromUtf8(c.source));
  EXPECT_EQ(row->Caption, QLatin1String(c.caption));
  if (c.linked) {
    EXPECT_EQ(row->Linked, *c.linked);
  }
  EXPECT_EQ(row->Overwrite, c.overwrite);
  EXPECT_EQ(row->IndexOfTab, c.tab);
  EXPECT_EQ(row->BitInVD(), 1);
  EXPECT_EQ(row->IndexOfPage, -1);
  EXPECT_EQ(row->fieldcolS, 0);
}

}  // namespace canton_testing
