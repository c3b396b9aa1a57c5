// The Thurgau forms menu: the main return's menu caption.
#include "ThurgauFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

// The menu with the federal forms' own entries, as the build's start installs them.
using TgCatalogue = canton_testing::MenuRowsFixture<canton_testing::ThurgauFixture>;

// The menu entry reads "Kapitalgesellschaften", the page caption keeps its own spelling.
TEST_F(TgCatalogue, TheMainReturnsMenuCaption) {
  buildCatalogue(canton_testing::kTgCompany);
  EXPECT_EQ(menuCaption("GHS"), QString::fromUtf8("&Steuererklärung Kapitalgesellschaften"));
}

}  // namespace
