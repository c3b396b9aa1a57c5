// The pages the federal forms register in the catalogue.
#include "FederalFixture.h"

#include "canton/ge/GeCantonLayer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Registers pages key by key and reads them back from the global catalogue. Pages pile up until
// the next build, so a test can define several keys and then inspect them together.
class FederalPages : public federal_testing::FederalFixture {
 protected:
  // Registers the key through the canton layer's defaults.
  static void define(const QString& key, const QString& caption = QStringLiteral("Titel"), std::int16_t takeover = 1) {
    core::federalForms().DefineFederalPages(key, caption, 0, takeover);
  }
  static const core::TaxForm& page(const char* key) {
    // A missing page adds a failure and is replaced by an empty form, so the caller's other checks
    // still run. The replacement is static because a reference to it is returned.
    static const core::TaxForm none;
    const core::TaxForm* form = core::gTaxForms().Item(QLatin1String(key));
    if (form == nullptr) ADD_FAILURE() << "no page " << key;
    return form ? *form : none;
  }
  static QString next(const char* kanton, const char* key) {
    build(QLatin1String(kanton));
    define(QLatin1String(key));
    const QString group = QLatin1String(key).left(4);
    const core::TaxForms& forms = core::gTaxForms();
    return forms.Count() == 0 ? QStringLiteral("<none>") : forms.Item(1).DialogForm;
  }
};

// Builds the Geneva catalogue with and without the federal forms.
class GenevaCatalogue : public FederalPages {
 protected:
  void SetUp() override {
    FederalPages::SetUp();
    core::gProjekt().Sprachwahl = 2;
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  }
  // The set holds name plus page letter, so sheets that share both count once in codes but singly
  // in entries.
  struct Counts {
    int entries = 0;
    int visible = 0;
    std::set<QString> codes;
  };
  static Counts catalogue(bool capital, bool withFederal) {
    // The plain base object takes the place of the federal forms when Geneva's own entries are to
    // be counted alone. The replaced object is kept and put back at the end, because the next call
    // with withFederal true needs it.
    auto previous = withFederal ? nullptr : core::setFederalForms(std::make_unique<core::FederalForms>());
    build(QStringLiteral("GE"));
    core::Projekt& p = core::gProjekt();
    p.Kapital = capital;
    p.Verein = !capital;
    core::cantonLayer().MakeMenuFormulare();
    Counts counts;
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) {
      ++counts.entries;
      counts.visible += forms.Item(i).Invisible ? 0 : 1;
      counts.codes.insert(forms.Item(i).Name + forms.Item(i).page);
    }
    if (previous) core::setFederalForms(std::move(previous));
    return counts;
  }
};

TEST_F(GenevaCatalogue, TheFederalFormsAddFortyVisibleEntriesAndTwentyTwoPageCodes) {
  for (bool capital : {true, false}) {
    SCOPED_TRACE(capital ? "capital company" : "association");
    // Both catalogues are built for the same kind of taxpayer, so the differences come from the
    // federal forms alone. The 49 Geneva menu entries less 9 headings without a page give 40. The
    // 9 Y and 9 M sheets repeat the codes of their first sheets, which leaves 40 - 18 = 22.
    const Counts geneva = catalogue(capital, false);
    const Counts all = catalogue(capital, true);
    EXPECT_EQ(all.entries - geneva.entries, 40);
    EXPECT_EQ(all.visible - geneva.visible, 40);
    EXPECT_EQ(all.codes.size() - geneva.codes.size(), 22u);
  }
}

