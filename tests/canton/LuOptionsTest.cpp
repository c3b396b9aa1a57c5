#include "LuzernFixture.h"
#include "Recorders.h"

#include <gtest/gtest.h>

namespace {

class LuOptions : public canton_testing::LuzernFixture {};

TEST_F(LuOptions, OneTableAnswersItsPagesAndPassesTheOthersOn) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  struct Case {
    const char* sheet;  // the open sheet's key
    const char* kind;
    std::int16_t index;
    const char* directive;  // nullptr: the federal table answers
  };
  const Case cases[] = {
      {"GHS GHA", "VA", 43, "#C2,C1"}, {"GHS GHA", "VA", 44, "#C2,C2"}, {"GHS GHA", "VA", 0, "#OL"},
      {"GHS GHA", "VA", 1, ""},        {"GHS GHA", "VA", 45, ""},       {"GHS GHD", "VA", 26, "#C1,C1"},
      {"GHS GHD", "VA", 16, "#C1,C1"}, {"GHS GHD", "VA", 27, ""},       {"ABA ABA", "VN", 37, "#OL"},
      {"ABA ABA", "VN", 39, "#OL"},    {"AB1 ABA", "VN", 37, ""},       {"AB3 ABA", "VN", 45, "#OL"},
      {"VJS VJC", "VN", 5, ""},        {"VJS VJD", "VN", 0, ""},        {"DA2 D2B", "VA", 0, ""},
      {"D3L D3B", "VN", 3, ""},        {"D3L D3A", "VA", 21, "#C2,C2"}, {"D3L D3A", "VA", 17, "#C2,C1"},
      {"D3L D3A", "VA", 22, "#OL"},    {"D3L D3A", "VN", 20, "#OL"},    {"D3L D3B", "VA", 0, "#OL"},
      {"DA2 D2A", "VA", 45, "#C2,C2"}, {"BLA BLB", "VN", 11, "#OL"},    {"BLA BLB", "VA", 48, "#C1,C1"},
      {"KLS KLA", "VA", 42, "#C1,C1"}, {"KLS KLA", "VA", 50, "#OL"},    {"S04 ASA", "VA", 1, "#OL"},
      {"GHS GHB", "VA", 3, nullptr},   {"GHS GHB", "VR", 0, nullptr},   {"KGS KGD", "VN", 2, nullptr},
      {"RVA RVA", "VA", 10, nullptr},  {"BLA BLA", "VN", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.kind + " " + std::to_string(c.index));
    openSheet(c.sheet);
    federal.calls.clear();
    forms::pageGlobals().gScheduleLink = QStringLiteral("#AUF stale");
    forms::pageGlobals().gFieldAttribute = QStringLiteral("stale");
    const QString code = QLatin1String(c.sheet).mid(4, 3);
    core::cantonLayer().OptionCheck(code, QLatin1String(c.kind), c.index);
    EXPECT_TRUE(forms::pageGlobals().gScheduleLink.isEmpty());
    if (c.directive == nullptr) {
      EXPECT_EQ(federal.calls, QStringList{QStringLiteral("FederalFieldAttribute(%1,%2,%3)").arg(code, QLatin1String(c.kind)).arg(c.index)});
      EXPECT_TRUE(forms::pageGlobals().gFieldAttribute.isEmpty());
    } else {
      EXPECT_TRUE(federal.calls.isEmpty());
      EXPECT_EQ(forms::pageGlobals().gFieldAttribute, QLatin1String(c.directive));
    }
  }
}

}  // namespace
