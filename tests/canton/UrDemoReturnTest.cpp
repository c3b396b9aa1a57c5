// The Uri demo company on the demo folder: the participation sheets' fields the program fills,
// whose state lies beyond the sheet's hidden values, take no input while the sheet takes input
// elsewhere and saves; saving a later participation sheet brings the first one up to date in
// storage. The shared checks of the table of builds open every page and try the damaged files.
#include "tests/canton/DemoBuildFixture.h"

#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "platform/Clock.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class UrDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  UrDemoReturn() : DemoBuildFixture("UR") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static QString stored(const char* group, const char* table) {
    return core::ReadRecForm(QStringLiteral("A"), QLatin1String(group), QLatin1String(table)).value();
  }
};

// The first participation sheet's totals and the later sheets' values from the first are
// filled by the program; their state lies in hidden value 100, beyond the sheet's five: typing
// into them is undone and nothing of them is stored, while the sheet takes input elsewhere,
// recomputes its total over the series and saves. Saving the later sheet brings the first one's
// stored total and record up to date through the parent update.
TEST_F(UrDemoReturn, TheParticipationSheetsFilledFieldsTakeNothingAndTheCascadeRecomputes) {
  ASSERT_NO_FATAL_FAILURE(start());
  struct Case {
    const char* key;
    const char* total;  // N064 once N009 holds 2500
  };
  // ABA: its 150'000 and 2'500 and the later sheet's 80'000; AB1: its 82'500 and the first
  // sheet's 152'500.
  const Case cases[] = {{"ABA ABA", "232500"}, {"AB1 ABA", "235000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    forms::Formular& page = openPage(c.key);
    const QString group = QString::fromLatin1(c.key).left(3);
    const double before = core::valueStore().pages.VN(0, 64).toDouble();
    typeOver(page, "N064", QStringLiteral("4711"));
    EXPECT_EQ(core::valueStore().pages.VN(0, 64).toDouble(), before);
    typeOver(page, "N009", QStringLiteral("2500"));
    EXPECT_EQ(core::valueStore().pages.VN(0, 9), "2500.00");
    EXPECT_EQ(core::valueStore().pages.VD(0, 100), "");
    core::Speichern(false, QStringLiteral("AB"), group, QStringLiteral("A---"), false, true, false, false);
    window_->Unload();
    window_.reset();
    core::valueStore().pages.clear();
    core::cantonLayer().KantonLesen(group + QStringLiteral(" AB"), QStringLiteral("A---"));
    EXPECT_EQ(core::valueStore().pages.VN(0, 9), "2500.00");
    EXPECT_EQ(core::valueStore().pages.VN(0, 64).toDouble(), QString::fromLatin1(c.total).toDouble());
    EXPECT_EQ(core::valueStore().pages.VD(0, 100), "");
  }
  EXPECT_EQ(core::POD(QStringLiteral("AB1"), 0, 7), QStringLiteral("82500"));

  // The later sheet's save reaches the first one: its total takes the 82'500.
  core::cantonLayer().ParentFormUpdate(QStringLiteral("AB"), QStringLiteral("AB1"));
  core::valueStore().pages.clear();
  core::cantonLayer().KantonLesen(QStringLiteral("ABA AB"), QStringLiteral("A---"));
  EXPECT_EQ(core::valueStore().pages.VN(0, 64).toDouble(), 235000.0);
  EXPECT_EQ(core::POD(QStringLiteral("ABA"), 0, 1), QStringLiteral("500000"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
