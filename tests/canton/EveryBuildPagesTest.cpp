// The catalogue and the pages of every build: every page it registers under any of its
// return kinds has a compiled layout with exactly the fields of its counts on its paper; the
// first and last fields and the table regions of its own pages lie on them; codes it does not
// know reach the federal routines.
#include "CaptionChecks.h"
#include "EveryBuildFixture.h"
#include "Recorders.h"

#include "canton/common/CantonServicesImpl.h"
#include "core/CantonServices.h"

#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string_view>

namespace {

using canton_testing::BuildRow;
using canton_testing::FederalCallsScope;
using canton_testing::FederalFirstLast;
using canton_testing::fieldOf;

// Every index 0..count of the collection, and nothing else.
void expectIndices(const core::KeyedCollection<forms::Eingaben>& fields, std::int16_t count, const char* kind) {
  std::set<std::int16_t> indices;
  for (const forms::Eingaben& field : fields) indices.insert(field.Index);
  std::set<std::int16_t> expected;
  for (std::int16_t i = 0; i <= count; ++i) expected.insert(i);
  EXPECT_EQ(indices, expected) << kind;
}

// A run of a table region: none, or within 0..count.
void expectRun(std::int16_t first, std::int16_t last, std::int16_t count, const char* kind) {
  if (first == -1 && last == -1) return;
  EXPECT_TRUE(0 <= first && first <= last && last <= count) << kind << ' ' << first << ".." << last << " of " << count;
}

// What ErsteLetzteFelder answers for a page of the federal forms whose routine gave `status`.
std::int16_t federalAnswer(const BuildRow& build, std::int16_t status) {
  return build.federalFirstLast == FederalFirstLast::Handled ? std::int16_t{-1} : status;
}

class BuildPages : public canton_testing::EveryBuildFixture {};

TEST_P(BuildPages, EveryPageHasACompiledLayoutWithExactlyItsFieldsOnItsPaper) {
  std::set<QString> codes;
  const int pages = forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    codes.insert(form.Name + form.page);
    expectIndices(page.colVA, form.AnzVA, "VA");
    expectIndices(page.colVN, form.AnzVN, "VN");
    expectIndices(page.colVR, form.AnzVR, "VR");
    for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR})
      for (const forms::Eingaben& field : *fields) {
        SCOPED_TRACE((field.Name + QString::number(field.Index)).toStdString());
        EXPECT_GE(field.X, 0);
        EXPECT_GE(field.Y, 0);
        EXPECT_LE(field.X2, form.Width);
        EXPECT_LE(field.Y2, form.Height);
        EXPECT_GE(field.Y2 - field.Y, 4.5 - 1e-4) << "a line of text fits";
      }
  }, Visits::EveryKey);
  EXPECT_GT(pages, 10);
  for (const char* code : GetParam().somePages) EXPECT_TRUE(codes.count(QLatin1String(code))) << code;
}

// The federal pages' own fields are the federal routine's; the build only hands them on.
TEST_P(BuildPages, TheFirstAndLastFieldsOfTheBuildsPagesAreOnThem) {
  const BuildRow& build = GetParam();
  std::set<QString> offPage;
  int own = 0;
  forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    const QString code = form.Name + form.page;
    const FederalCallsScope scope;
    scope.federal->status = 7;
    const std::int16_t answer = core::cantonLayer().ErsteLetzteFelder(code);
    if (!scope.federal->calls.isEmpty()) {
      EXPECT_EQ(scope.federal->calls, QStringList{QStringLiteral("ErsteLetzte(%1)").arg(code)});
      EXPECT_EQ(answer, federalAnswer(build, 7));
      return;
    }
    ++own;
    EXPECT_EQ(answer, -1);
    const forms::PageWindowState& state = forms::pageWindowState();
    const bool onPage = fieldOf(page, state.gFirstField) && fieldOf(page, state.gLastField);
    if (!onPage) offPage.insert(code);
    EXPECT_TRUE(onPage || canton_testing::listed(build.firstLastOffPage, code))
        << state.gFirstField.toStdString() << ' ' << state.gLastField.toStdString();
  }, Visits::EveryKey);
  EXPECT_GT(own, build.mainReturnOnly ? 3 : build.fewOwnForms ? 5 : 10);
  // A page stated as off its fields still is.
  for (const char* code : build.firstLastOffPage) EXPECT_TRUE(offPage.count(QLatin1String(code))) << code;
}

