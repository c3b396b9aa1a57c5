// The helper dialogs of the Solothurn profit fields on the main return's arrays: what they
// show from the stored choice, what a choice shows, and what OK, Cancel and the jump buttons
// store.
#include "canton/so/frmProfitSource.h"

#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/CoreFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using canton::so::frmProfitSource;
using canton::so::profitSourceMember;

using namespace canton_testing::page_rows;

// Index of the transfer switch in the VD row of page B. SetUp also makes it the page's SelVD, so
// it comes back as the 13 in the expected AdaptVD call.
constexpr std::int16_t kFlag = 13;

// Records the recomputation OK asks for.
class RecordingLayer final : public core::CantonLayer {
 public:
  // The flags are logged as 0 or 1 and the two unnamed arguments are left out, so
  // "KantonKalk(0,1)" means drawOnlyFields off and refresh on.
  void KantonKalk(bool drawOnlyFields, bool refresh, bool&, const QString&) override {
    calls << QStringLiteral("KantonKalk(%1,%2)").arg(drawOnlyFields).arg(refresh);
  }
  // A reference to the fixture's list, which must outlive this object. RecordingPage writes to the
  // same list, so the log also shows the order of calls across the two.
  QStringList& calls;
  explicit RecordingLayer(QStringList& log) : calls(log) {}
};

class RecordingPage final : public clients::PageWindow {
 public:
  explicit RecordingPage(QStringList& log) : calls(log) {}
  void LinkedFieldsAdaptVD(bool isGH, std::int16_t selVD, std::int16_t bit, std::int16_t page, bool) override {
    calls << QStringLiteral("AdaptVD(%1,%2,%3,%4)").arg(isGH).arg(selVD).arg(bit).arg(page);
  }
  void LinkedFieldsColorChange() override { calls << QStringLiteral("ColorChange"); }
  QStringList& calls;
};

// Prepares an open page B of the main return with a different amount for every source, so that a
// total tells which source it came from.
class SoProfitSource : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The list texts "Einschalten" and "Ausschalten" come from the program's language file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
    core::gProjekt().Sprachwahl = 1;
    core::gProjekt().Pfad = dir();
    // The layer that was installed before is kept, because TearDown has to put it back.
    previous_ = core::setCantonLayer(std::make_unique<RecordingLayer>(calls));
    clients::returnHooks().pageWindow = std::make_shared<RecordingPage>(calls);
    core::TaxForm& page = core::gTaxForm();
    page.IsGH = true;
    page.page = QStringLiteral("B");
    page.SelVD = kFlag;
    core::gProjekt().FB = true;
    // The main form supplies the first source of each member: 120000 for DLGGJVN013_1 and 150000
    // for DLGGJVN024_1.
    core::ValueArrays& gh = core::valueStore().mainForm;
    gh.VR(kB, 1) = QStringLiteral("120000");
    gh.VR(kB, 3) = QStringLiteral("150000");
    // Items of a record are separated by ÿ. The dialog takes the second one, 68000 from S00 and
    // 75000 from E4A; the 600000 and 90000 beside them must not show up.
    core::setCachedUebergabe(QStringLiteral("S00"), QStringLiteral("A"), QStringLiteral("1ÿ68000ÿ600000ÿ"));
    core::setCachedUebergabe(QStringLiteral("E4A"), QStringLiteral("A"), QStringLiteral("90000ÿ75000ÿ"));
  }
  // Both recorders refer to calls, so the hooks are reset and the old layer returns while the list
  // still exists.
  void TearDown() override {
    clients::resetReturnHooks();
    core::setCantonLayer(std::move(previous_));
    CoreFixture::TearDown();
  }
  QString& flag() { return core::valueStore().mainForm.VD(kB, kFlag); }
  QString& option(int index) { return core::valueStore().mainForm.VD(kB, index); }

  QStringList calls;

 private:
  std::unique_ptr<core::CantonLayer> previous_;
};