TEST_F(GenevaCatalogue, SpotChecks) {
  catalogue(true, true);
  const QString formular = T("Formular");
  const QString seite = T("Seite");
  const QString blatt = T("Blatt");

  const core::TaxForm& vsa = page("VSA VSA");
  EXPECT_EQ(vsa.Caption, formular + " 103");
  EXPECT_EQ(vsa.Caption2, "(P. 1)");
  EXPECT_EQ(vsa.Pages, "ABC-");
  // The extra parentheses keep the commas inside the template arguments and braces from splitting
  // the macro's arguments.
  EXPECT_EQ((std::array<int, 4>{vsa.AnzVA, vsa.AnzVN, vsa.AnzVR, vsa.AnzVD}), (std::array<int, 4>{46, 12, -1, 160}));
  EXPECT_EQ(vsa.FormStyle, 0);
  EXPECT_EQ(vsa.DatenUebernahme, 1);
  const core::TaxForm& vsb = page("VSA VSB");
  EXPECT_EQ(vsb.Caption2, "(P. 2)");
  EXPECT_EQ(vsb.AnzVD, 2);
  EXPECT_EQ(vsb.FormStyle, -1);
  EXPECT_EQ(vsb.DatenUebernahme, 0);

  EXPECT_EQ(page("VTA VTA").Caption2, blatt + " 01");
  EXPECT_EQ(page("VTA VTA").DialogForm, "Y01 VT");
  // Y02 is the third sheet, after VTA VTA and Y01, hence 03. DialogForm names the next sheet
  // without its page letter and is empty on the last one, Y09.
  EXPECT_EQ(page("Y02 VTA").Caption2, blatt + " 03");
  EXPECT_EQ(page("Y02 VTA").DialogForm, "Y03 VT");
  EXPECT_EQ(page("Y09 VTA").DialogForm, "");
  EXPECT_EQ(page("M08 M8A").DialogForm, "M09 M8");

  const core::TaxForm& d3a = page("D3L D3A");
  EXPECT_EQ(d3a.Caption, "DA-3");
  EXPECT_EQ(d3a.Caption2, seite + " 1");
  EXPECT_TRUE(d3a.Colored);
  EXPECT_EQ(d3a.FormStyle, -1);
  EXPECT_EQ(d3a.AnzVD, 1);
  EXPECT_TRUE(page("D3L D3B").Colored);
  EXPECT_EQ(page("D3L D3B").FormStyle, 0);

  EXPECT_EQ(page("EPA EPB").Caption2, seite + "  1");
  EXPECT_EQ(page("EPA EPC").Caption2, "(P. 3)");
  const core::TaxForm& zia = page("ZIA ZIA");
  EXPECT_EQ(zia.Caption2, "");
  EXPECT_EQ(zia.FormStyle, -1);
  EXPECT_EQ(zia.AnzVD, 3);
  const core::TaxForm& bba = page("BBA BBA");
  EXPECT_EQ(bba.Caption2, " ");
  EXPECT_EQ(bba.FormStyle, 2);
  EXPECT_EQ(bba.AnzVA, 603);
  EXPECT_EQ(bba.DatenUebernahme, 1);
  EXPECT_EQ((std::pair{page("DA2 D2A").Width, page("DA2 D2A").Height}), (std::pair{210, 297}));
}