TEST_P(BuildPages, TheTableRegionsOfTheBuildsPagesLieWithinTheirCounts) {
  int tablePages = 0;
  forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    if (form.FormStyle != -1) return;
    const QString code = form.Name + form.page;
    // The region may follow the current field: each field of the page, and none.
    std::vector<forms::Eingaben> current{forms::Eingaben{}};
    for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR})
      for (const forms::Eingaben& field : *fields) current.push_back(field);
    for (forms::Eingaben& field : current) {
      SCOPED_TRACE((field.Name + QString::number(field.Index)).toStdString());
      forms::setCurrentField(field.Name.isEmpty() ? nullptr : &field);
      const FederalCallsScope scope;
      core::cantonLayer().MakeGrids(code);
      forms::setCurrentField(nullptr);
      if (!scope.federal->calls.isEmpty()) return;
      const forms::Grids& grids = forms::pageGrids();
      expectRun(grids.VAsFirst, grids.VAsLast, form.AnzVA, "VA");
      expectRun(grids.VNsFirst, grids.VNsLast, form.AnzVN, "VN");
      expectRun(grids.VDsFirst, grids.VDsLast, form.AnzVD, "VD");
      expectRun(grids.ArtsFirst, grids.ArtsLast, form.AnzVA, "kinds");
    }
    ++tablePages;
  }, Visits::EveryKey);
  if (GetParam().tablePages) {
    EXPECT_GT(tablePages, 0);
  }
}

TEST_P(BuildPages, CodesTheBuildDoesNotKnowReachTheFederalRoutines) {
  const FederalCallsScope scope;
  canton_testing::RecordingFederalForms& federal = *scope.federal;
  federal.status = 7;
  core::CantonLayer& layer = core::cantonLayer();
  core::resetTaxForms();

  // The main return registers on its first page, the separator and an unknown form go federal.
  layer.MakeTaxForms(QStringLiteral("GHS GHB"), QStringLiteral("Seite &2"), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  layer.MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("Seite &1"), 0);
  QStringList keys;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) keys << core::gTaxForms().Item(i).key;
  EXPECT_EQ(keys, (QStringList{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"}));
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();
  layer.MakeTaxForms(QStringLiteral("Trenner"), QStringLiteral("-"), 0);
  layer.MakeTaxForms(QStringLiteral("XYZ XYA"), QStringLiteral("&Xyz"), 5);
  EXPECT_EQ(federal.calls, (QStringList{"DefineFederalPages(Trenner,-,0,0)", "DefineFederalPages(XYZ XYA,&Xyz,0,0)"}));
  EXPECT_EQ(core::gTaxForms().Count(), 4);

  for (const char* code : {"XYZ", "gha", ""}) EXPECT_EQ(layer.AnzahlFelder(QLatin1String(code)), std::nullopt) << code;

  federal.calls.clear();
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("XYA")), federalAnswer(GetParam(), 7));
  EXPECT_EQ(federal.calls, QStringList{"ErsteLetzte(XYA)"});

  // The open page and a named one; the region of the page before gives way to a new one.
  if (GetParam().sharedGrids) canton::installCantonServices();
  federal.calls.clear();
  core::gTaxForm() = core::TaxForm{};
  core::gTaxForm().DBField = QStringLiteral("XYZ");
  core::gTaxForm().Name = QStringLiteral("XY");
  core::gTaxForm().page = QStringLiteral("A");
  for (const QString& code : {QString(), QStringLiteral("XYA")}) {
    forms::pageGrids() = forms::Grids{.NoOfLines = 9, .VAsFirst = 1, .VAsLast = 9, .VDsFirst = 1, .VDsLast = 9, .ArtsFirst = 1};
    layer.MakeGrids(code);
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<std::int16_t, 9>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast, g.VDsFirst, g.VDsLast,
                                           g.ArtsFirst, g.ArtsLast}),
              (std::array<std::int16_t, 9>{0, 0, 0, 0, 0, -1, -1, -1, -1}));
  }
  EXPECT_EQ(federal.calls, (QStringList{"SetFederalGridRegions(XYA)", "SetFederalGridRegions(XYA)"}));
  if (GetParam().sharedGrids) core::setCantonServices(nullptr);

  // The enclosures have no pre-printed form, nor the notes in most builds; the main return's first
  // page has one.
  EXPECT_EQ(layer.NoOriginalForm(QStringLiteral("BBA")), GetParam().enclosuresWithoutOriginal);
  EXPECT_EQ(layer.NoOriginalForm(QStringLiteral("NOA")), GetParam().notesWithoutOriginal);
  for (const char* code : {"noa", "", "GHA", "XYA"}) EXPECT_FALSE(layer.NoOriginalForm(QLatin1String(code))) << code;
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BuildPages, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
