/*
 * Checks how a link between fields is switched on and off, first in the plain functions of
 * LinkStates and then on an open page. A hidden cell holds the state: a link with a bit is on
 * while its bit is set, and a link with bit 0 is on while the cell is 0. LinkedFieldsColorChange
 * carries the cells over into each found field's colours and its link's Linked flag. In the other
 * direction, leaving a field that was typed over changes the cell, at once or after a question.
 * The links are made while the page opens, so a test sets canton_->links before opening it.
 */
#include "core/CantonServices.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/Texts.h"
#include "forms/LinkStates.h"
#include "tests/forms/InputWindowFixture.h"

#include <gtest/gtest.h>

using forms_testing::inputCalls;

namespace {

// The input page with links made when it opens.
class LinkedFields : public forms_testing::InputWindow {
 protected:
  static core::ValueArray& vd() { return core::valueStore().pages.VD; }
  // A bit of 0 makes a flag link. fieldcolS names a master-data column that can decide the state
  // in place of the cell; 0 names none.
  static core::LinkedField& bitLink(const char* key, const char* related, int bit, std::int16_t cell, bool overwrite = true,
                                    std::int32_t fieldcolS = 0) {
    return core::gLinkedFields().Add(QString::fromLatin1(key), QString::fromUtf8(related), QString(), cell, bit, true, 0, 0, overwrite,
                                     fieldcolS);
  }
  // Opens the page, sets the hidden cells and recolours.
  forms::Formular& openWith(std::initializer_list<std::pair<int, const char*>> cells) {
    forms::Formular& w = open();
    // The cells are filled after the page has opened, so the links have to be read again before
    // colours and states are compared.
    for (const auto& [index, value] : cells) vd()(0, index) = QString::fromLatin1(value);
    w.LinkedFieldsColorChange();
    return w;
  }
};

TEST(LinkStates, TheStoredStateFollowsTheBitAndTheClearingFlag) {
  struct Case {
    int a, b, bitInVD;
    bool clearing;
    int result;
  };
  // The rows agree with one rule. When a is above b the result is a - b whatever the flag: 6 - 4 =
  // 2, 3 - 1 = 2, 5 - 0 = 5. Otherwise a stays as it is without clearing, and clearing gives 0 for
  // a link with a bit and 1 for a link without one.
  const Case cases[] = {{6, 4, 4, true, 2}, {4, 4, 4, false, 4}, {4, 4, 4, true, 0}, {1, 4, 4, true, 0}, {3, 1, 1, false, 2},
                        {1, 1, 1, false, 1}, {0, 1, 1, false, 0}, {0, 0, 0, true, 1}, {0, 0, 0, false, 0}, {5, 0, 0, true, 5}};
  for (const Case& c : cases) EXPECT_EQ(forms::AdaptedVD(c.a, c.b, c.bitInVD, c.clearing), c.result) << c.a << " " << c.b << " " << c.clearing;
  // Cells are text: outer blanks are ignored, text that is no number counts as 0, and a fraction
  // is rounded, 2.6 to 3.
  for (const auto& [cell, number] : {std::pair{" 6 ", 6}, {"", 0}, {"abc", 0}, {"2.6", 3}, {"-1", -1}, {"1E3", 1000}})
    EXPECT_EQ(forms::VDNumber(QString::fromLatin1(cell)), number) << cell;
}

TEST(LinkStates, TheQuestionsInTheThreeLanguages) {
  // The first argument is the language: 1 German, 2 French, 3 Italian. The second chooses between
  // the question about a transfer (true) and the one about a calculation (false).
  const forms::LinkQuestion german = forms::LinkedFieldsMsgText(1, true);
  EXPECT_EQ(german.title, QStringLiteral("Automatischer Übertrag deaktivieren"));
  EXPECT_TRUE(german.text.endsWith(QStringLiteral("werden!\r\n\r\nWollen Sie jetzt den automatischen Übertrag deaktivieren?")));
  EXPECT_EQ(german.text.count(QStringLiteral("\r\n")), 5);
  EXPECT_EQ(forms::LinkedFieldsMsgText(2, false).title, QStringLiteral("Désactiver le calcul automatique"));
  const forms::LinkQuestion italian = forms::LinkedFieldsMsgText(3, false);
  EXPECT_EQ(italian.title, QStringLiteral("Disattivare il calcolo automatico"));
  EXPECT_EQ(italian.text, QStringLiteral("Questo campo e calcolato automaticamente dal programma.\r\n\r\nVuole disattivare il calcolo automatico adesso?"));
}

TEST_F(LinkedFields, TheColoursFollowTheKindAndTheStateOfTheLink) {
  canton_->links = [] {
    // The pairs differ in their cell alone, so the expected table shows what the state changes:
    // N003 and N004 differ in the background, N011 and N008 in nothing, A006 and A007 in the font.
    bitLink("N003", "AUFSTELLUNG", 1, 2);
    bitLink("N004", "AUFSTELLUNG", 1, 3);
    bitLink("N011", "KUNDEN", 1, 4, false);
    bitLink("N008", "KUNDEN", 1, 5, false);
    bitLink("A002", "GHS GHC", 1, 6, false);
    bitLink("A006", "GHS GHC", 1, 7);
    bitLink("A007", "GHS GHC", 1, 8);
    bitLink("N099", "", 1, 9);
  };
  openWith({{2, "1"}, {3, "0"}, {4, "1"}, {5, "0"}, {6, "1"}, {7, "1"}, {8, "0"}});
  struct Case {
    const char* code;
    std::int32_t back, font;
  };
  const Case cases[] = {{"N003", forms::kLinkGrey, forms::kLinkOnFont},      {"N004", forms::kLinkInputBlue, forms::kLinkOnFont},
                        {"N011", forms::kLinkGrey, forms::kLinkOnFont},      {"N008", forms::kLinkGrey, forms::kLinkOnFont},
                        {"A002", forms::kLinkGrey, forms::kLinkOnFont},      {"A006", forms::kLinkYellow, forms::kLinkOnFont},
                        {"A007", forms::kLinkYellow, forms::kLinkOffFont}};
  for (const Case& c : cases) {
    EXPECT_EQ(field(c.code).BackColor, c.back) << c.code;
    EXPECT_EQ(field(c.code).Fontcolor, c.font) << c.code;
  }
  // The pass also hands the link's own data to the field: the overwrite permission, stored as -1
  // for true, and the cell number, 7 for A006.
  EXPECT_EQ(field("A006").Overwrite, -1);
  EXPECT_EQ(field("A006").IndexOfVD, 7);
  EXPECT_FALSE(core::gLinkedFields().Item(QStringLiteral("N099")).Linked) << "the link of a missing field keeps its state";
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(LinkedFields, AMissingFieldIsNamedInInternalModeAndOtherFailuresLeaveThePageAsDrawn) {
  canton_->links = [] {
    // The missing field comes first on purpose: A006 must still get its colour after the message.
    bitLink("N099", "", 1, 9);
    bitLink("A006", "GHS GHC", 1, 7);
  };
  forms::Formular& w = open();
  dialogs().msgBoxAnswers = {1, 1};
  // The mode is global, so it is switched on for this one call. In the second pass it is off, and
  // the missing field is not reported again.
  core::runState().gInternalMode = true;
  w.LinkedFieldsColorChange();
  core::runState().gInternalMode = false;
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Feld VN099 im FORMULAR EAA nicht gefunden ! (ModMain, LinksFieldsInit, Case EAA)"));
  EXPECT_EQ(field("A006").BackColor, forms::kLinkYellow);

  // A master-data column the return does not have.
  bitLink("N003", "GHS GHC", 1, 2, true, 500);
  w.LinkedFieldsColorChange();
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[1].text.startsWith(QStringLiteral("ErrLFCC: 9 "))) << dialogs().msgBoxes[1].text.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes[1].text.endsWith(QStringLiteral("\r\nEAA VN003")));
}

