// The Valais field links: the loss table's states by year.
#include "ValaisFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

using VsLinksOptions = canton_testing::LinkTableFixture<canton_testing::ValaisFixture>;

// The loss table of page D keeps its eight years' states on hidden values 0 to 7 in field order.
TEST_F(VsLinksOptions, TheLossTableKeepsAYearsStateInItsHiddenValue) {
  open("GHS GHD");
  for (int year = 0; year < 8; ++year) {
    const QString field = QStringLiteral("N%1").arg(11 + year, 3, 10, QLatin1Char('0'));
    ASSERT_NE(link(field.toLatin1().constData()), nullptr) << field.toStdString();
    EXPECT_EQ(link(field.toLatin1().constData())->IndexOfVD, year) << field.toStdString();
  }
}

}  // namespace