TEST_F(FederalPages, TheNextSheetOfEverySeries) {
  struct Case {
    const char* kanton;
    const char* key;
    const char* next;
  };
  // The canton decides where a series ends: L14 LAA leads to L15 LA in ZH but is the last sheet in
  // SH, and N09 NAA leads to N10 NA in GL but ends the series in TG. An empty text also fits a
  // form without further sheets, such as RVA RVA.
  const Case cases[] = {
      {"ZH", "SS0 SSA", "SS1 SS"}, {"ZH", "SS6 SSA", ""},      {"ZH", "M8A M8A", "M01 M8"}, {"ZH", "M09 M8A", ""},
      {"ZH", "L00 LAA", "L01 LA"}, {"ZH", "L14 LAA", "L15 LA"}, {"ZH", "L15 LAA", ""},     {"SH", "L13 LAA", "L14 LA"},
      {"SH", "L14 LAA", ""},       {"TI", "L22 LAA", ""},       {"BL", "L24 LAA", "L25 LA"}, {"BL", "L25 LAA", ""},
      {"ZH", "VTA VTA", "V01 VT"}, {"SG", "VTA VTA", "Y01 VT"}, {"ZH", "V01 VTA", "V02 VT"}, {"ZH", "V09 VTA", ""},
      {"GE", "Y09 VTA", ""},       {"ZH", "WJ0 WJA", "WJ1 WJ"}, {"ZH", "WJ3 WJA", ""},     {"VD", "WK3 WKA", ""},
      {"AI", "BK1 BKA", "BK2 BK"}, {"AI", "BK3 BKA", ""},       {"ZH", "SJ3 SJA", ""},     {"VD", "SK0 SKA", "SK1 SK"},
      {"VD", "SK3 SKA", ""},       {"ZH", "ABA ABA", "AB1 AB"}, {"ZH", "AB8 ABA", "AB9 AB"}, {"ZH", "AB9 ABA", ""},
      {"TG", "ABA ABA", "AB1 AB"}, {"TG", "AB1 ABA", ""},       {"GL", "N00 NAA", "N01 NA"}, {"GL", "N09 NAA", "N10 NA"},
      {"GL", "N49 NAA", ""},       {"TG", "N08 NAA", "N09 NA"}, {"TG", "N09 NAA", ""},     {"AI", "MA0 MAA", "MA1 MA"},
      {"AI", "MA4 MAA", ""},       {"GR", "MA7 MAA", ""},       {"GE", "VL0 VLA", "VL1 VL"}, {"GE", "VL3 VLA", ""},
      {"GE", "R92 R9A", "R93 R9"}, {"GE", "R93 R9A", ""},       {"GE", "RVA RVA", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(next(c.kanton, c.key), QLatin1String(c.next)) << c.kanton << " " << c.key;
}

TEST_F(FederalPages, SeriesSheetsTakeTheirTitlesAndPagesFromTheRow) {
  build(QStringLiteral("AI"));
  define(QStringLiteral("BK1 BKA"), QStringLiteral("Beiblatt &1"), 1);
  EXPECT_EQ(page("BK1 BKA").Caption2, T("Beiblatt") + " 1");
  EXPECT_EQ(page("BK1 BKA").DatenUebernahme, 0) << "the supplements never take over";
  EXPECT_EQ(page("BK1 BKA").Caption, T("Einlageblatt zum FB für Kollektiv und Kommanditgesellschaften"));

  // One key registers both pages of the sheet. WJ0 is sheet 1, so WJ2 is sheet 3, and the caption
  // Titel passed by default appears in neither title. Page B names the next sheet here, unlike ABB
  // and SKB below. A width of 297 is A4 landscape.
  define(QStringLiteral("WJ2 WJA"));
  EXPECT_EQ(page("WJ2 WJB").Caption2, T("Blatt") + " 3");
  EXPECT_EQ(page("WJ2 WJB").DialogForm, "WJ3 WJ");
  EXPECT_EQ(page("WJ2 WJB").Width, 297);
  EXPECT_EQ(page("WJ2 WJA").Caption, "Wertschriften") << "the menu text without its accelerator and dots";

  // Here the caption passed in does become Caption2, without its ampersand.
  define(QStringLiteral("ABA ABA"), QStringLiteral("Blatt &1"));
  EXPECT_EQ(page("ABA ABA").Caption2, "Blatt 1");
  EXPECT_EQ(page("ABA ABB").DialogForm, "") << "only page A names the next sheet";
  EXPECT_EQ(page("ABA ABB").Width, 297);

  define(QStringLiteral("SK1 SKA"));
  EXPECT_EQ(page("SK1 SKA").DialogForm, "SK2 SK");
  EXPECT_EQ(page("SK1 SKB").DialogForm, "");

  // The canton changes without a new build, so the earlier pages remain and TI affects just the
  // definition that follows.
  core::gProjekt().setKanton(QStringLiteral("TI"));
  define(QStringLiteral("BLA BLA"));
  EXPECT_EQ(page("BLA BLA").Caption, "Allegato 5");
}

TEST_F(FederalPages, KeysThatRegisterNothing) {
  build(QStringLiteral("GE"));
  // VSB, D3B and WJB are later pages that come with page A of their form, SSA and DA3 are headings
  // without a page, and XYZ XYA is unknown. Nothing is rebuilt in between, so a page added by one
  // key would fail the later ones too.
  for (const char* key : {"VSA VSB", "D3L D3B", "WJ0 WJB", "Trenner", "SSA", "XYZ XYA", "DA3", ""}) {
    define(QLatin1String(key));
    EXPECT_EQ(core::gTaxForms().Count(), 0) << key;
  }
  // E2A has no second half, so the name is empty and the letter A follows the key directly, giving
  // E2AA. The count of 1 depends on the loop having left the catalogue empty.
  define(QStringLiteral("E2A"));
  ASSERT_EQ(core::gTaxForms().Count(), 1);
  EXPECT_EQ(core::gTaxForms().Item(1).Name, "");
  EXPECT_EQ(core::gTaxForms().Item(1).key, "E2AA");
  EXPECT_EQ(core::gTaxForms().Item(1).AnzVD, 160);
}

}  // namespace