TEST_F(LinkedFields, OnOtherPagesAMasterDataColumnDecidesTheState) {
  // The cell below says "1", which would switch the link on, but the true value in column 1
  // switches it off.
  core::gFelder().Item(1).Wert = true;
  canton_->links = [] { bitLink("N003", "GHS GHC", 1, 2, true, 1); };
  openWith({{2, "1"}});
  EXPECT_FALSE(core::gLinkedFields().Item(QStringLiteral("N003")).Linked);
  EXPECT_EQ(field("N003").Fontcolor, forms::kLinkOffFont);
  // The window is closed before the form changes. Opening the page again makes the links anew, so
  // no state is carried over from the first half.
  window_.reset();
  core::gTaxForm().IsGH = true;
  openWith({});
  // The main form keeps its cells in a store of its own; writing to the page's cells would not
  // reach it.
  core::valueStore().mainForm.VD(0, 2) = QStringLiteral("1");
  window().LinkedFieldsColorChange();
  EXPECT_TRUE(core::gLinkedFields().Item(QStringLiteral("N003")).Linked) << "the main form reads its cell";
}

TEST_F(LinkedFields, TypingOverABitLinkSwitchesItOffAtOnce) {
  canton_->links = [] { bitLink("N003", "GHS GHC", 4, 5); };
  // 6 contains bit 4, so the link is on. Typing over it leaves 6 - 4 = 2, and the other bit in the
  // cell survives.
  openWith({{5, "6"}});
  core::LinkedField& link = core::gLinkedFields().Item(QStringLiteral("N003"));
  ASSERT_TRUE(link.Linked);
  EXPECT_EQ(field("N003").Fontcolor, forms::kLinkOnFont);
  go("N003");
  // Link and field agree before the typing, so that 77 counts as a change.
  link.Value = core::amountOf(vn()(0, 3));
  type(QStringLiteral("77"));
  go("N004");
  EXPECT_EQ(vd()(0, 5), QStringLiteral("2"));
  EXPECT_FALSE(link.Linked);
  EXPECT_EQ(field("N003").Fontcolor, forms::kLinkOffFont);
  EXPECT_EQ(field("N003").BackColor, forms::kLinkYellow);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(current(), QStringLiteral("N004"));
  // Leaving without typing leaves a link alone.
  link.Linked = true;
  vd()(0, 5) = QStringLiteral("6");
  go("N003");
  go("N004");
  EXPECT_EQ(vd()(0, 5), QStringLiteral("6"));
}

