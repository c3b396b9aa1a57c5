/*
 * Tests the chooser that offers the targets of a link when there are several, from splitting the
 * list to opening the chosen one. Form_Load and Form_Activate are called directly where only the
 * lines matter; RemoteLoad runs the whole dialog and is answered by a timer set up beforehand.
 * Page captions come from the form catalogue and menu captions from the recording shell, so both
 * are filled before a chooser loads its list. What is opened is read back from inputCalls().
 */
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "forms/PageWindowState.h"
#include "forms/frmLinkedFields.h"
#include "tests/core/ValueStoreFixture.h"
#include "tests/forms/InputRecorders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTimer>

using forms_testing::inputCalls;

namespace {

// The chooser on the open return 1234 with the main form's pages in the catalogue.
class Chooser : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    inputCalls().clear();
    core::gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    core::gProjekt().Sprachwahl = 1;
    auto shell = std::make_unique<forms_testing::InputShell>();
    // The services take over the shell, and shell_ is only a way for the tests to reach its menus.
    // It must not be used once TearDown has replaced the services.
    shell_ = shell.get();
    forms::setShellServices(std::move(shell));
    for (const char* key : {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"}) page(QString::fromLatin1(key)).Caption = QStringLiteral("Steuererklärung");
    page(QStringLiteral("GHS GHC")).Caption2 = QStringLiteral("Reingewinn");
    core::gTaxForm() = page(QStringLiteral("GHS GHA"));
  }
  void TearDown() override {
    forms::setShellServices(nullptr);
    forms::resetPageWindowState();
    ValueStoreFixture::TearDown();
  }
  // Chooses in the chooser when it shows.
  static void answer(std::function<void(forms::frmLinkedFields&)> act) {
    // The timer fires only when an event loop runs, which here is the dialog's own. So answer()
    // has to come before RemoteLoad, which does not return until the dialog is closed.
    QTimer::singleShot(0, [act] {
      if (auto* chooser = qobject_cast<forms::frmLinkedFields*>(QApplication::activeModalWidget())) act(*chooser);
    });
  }
  forms_testing::InputShell* shell_ = nullptr;
};

const QString kThreePages = QStringLiteral("GHS GHB¦GHS GHC¦GHS GHD");

TEST_F(Chooser, ListsThePagesAndPreselectsTheFirstWithAState) {
  // The row's key is the page letter followed by the return number. C and D get a state and B
  // none, so the first page with a state is the second line.
  putRow(QStringLiteral("ZUSTAND"), QStringLiteral("C1234"), QStringLiteral("GHS"), QStringLiteral("E 01.01.2015"));
  putRow(QStringLiteral("ZUSTAND"), QStringLiteral("D1234"), QStringLiteral("GHS"), QStringLiteral("E 01.01.2015"));
  forms::frmLinkedFields chooser;
  chooser.Form_Load(kThreePages);
  ASSERT_EQ(chooser.List1().count(), 3);
  EXPECT_EQ(chooser.List1().item(0)->text(), QStringLiteral("Steuererklärung"));
  EXPECT_EQ(chooser.List1().item(1)->text(), QStringLiteral("Steuererklärung Reingewinn"));
  EXPECT_EQ(chooser.List1().currentRow(), 0);
  EXPECT_EQ(chooser.Label1().text(), QStringLiteral("Verzweigen zu Formular:"));
  // Loading leaves the first line selected; the move to row 1, page C, happens only on activation.
  chooser.Form_Activate();
  EXPECT_EQ(chooser.List1().currentRow(), 1);
  EXPECT_EQ(chooser.cmdOkEnd(1).text(), QStringLiteral("Weiter"));

  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // The checks are finished here, and the rest only saves a picture when a folder is named.
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  chooser.show();
  QApplication::processEvents();
  chooser.grab().save(folder + QStringLiteral("/chooser.png"));
}

TEST_F(Chooser, ContinueOpensTheChosenPageAndCancelNothing) {
  // The page has a menu entry, so its number 77 must be made current before the page loads.
  shell_->menus[QStringLiteral("GHS GHC")] = forms::MenuEntry{77, 3, QStringLiteral("Seite C")};
  answer([](forms::frmLinkedFields& chooser) {
    chooser.List1().setCurrentRow(1);
    chooser.cmdOkEnd_Click(1);
  });
  forms::frmLinkedFields().RemoteLoad(kThreePages);
  EXPECT_EQ(inputCalls().filter(QRegularExpression(QStringLiteral("^(setCurrentMenu|LoadToobarForms)"))),
            (QStringList{"setCurrentMenu(77)", "LoadToobarForms(GHS GHC)"}));
  // The letter of the chosen page is remembered: GHS GHC gives C.
  EXPECT_EQ(forms::pageWindowState().gMainFormPage, QStringLiteral("C"));

  inputCalls().clear();
  answer([](forms::frmLinkedFields& chooser) { chooser.cmdOkEnd_Click(0); });
  forms::frmLinkedFields().RemoteLoad(kThreePages);
  EXPECT_TRUE(inputCalls().filter(QStringLiteral("LoadToobarForms")).isEmpty());

  // A menu key goes to the guided input.
  shell_->menus[QStringLiteral("KUNDENSTAMM")] = forms::MenuEntry{5, 2, QStringLiteral("&Stammdaten...")};
  answer([](forms::frmLinkedFields& chooser) {
    EXPECT_EQ(chooser.List1().item(0)->text(), QStringLiteral("Stammdaten"));
    chooser.cmdOkEnd_Click(1);
  });
  // FEHLT has no menu entry and gets no line. The chooser still shows with the one line left, and
  // Continue works without a row being picked, as the first is already selected.
  forms::frmLinkedFields().RemoteLoad(QStringLiteral("KUNDENSTAMM|FEHLT"));
  EXPECT_TRUE(inputCalls().contains(QStringLiteral("OpenForm(KUNDENSTAMM)")));
}

// A list of menu keys may be joined by either separator, as a list of page keys may; each
// known key gets its line.
TEST_F(Chooser, ListsTheMenuKeysJoinedByEitherSeparator) {
  shell_->menus[QStringLiteral("KUNDENSTAMM")] = forms::MenuEntry{5, 2, QStringLiteral("&Stammdaten...")};
  shell_->menus[QStringLiteral("FRISTEN")] = forms::MenuEntry{6, 2, QStringLiteral("&Fristen")};
  // The broken bar takes two bytes in UTF-8, so the lists must be read with fromUtf8 to give a
  // single separator. FEHLT is dropped in the middle, and the keys after it keep their order.
  for (const char* list : {"KUNDENSTAMM|FEHLT|FRISTEN", "KUNDENSTAMM¦FEHLT¦FRISTEN"}) {
    SCOPED_TRACE(list);
    forms::frmLinkedFields chooser;
    chooser.Form_Load(QString::fromUtf8(list));
    EXPECT_EQ(chooser.keys(), (QStringList{"KUNDENSTAMM", "FRISTEN"}));
  }
  for (const char* list : {"GHS GHB|GHS GHC|GHS GHD", "GHS GHB¦GHS GHC¦GHS GHD"}) {
    SCOPED_TRACE(list);
    forms::frmLinkedFields chooser;
    chooser.Form_Load(QString::fromUtf8(list));
    EXPECT_EQ(chooser.keys(), (QStringList{"GHS GHB", "GHS GHC", "GHS GHD"}));
  }
}

}  // namespace
