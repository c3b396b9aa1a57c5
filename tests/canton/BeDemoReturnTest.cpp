// The Bern demo company on the demo folder: with a representative the letter address follows
// it. The shared checks of the table of builds open every page and try the damaged files.
#include "tests/canton/DemoBuildFixture.h"

#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/Texts.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/PageCurrentField.h"
#include "forms/frmLinkedFields.h"
#include "platform/Clock.h"

#include <QListWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class BeDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  BeDemoReturn() : DemoBuildFixture("BE") {}
};

// With a representative the client's letter address follows it in A.VA59 to A.VA63.
TEST_F(BeDemoReturn, TheLetterAddressFollowsTheRepresentative) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage("GHS GHA");
  const QStringList letter = {field("A059").Text, field("A060").Text, field("A061").Text, field("A062").Text,
                              field("A063").Text};
  EXPECT_TRUE(letter.contains(QStringLiteral("Aarmatt Holzbau AG"))) << letter.join(QLatin1Char('|')).toStdString();
}

}  // namespace