TEST_F(LinkedFields, AFlagLinkAsksBeforeItIsTypedOver) {
  canton_->links = [] {
    // Bit 0 makes these flag links: a cell of 0 means on, and switching off writes 1.
    bitLink("N003", "GHS GHC", 0, 5);
    bitLink("N004", "DIALOG", 0, 6);
  };
  openWith({{5, "0"}, {6, "0"}});
  core::LinkedField& transfer = core::gLinkedFields().Item(QStringLiteral("N003"));
  core::LinkedField& dialog = core::gLinkedFields().Item(QStringLiteral("N004"));
  transfer.Value = core::Currency::fromInt(120);
  dialog.Value = core::Currency::fromInt(50);
  vn()(0, 3) = QStringLiteral("120.00");
  vn()(0, 4) = QStringLiteral("50.00");
  // Brings the amounts just stored into the fields of the open page.
  window().Ctrl_Refresh(true);

  // The dialog's value is kept without a question.
  go("N004");
  type(QStringLiteral("9"));
  go("N003");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(current(), QStringLiteral("N003"));

  // No: the transferred value comes back and the input stays.
  core::gProjekt().Sprachwahl = 1;
  dialogs().msgBoxAnswers.push_back(7);
  // Selecting the whole text makes the typed 5 replace 120.00 instead of being added to it.
  window().editControl()->selectAll();
  type(QStringLiteral("5"));
  go("N004");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 292);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("Automatischer Übertrag deaktivieren"));
  EXPECT_EQ(dialogs().msgBoxes[0].text, forms::LinkedFieldsMsgText(1, true).text);
  EXPECT_EQ(current(), QStringLiteral("N003"));
  EXPECT_EQ(vn()(0, 3), QStringLiteral("120.00"));
  EXPECT_TRUE(transfer.Linked);

  // Yes: the link is off, its cell 1, its font red.
  dialogs().msgBoxAnswers.push_back(6);
  window().editControl()->selectAll();
  type(QStringLiteral("5"));
  // The same move as before now goes through, because the answer was Yes.
  go("N004");
  EXPECT_EQ(current(), QStringLiteral("N004"));
  EXPECT_EQ(vd()(0, 5), QStringLiteral("1"));
  EXPECT_FALSE(transfer.Linked);
  EXPECT_EQ(field("N003").Fontcolor, forms::kLinkOffFont);
}

TEST_F(LinkedFields, TypingOverALinkedTextSwitchesItOff) {
  canton_->links = [] { bitLink("A002", "", 1, 4); };
  // The cell holds just the bit of this link, so switching it off leaves 1 - 1 = 0. A text link is
  // compared by its Text, which is set to the field's content first.
  openWith({{4, "1"}});
  core::LinkedField& link = core::gLinkedFields().Item(QStringLiteral("A002"));
  link.Text = va()(0, 2);
  go("A002");
  type(QStringLiteral("x"));
  go("N003");
  EXPECT_EQ(vd()(0, 4), QStringLiteral("0"));
  EXPECT_FALSE(link.Linked);
  EXPECT_EQ(field("A002").Fontcolor, forms::kLinkOffFont);
}

}  // namespace
