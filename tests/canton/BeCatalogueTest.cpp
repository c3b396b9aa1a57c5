// The Bern forms menu, catalogue and page tables: what each kind of return sees and where it
// starts, the pages every menu registers (also hidden), the page records with their sheet
// captions, next sheets and takeover marks, the value counts, the keyboard's first and last
// fields, the pages without an original, the address fields printing leaves out, the default
// grid regions and the days of the year.
#include "BernFixture.h"
#include "Recorders.h"

#include "core/Drucker.h"
#include "core/Globals.h"
#include "forms/Grids.h"
#include "forms/PageWindowState.h"
#include "shell/SubMain.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::RecordingFederalForms;

class MenuFederalForms final : public core::FederalForms {
 public:
  QStringList groups;
  QStringList pages;
  void BuildFederalFormsMenu(const QString& code, std::int16_t&, std::int16_t hidden, std::int16_t) override {
    groups << code + (hidden != 0 ? QStringLiteral(" hidden") : QString());
  }
  void DefineFederalPages(const QString& key, const QString& caption, std::int32_t, std::int16_t takeover) override {
    pages << QStringLiteral("%1|%2|%3").arg(key, caption).arg(takeover);
  }
};

class BeCatalogue : public canton_testing::BernFixture {
 protected:
  void SetUp() override {
    BernFixture::SetUp();
    federal = &install<MenuFederalForms>(core::setFederalForms);
  }
  MenuFederalForms* federal = nullptr;
};

QStringList sheets(const char* prefix, const char* page, int count) {
  QStringList keys;
  for (int n = 0; n < count; ++n) keys << QLatin1String(prefix) + QString::number(n) + QLatin1Char(' ') + QLatin1String(page);
  return keys;
}

const QStringList kMain{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
const QStringList kAssociation{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD"};

QStringList allSheets() {
  return sheets("E0", "E0A", 10) + sheets("EE", "E1A", 4) + sheets("E2", "E2A", 5) + sheets("E3", "E3A", 10) +
         sheets("E4", "E4A", 10) + sheets("E5", "E5A", 5) + QStringList{"VVA VVA"};
}

TEST_F(BeCatalogue, EachKindOfReturnSeesItsReturnAndEverySheetAndStartsOnItsReturn) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    QStringList shown;
    const char* startPage;
  };
  const Case cases[] = {
      {"company", canton_testing::kBeCompany, kMain + allSheets(), "GHS GHA"},
      {"association", canton_testing::kBeAssociation, kAssociation + allSheets(), "VJS VJA"},
      {"neither", canton_testing::kBeNeither, allSheets(), "GHS GHA"},
  };
  const QStringList federalGroups{"RVA", "VL", "WJ", "DA2", "D3L", "G2", "VSA", "PGA", "VTA", "M8A",
                                  "BLA", "LA", "EP", "ZIA", "HFO"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    federal->groups.clear();
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(shownPages(), c.shown);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    EXPECT_EQ(federal->groups, federalGroups);
    // Both returns are registered whatever the kind, the hidden one invisible.
    EXPECT_EQ(core::gTaxForms().Count(), 8 + allSheets().size());
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
      const core::TaxForm& form = core::gTaxForms().Item(i);
      EXPECT_EQ(form.Invisible, !c.shown.contains(form.key)) << form.key.toStdString();
    }
  }
}

TEST_F(BeCatalogue, TheMenuCaptionsAndTheirAccelerators) {
  buildCatalogue(canton_testing::kBeCompany);
  const std::pair<const char*, const char*> cases[] = {
      {"Forms", "&Formulare"},           {"GHS", "&Steuererklärung"},  {"GHS GHA", "Seite &1"},
      {"GHS GHD", "Seite &4"},           {"E0", "Einlageblatt 1&0"},   {"E00 E0A", "Blatt &1"},
      {"E09 E0A", "Blatt &10"},          {"E1A E1A", "Einlageblatt 1&1"}, {"EE3 E1A", "Blatt &4"},
      {"E2A E2A", "Einlageblatt 1&2"},   {"E3", "Einlageblatt 1&3"},   {"E4", "Einlageblatt 1&4"},
      {"E5", "Einlageblatt 1&5"},        {"E50 E5A", "Blatt 1"},       {"E54 E5A", "Blatt 5"},
      {"VVA VVA", "&Vertretungsvollmacht"},
  };
  for (const auto& [key, caption] : cases) EXPECT_EQ(menuCaption(key), QString::fromUtf8(caption)) << key;
  buildCatalogue(canton_testing::kBeAssociation);
  EXPECT_EQ(menuCaption("VJS"), QStringLiteral("Steuererklärung für Vereine und Stiftungen"));
}

