// The Appenzell Innerrhoden forms menu, catalogue and page tables: what each kind of return
// sees in the forms menu, in order, and where it starts; the entries that register nothing; the
// main return's page records; the value counts; the keyboard's first and last fields; the pages
// without an original; the fields printing without the address leaves out.
#include "InnerrhodenFixture.h"
#include "Recorders.h"
#include "tests/canton/CatalogueFixture.h"

#include "core/Drucker.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "forms/PageWindowState.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::RecordingFederalForms;

class AiCatalogue : public canton_testing::MenuRowsFixture<canton_testing::InnerrhodenFixture> {
 protected:
  static QStringList shownRows(const CaseFlags& flags) { return MenuRowsFixture::shownRows(flags, canton::ai::aiMenuRows); }
};

// The rows of the menu as the forms menu lists them for each kind of return: a partnership sees
// none of the entries from the securities list to the allocation.
QStringList expectedRows(const CaseFlags& f) {
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Verein) r << QStringList{"VJ", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (!f.Kollektiv) r << QStringList{"WJ", "-", "SJ", "-", "AB", "-", "BLA", "LA", "-", "AW", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

TEST_F(AiCatalogue, EachKindOfReturnSeesItsRowsInOrderAndStartsOnItsFirstPage) {
  struct Case {
    const char* kind;
    CaseFlags flags;
    const char* startPage;
  };
  const Case cases[] = {
      {"capital company", canton_testing::kAiCompany, "GHS GHA"},
      {"association", canton_testing::kAiAssociation, "VJS VJA"},
      {"partnership", canton_testing::kAiPartnership, "KKA KKA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(shownRows(c.flags), expectedRows(c.flags));
    core::runState().gMainFormKey = QStringLiteral("GHS GHA");
    buildCatalogue(c.flags);
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(c.startPage));
    for (const char* key : {"GHS GHA", "GHS GHD"}) EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
  }
  // The main return's pages of the other kinds stay registered, invisible.
  expectVisibility(canton_testing::kAiAssociation, {"GHS GHA", "GHS GHD"}, {});
  expectVisibility(canton_testing::kAiPartnership, {"GHS GHA", "GHS GHC"}, {});
  expectVisibility(canton_testing::kAiCompany, {}, {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"});
}

TEST_F(AiCatalogue, TheMainReturnsPageRecordsTakeTheCountsOfThePageTable) {
  buildCatalogue(canton_testing::kAiCompany);
  struct Case {
    const char* key;
    const char* caption2;
    int takeover;
    std::array<int, 3> counts;
  };
  const Case cases[] = {
      {"GHS GHA", "(S. 1)", 1, {43, -1, -1}},
      {"GHS GHB", "(S. 2)", 0, {9, 53, 7}},
      {"GHS GHC", "(S. 3)", 0, {13, 46, 6}},
      {"GHS GHD", "(S. 4)", 0, {24, 23, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const core::TaxForm& form = page(c.key);
    EXPECT_EQ(form.Caption, QStringLiteral("Steuererklärung"));
    EXPECT_EQ(form.Caption2, QLatin1String(c.caption2));
    EXPECT_EQ(form.Pages, QStringLiteral("ABCD"));
    EXPECT_EQ(form.Name, QStringLiteral("GH"));
    EXPECT_EQ(form.Width, 210);
    EXPECT_EQ(form.Height, 297);
    EXPECT_EQ(form.FormStyle, 0);
    EXPECT_EQ(form.DatenUebernahme, c.takeover);
    EXPECT_EQ(form.AnzVD, 160);
    EXPECT_EQ(form.AnzFPF, 59);
    EXPECT_EQ(form.DialogForm, QString());
    EXPECT_EQ((std::array<int, 3>{form.AnzVA, form.AnzVN, form.AnzVR}), c.counts);
  }
}

class AiCatalogueRouting : public canton_testing::InnerrhodenFixture {
 protected:
  void SetUp() override {
    InnerrhodenFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    core::resetDrucker();
    InnerrhodenFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

// The entries of the main return's later pages register nothing; keys of other groups reach the
// federal catalogue with the takeover mark of the first page of the groups the takeover offers.
TEST_F(AiCatalogueRouting, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : {"GHS GHB", "GHS GHC", "GHS GHD"}) layer.MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  for (const char* key : {"RVA RVA", "VJS VJA", "VJS VJB", "KKA KKA", "WK0 WKA", "AAA AAA", "L00 LAA"})
    layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Cap"), 0);
  EXPECT_EQ(federal->calls,
            (QStringList{"DefineFederalPages(RVA RVA,Cap,0,1)", "DefineFederalPages(VJS VJA,Cap,0,1)",
                         "DefineFederalPages(VJS VJB,Cap,0,0)", "DefineFederalPages(KKA KKA,Cap,0,1)",
                         "DefineFederalPages(WK0 WKA,Cap,0,1)", "DefineFederalPages(AAA AAA,Cap,0,0)",
                         "DefineFederalPages(L00 LAA,Cap,0,1)"}));
}

TEST_F(AiCatalogueRouting, CountsAndFirstAndLastFieldsOfOwnAndFederalPages) {
  core::CantonLayer& layer = core::cantonLayer();
  using Counts = std::array<std::int16_t, 3>;
  const std::pair<const char*, Counts> counts[] = {
      {"GHA", {43, -1, -1}}, {"GHC", {13, 46, 6}}, {"GHD", {24, 23, 3}},  {"KKC", {5, 159, 15}}, {"PGC", {1, 0, -1}},
      {"VJC", {9, 44, 6}},   {"WJB", {43, 85, 2}}, {"SJA", {56, 19, 3}}, {"RVA", {81, 26, 0}},  {"EPB", {0, -1, -1}},
  };
  for (const auto& [code, expected] : counts) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), expected) << code;
  // MakeForm gives a page the table does not know -1 for all three.
  for (const char* unknown : {"XYZ", "", "GHE", "AAA"}) EXPECT_FALSE(layer.AnzahlFelder(QLatin1String(unknown))) << unknown;

  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GHA", "A007", "A035"}, {"GHB", "N000", "N051"}, {"GHC", "N000", "N045"}, {"GHD", "N000", "A023"}};
  for (const auto& [code, first, last] : cases) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(code)), -1) << code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(first)) << code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(last)) << code;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->status = 7;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("VJA")), 7);
  EXPECT_EQ(federal->calls, QStringList{"ErsteLetzte(VJA)"});
}

