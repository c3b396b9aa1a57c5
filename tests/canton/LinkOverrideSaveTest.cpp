// A value typed over a linked field of the demo folder, as a user does it on the real page,
// stays after the page is left and the return opened again: its link switch is stored with the
// page, so the reader leaves it off and the calculation does not write the linked value back.
#include "core/ValueStore.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoBuildFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct OverrideCase {
  const char* kanton;
  bool association;  // the build's association return, else its demo company's
  const char* page;
  const char* field;
  const char* typed;
  const char* shown;  // the field's text once typed
  int switchIndex;    // the hidden value of page A that holds the field's link switch
};

void PrintTo(const OverrideCase& c, std::ostream* out) { *out << c.kanton << ' ' << c.page << ' ' << c.field; }

const OverrideCase kCases[] = {
    {"BS", false, "ANA ANA", "A000", "CHE-111.222.333", "CHE-111.222.333", 3},
    {"BS", false, "FRA FRA", "A004", "Postfach 9, 4001 Basel", "Postfach 9, 4001 Basel", 1},
    {"BS", true, "VFA VFA", "N044", "4321", "4'321.00", 7},
    {"ZG", false, "BCA BCA", "A005", "Zugerstrasse 99", "Zugerstrasse 99", 1},
};

class LinkOverride : public canton_tests::DemoBuildFixture, public testing::WithParamInterface<OverrideCase> {
 protected:
  LinkOverride() : DemoBuildFixture(GetParam().kanton) {}

  std::int32_t returnId() const { return GetParam().association ? build().associationReturn : build().demoReturn; }
  // Leaves the open page as a user does: a changed page is computed and saved.
  void leave() {
    shell::FormsQueryUnload();
    QApplication::processEvents();
    window_.reset();
    EXPECT_TRUE(dialogs().msgBoxes.empty());
  }
};

TEST_P(LinkOverride, AValueTypedOverALinkedFieldStaysAfterASaveAndReopening) {
  const OverrideCase& c = GetParam();
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(returnId(), true));
  forms::Formular& page = openPage(c.page);
  EXPECT_EQ(core::valueStore().pages.VD(0, c.switchIndex), QStringLiteral("1")) << "linked when the page opens";
  EXPECT_NE(field(c.field).Text, QLatin1String(c.shown));
  typeOver(page, c.field, QString::fromUtf8(c.typed));
  EXPECT_EQ(core::valueStore().pages.VD(0, c.switchIndex), QStringLiteral("0"));
  leave();

  core::resetValueStore();
  ASSERT_TRUE(clients::KundeInit(returnId(), true));
  openPage(c.page);
  EXPECT_EQ(core::valueStore().pages.VD(0, c.switchIndex), QStringLiteral("0"));
  EXPECT_EQ(field(c.field).Text, QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Builds, LinkOverride, testing::ValuesIn(kCases), [](const auto& info) {
  return std::string(info.param.kanton) + "_" + std::string(info.param.page).substr(0, 3);
});

}  // namespace