TEST_F(BeCatalogue, ThePageRecords) {
  buildCatalogue(canton_testing::kBeCompany);
  struct Case {
    const char* key;
    const char* caption;
    const char* caption2;
    const char* pattern;
    int takeover, highestHidden;
    const char* next;
    std::array<int, 3> counts;
  };
  const Case cases[] = {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 1, 160, "", {71, -1, -1}},
      {"GHS GHC", "Steuererklärung", "(S. 3)", "ABCD", 0, 160, "", {13, 39, 6}},
      {"VJS VJA", "Steuererklärung für Vereine und Stiftungen", "(S. 1)", "ABCD", 1, 160, "", {71, -1, -1}},
      {"VJS VJD", "Steuererklärung für Vereine und Stiftungen", "(S. 4)", "ABCD", 0, 160, "", {48, 5, -1}},
      {"E00 E0A", "Einlageblatt 10", "Blatt   1", "A---", 1, 160, "E01 E0", {21, 73, 20}},
      {"E01 E0A", "Einlageblatt 10", "Blatt   2", "A---", 0, 160, "E02 E0", {21, 73, 20}},
      {"E07 E0A", "Einlageblatt 10", "Blatt   8", "A---", 0, 160, "E08 E0", {21, 73, 20}},
      {"E09 E0A", "Einlageblatt 10", "Blatt   10", "A---", 0, 160, "", {21, 73, 20}},
      {"EE0 E1A", "Einlageblatt 11", "Blatt   1", "A---", 1, 160, "EE1 E1", {26, 44, 16}},
      {"EE3 E1A", "Einlageblatt 11", "Blatt   4", "A---", 0, 160, "", {26, 44, 16}},
      {"E20 E2A", "Einlageblatt 12", "Blatt   1", "A---", 1, 3, "E21 E2", {14, 115, 71}},
      {"E23 E2A", "Einlageblatt 12", "Blatt   4", "A---", 0, 3, "E24 E2", {14, 115, 71}},
      {"E24 E2A", "Einlageblatt 12", "Blatt   5", "A---", 0, 3, "", {14, 115, 71}},
      {"E30 E3A", "Einlageblatt 13", "Blatt   1", "A---", 1, 160, "E31 E3", {24, 66, 16}},
      {"E39 E3A", "Einlageblatt 13", "Blatt   10", "A---", 0, 160, "", {24, 66, 16}},
      {"E40 E4A", "Einlageblatt 14", "Blatt   1", "A---", 1, 160, "E41 E4", {54, 65, 2}},
      {"E49 E4A", "Einlageblatt 14", "Blatt   10", "A---", 0, 160, "", {54, 65, 2}},
      {"E50 E5A", "Einlageblatt 15", "Blatt   1", "A---", 1, 3, "E51 E5", {14, 120, 72}},
      {"E54 E5A", "Einlageblatt 15", "Blatt   5", "A---", 0, 3, "", {14, 120, 72}},
      {"VVA VVA", "Vertretungsvollmacht", "", "A---", 0, 1, "", {12, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Caption2, QString::fromUtf8(c.caption2));
    EXPECT_EQ(form.CaptionDU, form.Caption);
    EXPECT_EQ(form.Pages, QLatin1String(c.pattern));
    EXPECT_EQ(form.Width, 210);
    EXPECT_EQ(form.Height, 297);
    EXPECT_EQ(form.FormStyle, 0);
    EXPECT_EQ(form.MenuIndex, 0);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, c.highestHidden);
    EXPECT_FALSE(form.Colored);
    EXPECT_FALSE(form.OnlyDruck);
    EXPECT_EQ(form.DialogForm, QLatin1String(c.next));
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
  // The E1 series has the groups EE0 to EE3 under the form code E1, never E10 to E13.
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("E10 E1A")), nullptr);
  EXPECT_EQ(page("EE2 E1A").Name, QStringLiteral("E1"));
}

