// The Zurich forms menu and catalogue: a rebuild after a change of kind, the captions of the
// headings and entries, a sheet registered alone and the takeover's tax-credit form.
#include "CatalogueFixture.h"
#include "ProgramYearFixture.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

using ZhCatalogue = canton_testing::CatalogueFixture<canton_testing::ZurichFixture>;

// A change of the return type rebuilds the menu and the catalogue without a restart.
TEST_F(ZhCatalogue, ARebuildAfterAChangeOfKindSwapsTheVisibleReturns) {
  buildCatalogue(canton_testing::kZhCompany);
  EXPECT_FALSE(page("GHS GHA").Invisible);
  EXPECT_TRUE(page("VJA VJA").Invisible);
  buildCatalogue(canton_testing::kZhAssociation);
  EXPECT_TRUE(page("GHS GHA").Invisible);
  EXPECT_TRUE(page("A35 AIA").Invisible);
  EXPECT_FALSE(page("VJA VJA").Invisible);
  EXPECT_EQ(core::runState().gMainFormKey, "VJA VJA");
  EXPECT_FALSE(menuKeys().contains(QStringLiteral("GHS GHA")));
  EXPECT_EQ(menuCaption("VJA"), QStringLiteral("Steuererklärung für &Vereine"));
}

TEST_F(ZhCatalogue, HeadingsAndEntriesCarryTheirCaptions) {
  buildCatalogue(canton_testing::kZhCompany);
  const std::pair<const char*, const char*> cases[] = {
      {"GHS", "&Steuererklärung"},
      {"DA2", "Steueranrechnung DA-&2"},
      {"DDA", "Steueranrechnung DA-&3"},
      {"AI9 AIA", "Blatt &10"},
      {"A35 AIA", "Blatt &36"},
      {"HJA HJA", "Verzeichnis der &Liegenschaften"},
      {"BLA BLA", "Formular &12"},
      {"BE1 BEA", "Blatt &2"},
      {"NA8 NAA", "Blatt &10"},
      {"BJA", "Bezugsjahr 2015"},
      {"SL5 SLA", "Zusatzblatt &6"},
      {"VVA VVA", "&Vertretungsvollmacht"},
  };
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
}

// Only a page-A key registers a form that registers on its first page; the others register
// whatever the key; the catalogue's "A36" to "A39" exist for a key the menu never sends. Any
// other group reaches the federal catalogue with its takeover flag.
// A sheet of the participations' series registered alone is numbered after its place and ends
// the chain.
TEST_F(ZhCatalogue, ASheetRegisteredAloneTakesItsNumberAndNoNextSheet) {
  core::cantonLayer().MakeTaxForms(QStringLiteral("A38 AIA"), QStringLiteral("x"), 0);
  EXPECT_EQ(page("A38 AIA").Caption2, "Blatt 39");
  EXPECT_EQ(page("A38 AIA").DialogForm, "");
}

// DA-3 is offered to the previous-year takeover from the program year 2013 on.
TEST_F(ZhCatalogue, TheTakeoverOffersDaThreeFromTwoThousandThirteen) {
  for (const auto& [year, takeover] : {std::pair{2012, 0}, std::pair{2013, 1}, std::pair{2015, 1}}) {
    SCOPED_TRACE(year);
    core::gProjekt().setYear(static_cast<std::int16_t>(year));
    buildCatalogue(canton_testing::kZhCompany);
    EXPECT_EQ(page("D3A D3A").DatenUebernahme, takeover);
    EXPECT_EQ(page("D3A D3B").DatenUebernahme, 0);
    EXPECT_EQ(page("BJA BJA").Caption, QStringLiteral("Bezugsjahr ") + core::gProjekt().YearFmt());
  }
}

}  // namespace
