#include "LiechtensteinFixture.h"
#include "Recorders.h"

#include "core/LinkedFields.h"

#include <gtest/gtest.h>

namespace {

class FlOptions : public canton_testing::LiechtensteinFixture {
 protected:
  static QString attribute(const char* page, const char* kind, int index, const char* group = "") {
    openGroup(group);
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }
};

TEST_F(FlOptions, IconsAndCheckBoxGroupsPerField) {
  struct Case {
    const char* page;
    const char* kind;
    int index;
    const char* group;
    const char* directive;
  };
  const Case cases[] = {
      {"GHA", "VA", 2, "GHS", "#OL"},      {"GHA", "VA", 17, "GHS", "#OL"},     {"GHA", "VA", 21, "GHS", "#C1,C1"},
      {"GHA", "VA", 38, "GHS", "#C1,C1"},  {"GHA", "VA", 30, "GHS", ""},        {"GHA", "VA", 46, "GHS", "#C2,C1"},
      {"GHA", "VA", 47, "GHS", "#C2,C2"},  {"GHD", "VN", 45, "GHS", "#OL"},     {"DFA", "VA", 113, "DFL", "#C1,C1"},
      {"DFA", "VA", 114, "DFL", "#C3,C2"}, {"DFA", "VA", 115, "DFL", "#C3,C3"}, {"DFA", "VA", 116, "DFL", "#C3,C1"},
      {"DFA", "VA", 118, "DFL", "#C3,C3"}, {"DFA", "VA", 53, "DFL", "#C2,C1"},  {"DFA", "VA", 54, "DFL", "#C2,C2"},
      {"DFA", "VA", 55, "DFL", ""},        {"DFA", "VN", 76, "DFL", "#OL"},     {"DFB", "VN", 44, "DFL", ""},
      {"DFB", "VN", 50, "DFL", "#OL"},     {"HAA", "VA", 4, "HAS", "#OL"},      {"HAA", "VA", 19, "HAS", "#OL"},
      {"HAA", "VA", 4, "HAH", ""},         {"HAA", "VA", 0, "HAH", "#OL"},      {"HAA", "VA", 3, "HAH", "#C2,C2"},
      {"HAA", "VN", 129, "HAS", "#OL"},    {"HAA", "VN", 1, "HAS", ""},         {"HAA", "VN", 2, "HAH", ""},
      {"HCA", "VN", 10, "HCS", ""},        {"HCA", "VN", 127, "HCS", "#OL"},    {"HCA", "VN", 127, "HCH", ""},
      {"HEA", "VN", 44, "HEL", "#OL"},     {"HEA", "VN", 45, "HEL", ""},        {"HHB", "VA", 33, "H00", "#C3,C1"},
      {"HHB", "VA", 35, "H00", "#C3,C3"},  {"HHB", "VA", 36, "H00", ""},        {"GPA", "VA", 26, "GPL", "#C2,C1"},
      {"GPA", "VA", 27, "GPL", "#C2,C2"},  {"GPA", "VA", 28, "GPL", "#OL"},     {"BGC", "VA", 13, "BGL", "#C2,C2"},
      {"BGC", "VA", 14, "BGL", ""},        {"ASA", "VA", 16, "ASL", "#C5,C3"},  {"ASA", "VA", 18, "ASL", "#C5,C5"},
      {"OPB", "VA", 23, "OPL", "#C1,C1"},  {"CSA", "VN", 11, "CSL", "#OL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(attribute(c.page, c.kind, c.index, c.group), QLatin1String(c.directive))
        << c.page << ' ' << c.kind << ' ' << c.index << ' ' << c.group;
}

TEST_F(FlOptions, PairsTheTableNamesNeverAskTheFederalTable) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  for (const char* pair : {"GHB VN", "GHC VN", "HEA VA", "HFA VA", "HGA VA", "HAA VN", "HCA VN"})
    for (int index : {0, 5, 200}) {
      const QString page = QLatin1String(pair).left(3);
      const QString kind = QLatin1String(pair).mid(4);
      EXPECT_EQ(attribute(page.toLatin1().constData(), kind.toLatin1().constData(), index, "HAH"), QString()) << pair;
    }
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();
  attribute("GHB", "VA", 1);
  attribute("GHA", "VN", 0);
  attribute("RVA", "VA", 7);
  EXPECT_EQ(federal.calls, (QStringList{"FederalFieldAttribute(GHB,VA,1)", "FederalFieldAttribute(GHA,VN,0)",
                                        "FederalFieldAttribute(RVA,VA,7)"}));
}

// Every numeric field with an options icon follows a page or a link bit of its own.
TEST_F(FlOptions, EveryNumericIconFieldIsLinked) {
  struct Page {
    const char* page;
    const char* group;
    int last;
  };
  for (const Page& p : {Page{"GHD", "GHS", 59}, {"HAA", "HAS", 129}, {"HBA", "HBL", 84}, {"HCA", "HCS", 127},
                        {"HDA", "HDL", 77}, {"HDB", "HDL", 63}, {"HEA", "HEL", 44}, {"CSA", "CSL", 18},
                        {"DFA", "DFL", 77}, {"DFB", "DFL", 50}}) {
    openGroup(p.group);
    core::cantonLayer().MakeLinkedFields(QLatin1String(p.page), false);
    for (int i = 0; i <= p.last; ++i) {
      if (attribute(p.page, "VN", i, p.group) != QLatin1String("#OL")) continue;
      const QString key = QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
      EXPECT_TRUE(core::gLinkedFields().Contains(key)) << p.page << ' ' << key.toStdString();
    }
  }
}

}  // namespace