// The main return and the associations' return register all four pages from the entry of page
// A; the other groups reach the federal catalogue with the takeover mark of page A of the
// groups the takeover offers.
TEST_F(BeCatalogue, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHC", "GHS GHD", "VJS VJB", "VJS VJD"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->pages.isEmpty());
  for (const char* key : {"RVA RVA", "RVA RVB", "ZIA ZIA", "VL0 VLA", "VL1 VLA", "WJ0 WJA", "WJ0 WJB", "L00 LAA", "L01 LAA",
                          "BLA BLA", "M8A M8A", "G2A G2B", "E60 E6A", "Trenner"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->pages,
            (QStringList{"RVA RVA|Cap|1", "RVA RVB|Cap|0", "ZIA ZIA|Cap|1", "VL0 VLA|Cap|1", "VL1 VLA|Cap|0", "WJ0 WJA|Cap|1",
                         "WJ0 WJB|Cap|0", "L00 LAA|Cap|1", "L01 LAA|Cap|0", "BLA BLA|Cap|1", "M8A M8A|Cap|1",
                         "G2A G2B|Cap|0", "E60 E6A|Cap|0", "Trenner|Cap|0"}));
}

class BePageTables : public canton_testing::BernFixture {
 protected:
  void SetUp() override {
    BernFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    core::resetDrucker();
    BernFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

TEST_F(BePageTables, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"GHB", {19, 49, 4}}, {"GHD", {29, 21, -1}}, {"VJB", {19, 41, 4}}, {"VJC", {6, 24, 5}}, {"E2A", {14, 115, 71}},
      {"E5A", {14, 120, 72}}, {"D2A", {86, 70, 4}}, {"WJB", {43, 85, 2}}, {"G2C", {1, 0, -1}}, {"EPC", {0, -1, -1}},
      {"BLA", {22, 15, -1}}, {"ZIA", {52, 45, 1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  for (const char* unknown : {"XYZ", "", "GHE", "E6A"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A005", "A018"}, {"GHC", "N029", "N020"}, {"VJA", "A008", "A018"}, {"VJD", "A000", "A027"},
      {"E0A", "A017", "A010"}, {"E1A", "A026", "A025"}, {"E3A", "N000", "A020"}, {"E5A", "A003", "A014"},
      {"VVA", "A000", "A012"},
  };
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("WJA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(WJA)"});
}

TEST_F(BePageTables, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "VSC", "PGC", "G2C"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"G2B", "NOA", "VSA", "GHA", "E0A", "BCA"})
    EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// Printing without the address leaves out the page's address fields; the job's lists of the
// previous page never stay behind.
TEST_F(BePageTables, TheAddressFieldsOfThePrintedPage) {
  core::Drucker& job = testing_support::installDruckerStub();
  const QString gha = QStringLiteral("000 001 002 003 004 005 006 007 037 038 039 040 044 045 046 047 048 049 050 051 052 "
                                     "053 054 055 056 057 058 ");
  const QString sheet = QStringLiteral("000 001 002 003 004 005 006 007 ");
  struct Case {
    const char* key;
    QString texts;
    QString numbers;
  };
  const Case cases[] = {
      {"GHS GHA", gha, QString()},
      {"VSA VSA", QStringLiteral("000 001 002 003 004 005 006 007 008 015 016 018 019 021 022 024 025 "),
       QStringLiteral("000 002 004 006 ")},
      {"E30 E3A", sheet, QString()},
      {"EE2 E1A", sheet, QString()},
      {"E54 E5A", sheet, QString()},
      {"GHS GHB", QString(), QString()},
      {"VJS VJA", QString(), QString()},
  };
  for (const Case& c : cases) {
    job.OhneAdrVAs = job.OhneAdrVNs = QStringLiteral("left over ");
    openSheet(c.key);
    core::cantonLayer().DrawFormExtras();
    EXPECT_EQ(job.OhneAdrVAs, c.texts) << c.key;
    EXPECT_EQ(job.OhneAdrVNs, c.numbers) << c.key;
  }
}

// The build keeps the shared grid regions: the federal regions of the open page, whatever page
// code it is asked for.
TEST_F(BePageTables, TheGridRegionsAreTheFederalOnesOfTheOpenPageForAnyCode) {
  openSheet("DA2 D2A");
  for (const char* code : {"", "D2A", "E2A", "XYZ"}) core::cantonLayer().MakeGrids(QLatin1String(code));
  EXPECT_EQ(federal->calls, (QStringList{"SetFederalGridRegions(D2A)", "SetFederalGridRegions(D2A)",
                                         "SetFederalGridRegions(D2A)", "SetFederalGridRegions(D2A)"}));
}

TEST(BeYear, TheBusinessYearHasTheCalendarsDays) {
  EXPECT_EQ(shell::TageBasis(QStringLiteral("BE"), 2015), 365);
  EXPECT_EQ(shell::TageBasis(QStringLiteral("BE"), 2013), 366);
}

}  // namespace
