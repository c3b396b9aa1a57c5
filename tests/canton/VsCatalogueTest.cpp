// The Valais forms menu: its captions in the user's language.
#include "ValaisFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

// The menu with the federal forms' own entries, as the build's start installs them.
using VsCatalogue = canton_testing::MenuRowsFixture<canton_testing::ValaisFixture>;

// The menu's captions come from the language file in the user's language.
TEST_F(VsCatalogue, MenuCaptionsInTheUsersLanguage) {
  buildCatalogue(canton_testing::kVsCompany);
  const std::pair<const char*, const char*> french[] = {
      {"Forms", "&Formulaires"},
      {"GHS", "&Déclaration d'impôt"},
      {"GHS GHA", "Page &1"},
      {"GHS GHD", "Page &4"},
      {"AAA", "Formulaire &A1"},
      {"AAA AAB", "Page &2"},
      {"ISA ISA", "Répartition intercommunale de l'impôt"},
      {"SAA SAA", "Répartition intercantonale de l'impôt"},
  };
  for (const auto& [key, caption] : french) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
  core::gProjekt().Sprachwahl = 1;
  buildCatalogue(canton_testing::kVsAssociation);
  EXPECT_EQ(menuCaption("VJS"), QString::fromUtf8("Steuererklärung für Vereine und Stiftungen"));
  EXPECT_EQ(menuCaption("ISA ISA"), QString::fromUtf8("Interkommunale Steuerausscheidung"));
  EXPECT_EQ(menuCaption("VJS VJC"), QString::fromUtf8("Seite &3"));
}

}  // namespace
