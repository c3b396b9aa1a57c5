// The Zurich forms menu and catalogue: what each kind of return sees and where it starts, the
// pages every menu registers (also hidden), the federal groups and their case, and the page
// records of the series and the tax-credit forms.
#include "CatalogueFixture.h"
#include "ZurichFixture.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using canton_testing::KindCase;

using ZhCatalogue = canton_testing::CatalogueFixture<canton_testing::ZurichFixture>;

// "<group(n)> <code>" for the sheets n = from … to.
QStringList sheetKeys(int from, int to, const std::function<QString(int)>& group, const char* code) {
  QStringList keys;
  for (int n = from; n <= to; ++n) keys << group(n) + QLatin1Char(' ') + QLatin1String(code);
  return keys;
}
QString numbered(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n); }

const QStringList kEveryKind = QStringList{"DA2 D2A", "DA2 D2B", "DA2 D2C", "D3A D3A", "D3A D3B", "D3A D3C"};
const QStringList kEveryKindLater = QStringList{"BLA BLA", "BJA BJA", "BJA BJB", "SAA SAA", "SAA SAB", "SAA SAC", "SAA SAD"} +
                                    sheetKeys(1, 6, [](int n) { return numbered("SL", n - 1); }, "SLA") +
                                    QStringList{"FRA FRA", "VVA VVA"};
const QStringList kCompanySheets =
    sheetKeys(1, 10, [](int n) { return numbered("AI", n - 1); }, "AIA") +
    sheetKeys(11, 36, [](int n) { return numbered("A", n - 1); }, "AIA") +
    sheetKeys(1, 4, [](int n) { return numbered("HJ", n - 1); }, "HJA") +
    QStringList{"EJA EJA", "EAA EAA", "EAA EAB", "AEA AEA"};
const QStringList kCompanyParticipations = QStringList{"BEA BEA"} + sheetKeys(2, 10, [](int n) { return numbered("BE", n - 1); }, "BEA") +
                                           QStringList{"NAA NAA"} + sheetKeys(2, 10, [](int n) { return numbered("NA", n - 2); }, "NAA");

