// The Schaffhausen forms menu: the captions of its headings and entries.
#include "CatalogueFixture.h"
#include "SchaffhausenFixture.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

// Builds the company forms menu on the Schaffhausen fixture and compares captions looked up by
// key, so a changed heading or entry shows up under its own key.
class ShCatalogue : public canton_testing::CatalogueFixture<canton_testing::SchaffhausenFixture> {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    federal->startOpensGroup = true;
  }
};

TEST_F(ShCatalogue, HeadingsAndEntriesCarryTheirCaptions) {
  buildCatalogue(canton_testing::kShCompany);
  const std::pair<const char*, const char*> cases[] = {
      {"GHS", "&Steuererklärung"},
      {"AR", "Formular 6a Wertberichtigungen / &Rückstellungen"},
      {"MVA MVA", "Formular 8b Spartenrechnung &Verwaltungsgesellschaften"},
      {"S05 SSA", "Blatt &6"},
      {"WJV WJA", "Formular 1&3 Wertschriften- und Guthabenverzeichnis"},
      {"K09 KBA", "Blatt &10"},
      {"K38 KBA", "Blatt &39"},
      {"BCA BCA", "Datenblatt für die kantonale Steuerverwaltung"},
  };
  // The ampersands are part of the comparison: in a Qt menu they mark the shortcut letter, so
  // "1&3" displays as "13". The literals hold umlauts, hence fromUtf8().
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
}

}  // namespace
