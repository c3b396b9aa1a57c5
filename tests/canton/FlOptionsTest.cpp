// The Liechtenstein field options: every numeric field with an options icon is linked.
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