TEST_F(SoProfitSource, EachMemberShowsItsSourcesAndStoresTheChosenOne) {
  // The option is the VD index that stores the choice, and values lists the amounts in the order
  // of the SE fields. The second member has no E4A source and therefore one amount less.
  const struct {
    const char* key;
    int option;
    const char* first;
    const char* transfer;
    std::vector<const char*> values;
  } members[] = {{"DLGGJVN013_1", 150, "Ziffer 12", "Einschalten", {"120000", "68000", "75000"}},
                 {"DLGGJVN024_1", 154, "Ziffer 25", "Einschalten", {"150000", "68000"}}};
  for (const auto& m : members) {
    SCOPED_TRACE(m.key);
    // The log is shared by both rounds, and the exact comparison below would otherwise find the
    // first round's calls as well.
    calls.clear();
    flag() = QStringLiteral("1");
    option(m.option) = QStringLiteral("1");
    frmProfitSource dialog(*profitSourceMember(QLatin1String(m.key)));
    EXPECT_EQ(dialog.SSDBCombo1().currentText(), QLatin1String(m.transfer));
    EXPECT_EQ(dialog.SSDBCombo2().currentText(), QLatin1String(m.first));
    for (std::size_t i = 0; i < m.values.size(); ++i) EXPECT_EQ(dialog.SE(static_cast<int>(i)).text(), QLatin1String(m.values[i]));
    EXPECT_EQ(dialog.SETotal().text(), QLatin1String(m.values[0]));
    // Choosing alone changes just the total shown; the array gets the new code when OK is pressed.
    // "EB 16" is the second source, hence the "2" expected below.
    dialog.chooseSource(QStringLiteral("EB 16"));
    EXPECT_EQ(dialog.SETotal().text(), QStringLiteral("68000"));
    dialog.cmdOKEnd_Click(1);
    EXPECT_EQ(option(m.option), QStringLiteral("2"));
    EXPECT_EQ(flag(), QStringLiteral("1"));
    // The recomputation comes first, then the page adapts its linked fields and recolours them.
    EXPECT_EQ(calls, (QStringList{"KantonKalk(0,1)", "AdaptVD(1,13,1,1)", "ColorChange"}));
    EXPECT_TRUE(core::valueStore().gMainFormChanged);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
}

TEST_F(SoProfitSource, SwitchedOffItStoresOnlyTheFlag) {
  flag() = QStringLiteral("1");
  // Code 3 is the third source, so the dialog starts on "EB 14" with the 75000 of E4A.
  option(150) = QStringLiteral("3");
  frmProfitSource dialog(*profitSourceMember(QStringLiteral("DLGGJVN013_1")));
  EXPECT_EQ(dialog.SSDBCombo2().currentText(), QStringLiteral("EB 14"));
  EXPECT_EQ(dialog.SETotal().text(), QStringLiteral("75000"));
  dialog.chooseTransfer(QStringLiteral("Ausschalten"));
  EXPECT_EQ(dialog.SETotal().text(), QString());
  // While the transfer is off a new source brings no total back.
  dialog.chooseSource(QStringLiteral("EB 16"));
  EXPECT_EQ(dialog.SETotal().text(), QString());
  // Another text leaves the choice.
  dialog.chooseTransfer(QStringLiteral("Vielleicht"));
  EXPECT_EQ(dialog.mintUebergabe(), 0);
  dialog.cmdOKEnd_Click(1);
  EXPECT_EQ(flag(), QStringLiteral("0"));
  // "EB 16" would be code 2, but with the transfer off the stored 3 is left alone, so the former
  // choice is there when it is switched on again.
  EXPECT_EQ(option(150), QStringLiteral("3"));
}

TEST_F(SoProfitSource, UnknownOptionsEmptySheetsCancelAndNoOpenPage) {
  // An option that is no code of the member shows no name and no result.
  flag() = QStringLiteral("1");
  option(150) = QStringLiteral("7");
  // An empty record leaves the amount of its source blank instead of showing a zero.
  core::setCachedUebergabe(QStringLiteral("S00"), QStringLiteral("A"), QString());
  {
    frmProfitSource dialog(*profitSourceMember(QStringLiteral("DLGGJVN013_1")));
    EXPECT_EQ(dialog.SSDBCombo2().currentText(), QString());
    EXPECT_EQ(dialog.SETotal().text(), QString());
    EXPECT_EQ(dialog.SE(1).text(), QString());
    dialog.chooseSource(QStringLiteral("EB 16"));
    // The argument tells the buttons apart: 1 is OK, 2 is Cancel. After Cancel neither the option
    // nor the log may show the choice made just before.
    dialog.cmdOKEnd_Click(2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  EXPECT_EQ(option(150), QStringLiteral("7"));
  EXPECT_TRUE(calls.isEmpty());
  // Without an open page OK only closes.
  core::gProjekt().FB = false;
  frmProfitSource dialog(*profitSourceMember(QStringLiteral("DLGGJVN013_1")));
  dialog.chooseSource(QStringLiteral("Ziffer 12"));
  dialog.cmdOKEnd_Click(1);
  EXPECT_EQ(option(150), QStringLiteral("7"));
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // An unknown key gives a null pointer, so a caller has to check the result before dereferencing
  // it as the tests do with known keys.
  EXPECT_EQ(profitSourceMember(QStringLiteral("DLGGJVN016_1")), nullptr);
}

TEST_F(SoProfitSource, JumpButtonsSitBesideTheirSources) {
  flag() = QStringLiteral("1");
  frmProfitSource thirteen(*profitSourceMember(QStringLiteral("DLGGJVN013_1")));
  // Sources taken from another sheet have a jump button: two for this member, S00 and E4A, and one
  // for the next, whose button 4 is therefore null.
  EXPECT_NE(thirteen.button(3), nullptr);
  EXPECT_NE(thirteen.button(4), nullptr);
  frmProfitSource twentyFour(*profitSourceMember(QStringLiteral("DLGGJVN024_1")));
  EXPECT_NE(twentyFour.button(3), nullptr);
  EXPECT_EQ(twentyFour.button(4), nullptr);
  EXPECT_EQ(twentyFour.windowTitle(), QStringLiteral("Steuerbarer Reingewinn/-verlust in der Schweiz"));
}

}  // namespace