TEST_F(ZhCatalogue, EachKindOfReturnSeesItsFormsInMenuOrderAndStartsOnItsReturn) {
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  const QStringList association{"VJA VJA", "VJA VJB", "VJA VJC", "VJA VJD"};
  const QStringList company = main + kEveryKind + kCompanySheets + QStringList{"BLA BLA"} + kCompanyParticipations +
                              kEveryKindLater.mid(1);
  const QStringList federalCompany{"WJ", "SJ", "LA", "AB", "RVA", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  QStringList federalOther = federalCompany;
  federalOther[3] = QStringLiteral("AB hidden");
  const KindCase cases[] = {
      {"company", canton_testing::kZhCompany, company, "GHS GHA", federalCompany},
      {"association", canton_testing::kZhAssociation, association + kEveryKind + kEveryKindLater, "VJA VJA", federalOther},
      {"neither", canton_testing::kZhNeither, kEveryKind + kEveryKindLater, "GHS GHA", federalOther},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    expectKind(c);
    // Every page of the catalogue is registered whatever the kind; the hidden ones invisible.
    // Page 4 of the tax-credit forms has no menu entry but is registered with page 1.
    EXPECT_EQ(core::gTaxForms().Count(), 4 + 4 + 4 + 1 + 4 + 1 + 36 * 2 + 4 + 1 + 2 + 1 + 1 + 10 + 10 + 2 + 4 + 6 * 2 + 1 + 1);
    canton_testing::expectOnlyShownPagesVisible(c.shown);
  }
}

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

TEST_F(ZhCatalogue, ThePageRecordsOfTheSeriesAndTheTaxCreditForms) {
  buildCatalogue(canton_testing::kZhCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    int width, height;
    const char* next;
    int style;
    int takeover;
    int highestHidden;
    bool onlyDruck, onlyOriginal;
  };
  const char* ai = "Aufstellungen über Abschreibungen";
  const char* da2 = "Steueranrechnung DA-2";
  const char* be = "Angaben über Beteiligungen (Kanton)";
  const char* na = "Nachweis Gestehungskosten";
  const Case cases[] = {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 297, "", 0, 1, 160, false, false},
      {"DA2 D2A", da2, "(S. 1)", "ABC-", 210, 297, "", 0, 1, 3, false, false},
      {"DA2 D2B", da2, "(S. 2)", "ABC-", 297, 210, "", -1, 0, 2, false, false},
      {"DA2 D2C", da2, "(S. 3)", "ABC-", 210, 297, "", 0, 0, -1, false, false},
      {"DA2 D2D", da2, "(S. 4)", "ABCD", 210, 297, "", 0, 0, -1, false, true},
      {"D3A D3A", "Steueranrechnung DA-3", "(S. 1)", "ABC-", 210, 297, "", 0, 1, 3, false, false},
      {"DAA DAA", "Beiblatt zu Formular DA-2", "", "A---", 297, 210, "", 0, 0, -1, true, false},
      {"DXA DXA", "Beiblatt zu Formular DA-3", "", "A---", 297, 210, "", 0, 0, -1, true, false},
      {"AI0 AIA", ai, "Blatt 1", "AB--", 210, 297, "AI1 AI", 0, 1, 160, false, false},
      {"AI0 AIB", ai, "Blatt 1", "AB--", 210, 297, "", 0, 0, 160, false, false},
      {"AI9 AIA", ai, "Blatt 10", "AB--", 210, 297, "A10 AI", 0, 0, 160, false, false},
      {"A34 AIA", ai, "Blatt 35", "AB--", 210, 297, "A35 AI", 0, 0, 160, false, false},
      {"A35 AIA", ai, "Blatt 36", "AB--", 210, 297, "", 0, 0, 160, false, false},
      {"HJ0 HJA", "Verzeichnis der Liegenschaften", "Blatt 1", "A---", 297, 210, "HJ1 HJ", -1, 1, 160, false, false},
      {"HJ3 HJA", "Verzeichnis der Liegenschaften", "Blatt 4", "A---", 297, 210, "", -1, 0, 160, false, false},
      {"BLA BLA", "Formular 12", "", "A---", 210, 297, "", 0, 1, 160, false, false},
      {"BEA BEA", be, "Blatt 1", "A---", 297, 210, "BE1 BE", 0, 1, 160, false, false},
      {"BE9 BEA", be, "Blatt 10", "A---", 297, 210, "", 0, 0, 160, false, false},
      {"NAA NAA", na, "Blatt 1", "A---", 297, 210, "NA0 NA", 0, 1, 160, false, false},
      {"NA0 NAA", na, "Blatt 2", "A---", 297, 210, "NA1 NA", 0, 0, 160, false, false},
      {"NA8 NAA", na, "Blatt 10", "A---", 297, 210, "", 0, 0, 160, false, false},
      {"BJA BJB", "Bezugsjahr 2015", "(S. 2)", "AB--", 210, 297, "", 0, 0, 160, false, false},
      {"SL0 SLA", "Zusatzblatt zur Steuerausscheidung", "Blatt 1", "AB--", 210, 297, "SL1 SL", 0, 0, 160, false, false},
      {"SL5 SLB", "Zusatzblatt zur Steuerausscheidung", "Blatt 6", "AB--", 210, 297, "", 0, 0, 160, false, false},
      {"FRA FRA", "Fristenerstreckungsgesuch", "", "A---", 210, 297, "", 0, 0, 1, false, false},
      {"VVA VVA", "Vertretungsvollmacht", "", "A---", 210, 297, "", 0, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.width);
    EXPECT_EQ(form.Height, c.height);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ(form.FormStyle, c.style);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_EQ(form.OnlyDruck, c.onlyDruck);
    EXPECT_EQ(form.OnlyOriginalDruck, c.onlyOriginal);
    EXPECT_FALSE(form.Colored);
    EXPECT_EQ(form.MenuIndex, 0);
  }
  // The value counts come from the page table.
  const core::TaxForm& sad = page("SAA SAD");
  EXPECT_EQ((std::array<int, 3>{sad.AnzVA, sad.AnzVN, sad.AnzVR}), (std::array<int, 3>{-1, 15, -1}));
}

// Only a page-A key registers a form that registers on its first page; the others register
// whatever the key; the catalogue's "A36" to "A39" exist for a key the menu never sends. Any
// other group reaches the federal catalogue with its takeover flag.
TEST_F(ZhCatalogue, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "DA2 D2C", "SAA SAB", "AI3 AIB"}) layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  layer.MakeTaxForms(QStringLiteral("A38 AIA"), QStringLiteral("x"), 0);
  EXPECT_EQ(page("A38 AIA").Caption2, "Blatt 39");
  EXPECT_EQ(page("A38 AIA").DialogForm, "");
  EXPECT_TRUE(federal->pages.isEmpty());

  for (const char* key : {"WJ0 WJA", "WJ0 WJB", "L00 LAA", "L01 LAA", "ABA ABA", "M01 M8A"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages, (QStringList{"WJ0 WJA|Cap|1", "WJ0 WJB|Cap|0", "L00 LAA|Cap|1", "L01 LAA|Cap|0", "ABA ABA|Cap|1",
                                         "M01 M8A|Cap|0"}));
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
