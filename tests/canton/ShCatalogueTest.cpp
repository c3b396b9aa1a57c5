// The Schaffhausen forms menu and catalogue: what each kind of return sees and where it
// starts, the federal groups and their case, the pages every menu registers (also hidden),
// the sheet series with their chains and captions, and the takeover marks.
#include "CatalogueFixture.h"
#include "SchaffhausenFixture.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::KindCase;

class ShCatalogue : public canton_testing::CatalogueFixture<canton_testing::SchaffhausenFixture> {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    federal->startOpensGroup = true;
  }
};

QStringList sheets(const char* prefix, int count, int digits, const char* page) {
  QStringList keys;
  for (int n = 0; n < count; ++n)
    keys << QLatin1String(prefix) + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')) + QLatin1Char(' ') + QLatin1String(page);
  return keys;
}

TEST_F(ShCatalogue, EachKindOfReturnSeesItsFormsInMenuOrderAndStartsOnItsReturn) {
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  const QStringList association{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD"};
  const QStringList depreciation = sheets("AA", 4, 1, "AAA") + sheets("AR", 4, 1, "ARA");
  const QStringList allocation = sheets("S", 6, 2, "SSA");
  const QStringList lists{"WJV WJA", "SJV SJA", "SJV SJB"};
  const QStringList participations = sheets("AB", 4, 1, "ABA") + sheets("K", 39, 2, "KBA");
  const QStringList dataSheet{"BCA BCA"};
  auto groups = [](std::initializer_list<const char*> hiddenOnes, const char* start) {
    QStringList result;
    for (const char* code : {"KK", "BU", "WK", "SK", "MA", "BLA", "LA", "AW", "RVA", "VL", "DA2", "D3L", "G2", "VSA", "VTA", "PGA",
                             "M8A", "EP", "ZIA", "HFO"}) {
      QString entry = QLatin1String(code);
      for (const char* hidden : hiddenOnes)
        if (qstrcmp(hidden, code) == 0) entry += QStringLiteral(" hidden");
      if (qstrcmp(start, code) == 0) entry += QStringLiteral(" start");
      result << entry;
    }
    return result;
  };
  const KindCase cases[] = {
      {"company", canton_testing::kShCompany,
       main + depreciation + QStringList{"MVA MVA"} + allocation + lists + participations + dataSheet, "GHS GHA",
       groups({"KK", "BU", "WK", "SK", "MA"}, "")},
      {"association", canton_testing::kShAssociation, association + depreciation + allocation + lists + dataSheet, "VJS VJA",
       groups({"KK", "BU", "WK", "SK", "MA", "AW"}, "")},
      {"partnership", canton_testing::kShPartnership, {}, "KK", groups({"AW"}, "KK")},
      {"neither", canton_testing::kShNeither, depreciation + QStringList{"MVA MVA"} + allocation + lists + dataSheet, "GHS GHA",
       groups({"KK", "BU", "WK", "SK", "MA"}, "")},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    expectKind(c);
    // Every Schaffhausen page is registered whatever the kind, the hidden ones invisible; the
    // four main-return pages once, by their first entry.
    EXPECT_EQ(core::gTaxForms().Count(), 4 + 4 + 4 + 4 + 1 + 6 + 1 + 2 + 4 * 2 + 39 * 2 + 1);
    canton_testing::expectOnlyShownPagesVisible(c.shown);
  }
}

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
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
}

TEST_F(ShCatalogue, ThePageRecordsOfTheFormsAndTheirSheetChains) {
  buildCatalogue(canton_testing::kShCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    const char* next;
    int style;
    int takeover;
    int highestHidden;
  };
  const char* ab = "Formular 19 Angaben über Beteiligungen";
  const char* kb = "Formular 19.1 Kapitalgewinn aus Beteiligungen";
  const Case cases[] = {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", "", 0, 1, 160},
      {"GHS GHD", "Steuererklärung", "(S. 4)", "ABCD", "", 0, 0, 160},
      {"AA0 AAA", "Abschreibungen", "Blatt 1", "A---", "AA1 AA", -1, 1, 160},
      {"AA3 AAA", "Abschreibungen", "Blatt 4", "A---", "", -1, 0, 160},
      {"AR0 ARA", "Wertberichtigungen / Rückstellungen\"", "Blatt 1", "A---", "AR1 AR", 0, 1, 160},
      {"AR3 ARA", "Wertberichtigungen / Rückstellungen\"", "Blatt 4", "A---", "", 0, 0, 160},
      {"MVA MVA", "Spartenrechnung Verwaltungsgesellschaften", "", "A---", "", 0, 1, 160},
      {"S00 SSA", "Steuerausscheidung", "Blatt 1", "A---", "", 0, 1, 11},
      {"S05 SSA", "Steuerausscheidung", "Blatt 6", "A---", "", 0, 0, 11},
      {"WJV WJA", "Formular 13 Wertschriften- und Guthabenverzeichnis", "", "A---", "", -1, 1, 160},
      {"SJV SJA", "Formular 14a Schuldenverezichnis", "(S. 1)", "AB--", "", -1, 1, 1},
      {"SJV SJB", "Formular 14a Schuldenverezichnis", "(S. 2)", "AB--", "", -1, 0, 1},
      {"AB0 ABA", ab, "Blatt 1", "AB--", "AB1 AB", -1, 1, 1},
      {"AB0 ABB", ab, "Blatt 1", "AB--", "AB1 AB", -1, 0, 13},
      {"AB3 ABA", ab, "Blatt 4", "AB--", "", -1, 0, 1},
      {"K00 KBA", kb, "Blatt 1", "AB--", "K01 KB", 0, 0, 6},
      {"K10 KBA", kb, "Blatt 11", "AB--", "K11 KB", 0, 0, 6},
      {"K37 KBA", kb, "Blatt 38", "AB--", "K38 KB", 0, 0, 6},
      {"K37 KBB", kb, "Blatt 38", "AB--", "", 0, 0, -1},
      {"K38 KBA", kb, "Blatt 39", "AB--", "", 0, 0, 6},
      {"BCA BCA", "Datenblatt für die kantonale Steuerverwaltung", "", "A---", "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, 210);
    EXPECT_EQ(form.Height, 297);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
  }
  // The value counts come from the page table.
  const core::TaxForm& ssa = page("S03 SSA");
  EXPECT_EQ((std::array<int, 3>{ssa.AnzVA, ssa.AnzVN, ssa.AnzVR}), (std::array<int, 3>{14, 110, 87}));
}

// Only a page-A key registers the main returns, the debts list and the participation sheets;
// any other group reaches the federal catalogue with its takeover mark.
TEST_F(ShCatalogue, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "VJS VJD", "SJV SJB", "AB2 ABB", "K05 KBB"}) layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->pages.isEmpty());
  for (const char* key : {"RVA RVA", "RVA RVB", "L00 LAA", "L01 LAA", "KKA KKA", "BBA BBA", "Trenner"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages, (QStringList{"RVA RVA|Cap|1", "RVA RVB|Cap|0", "L00 LAA|Cap|1", "L01 LAA|Cap|0", "KKA KKA|Cap|1",
                                         "BBA BBA|Cap|0", "Trenner|Cap|0"}));
}

}  // namespace
