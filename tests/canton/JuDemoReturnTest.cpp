// The Jura demo company on the demo folder: form 119 takes input and saves through the page
// window and the shared save, its record written and no message shown.
#include "tests/canton/DemoBuildFixture.h"

#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

class JuDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  JuDemoReturn() : DemoBuildFixture("JU") {}
};

TEST_F(JuDemoReturn, FormOneHundredNineteenSavesWithoutMessage) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("ABA ABB");
  EXPECT_EQ(core::valueStore().pages.VN(1, 35), "500000.00");
  typeOver(page, "N035", QStringLiteral("400000"));
  core::Speichern(false, QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("AB--"), false, true, false, false);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  window_->Unload();
  window_.reset();
  core::valueStore().pages.clear();
  core::cantonLayer().KantonLesen(QStringLiteral("ABA AB"), QStringLiteral("AB--"));
  EXPECT_EQ(core::valueStore().pages.VN(1, 35), "400000.00");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
