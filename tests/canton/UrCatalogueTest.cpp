// The Uri forms menu, catalogue and page tables: what each kind of return sees in the forms
// menu, in order, and where it starts; the entries that register nothing; the page records with
// their captions, sizes, next sheets and takeover marks; the value counts; the keyboard's first
// and last fields; the pages without an original.
#include "UriFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "forms/PageWindowState.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::RecordingFederalForms;

// The menu with the federal forms' own entries, as the build's start installs them.
class UrCatalogue : public canton_testing::MenuRowsFixture<canton_testing::UriFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::ur::urMenuRows); }
};

QStringList sheets(const char* prefix, const char* page, int count, bool twoDigits = false) {
  QStringList keys;
  for (int n = 0; n < count; ++n)
    keys << QLatin1String(prefix) + (twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n)) +
                QLatin1Char(' ') + QLatin1String(page);
  return keys;
}

// The rows of the menu as the forms menu lists them for each kind of return.
QStringList expectedRows(bool kapital, bool verein, bool kollektiv) {
  QStringList r{"Forms"};
  if (kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "EGA EGA", "-"};
  if (verein) r << QStringList{"VJ", "EVA EVA", "-"};
  if (!kollektiv) r << QStringList{"BJS", "BJS BJA", "BJS BJB", "-"};
  if (kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (!kollektiv) {
    r << "AA" << sheets("AA", "AAA", 4) << "-" << "AS" << sheets("AS", "ASA", 4) << "-";
    r << QStringList{"WJ", "-", "SJ", "-", "SRA", "SRA SRA", "SRA SRB", "AB", "-", "NGA"} << sheets("N", "NGA", 20, true);
  }
  if (kapital) r << "-";
  if (!kollektiv) r << QStringList{"SS", "-", "BLA", "LA", "-", "AW", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(UrCatalogue, EachKindOfReturnSeesItsRowsInOrderAndStartsOnItsFirstPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList rows;
    const char* startPage;
  };
  const Case cases[] = {
      {"company", canton_testing::kUrCompany, expectedRows(true, false, false), "GHS GHA"},
      {"association", canton_testing::kUrAssociation, expectedRows(false, true, false), "VJS VJA"},
      {"partnership", canton_testing::kUrPartnership, expectedRows(false, false, true), "KKA KKA"},
      {"none of the three", canton_testing::kUrNone, expectedRows(false, false, false), "GHS GHA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(shownRows(c.flags), c.rows);
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    // Every Uri page is registered whatever the kind; those of hidden entries invisible.
    for (const char* key : {"GHS GHA", "GHS GHD", "EGA EGA", "EVA EVA", "BJS BJB", "AA3 AAA", "AS0 ASA", "N19 NGA", "SRA SRB",
                            "ABA ABA", "AB9 ABA"})
      EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
  }
  buildCatalogue(canton_testing::kUrPartnership);
  for (const char* key : {"GHS GHA", "EGA EGA", "BJS BJA", "AA0 AAA", "N00 NGA", "SRA SRA", "ABA ABA"})
    EXPECT_TRUE(page(key).Invisible) << key;
  buildCatalogue(canton_testing::kUrAssociation);
  EXPECT_TRUE(page("GHS GHA").Invisible);
  EXPECT_TRUE(page("EGA EGA").Invisible);
  EXPECT_FALSE(page("EVA EVA").Invisible);
  EXPECT_FALSE(page("AA0 AAA").Invisible);
}

TEST_F(UrCatalogue, TheMenuCaptions) {
  buildCatalogue(canton_testing::kUrCompany);
  const std::pair<const char*, const char*> cases[] = {
      {"Forms", "&Formulare"},
      {"GHS", "&Steuererklärung"},
      {"GHS GHA", "Seite &1"},
      {"GHS GHD", "Seite &4"},
      {"EGA EGA", "Ergänzugen zur Steuererklärung"},
      {"BJS", "&Bezugsjahr 2014"},
      {"BJS BJB", "Seite &2"},
      {"AA", "Angaben über Abschreibungen"},
      {"AA0 AAA", "Blatt &1"},
      {"AS3 ASA", "Blatt &4"},
      {"SRA", "Spartenrechnung"},
      {"NGA", "Nachweis der Gestehungskosten"},
      {"N00 NGA", "Blatt &1"},
      {"N19 NGA", "Blatt &20"},
  };
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
}

TEST_F(UrCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kUrCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    bool landscape;
    int takeover, highestHidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const char* gh = "Steuererklärung";
  const char* aa = "Angaben über Abschreibungen";
  const char* as = "Angaben über die Steuerausscheidung";
  const char* ab = "Angaben über Beteiligungen";
  const char* ng = "Nachweis Gestehungskosten";
  const Case cases[] = {
      {"GHS GHA", gh, "(S. 1)", "ABCD", false, 1, 160, "", {43, -1, -1}},
      {"GHS GHB", gh, "(S. 2)", "ABCD", false, 0, 160, "", {9, 53, 7}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", false, 0, 160, "", {24, 23, 3}},
      {"EGA EGA", "Ergänzugen zur Steuererklärung", "", "A---", false, 0, 0, "", {12, -1, -1}},
      {"EVA EVA", "Ergänzugen zur Steuererklärung", "", "A---", false, 0, 0, "", {3, -1, -1}},
      {"BJS BJA", "", "(S. 1)", "AB--", false, 0, 0, "", {22, -1, -1}},
      {"BJS BJB", "", "(S. 2)", "AB--", false, 0, 1, "", {10, 9, 1}},
      {"AA0 AAA", aa, "Blatt 1", "A---", true, 1, 160, "AA1 AA", {18, 55, 20}},
      {"AA2 AAA", aa, "Blatt 3", "A---", true, 0, 160, "AA3 AA", {18, 55, 20}},
      {"AA3 AAA", aa, "Blatt 4", "A---", true, 0, 160, "", {18, 55, 20}},
      {"AS0 ASA", as, "Blatt 1", "A---", true, 1, 160, "AS1 AS", {23, 91, 20}},
      {"AS3 ASA", as, "Blatt 4", "A---", true, 0, 160, "", {23, 91, 20}},
      {"ABA ABA", ab, "Blatt 1", "A---", true, 1, 5, "AB1 AB", {22, 66, 4}},
      {"AB1 ABA", ab, "Blatt 2", "A---", true, 0, 5, "AB2 AB", {22, 66, 4}},
      {"AB9 ABA", ab, "Blatt 10", "A---", true, 0, 5, "", {22, 66, 4}},
      {"N00 NGA", ng, "Blatt 2", "A---", true, 1, 160, "N01 NG", {9, 99, 4}},
      {"N09 NGA", ng, "Blatt 11", "A---", true, 0, 160, "N10 NG", {9, 99, 4}},
      {"N19 NGA", ng, "Blatt 21", "A---", true, 0, 160, "", {9, 99, 4}},
      {"SRA SRA", "Spartenrechnung", "(S. 1)", "AB--", false, 1, 0, "", {37, 33, 26}},
      {"SRA SRB", "Spartenrechnung", "(S. 2)", "AB--", false, 0, 0, "", {6, 109, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.CaptionDU, form.Caption);
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, c.landscape ? 297 : 210);
    EXPECT_EQ(form.Height, c.landscape ? 210 : 297);
    EXPECT_EQ(form.FormStyle, 0);
    EXPECT_EQ(form.MenuIndex, 0);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_FALSE(form.Colored);
    EXPECT_FALSE(form.OnlyDruck);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

// The sheet-deletion window follows the next-sheet chain: from the first sheet of a series it
// reaches every later one, each once, and ends on the last.
TEST_F(UrCatalogue, TheNextSheetChainReachesEverySheetOfItsSeries) {
  buildCatalogue(canton_testing::kUrCompany);
  const std::tuple<const char*, const char*, int> series[] = {
      {"AA0 AAA", "AA3", 4}, {"AS0 ASA", "AS3", 4}, {"ABA ABA", "AB9", 10}, {"N00 NGA", "N19", 20}};
  for (const auto& [first, last, count] : series) {
    SCOPED_TRACE(first);
    QString key = QLatin1String(first);
    const QString pageCode = key.mid(4);
    int reached = 1;
    for (QString next = page(first).DialogForm; !next.isEmpty(); ++reached) {
      key = next.left(3) + QLatin1Char(' ') + pageCode;
      const core::TaxForm* form = core::gTaxForms().Item(key);
      ASSERT_NE(form, nullptr) << key.toStdString();
      next = form->DialogForm;
    }
    EXPECT_EQ(reached, count);
    EXPECT_EQ(key.left(3), QLatin1String(last));
  }
}

class UrCatalogueRouting : public canton_testing::UriFixture {
 protected:
  void SetUp() override {
    UriFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the later pages of a form register nothing; keys of other groups reach the
// federal catalogue with the takeover mark of the first page of the groups the takeover offers.
TEST_F(UrCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHC", "GHS GHD", "BJS BJB", "SRA SRB"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"RVA RVA", "RVA RVB", "VL0 VLA", "WJ0 WJB", "SJ0 SJA", "L00 LAA", "L01 LAA", "BUA BUA", "AWA AWA",
                          "SSA SSA", "AB0 ABA", "Trenner"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(RVA RVA,Cap,0,1)", "DefineFederalPages(RVA RVB,Cap,0,0)",
                         "DefineFederalPages(VL0 VLA,Cap,0,1)", "DefineFederalPages(WJ0 WJB,Cap,0,0)",
                         "DefineFederalPages(SJ0 SJA,Cap,0,1)", "DefineFederalPages(L00 LAA,Cap,0,1)",
                         "DefineFederalPages(L01 LAA,Cap,0,0)", "DefineFederalPages(BUA BUA,Cap,0,1)",
                         "DefineFederalPages(AWA AWA,Cap,0,1)", "DefineFederalPages(SSA SSA,Cap,0,0)",
                         "DefineFederalPages(AB0 ABA,Cap,0,0)", "DefineFederalPages(Trenner,Cap,0,0)"}));
}

TEST_F(UrCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"GHC", {13, 46, 6}}, {"BJB", {10, 9, 1}},   {"NGA", {9, 99, 4}},     {"SRB", {6, 109, 14}},
      {"AWA", {12, 17, 6}}, {"BUA", {11, 17, 6}},  {"KKC", {5, 159, 15}},   {"SSA", {21, 116, 93}},
      {"RVB", {0, -1, -1}}, {"VSC", {1, 0, -1}},   {"WKB", {43, 85, 2}},    {"ZIA", {52, 45, 1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "AB1", "NAA"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A007", "A035"}, {"GHD", "N000", "A023"}, {"NGA", "A004", "N084"}, {"SRB", "N000", "A002"},
      {"ABA", "A000", "A021"}, {"BJB", "N000", "A010"}, {"EVA", "A000", "A003"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("KKB")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(KKB)"});
}

TEST_F(UrCatalogueRouting, PagesWithoutAnOriginal) {
  for (const char* code : {"VLB", "RVB", "VTA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"VLA", "RVA", "BBA", "NOA", "G2C", "GHA", "ABA"})
    EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

}  // namespace
