// The readers of every build: reading a new form of the catalogue switches on only hidden values
// its pages hold, and a form the build does not know reaches the federal reader.
#include "BuildReturnFixture.h"
#include "Recorders.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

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

}  // namespace