TEST_F(AiCatalogueRouting, PagesWithoutAnOriginal) {
  for (const char* code : {"BBA", "VSC", "PGC"}) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : {"GHA", "VLB", "RVB", "VTA"}) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// Printing without the address leaves out the address lines of the main return's page A and the
// address fields of the federal page VSA; every other page leaves nothing out.
TEST_F(AiCatalogueRouting, TheAddressFieldsOfThePrintedPage) {
  core::Drucker& job = testing_support::installDruckerStub();
  struct Case {
    const char* key;
    QString texts;
    QString numbers;
  };
  const Case cases[] = {
      {"GHS GHA", QStringLiteral("000 001 002 003 004 005 006 "), QString()},
      {"VSA VSA", QStringLiteral("000 001 002 003 004 005 006 007 008 015 016 018 019 021 022 024 025 "),
       QStringLiteral("000 002 004 006 ")},
      {"GHS GHB", QString(), QString()},
  };
  for (const Case& c : cases) {
    job.OhneAdrVAs = job.OhneAdrVNs = QStringLiteral("left over ");
    openSheet(c.key);
    core::cantonLayer().DrawFormExtras();
    EXPECT_EQ(job.OhneAdrVAs, c.texts) << c.key;
    EXPECT_EQ(job.OhneAdrVNs, c.numbers) << c.key;
  }
}

}  // namespace
