// The readers of every build: reading a new form of the catalogue switches on only hidden values
// its pages hold, and a form the build does not know reaches the federal reader. The builds
// with rows of their own: each new form of a capital company's catalogue gets exactly its
// listed switches, and so does the main return.
#include "BuildReturnFixture.h"
#include "Recorders.h"

#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using canton_testing::FederalCallsScope;

class BuildReader : public canton_testing::EveryBuildReturnFixture {};

TEST_P(BuildReader, EverySwitchAReaderSetsLiesWithinThePagesOfItsForm) {
  const canton_testing::BuildRow& build = GetParam();
  std::set<QString> beyond;
  int forms = 0;
  for (const gelayouts::ReturnKind& kind : gelayouts::returnKinds(core::gProjekt().Kanton())) {
    const core::TaxForms& all = catalogue(kind);
    std::map<QString, const core::TaxForm*> firstPages;
    for (int i = 1; i <= all.Count(); ++i) firstPages.emplace(all.Item(i).DBField + QLatin1Char(' ') + all.Item(i).Name, &all.Item(i));
    for (const auto& [formKey, first] : firstPages) {
      SCOPED_TRACE(formKey.toStdString());
      core::resetValueStore();
      dialogs().msgBoxAnswers = {1, 1, 1};
      core::cantonLayer().KantonLesen(formKey, first->Pages);
      const core::ValueArray& vd = first->IsGH ? core::GHVD() : core::VD();
      for (int row = 0; row < core::kPageRows; ++row) {
        // A row of a page the form does not have holds no switch.
        const core::TaxForm* page = all.Item(formKey + QChar(u'A' + row));
        const int limit = page ? page->AnzVD : -1;
        for (int i = 0; i <= vd.lastIndex(); ++i) {
          if (vd(row, i) != QLatin1String("1") || i <= limit) continue;
          beyond.insert(first->Name);
          EXPECT_TRUE(canton_testing::listed(build.switchesBeyondPages, first->Name)) << "page " << row << " switch " << i;
        }
      }
      ++forms;
    }
  }
  EXPECT_GT(forms, build.mainReturnOnly ? 3 : build.fewOwnForms ? 5 : 10);
  // A form stated as switching beyond its pages still does.
  for (const char* code : build.switchesBeyondPages) EXPECT_TRUE(beyond.count(QLatin1String(code))) << code;
}

