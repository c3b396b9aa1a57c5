// The forms-menu entries of the benefits sheets: the two names of each sheet from its stored
// record or from the open sheet, a sheet without names keeping "Blatt n", the reset and the
// menu refresh of the main module.
#include "tests/canton/AppenzellFixture.h"

#include "core/CantonLayer.h"
#include "core/ValueStore.h"
#include "shell/ShellHelpers.h"

#include <QAction>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

class ArSeriesCaptions : public canton_testing::AppenzellFixture {
 protected:
  void SetUp() override {
    AppenzellFixture::SetUp();
    core::gProjekt().hwnd = &window_;
    core::gProjekt().MenuInitialize();
    buildCatalogue({.Kapital = true});
    shell::MakeMenu(QStringLiteral("&Hilfe"), QStringLiteral("Help"), shell::kTopMenu, shell::kGroupHelp, 0, 0, 0);
  }
  // The project holds a bare pointer to window_, a member of this fixture, so it is cleared before
  // the window is destroyed with the fixture.
  void TearDown() override {
    core::gProjekt().hwnd = nullptr;
    AppenzellFixture::TearDown();
  }
  // A missing entry gives a text that no caption equals, so the comparison fails instead of a null
  // pointer being followed.
  static QString shown(const char* key) {
    const QAction* action = core::gProjekt().menuAction(shell::FindMenu(QLatin1String(key), true));
    return action ? action->text() : QStringLiteral("<no entry>");
  }
  static QString title(const char* key) {
    const core::TaxForm* page = core::gTaxForms().Item(QLatin1String(key));
    return page ? page->Caption2 : QStringLiteral("<no page>");
  }
  // Closes every item with character 255, the last one too: "Zellweger" and an empty first name
  // are stored as the name followed by two separators.
  static void handOver(const QString& group, const QStringList& items) {
    core::TaxForm& entry = core::gUebergabeForms().Add(core::uebergabeKey(group, QStringLiteral("A")));
    entry.Uebergabe = items.join(QChar(255)) + QChar(255);
  }

 private:
  QMainWindow window_;
};

// The names are trimmed and joined with one blank, so " Frehner" and "Hans" give "Frehner Hans",
// and a name of blanks counts as none. A05 is the sixth sheet counted from A00, hence "Blatt &6".
TEST_F(ArSeriesCaptions, TheStoredNamesTheOpenSheetAndTheReset) {
  EXPECT_EQ(shown("A00 AAA"), "Blatt &1");
  handOver(QStringLiteral("A00"), {" Frehner", "Hans"});
  handOver(QStringLiteral("A11"), {"Zellweger", ""});
  handOver(QStringLiteral("A05"), {" ", ""});
  shell::AddFederalForms(0);
  EXPECT_EQ(shown("A00 AAA"), "Frehner Hans");
  EXPECT_EQ(title("A00 AAA"), "Frehner Hans");
  EXPECT_EQ(shown("A11 AAA"), "Zellweger");
  EXPECT_EQ(shown("A05 AAA"), "Blatt &6") << "no names: the stored caption";

  // The open sheet's page A relabels its own entry only.
  core::valueStore().pages.VA(0, 4) = QStringLiteral(" Meier ");
  core::valueStore().pages.VA(0, 5) = QStringLiteral("Eva");
  // These three fields mark page A of A03 as the open sheet, whose names then come from the page
  // values set above and not from a stored record.
  core::TaxForm& open = core::gTaxForm();
  open.curName = QStringLiteral("AA");
  open.curDBField = QStringLiteral("A03");
  open.curPage = QStringLiteral("A");
  core::gProjekt().FB = true;
  static_cast<canton::ar::ArCantonLayer&>(core::cantonLayer()).SerienMenusEnable(false);
  EXPECT_EQ(shown("A03 AAA"), "Meier Eva");
  EXPECT_EQ(shown("A00 AAA"), "Frehner Hans");
  core::gProjekt().FB = false;

  // The stored records are still there, so the captions must go back because of the argument -1.
  // The menu text carries the mnemonic "&", the page title does not.
  shell::AddFederalForms(-1);
  EXPECT_EQ(shown("A00 AAA"), "Blatt &1");
  EXPECT_EQ(shown("A03 AAA"), "Blatt &4");
  EXPECT_EQ(title("A00 AAA"), "Blatt 1");
}

}  // namespace
