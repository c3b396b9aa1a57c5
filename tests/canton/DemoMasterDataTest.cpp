// The main return's first page of a build's demo company as a user meets it: a field that
// shows the master data refuses typing while a field of no link takes what is typed, and the
// options icons of the address fields open the master data on their tab. One row per build.
#include "tests/canton/DemoRowFixture.h"

#include "core/Globals.h"
#include "forms/PageContent.h"
#include "shell/frmStammdatenJur.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct Icon {
  int index;  // of the text field the icon stands beside
  int tab;    // the master data's tab it opens, counted from 0
};

struct MasterDataRow {
  const char* kanton;
  int linked;  // a text field that shows the master data
  int free;    // a text field of no link
  const char* typed;
  std::vector<Icon> icons;
};

void PrintTo(const MasterDataRow& row, std::ostream* out) { *out << row.kanton; }

const MasterDataRow kMasterDataRows[] = {
    // The company's icon opens the first tab, those of the bank and the contact the second.
    {"GR", 23, 7, "Chur", {{1, 0}, {40, 1}, {19, 1}}},
    {"SO", 3, 10, "Olten", {{62, 1}}},
};

using DemoMasterData = canton_tests::DemoRowFixture<MasterDataRow>;

QString textField(int index) { return QStringLiteral("A%1").arg(index, 3, 10, QLatin1Char('0')); }

TEST_P(DemoMasterData, ALinkedFieldRefusesTypingAndAFreeFieldTakesIt) {
  const MasterDataRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHA");
  const QString before = core::GHVA()(0, row.linked);
  type(page, textField(row.linked).toLatin1().constData(), QString::fromUtf8(row.typed));
  EXPECT_EQ(core::GHVA()(0, row.linked), before);
  type(page, textField(row.free).toLatin1().constData(), QString::fromUtf8(row.typed));
  EXPECT_EQ(core::GHVA()(0, row.free), QString::fromUtf8(row.typed));
}

TEST_P(DemoMasterData, TheAddressIconsOpenTheMasterDataOnTheirTab) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHA");
  for (const Icon& icon : GetParam().icons) {
    SCOPED_TRACE(icon.index);
    int number = 0;
    const auto& options = page.content().colOptions;
    for (std::size_t i = 0; i < options.size(); ++i)
      if (options[i].FeldType == QLatin1String("VA") && options[i].FeldIndex == icon.index) number = static_cast<int>(i) + 1;
    ASSERT_GT(number, 0) << "the field has an options icon";
    int shownTab = -1;
    shell_tests::WhenShown<QDialog> look([&shownTab](QDialog& dialog) {
      if (auto* window = dynamic_cast<shell::frmStammdatenJur*>(&dialog)) shownTab = window->tabs().currentIndex();
      dialog.reject();
    });
    page.imgOptions_Click(number);
    QApplication::processEvents();
    EXPECT_EQ(shownTab, icon.tab);
  }
}

INSTANTIATE_TEST_SUITE_P(SomeBuilds, DemoMasterData, testing::ValuesIn(kMasterDataRows), canton_tests::kantonName<MasterDataRow>);

}  // namespace
