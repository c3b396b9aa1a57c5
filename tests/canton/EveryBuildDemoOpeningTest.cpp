// The demo returns of the builds as they open on the demo folder: the project's switches and
// language, the main form, the values their pages show, the main return's arrays, the state
// each main-return page was stored with and the records the demo's saves stored; no message.
// A return of another kind opens with the forms menu and catalogue built for its kind.
#include "tests/canton/DemoRowFixture.h"
#include "tests/canton/DemoOpeningRows.h"
#include "tests/canton/DemoPageHelpers.h"

#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Menus.h"
#include "core/ValueStore.h"
#include "shell/MenuModel.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using canton_testing::opening::Look;
using canton_testing::opening::Opening;
using canton_testing::opening::Record;
using canton_testing::opening::Sight;

// Runs one table row per test: it opens the row's return, compares the project's settings, then
// walks the row's sights in order and finally checks its stored records. The sights share the page
// window and the global tax form, so one that names no page reads whatever an earlier one left
// open.
class DemoOpening : public canton_tests::DemoRowFixture<Opening> {
 protected:
  void open() {
    const Opening& row = GetParam();
    // Id 0 stands for the build's own demo return, which the fixture opens; another id goes
    // through the steps below.
    if (row.returnId == 0) return openDemoReturn();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(row.returnId, true));
    // The menus, the catalogue and the menu state are emptied before MakeMenuFormulare fills them,
    // and only once KundeInit has loaded the return.
    core::gProjekt().menus().Clear();
    core::resetTaxForms();
    shell::resetMenuState();
    core::cantonLayer().MakeMenuFormulare();
  }

  // Only the first letter counts, and a letter other than D, N or R gives VA.
  static const core::ValueArray& array(const core::ValueArrays& arrays, const char* kind) {
    switch (kind[0]) {
      case 'D': return arrays.VD;
      case 'N': return arrays.VN;
      case 'R': return arrays.VR;
      default: return arrays.VA;
    }
  }

  void look(const Sight& sight) {
    // A page that is already open is not opened again, so consecutive sights of one page read the
    // same window.
    if (sight.page && (!window_ || core::gTaxForm().key != QLatin1String(sight.page))) openPage(sight.page);
    // A null value becomes an empty string, so such a row expects an empty text.
    const QString value = QString::fromUtf8(sight.value ? sight.value : "");
    switch (sight.look) {
      case Look::Text:
        EXPECT_EQ(field(sight.code).Text, value) << sight.code;
        break;
      case Look::TitleHas:
        EXPECT_TRUE(window_->windowTitle().contains(value)) << window_->windowTitle().toStdString();
        break;
      case Look::Caption:
        EXPECT_EQ(core::gTaxForm().Caption, value);
        break;
      case Look::Icon: {
        const QString code = QLatin1String(sight.code);
        // The letter picks the array and the rest is the number: "A012" asks for icon 12 of VA,
        // while a first letter other than A asks in VN.
        const int number = canton_tests::iconOf(*window_, code.startsWith(QLatin1Char('A')) ? "VA" : "VN", code.mid(1).toInt());
        // "1" expects an icon; another value expects none.
        EXPECT_EQ(number > 0, value == QLatin1String("1")) << sight.code;
        break;
      }
      case Look::Linked:
        // Here index is the expected number of linked fields, not a position.
        EXPECT_EQ(core::gLinkedFields().Count(), sight.index);
        break;
      case Look::LinkedField:
        EXPECT_TRUE(core::gLinkedFields().Contains(QLatin1String(sight.code))) << sight.code;
        break;
      case Look::Hidden:
        // Stops before the next line would dereference a null form.
        ASSERT_NE(core::gTaxForms().Item(QLatin1String(sight.code)), nullptr) << sight.code;
        EXPECT_TRUE(core::gTaxForms().Item(QLatin1String(sight.code))->Invisible) << sight.code;
        break;
      case Look::Picture:
        // Checks nothing; the value is passed on as the screenshot's name.
        testing_support::saveScreenshot(*window_, value);
        break;
      case Look::Main:
        EXPECT_EQ(array(core::valueStore().mainForm, sight.code)(sight.row, sight.index), value)
            << sight.code << ' ' << sight.row << ' ' << sight.index;
        break;
      case Look::Sheet:
        EXPECT_EQ(array(core::valueStore().pages, sight.code)(sight.row, sight.index), value)
            << sight.code << ' ' << sight.row << ' ' << sight.index;
        break;
    }
  }
};

TEST_P(DemoOpening, TheReturnOpensOnItsMainFormWithItsStoredValuesAndRecords) {
  const Opening& row = GetParam();
  // An ASSERT inside a helper leaves only that helper, so this wrapper is what ends the test.
  ASSERT_NO_FATAL_FAILURE(open());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), QLatin1String(row.kanton));
  for (const auto& flag : row.flags) EXPECT_EQ(p.*flag.member, flag.set) << flag.name;
  // An unset optional or a null key leaves its setting unchecked.
  if (row.sprachwahl) {
    EXPECT_EQ(p.Sprachwahl, *row.sprachwahl);
  }
  if (row.language) {
    EXPECT_EQ(p.Language, *row.language);
  }
  if (row.mainFormKey) {
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(row.mainFormKey));
  }
  for (const Sight& sight : row.sights) ASSERT_NO_FATAL_FAILURE(look(sight));
  if (row.pagesStoredWithState) {
    for (const char* letter : {"A", "B", "C", "D"})
      EXPECT_TRUE(core::ReadRecForm(QLatin1String(letter), QStringLiteral("GHS"), QStringLiteral("ZUSTAND"))->startsWith("E "))
          << letter;
  }
  for (const Record& record : row.records) canton_testing::opening::expectRecord(record);
  // Comes last to cover the opening, the sights and the records; front() is evaluated only on
  // failure, when the list has an entry.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// GoogleTest needs these names unique within the suite and made of letters, digits and
// underscores.
std::string openingName(const testing::TestParamInfo<Opening>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoOpening, testing::ValuesIn(canton_testing::opening::kOpenings), openingName);

}  // namespace