TEST_P(BuildReader, AFormTheBuildDoesNotKnowReachesTheFederalReader) {
  const FederalCallsScope scope;
  core::cantonLayer().KantonLesen(QStringLiteral("XYZ XY"), QStringLiteral("A---"));
  EXPECT_EQ(scope.federal->calls, QStringList{"ReadFederalForm(XY)"});
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BuildReader, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

// A form a new return reads, with its pages, and the hidden values it switches on, as
// "page:index".
struct NewFormSwitches {
  const char* key;
  const char* pages;
  std::set<std::string> on;
};

// A build on its catalogue of a capital company's return with the master data it holds
// (column and value): its new forms and what the main return switches on ("1") and off ("0").
struct CatalogueSwitchesRow {
  const char* kanton;
  std::vector<std::pair<const char*, const char*>> felder;
  std::vector<NewFormSwitches> forms;
  std::set<std::string> mainOn;
  std::set<std::string> mainOff;
};

class CatalogueSwitches : public canton_testing::BuildReturnFixture, public testing::WithParamInterface<CatalogueSwitchesRow> {
 public:
  static std::vector<CatalogueSwitchesRow> rows();

 protected:
  void SetUp() override {
    BuildReturnFixture::SetUp();
    openBuild(canton_testing::buildRow(GetParam().kanton));
    for (const auto& [column, value] : GetParam().felder) core::gFelder().Add(QLatin1String(column), QString::fromLatin1(value));
    catalogue({.Kapital = true});
  }
  static std::vector<int> run(int first, int last) {
    std::vector<int> all;
    for (int i = first; i <= last; ++i) all.push_back(i);
    return all;
  }
  static std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

std::vector<CatalogueSwitchesRow> CatalogueSwitches::rows() {
  return {
      {.kanton = "LU",
       .felder = {},
       // Page B's pairs are empty and so equal: every governed value is switched on.
       .forms = {{"VJS VJ", "ABCD", cells({{0, run(0, 3)}, {1, join(run(1, 3), {10, 12, 14, 16, 18, 20})}, {2, run(14, 17)}})},
                 {"KGS KG", "ABCD",
                  cells({{0, run(0, 3)},
                         {1, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46}},
                         {2, join(run(24, 27), {42, 44, 46, 48, 50})}})},
                 {"KLS KL", "ABCD", cells({{0, run(0, 3)}, {2, run(1, 3)}, {3, {1}}})},
                 {"B6A B6", "A---", cells({{0, {0}}})},
                 {"A03 AA", "A---", cells({{0, {0}}})},
                 {"S05 AS", "A---", cells({{0, {0}}})},
                 {"BLA BL", "AB--", cells({{0, {0}}, {1, run(1, 12)}})},
                 {"DA2 D2", "AB--", cells({{0, {0, 1}}})},
                 {"AB2 AB", "A---", cells({{0, run(0, 7)}})},
                 {"BCA BC", "A---", cells({{0, {0}}})},
                 {"BVA BV", "A---", cells({{0, run(0, 5)}})},
                 {"D3L D3", "AB--", cells({{0, {0}}})}},
       .mainOn = cells({{0, run(0, 3)}, {1, {7, 24, 52}}, {2, join({1, 61, 64, 66, 67, 68, 69, 70}, run(29, 45))}}),
       .mainOff = cells({{0, {150}}})},
      {.kanton = "SO",
       .felder = {{"LaufNr", "4711"}},
       .forms = {{"VJS VJ", "ABCD",
                  cells({{0, {100, 135}},
                         {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 150, 154}},
                         {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 150}},
                         {3, {1}}})},
                 {"E01 E0", "AB--", cells({{0, {0}}, {1, {0}}})},
                 {"E11 K1", "AB--", cells({{0, {0}}})},
                 {"E22 E2", "AB--", cells({{0, {0}}, {1, {0}}})},
                 {"E31 E3", "AB--", cells({{0, {0}}, {1, {0, 100, 101, 102, 103}}})},
                 {"E4A E4", "A---", cells({{0, {0, 1}}})},
                 {"E52 E5", "AB--", cells({{0, {0}}, {1, {0, 1, 2, 3, 4, 5}}})},
                 {"S01 SA", "AB--", cells({{0, {0}}, {1, {1, 2, 3, 4}}})},
                 {"E80 GL", "AB--", cells({{0, {0}}, {1, {0}}})},
                 {"N03 NG", "A---", cells({{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}})},
                 {"HIA HI", "A---", cells({{0, {0, 1}}})},
                 {"KKA KK", "ABCD", cells({{0, {0}}, {1, {1}}, {2, {1, 2, 3}}, {3, {1, 2}}})},
                 {"WK2 WK", "AB--", cells({{0, {0, 1}}, {1, {1, 2}}})},
                 {"BUA BU", "AB--", cells({{0, {0, 1}}})},
                 {"BCA BC", "A---", cells({{0, {1}}})},
                 {"BVA BV", "A---", cells({{0, {0}}})}},
       .mainOn = cells({{0, {100, 135}},
                        {1, {1, 3, 4, 7, 13, 15, 16, 17, 18, 24, 26, 28, 150, 152, 154}},
                        {2, {6, 8, 9, 10, 12, 13, 14, 15, 18, 34, 37, 38, 39, 40, 41, 42, 150, 152}},
                        {3, {1, 2, 3}}}),
       .mainOff = {}},
  };
}

TEST_P(CatalogueSwitches, ANewFormGetsExactlyItsListedSwitches) {
  for (const NewFormSwitches& form : GetParam().forms) {
    SCOPED_TRACE(form.key);
    core::resetValueStore();
    read(QLatin1String(form.key), QLatin1String(form.pages));
    EXPECT_EQ(holding(core::VD(), "1"), form.on);
  }
  core::resetValueStore();
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(holding(core::GHVD(), "1"), GetParam().mainOn);
  EXPECT_EQ(holding(core::GHVD(), "0"), GetParam().mainOff);
}

std::string rowName(const testing::TestParamInfo<CatalogueSwitchesRow>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, CatalogueSwitches, testing::ValuesIn(CatalogueSwitches::rows()), rowName);

}  // namespace
