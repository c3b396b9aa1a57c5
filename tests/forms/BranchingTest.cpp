/*
 * Checks how a field's link leads from the open page to another form: directly, through the
 * chooser, past the overwrite confirmation, from an option image and from the field menu. The
 * tests fill the global form catalogue and link table, open a page, move to a field and then call
 * or click the window's handlers. What the window asks of the shell and the confirmation is
 * recorded as text in inputCalls(), which is cleared just before the act so that opening the page
 * and moving the focus do not count. Links given through canton_->links are set before open().
 */
#include "core/Globals.h"
#include "forms/LinkStates.h"
#include "forms/frmLinkedFields.h"
#include "tests/forms/ClicksFixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

using forms_testing::inputCalls;

namespace {

// Adds a small catalogue to the click page. The three GHS pages share one caption and only GHC has
// a second one, so lists can be checked for telling them apart; XXX XXA is deliberately absent and
// serves as the unknown page.
class Branching : public forms_testing::PageClicks {
 protected:
  void SetUp() override {
    PageClicks::SetUp();
    page("GHS GHB", "Steuererklärung", "");
    page("GHS GHC", "Steuererklärung", "Reingewinn");
    page("GHS GHD", "Steuererklärung", "");
    page("EAL EAA", "Wertschriften", "");
  }
  // The key is stored in the entry as well as used to add it. Captions are read as UTF-8 because
  // of their umlauts; the keys are plain ASCII.
  static core::TaxForm& page(const char* key, const char* caption, const char* caption2) {
    core::TaxForm& entry = core::gTaxForms().Add(QString::fromLatin1(key));
    entry.key = QString::fromLatin1(key);
    entry.Caption = QString::fromUtf8(caption);
    entry.Caption2 = QString::fromUtf8(caption2);
    return entry;
  }
  // Adds a link to the global table with bit 1. The cell is the column of VD that holds the link's
  // switch: a link with cell 33 is off while vd()(0, 33) is "0". Links add up until
  // resetLinkedFields() is called.
  static core::LinkedField& target(const char* key, const char* related, const char* caption = "", bool overwrite = false,
                                   std::int16_t cell = 0) {
    return core::gLinkedFields().Add(QString::fromLatin1(key), QString::fromUtf8(related), QString::fromUtf8(caption), cell, 1, true, 0, 0,
                                     overwrite, 0);
  }
  // Keeps only the calls that open something or ask for confirmation, in their order, so
  // recalculations and other shell calls do not disturb the comparisons. The spelling
  // LoadToobarForms has to match what the recorder writes.
  QStringList opened() const { return inputCalls().filter(QRegularExpression(QStringLiteral("^(LoadToobarForms|OpenForm|ShowFieldDialog|ShowFrmOverwrite)"))); }
  // The lines of the chooser when it shows, which is then cancelled.
  QStringList chooserLines() {
    auto lines = std::make_shared<QStringList>();
    onModal([lines](QWidget& window) {
      auto* chooser = qobject_cast<forms::frmLinkedFields*>(&window);
      ASSERT_NE(chooser, nullptr);
      for (int i = 0; i < chooser->List1().count(); ++i) *lines << chooser->List1().item(i)->text();
      chooser->cmdOkEnd_Click(0);
    });
    return *lines;
  }
};

TEST_F(Branching, ADoubleClickOnTheFieldFollowsItsLink) {
  open();
  // OFFEN gets no menu entry, so KUNDEN|OFFEN|FAKTURA leaves two lines in the chooser. The
  // captions also show that the ampersand and the trailing dots are removed: "&Kunden..." becomes
  // "Kunden".
  shell_->menus[QStringLiteral("KUNDEN")] = forms::MenuEntry{11, 2, QStringLiteral("&Kunden...")};
  shell_->menus[QStringLiteral("FAKTURA")] = forms::MenuEntry{12, 4, QStringLiteral("Fa&ktura")};
  struct Case {
    const char* related;
    const char* caption;
    QStringList calls;
    QStringList lines;  // the chooser's, when it shows
  };
  // One page opens at once, while several show the chooser. For DIALOG the target stands in the
  // caption, and for AUFSTELLUNG followed by a page key the rest of the text is the page. A bare
  // menu key such as KUNDEN and a page missing from the catalogue open nothing, and no message box
  // appears either.
  const Case cases[] = {
      {"GHS GHB", "", {"LoadToobarForms(GHS GHB)"}, {}},
      {"GHS GHB¦GHS GHC¦GHS GHD¦", "", {}, {"Steuererklärung", "Steuererklärung Reingewinn", "Steuererklärung"}},
      {"DIALOG", "KUNDENSTAMM", {"OpenForm(KUNDENSTAMM)"}, {}},
      {"DIALOG", "KUNDEN|OFFEN|FAKTURA", {}, {"Kunden", "Faktura"}},
      {"KUNDEN", "", {}, {}},
      {"AUFSTELLUNGGHS GHC", "", {"LoadToobarForms(GHS GHC)"}, {}},
      {"XXX XXA", "", {}, {}},
  };
  for (const Case& c : cases) {
    // Without the reset the links of the earlier cases would still hang on A002 and could decide
    // the result.
    core::resetLinkedFields();
    target("A002", c.related, c.caption);
    go("A002");
    inputCalls().clear();
    QStringList lines;
    // The handler is set up before the call, because the chooser is answered while LinkedFormsLoad
    // is still running. It cancels with button 0, so the cases with lines expect no opening call.
    if (!c.lines.isEmpty()) {
      auto shown = std::make_shared<QStringList>();
      onModal([shown](QWidget& window) {
        auto* chooser = qobject_cast<forms::frmLinkedFields*>(&window);
        if (chooser == nullptr) return;
        for (int i = 0; i < chooser->List1().count(); ++i) *shown << chooser->List1().item(i)->text();
        chooser->cmdOkEnd_Click(0);
      });
      window().LinkedFormsLoad();
      lines = *shown;
    } else {
      window().LinkedFormsLoad();
    }
    EXPECT_EQ(opened(), c.calls) << c.related;
    EXPECT_EQ(lines, c.lines) << c.related;
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(Branching, ALinkSwitchedOffPassesTheOverwriteConfirmationFirst) {
  open();
  struct Case {
    const char* answer;
    QStringList calls;
  };
  // The answer is the value the confirmation writes into the link's cell. Empty leaves the "0" in
  // place and "0" writes it again, so both stop after the question; only "1" switches the link on
  // and lets the same call go on to GHS GHC.
  const Case cases[] = {{"", {"ShowFrmOverwrite"}}, {"0", {"ShowFrmOverwrite"}}, {"1", {"ShowFrmOverwrite", "LoadToobarForms(GHS GHC)"}}};
  for (const Case& c : cases) {
    core::resetLinkedFields();
    target("N003", "GHS GHC", "", true, 33);
    window().LinkedFieldsColorChange();
    // Set again for each case, since an answer of "1" stays in the cell.
    vd()(0, 33) = QStringLiteral("0");
    go("N003");
    overwrite_->answer = QString::fromLatin1(c.answer);
    inputCalls().clear();
    window().LinkedFormsLoad();
    EXPECT_EQ(opened(), c.calls) << c.answer;
  }
  // A link that is on branches at once.
  inputCalls().clear();
  // This relies on the last case having left "1" in cell 33; the confirmation must not be shown
  // again.
  window().LinkedFormsLoad();
  EXPECT_EQ(opened(), QStringList{"LoadToobarForms(GHS GHC)"});
}

TEST_F(Branching, TheOptionImageOpensTheDialogAndItsDoubleClickSwitchesTheLink) {
  canton_->links = [] { target("N008", "", "", true, 6); };
  forms::Formular& w = open();
  vd()(0, 6) = QStringLiteral("1");
  w.LinkedFieldsColorChange();
  ASSERT_EQ(w.content().colOptions.size(), 1u);
  QLabel* image = nullptr;
  // The image is picked by its tag, the same text that ShowFieldDialog is expected to receive.
  for (QLabel* label : w.findChildren<QLabel*>())
    if (label->property("tag").toString() == QStringLiteral("DLGEAVN008_0")) image = label;
  ASSERT_NE(image, nullptr);

  inputCalls().clear();
  QTest::mouseClick(image, Qt::LeftButton);
  EXPECT_EQ(opened(), QStringList{"ShowFieldDialog(DLGEAVN008_0)"});
  // The click also leaves the link's cell in SelVD. The confirmation writes its answer through
  // that index, so a wrong value there would switch another link.
  EXPECT_EQ(core::gTaxForm().SelVD, 6);

  // Cleared so that the later check proves the double click itself marks the page as changed.
  core::valueStore().gPageChanged = false;
  inputCalls().clear();
  // Images are counted from 1 but colOptions from 0, so image 1 is colOptions[0]. Each double
  // click flips the cell, here from "1" to "0" and then back, and the font colour follows.
  w.imgOptions_DblClick(1);
  EXPECT_EQ(vd()(0, 6), QStringLiteral("0"));
  EXPECT_EQ(calcs(), QStringList{"KantonKalk(0,1,0,)"});
  EXPECT_EQ(field("N008").Fontcolor, forms::kLinkOffFont);
  EXPECT_TRUE(core::valueStore().gPageChanged);
  w.imgOptions_DblClick(1);
  EXPECT_EQ(vd()(0, 6), QStringLiteral("1"));
  EXPECT_EQ(field("N008").Fontcolor, forms::kLinkOnFont);

  // An invisible image ignores clicks; a link that may not be typed over is not switched.
  w.content().colOptions[0].Visible = false;
  inputCalls().clear();
  w.imgOptions_Click(1);
  w.imgOptions_DblClick(1);
  EXPECT_TRUE(inputCalls().isEmpty());
  EXPECT_EQ(vd()(0, 6), QStringLiteral("1"));
  w.content().colOptions[0].Visible = true;
  w.content().colOptions[0].Overwrite = 0;
  // The image is visible again, so the zero in Overwrite is the only thing that keeps the cell at
  // "1".
  w.imgOptions_DblClick(1);
  EXPECT_EQ(vd()(0, 6), QStringLiteral("1"));
}

TEST_F(Branching, TheOptionImageOfAMasterDataLinkOpensTheMasterDataThroughTheConfirmation) {
  canton_->links = [] { target("N008", "DIALOG", "KUNDENSTAMM", true, 6); };
  forms::Formular& w = open();
  vd()(0, 6) = QStringLiteral("0");
  inputCalls().clear();
  // The link is off and the confirmation has no answer yet, so the click ends with the question.
  w.imgOptions_Click(1);
  EXPECT_EQ(opened(), QStringList{"ShowFrmOverwrite"});
  // The first click left the cell at "0", so the second one asks again. This time the answer
  // switches the link on and the click carries on to the master data.
  overwrite_->answer = QStringLiteral("1");
  inputCalls().clear();
  w.imgOptions_Click(1);
  EXPECT_EQ(opened(), (QStringList{"ShowFrmOverwrite", "OpenForm(KUNDENSTAMM)"}));
}

TEST_F(Branching, FieldMenuPageCaptionsByTheFormGroup) {
  struct Case {
    const char* key;
    const char* caption2;
    const char* kanton;
    const char* caption;
  };
  // On page A of the EB forms the third character gives the sheet, one higher than its value: 1
  // gives 2, A gives 11 and E gives 15, padded to two places. EB1 EBB is page B and takes the
  // ordinary caption, numbered by the last letter, so B gives 2. A second caption replaces the
  // number and is trimmed first.
  const Case cases[] = {{"EB1 EBA", "", "GE", "Blatt  2"},           {"EBA EBA", "", "GE", "Blatt 11"},
                        {"EBE EBA", "", "GE", "Blatt 15"},           {"BAA BAA", "", "GE", "Seite &1"},
                        {"XXM XMA", "", "GE", "Steuerpfl."},         {"XXF XFB", "", "GE", "Ehefrau"},
                        {"GHS GHC", "", "GE", "Seite &3"},           {"GHS GHC", " Reingewinn ", "GE", "Reingewinn"},
                        {"HC1 HCA", "", "ZH", "Seite &1"},           {"EB1 EBB", "", "GE", "Seite &2"}};
  for (const Case& c : cases) {
    core::TaxForm entry;
    entry.Caption2 = QString::fromUtf8(c.caption2);
    EXPECT_EQ(forms::FieldMenuPageCaption(QString::fromLatin1(c.key), entry, QString::fromLatin1(c.kanton)), QString::fromUtf8(c.caption))
        << c.key;
  }
}

TEST_F(Branching, TheFieldMenuShowsThePagesOfTheFormAndTheLinkedForms) {
  // GHB and GHC belong to one form and must share an entry with two pages below it; XXX XXA is not
  // in the catalogue and must leave no trace.
  canton_->links = [] { target("N003", "GHS GHB¦GHS GHC¦EAL EAA¦XXX XXA¦"); };
  // Four letters give four page entries, and the current page B is the one that is switched off.
  core::gTaxForm().Pages = QStringLiteral("ABCD");
  core::gTaxForm().page = QStringLiteral("B");
  usePage(QStringLiteral("CLICKS"));
  forms::Formular& w = open();
  go("N003");
  auto seen = std::make_shared<QStringList>();
  // Writes the menu down as text: a 1 or 0 for the visibility of four entries, then the pages,
  // then each visible linked form with its pages indented and their keys taken from the action's
  // data.
  auto look = [seen](QMenu& menu) {
    for (const char* name : {"mnuSeiten", "mnuLinkForm", "mnuHauptformular", "mnuOptionen"})
      *seen << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(entry(menu, name)->isVisible());
    QMenu* pages = entry(menu, "mnuSeiten")->menu();
    for (QAction* item : pages->actions()) *seen << item->text() + (item->isEnabled() ? QString() : QStringLiteral(" (off)"));
    // Two forms are expected, so looking at a third would bring a surplus entry into the list. The
    // entry has to exist even when it is hidden.
    for (int k = 1; k <= 3; ++k) {
      QAction* form = entry(menu, qPrintable(QStringLiteral("mnuLinkForm%1").arg(k)));
      if (!form->isVisible()) continue;
      *seen << form->text();
      for (QAction* item : form->menu()->actions()) *seen << QStringLiteral("  ") + item->text() + QLatin1Char(' ') + item->data().toString();
    }
  };
  onPopup(look);
  QTest::mouseClick(w.contextButton(), Qt::LeftButton);
  EXPECT_EQ(*seen, (QStringList{"mnuSeiten 1", "mnuLinkForm 1", "mnuHauptformular 1", "mnuOptionen 0", "Seite &1", "Seite &2 (off)", "Seite &3",
                                "Seite &4", "Steuererklärung", "  Seite &2 GHS GHB", "  Reingewinn GHS GHC", "Wertschriften", "  Seite &1 EAL EAA"}));

  // A one-page form shows no page entries, a text field no links.
  core::gTaxForm().Pages = QStringLiteral("A---");
  go("A002");
  seen->clear();
  // The handler serves one menu only and is therefore set up again.
  onPopup(look);
  w.SSCommand1_Click();
  EXPECT_EQ(seen->mid(0, 2), (QStringList{"mnuSeiten 0", "mnuLinkForm 0"}));
}

TEST_F(Branching, TheFieldMenuShowsTwentyFormsAtMost) {
  QString related;
  for (int i = 0; i < 22; ++i) {
    // Both places take the same letter, so the keys run from "FAL FAA" to "FVL FVA" and each page
    // is a form of its own.
    const QString key = QStringLiteral("F%1L F%1A").arg(QChar('A' + i));
    page(qPrintable(key), qPrintable(QStringLiteral("Form %1").arg(i + 1)), "x");
    related += key + QStringLiteral("¦");
  }
  // The list is captured by value, because the function is kept in canton_->links and called
  // later.
  canton_->links = [related] { core::gLinkedFields().Add(QStringLiteral("N003"), related, QString(), 0, 1, true, 0, 0, false, 0); };
  forms::Formular& w = open();
  go("N003");
  auto forms = std::make_shared<QStringList>();
  onPopup([forms](QMenu& menu) {
    for (QAction* item : entry(menu, "mnuLinkForm")->menu()->actions())
      if (item->isVisible()) *forms << item->text();
  });
  w.SSCommand1_Click();
  // Of the 22 forms the first 20 stay in their order, and Form 21 and Form 22 are dropped.
  ASSERT_EQ(forms->size(), 20);
  EXPECT_EQ(forms->last(), QStringLiteral("Form 20"));
}

}  // namespace

namespace {

TEST_F(Branching, AMissingOptionPictureIsNamedOnce) {
  core::gProjekt().Pfad = dir();
  // More answers than the one expected message, so a repeated one would show up in the count
  // below.
  dialogs().msgBoxAnswers = {1, 1, 1, 1};
  forms::Formular& w = open();
  // Drawing twice must not repeat the message; the total stays at one, whether opening the page or
  // the first call raised it.
  w.CheckForDraw();
  w.CheckForDraw();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral("option0.bmp"))) << dialogs().msgBoxes[0].text.toStdString();
}

}  // namespace
