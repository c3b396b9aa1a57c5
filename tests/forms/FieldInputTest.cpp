/*
 * Covers input into form fields, first through plain rule functions for rounding, lengths and zoom
 * keys, then through an open window. In the window tests a helper goes to a field, keys or
 * clipboard text reach the edit control or the list laid over it, and the result is read back from
 * the value arrays: va() for text fields and vn() for numeric ones, each indexed by the number in
 * the field code. Message boxes are answered from a queue that a test fills beforehand, and calls
 * leaving the window are recorded as strings.
 */
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/SchemaClientDb.h"
#include "core/Texts.h"
#include "forms/FieldInputRules.h"
#include "forms/PastedInput.h"
#include "forms/PrintFlags.h"
#include "platform/Win1252.h"
#include "platform/DbError.h"
#include "tests/forms/InputWindowFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QDir>
#include <QPainter>
#include <QFont>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>

using forms_testing::inputCalls;

// Halves round away from zero: 2.345 becomes 2.35 and -2.5 becomes -3. With no decimals a fraction
// that rounds to nothing is stored empty, yet a typed "0" stays "0". With wholePart set the value
// goes down to the next whole number, so 2.9 gives 2 and -2.5 gives -3. Reading stops at the first
// character that fits no number: "12abc" gives 12.
TEST(FieldInputRules, NumericValuesAreStoredFromTheirDigits) {
  struct Case {
    const char* text;
    int digits;
    bool wholePart;
    const char* stored;
  };
  // A value rounds once, from its full digits: 2.34499999 is 2.34, where rounding to three places
  // first would give 2.345 and then 2.35. The result for -0.004 carries no minus sign.
  const Case cases[] = {
      {"1234.5", 2, false, "1234.50"}, {"2.34499999", 2, false, "2.34"}, {"2.345", 2, false, "2.35"},
      {"-0.004", 2, false, "0.00"},    {".5", 2, false, "0.50"},         {"0", 2, false, "0.00"},
      {"-2.5", 0, false, "-3"},        {"2.5", 0, false, "3"},           {"0.4", 0, false, ""},
      {"0", 0, false, "0"},            {"0.0", 0, false, "0.0"},         {"-2.5", 0, true, "-3"},
      {"2.9", 0, true, "2"},           {"-", 0, false, ""},              {".", 2, false, ""},
      {"Franken", 0, false, ""},       {"", 2, false, ""},               {"1 234", 0, false, "1234"},
      {"1E3", 2, false, "1000.00"},    {"99.995", 2, false, "100.00"},   {"12abc", 0, false, "12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms::StoredNumericValue(QString::fromLatin1(c.text), static_cast<std::int16_t>(c.digits), c.wholePart),
              QString::fromLatin1(c.stored))
        << c.text << " " << c.digits;
}

// What a numeric field takes as one amount: its text once a key or a paste has changed it.
TEST(FieldInputRules, WhatReadsAsOneAmount) {
  // Empty text, "-" and "." count as amounts because typing passes through them on the way to one.
  // A point and a comma both act as the decimal mark, and one of them is the limit, so "1.2,3"
  // fails. An exponent is refused here although StoredNumericValue can read "1E3".
  const std::pair<const char*, bool> cases[] = {
      {"", true},        {"-", true},       {".", true},       {"-.5", true},      {"-123456.78", true}, {"1'234,5", true},
      {" - 1 234 ", true}, {"1.2.3", false}, {"1.2,3", false},  {"1e308", false},   {"1E3", false},       {"12-3", false},
      {"5000-", false},  {"--5", false},    {".-5", false},    {"+5", false},      {"1\t2", false},      {"12abc", false},
  };
  for (const auto& [text, amount] : cases) EXPECT_EQ(forms::IsAmountInput(QString::fromLatin1(text)), amount) << text;
  // A pasted amount may bring a line break at its ends, never one between its characters.
  const std::pair<const char*, bool> inside[] = {{"4711\r\n", false}, {"\t4711", false}, {"4\t711", true}, {"\n\n", false}, {"", false}};
  for (const auto& [text, held] : inside) EXPECT_EQ(forms::ControlCharacterInside(QString::fromLatin1(text)), held) << text;
}

// The length depends on canton, form and a third letter together: "GE" with "GH" gives 15 for "A"
// but 10 for "B". The federal rule gives 7 for index 8 and 0 where it does not apply.
TEST(FieldInputRules, InputLengths) {
  EXPECT_EQ(forms::NumericMaxLength("GE", "GH", "A"), 15);
  EXPECT_EQ(forms::NumericMaxLength("GE", "GH", "B"), 10);
  EXPECT_EQ(forms::NumericMaxLength("GE", "EA", "A"), 10);
  for (const char* k : {"BL", "BS", "SO", "ZG"}) EXPECT_EQ(forms::NumericMaxLength(k, "GH", "A"), 12) << k;
  EXPECT_EQ(forms::NumericMaxLength("ZH", "GH", "A"), 10);
  EXPECT_EQ(forms::FederalFieldMaxLength("VSA", "VA", 8), 7);
  EXPECT_EQ(forms::FederalFieldMaxLength("PGA", "VA", 8), 7);
  EXPECT_EQ(forms::FederalFieldMaxLength("VSA", "VA", 9), 0);
  EXPECT_EQ(forms::FederalFieldMaxLength("VSB", "VA", 8), 0);
  // Combo texts of numeric fields.
  EXPECT_EQ(forms::ComboNumericMaxLength("GE", "", 8, 0, "EA", "A"), 8);
  // Decimals make room for one more character, 8 becoming 9. The 15 of the "GE" and "GH" pair
  // takes precedence over the field's size, and "##" shortens the length for "ZH" but not for
  // "GE".
  EXPECT_EQ(forms::ComboNumericMaxLength("GE", "", 8, 2, "EA", "A"), 9);
  EXPECT_EQ(forms::ComboNumericMaxLength("GE", "", 8, 2, "GH", "A"), 15);
  EXPECT_EQ(forms::ComboNumericMaxLength("GE", "##", 8, 0, "EA", "A"), 8);
  EXPECT_EQ(forms::ComboNumericMaxLength("ZH", "##", 8, 0, "EA", "A"), 4);
  EXPECT_EQ(forms::ComboNumericMaxLength("ZH", "##", 5, 2, "EA", "A"), 3);
  // The largest amount named when a typed amount is too long, and what counts in its length.
  EXPECT_EQ(forms::LargestAmount(10, 0), QStringLiteral("9'999'999'999"));
  EXPECT_EQ(forms::LargestAmount(15, 0), QStringLiteral("999'999'999'999'999"));
  // The decimal point uses up one of the places and the thousands marks none: 7 digits, the point
  // and 2 decimals make 10. One digit before the point remains even when the length is too small
  // for it, as with 3 and 2.
  EXPECT_EQ(forms::LargestAmount(10, 2), QStringLiteral("9'999'999.99"));
  EXPECT_EQ(forms::LargestAmount(3, 2), QStringLiteral("9.99"));
  EXPECT_EQ(forms::AmountLength(QStringLiteral(" 9'999'999'999 ")), 10);
  // The minus and the point count, the thousands mark does not: "-1'234.50" has 1 + 4 + 1 + 2 = 8.
  // Blanks at the ends are left out as well.
  EXPECT_EQ(forms::AmountLength(QStringLiteral("-1'234.50")), 8);
}

TEST(FieldInputRules, ZoomKeys) {
  using forms::ZoomKey;
  // The first flag stands for Ctrl and the second for Alt. For the digits Ctrl enlarges and Alt
  // reduces by the same amount, so 57 gives 9 or -9.
  EXPECT_EQ(forms::ZoomKeyOf(57, true, false).delta, 9);
  EXPECT_EQ(forms::ZoomKeyOf(57, false, true).delta, -9);
  EXPECT_EQ(forms::ZoomKeyOf(35, true, false).delta, -1);
  EXPECT_EQ(forms::ZoomKeyOf(33, false, true).delta, -9);
  EXPECT_EQ(forms::ZoomKeyOf(48, false, true).delta, -10);
  EXPECT_EQ(forms::ZoomKeyOf(48, true, false).delta, 10);
  EXPECT_EQ(forms::ZoomKeyOf(101, true, false).delta, 5);
  EXPECT_EQ(forms::ZoomKeyOf(107, false, true).delta, 20);
  EXPECT_EQ(forms::ZoomKeyOf(189, true, false).delta, -20);
  EXPECT_EQ(forms::ZoomKeyOf(109, true, false).delta, -20);
  // Nothing and NotAZoomKey are different answers: the first belongs to a key that is known here
  // but changes no zoom in this combination, the second to a key such as 86 that the zoom has no
  // part in.
  EXPECT_EQ(forms::ZoomKeyOf(109, false, true).kind, ZoomKey::Nothing);
  EXPECT_EQ(forms::ZoomKeyOf(50, true, false).kind, ZoomKey::Nothing);
  EXPECT_EQ(forms::ZoomKeyOf(96, true, false).kind, ZoomKey::FitWidth);
  EXPECT_EQ(forms::ZoomKeyOf(86, true, false).kind, ZoomKey::NotAZoomKey);
  // The zoom is held between 20 and 500 percent, whatever the step adds up to.
  EXPECT_EQ(forms::LimitZoom(504), 500);
  EXPECT_EQ(forms::LimitZoom(3), 20);
}

class FieldInput : public forms_testing::InputWindow {};

// Positions and sizes scale with the zoom and are compared in millimetres, with 0.3 allowed for
// rounding to whole pixels. The control's font is the field's size scaled, less 2 points and at
// least 1: size 10 gives 18 at 200 percent, and at 20 percent 2 - 2 = 0 is raised to 1.
TEST_F(FieldInput, TheEditControlFloatsOverTheFieldAtEveryZoom) {
  struct Case {
    int zoom;
    double x, y, width, height, points;
  };
  for (const Case& c : {Case{100, 30, 50, 4.5, 5, 8}, Case{200, 60, 100, 9, 10, 18}, Case{20, 6, 10, 0.9, 1, 1}}) {
    forms::Formular& w = open(c.zoom);
    const QLineEdit* edit = w.editControl();
    ASSERT_TRUE(edit->isVisible()) << c.zoom;
    EXPECT_EQ(current(), QStringLiteral("A001"));
    EXPECT_NEAR(mm(edit->x()), c.x, 0.3) << c.zoom;
    EXPECT_NEAR(mm(edit->y()), c.y, 0.3) << c.zoom;
    EXPECT_NEAR(mm(edit->width()), c.width, 0.3) << c.zoom;
    EXPECT_NEAR(mm(edit->height()), c.height, 0.3) << c.zoom;
    EXPECT_DOUBLE_EQ(edit->font().pointSizeF(), std::max(1.0, 11 * c.zoom / 100.0 - 2)) << "field font 11";
    field("A001").FontSize = 10;
    // Changing the field's font size does not reach the control by itself; the drawing check
    // applies it.
    w.CheckForDraw();
    EXPECT_DOUBLE_EQ(edit->font().pointSizeF(), c.points) << c.zoom;
    w.Unload();
  }
}

TEST_F(FieldInput, AFailurePlacingTheInputIsShownAndTheWindowStaysUsable) {
  writeFile(QStringLiteral("fiskaro2015.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><fiskaro><software version=\"Juristische Personen\"><canton canton=\"GE\">"
            "<cbo name=\"EA_A_A\"><fields><field>7</field></fields><elements_d>"
            "<element description=\"Teil I\">PartI</element></elements_d></cbo></canton></software></fiskaro>");
  programFolderHere();
  core::gProjekt().Sprachwahl = 1;
  // The error is raised while the list of A007 is being filled, in the middle of placing the input
  // over the field. It must end in a message and not leave the window's event handling as an
  // exception.
  canton_->onFillTeilListe = [] {
    throw platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Die Liste ist nicht lesbar."), 3078);
  };
  forms::Formular& w = open(100);
  // More answers than one are queued because the message can come up again with each placing.
  dialogs().msgBoxAnswers = {1, 1, 1, 1};
  go("A007");
  // Shown at each placing of the input over the field (the page may be drawn more than once).
  const std::size_t shown = dialogs().msgBoxes.size();
  ASSERT_GE(shown, 1u);
  for (const auto& box : dialogs().msgBoxes) {
    EXPECT_EQ(box.text, QStringLiteral("Die Liste ist nicht lesbar. Nr.:3078 EingabeMove"));
    EXPECT_EQ(box.style, 0);
    EXPECT_EQ(box.title, QString());
  }
  // A field without that list takes the input normally, and the number of messages stays what it
  // was, so the failure leaves nothing behind.
  go("A002");
  EXPECT_TRUE(w.editControl()->isVisible());
  EXPECT_EQ(dialogs().msgBoxes.size(), shown);
  w.Unload();
}

// The configuration gives a list to field 7, which is A007. Entering it replaces the edit control
// by the combo, already open; the other fields show or hide the menu button according to their own
// directive.
TEST_F(FieldInput, ListFieldsGetTheComboAndButtonsFollowTheDirectives) {
  writeFile(QStringLiteral("fiskaro2015.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><fiskaro><software version=\"Juristische Personen\"><canton canton=\"GE\">"
            "<cbo name=\"EA_A_A\"><fields><field>7</field></fields><elements_d>"
            "<element description=\"Hauptsitz\">1</element><element description=\"Betriebsst\xC3\xA4tte\">2</element>"
            "</elements_d></cbo></canton></software></fiskaro>");
  programFolderHere();
  core::gProjekt().Sprachwahl = 1;
  forms::Formular& w = open(150);
  go("A002");
  EXPECT_TRUE(w.contextButton()->isVisible());
  go("A007");
  ASSERT_TRUE(w.bolComboIsVisible());
  forms::DataCombo* combo = w.comboControl();
  EXPECT_TRUE(combo->isVisible());
  EXPECT_FALSE(w.editControl()->isVisible());
  // The combo is 1.5 higher than the field before zooming: (5 + 1.5) * 1.5 = 9.75 mm. Its top is
  // the field's 100 scaled to 150, less what the page is scrolled by.
  EXPECT_NEAR(mm(combo->height()), (105 - 100 + 1.5) * 1.5, 0.3);
  EXPECT_NEAR(mm(combo->y()), 100 * 1.5 - w.drawState().sngShiftY, 0.3);
  // A blank row comes before the configured ones, so an entry's row number in the list is one
  // higher than its place counted from zero in the file.
  EXPECT_EQ(combo->rows(), (QStringList{" ", "1\tHauptsitz", "2\tBetriebsstätte"}));
  EXPECT_EQ(combo->maxVisibleItems(), 10);
  EXPECT_TRUE(combo->popupShown());
  EXPECT_FALSE(w.contextButton()->isVisible()) << "the combo's focus hides the field menu button";
  combo->hidePopup();
  go("A009");
  EXPECT_FALSE(w.contextButton()->isVisible()) << "#OR";
  // A check box hides it when the input is placed; the drawing then puts it half a button
  // beside the box.
  go("A010");
  EXPECT_TRUE(w.contextButton()->isVisible()) << "#C";
  // The box ends at 80 and is 5 wide, so the button starts at 82.5, or 123.75 mm at this zoom,
  // less the horizontal scroll.
  EXPECT_NEAR(mm(w.contextButton()->x()), (80 + 0.5 * 5) * 1.5 - w.drawState().sngShiftX, 0.3);
}

// A result of 0 means that the character is swallowed. The codes of Tab, Enter, Ctrl+C and Ctrl+V
// are among them, while Backspace passes through.
TEST_F(FieldInput, CharactersTheFieldsRefuse) {
  forms::Formular& w = open();
  EXPECT_EQ(w.Eing_Keypress(9), 0);
  EXPECT_EQ(w.Eing_Keypress(13), 0);
  EXPECT_EQ(w.Eing_Keypress(3), 0);
  EXPECT_EQ(w.Eing_Keypress(22), 0);
  EXPECT_EQ(w.Eing_Keypress(8), 8);
  EXPECT_EQ(w.Eing_Keypress(0x20AC), 0x20AC) << "the euro sign is Windows-1252";
  EXPECT_EQ(w.Eing_Keypress(0x0151), 0) << "ő is not";
  // "ÿ" is refused although Windows-1252 has it, so belonging to that code page is not the whole
  // rule. The value array already holds the text while the field is still current.
  type(QStringLiteral("Aÿb"));
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("Ab"));
  EXPECT_EQ(va()(0, 1), QStringLiteral("Ab"));

  go("N003");
  // Traced: "a" and "x" are dropped, the second "-" is refused behind digits and the second "."
  // because a point is there already. The blank is allowed, which leaves "-12.3 4".
  type(QStringLiteral("-1a2.-3. 4x"));
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("-12.3 4"));
}

TEST_F(FieldInput, TheStoredFormOfTypedAndPastedValues) {
  forms::Formular& w = open();
  go("N003");
  QApplication::clipboard()->setText(QStringLiteral("1'234,5"));
  key(Qt::Key_V, Qt::ControlModifier);
  // The control goes on showing the pasted spelling while the array holds the normal form with its
  // two decimals.
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("1'234,5"));
  EXPECT_EQ(vn()(0, 3), QStringLiteral("1234.50"));
  go("N004");
  // N004 has no decimals, so the rounding rules show directly. Selecting everything first makes
  // each typed value replace the one before it.
  for (auto [typed, stored] : {std::pair{"-2.5", "-3"}, {"0.4", ""}, {"0", "0"}}) {
    w.editControl()->selectAll();
    type(QString::fromLatin1(typed));
    EXPECT_EQ(vn()(0, 4), QString::fromLatin1(stored)) << typed;
  }
  // A pasted text loses what the stored texts cannot carry, and the user is told once.
  go("A002");
  dialogs().msgBoxAnswers.push_back(1);
  // "ő" occurs twice but is named once in the message, followed by "ÿ"; what remains is "Obrg".
  QApplication::clipboard()->setText(QStringLiteral("Ob\u0151rg\u0151ÿ"));
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(va()(0, 2), QStringLiteral("Obrg"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            core::GetSprachText(QStringLiteral("Zeichen beim Einfügen entfernt")).replace(QStringLiteral("%s"), QStringLiteral("\"\u0151\", \"ÿ\"")));
  // An empty clipboard removes the selection.
  QApplication::clipboard()->clear();
  // Selects "br" in "Obrg". Pasting nothing in its place leaves "Og", which the cut below then
  // takes apart.
  w.editControl()->setSelection(1, 2);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(va()(0, 2), QStringLiteral("Og"));
  // Ctrl+X cuts the selection; without one it does nothing.
  w.editControl()->setSelection(0, 1);
  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("O"));
  EXPECT_EQ(va()(0, 2), QStringLiteral("g"));
  w.editControl()->setCursorPosition(0);
  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("g"));
  EXPECT_EQ(va()(0, 2), QStringLiteral("g"));
  // A cut without a selection must not overwrite the clipboard, so the "O" from the cut before is
  // still there.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("O"));
}

// A pasted text loses its control characters and what Windows-1252 cannot carry; each kind is
// named once, in the order met, a character beyond the first plane whole.
TEST_F(FieldInput, APastedTextIsCleanedAndWhatGoesIsNamed) {
  programFolderHere();
  core::gProjekt().Sprachwahl = 1;
  // The line break of two characters is reported as one, and the later single one adds no second
  // entry. The character beyond the first plane takes two UTF-16 units, and cutting between them
  // would leave broken text and two entries instead of one.
  const forms::CleanedPaste paste =
      forms::CleanPastedText(QStringLiteral("Muster\tAG\r\nBern\u0001\u0151\n\u007F\u0085x\U0001F600y\u0151"));
  EXPECT_EQ(paste.kept, QStringLiteral("MusterAGBernxy"));
  EXPECT_EQ(paste.removed, (QStringList{"Tabulator", "Zeilenumbruch", "Steuerzeichen (Code 1)", "\"\u0151\"",
                                        "Steuerzeichen (Code 127)", "Steuerzeichen (Code 133)", "\"\U0001F600\""}));
  core::gProjekt().Sprachwahl = 2;
  EXPECT_EQ(forms::CleanPastedText(QStringLiteral("\t\n")).removed, (QStringList{"tabulation", "saut de ligne"}));
  // Thousands mark, decimal comma, accents and the euro sign come through untouched, and an empty
  // list of removals is what tells the caller that no message is due.
  const forms::CleanedPaste clean = forms::CleanPastedText(QStringLiteral("Genève 1'234,50 €"));
  EXPECT_EQ(clean.kept, QStringLiteral("Genève 1'234,50 €"));
  EXPECT_TRUE(clean.removed.isEmpty());
}

// A typed character replaces the selection: it is refused only when the text it leaves is no
// amount (a second "-" or ".", a "-" behind digits, an exponent), never for what it replaces.
TEST_F(FieldInput, ATypedCharacterCountsAgainstTheTextItLeaves) {
  forms::Formular& w = open();
  go("N003");
  struct Case {
    const char* held;
    int from, length;  // the selection the typing replaces; a length of -1 selects it all
    const char* typed;
    const char* shown;
    const char* stored;
  };
  // The fourth case selects the 9 characters behind the minus, so typing 5000 keeps the sign. A
  // minus typed at the front of "5000" is taken and one at its end is refused. "1e308" loses its
  // "e" and becomes 1308.
  const Case cases[] = {
      {"-123456.78", 0, -1, "-5000", "-5000", "-5000.00"}, {"-20.00", 0, -1, "-30.5", "-30.5", "-30.50"},
      {"12.25", 0, -1, ".5", ".5", "0.50"},              {"-123456.78", 1, 9, "5000", "-5000", "-5000.00"},
      {"-20.00", 3, 0, "-", "-20.00", "-20.00"},          {"5000", 0, 0, "-", "-5000", "-5000.00"},
      {"5000", 4, 0, "-", "5000", "5000.00"},             {"12.25", 2, 0, ".", "12.25", "12.25"},
      {"", 0, -1, "1.2.3", "1.23", "1.23"},               {"", 0, -1, "1e308", "1308", "1308.00"},
      {"", 0, -1, "12-3", "123", "123.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w.editControl()->selectAll();
    type(QString::fromLatin1(c.held));
    // A length of 0 places only the cursor, so the character is inserted and nothing is replaced.
    if (c.length < 0) w.editControl()->selectAll();
    else if (c.length > 0) w.editControl()->setSelection(c.from, c.length);
    else w.editControl()->setCursorPosition(c.from);
    type(QString::fromLatin1(c.typed));
    EXPECT_EQ(w.editControl()->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(vn()(0, 3), QString::fromLatin1(c.stored));
  }
}

// A paste into a numeric field that would leave no amount there is refused with a message, and
// the field keeps what it held; thousands marks and a decimal comma are read as typing cannot.
TEST_F(FieldInput, APasteThatLeavesNoAmountIsRefusedAndSaysSo) {
  programFolderHere();
  core::gProjekt().Sprachwahl = 1;
  forms::Formular& w = open();
  go("N003");
  type(QStringLiteral("12.5"));
  ASSERT_EQ(vn()(0, 3), QStringLiteral("12.50"));
  // The clipboard text is judged whole, not character by character as typing is, so "1.2.3" is
  // refused here while typing it gives 1.23. "1,234.50" fails because comma and point would both
  // be decimal marks, and "4\t711" because of the tab between its digits.
  for (const char* pasted : {"1.2.3", "1e308", "12-3", "CHF 100", "1,234.50", "4\t711"}) {
    SCOPED_TRACE(pasted);
    // Clearing the list on each round lets the count of 1 below prove one message for each paste.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.push_back(1);
    w.editControl()->selectAll();
    QApplication::clipboard()->setText(QString::fromLatin1(pasted));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.editControl()->text(), QStringLiteral("12.5"));
    EXPECT_EQ(vn()(0, 3), QStringLiteral("12.50"));
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Der eingefügte Text ergibt keinen Betrag"))) << dialogs().msgBoxes[0].text.toStdString();
    EXPECT_EQ(dialogs().msgBoxes[0].style, 48);
  }
  // Pasted into the middle, what counts is the whole text it leaves.
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers.push_back(1);
  // The cursor stands behind "12". The pasted "3.4" is an amount by itself, but would leave
  // "123.4.5" with two points.
  w.editControl()->setCursorPosition(2);
  QApplication::clipboard()->setText(QStringLiteral("3.4"));
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("12.5"));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  dialogs().msgBoxes.clear();
  w.editControl()->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("-1'234,5"));
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(vn()(0, 3), QStringLiteral("-1234.50"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The control characters of a pasted text are never stored, and the message names what went:
// in a text field and in a numeric one, where a copied cell's line break does not belong to the amount.
TEST_F(FieldInput, APastedTextLosesItsControlCharactersAndTheMessageNamesThem) {
  programFolderHere();
  core::gProjekt().Sprachwahl = 1;
  forms::Formular& w = open();
  go("A002");
  // One answer for the text field and one for the numeric field, as both pastes lose characters.
  dialogs().msgBoxAnswers = {1, 1};
  QApplication::clipboard()->setText(QStringLiteral("Muster\tAG\r\nBern\u0001\u007F"));
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("MusterAGBern"));
  EXPECT_EQ(va()(0, 2), QStringLiteral("MusterAGBern"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            QStringLiteral("Beim Einfügen wurden Zeichen entfernt, die das Feld nicht aufnehmen kann: Tabulator, Zeilenumbruch, "
                           "Steuerzeichen (Code 1), Steuerzeichen (Code 127)."));
  go("N004");
  // The line break stands at the end, so it is removed and named but the amount is still taken;
  // the mark between the digits goes when the value is stored.
  QApplication::clipboard()->setText(QStringLiteral("4'711\r\n"));
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(vn()(0, 4), QStringLiteral("4711"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[1].text,
            QStringLiteral("Beim Einfügen wurden Zeichen entfernt, die das Feld nicht aufnehmen kann: Zeilenumbruch."));
}

// Three grounds that keep typing out of the arrays: the links of A006 and A007 and, for A002, an
// entry among the global fields. That entry is added last, so the first two results rest on the
// links alone.
TEST_F(FieldInput, WhatDoesNotStore) {
  forms::Formular& w = open();
  link("A006", "KUNDEN", true);
  link("A007", "ABC DEF", false);
  va()(0, 6) = QStringLiteral("Muster AG");
  go("A006");
  type(QStringLiteral("x"));
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("Muster AG"));
  EXPECT_EQ(va()(0, 6), QStringLiteral("Muster AG"));
  go("A007");
  type(QStringLiteral("y"));
  EXPECT_EQ(va()(0, 7), QString());
  core::gFelder().Add(QStringLiteral("RollstuhlEG"), core::Variant(true));
  go("A002");
  type(QStringLiteral("z"));
  EXPECT_EQ(va()(0, 2), QString());
}

TEST_F(FieldInput, AnAmountLongerThanTheFieldIsNeverCutButRefusedWhenLeft) {
  programFolderHere();
  forms::Formular& w = open();
  // The value is put into the array directly and has 12 digits, more than the 10 that N004 takes.
  // Entering the field shows it uncut, because shortening it would change the amount unnoticed.
  vn()(0, 4) = QStringLiteral("123456789012");
  go("N004");
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("123456789012"));
  // Backspace and "5" leave 12 digits, still too many, so the control shows the new text while the
  // array keeps the old value.
  w.editControl()->end(false);
  key(Qt::Key_Backspace);
  type(QStringLiteral("5"));
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("123456789015"));
  EXPECT_EQ(vn()(0, 4), QStringLiteral("123456789012")) << "a value too long is not stored";
  QApplication::clipboard()->setText(QStringLiteral("99999999999999"));
  w.editControl()->selectAll();
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("99999999999999")) << "pasting cuts nothing";
  dialogs().msgBoxAnswers.push_back(1);
  // Leaving is where the refusal happens: one message names the largest amount, the field stays
  // current, and both the overlong text and the stored value are left alone.
  go("N003");
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("9'999'999'999"))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(current(), QStringLiteral("N004"));
  EXPECT_EQ(w.editControl()->text(), QStringLiteral("99999999999999"));
  EXPECT_EQ(vn()(0, 4), QStringLiteral("123456789012"));
  w.editControl()->selectAll();
  // With an amount that fits, the same move succeeds without another message. Without decimals,
  // -1234.5 is stored as -1235.
  type(QStringLiteral("-1'234.5"));
  go("N003");
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(current(), QStringLiteral("N003"));
  EXPECT_EQ(vn()(0, 4), QStringLiteral("-1235"));
}

// A blank at the end is stored but does not count as a change, so neither flag is set until the
// "x" arrives. The entry value stays "Bern", what the field held when it was entered.
TEST_F(FieldInput, OnlyAChangedValueMarksThePage) {
  forms::Formular& w = open();
  va()(0, 2) = QStringLiteral("Bern");
  go("A002");
  // The flag is cleared after entering the field, so that what is seen below comes from the
  // typing.
  core::valueStore().gPageChanged = false;
  w.editControl()->end(false);
  type(QStringLiteral(" "));
  EXPECT_EQ(va()(0, 2), QStringLiteral("Bern "));
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_FALSE(w.mblnFieldChanged());
  type(QStringLiteral("x"));
  EXPECT_TRUE(core::valueStore().gPageChanged);
  EXPECT_TRUE(w.mblnFieldChanged());
  EXPECT_EQ(w.mstrEntryValue(), QStringLiteral("Bern"));
}

TEST_F(FieldInput, ZoomKeys) {
  forms::Formular& w = open();
  struct Case {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
  };
  // The first and the third case from the end show the limits and the ignored keys: 495 + 9 is
  // held at 500, 25 - 9 at 20, and Alt with the keypad minus changes nothing.
  const Case cases[] = {
      {495, Qt::Key_9, Qt::ControlModifier, 500},
      {100, Qt::Key_End, Qt::ControlModifier, 99},
      {100, Qt::Key_0, Qt::AltModifier, 90},
      {100, Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, 105},
      {100, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 120},
      {100, Qt::Key_Minus, Qt::ControlModifier, 80},
      {100, Qt::Key_2, Qt::ControlModifier, 100},
      {100, Qt::Key_2, Qt::AltModifier, 100},
      {100, Qt::Key_Minus, Qt::AltModifier | Qt::KeypadModifier, 100},
      {25, Qt::Key_9, Qt::AltModifier, 20},
      {100, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 87},
  };
  for (const Case& c : cases) {
    // The zoom is set directly, without redrawing, and the shell's text is emptied. What is found
    // there afterwards was written by the key.
    core::gProjekt().Magnification = static_cast<std::int16_t>(c.from);
    shell_->zoomText.clear();
    key(c.key, c.modifiers);
    EXPECT_EQ(core::gProjekt().Magnification, c.to) << c.from << " " << c.key;
    if (c.to != c.from) {
      EXPECT_EQ(shell_->zoomText, QString::number(c.to) + QLatin1Char('%'));
      EXPECT_EQ(w.drawState().iZoomDrawn, c.to);
    }
  }
  // The 87 of the last case comes from the fitting calculation and not from a step, which this
  // recorded call confirms.
  EXPECT_TRUE(inputCalls().contains(QStringLiteral("FNCalcPassend(210)")));
}

TEST_F(FieldInput, ShortcutsOfTheWindow) {
  open();
  // Opening the page may record calls of its own; clearing them lets the whole list be compared.
  inputCalls().clear();
  key(Qt::Key_S, Qt::ControlModifier);
  key(Qt::Key_P, Qt::ControlModifier);
  key(Qt::Key_F1);
  // The test-data keys reach nothing outside internal mode.
  for (Qt::Key k : {Qt::Key_D, Qt::Key_T, Qt::Key_R}) key(k, Qt::ControlModifier);
  EXPECT_EQ(inputCalls(), (QStringList{"Tool_Click(2)", "Tool_Click(1)", "JumpToPDFbookmark(0)"}));

  inputCalls().clear();
  core::runState().gInternalMode = true;
  // The array is changed behind the field's back, so the field can show "neu" only if a refresh
  // has copied it over.
  va()(0, 2) = QStringLiteral("neu");
  for (Qt::Key k : {Qt::Key_D, Qt::Key_T, Qt::Key_R, Qt::Key_S}) key(k, Qt::ControlModifier);
  // In internal mode D, T and R each start their menu entry, while Ctrl+S adds no call to this
  // list.
  EXPECT_EQ(inputCalls(), (QStringList{"RunOtherMenus(TESTDATEN)", "RunOtherMenus(TESTDATEN_STAMM)", "RunOtherMenus(TESTDATEN_RANDOM)"}));
  EXPECT_EQ(field("A002").Value(), QStringLiteral("neu")) << "every Ctrl key refreshes the fields";
  // The run state is global, so internal mode is switched off again before other tests use it.
  core::runState().gInternalMode = false;
}

// The first typed character triggers the link. For "EINS|ZWEI" both names are looked up in their
// order, and the schedule link passes its code on to OpenSchedule.
TEST_F(FieldInput, TypingIntoALinkOpensItsDialogOrSchedule) {
  open();
  link("A002", "DIALOG", false, "KUNDENSTAMM");
  link("N003", "DIALOG", false, "EINS|ZWEI");
  link("N004", "AUFSTELLUNG", false, "EALEAAVN004");
  go("A002");
  type(QStringLiteral("a"));
  go("N003");
  onModal();
  type(QStringLiteral("1"));
  go("N004");
  type(QStringLiteral("1"));
  // The filter keeps the calls with "Open" or "Find" in them, so other recorded calls do not
  // disturb the comparison.
  EXPECT_EQ(inputCalls().filter(QRegularExpression("Open|Find")),
            (QStringList{"OpenForm(KUNDENSTAMM)", "FindMenu(EINS,1)", "FindMenu(ZWEI,1)", "OpenSchedule(EALEAAVN004,1,0,1)"}));
}

TEST_F(FieldInput, ADialogOrScheduleFieldKeepsWhatFillsIt) {
  forms::Formular& w = open();
  link("A006", "DIALOG", false, "KUNDENSTAMM");
  link("A007", "AUFSTELLUNG", false, "EALEAAVA007");
  va()(0, 6) = QStringLiteral("Muster AG");
  va()(0, 7) = QStringLiteral("voir état annexé");
  // Typing, Backspace and pasting are tried in turn, since each could change the text by its own
  // way. Leaving the field is checked as well, because a value could also be written there.
  for (const char* code : {"A006", "A007"}) {
    SCOPED_TRACE(code);
    // Drops the letter and reads the rest, so "A006" gives the array index 6.
    const int index = QString::fromLatin1(code).mid(1).toInt();
    const QString before = va()(0, index);
    go(code);
    ASSERT_EQ(current(), QLatin1String(code));
    type(QStringLiteral("x"));
    key(Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("y"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.editControl()->text(), before);
    go("A002");
    EXPECT_EQ(va()(0, index), before);
    EXPECT_EQ(current(), QStringLiteral("A002"));
  }
}

TEST_F(FieldInput, ADialogThatClosesThePageEndsTheKeyThere) {
  forms::Formular& w = open();
  link("A002", "DIALOG", false, "KUNDENSTAMM");
  go("A002");
  const QString before = w.editControl()->text();
  // The page is unloaded from inside the handling of the key. On return the handler has to stop,
  // or it would go on to insert the character and store it for a page that is closed.
  shell_->onOpenForm = [&w] { w.Unload(); };
  type(QStringLiteral("a"));
  EXPECT_EQ(inputCalls().filter(QStringLiteral("OpenForm")), QStringList{"OpenForm(KUNDENSTAMM)"});
  EXPECT_EQ(w.editControl()->text(), before) << "the key went no further than the dialog";
  EXPECT_EQ(va()(0, 2), QString());
}

TEST_F(FieldInput, MouseOnTheEditControl) {
  forms::Formular& w = open();
  go("N003");
  // The null-print flags are indexed like the numeric fields; only number 3 is set. The right
  // click runs the property call for VN 3, and afterwards the field's ShowNull is true.
  forms::printFlags().VNNullPrint.assign(20, false);
  forms::printFlags().VNNullPrint[3] = true;
  forms_testing::recordFieldProperties();
  QTest::mouseClick(w.editControl(), Qt::RightButton);
  EXPECT_TRUE(inputCalls().contains(QStringLiteral("VRProp(VN,3)")));
  EXPECT_TRUE(field("N003").ShowNull());
  link("N003", "GHS GHB", false);
  // The double click can load "GHS GHB" because that form is among the tax forms here; the link
  // alone only names it.
  core::gTaxForms().Add(QStringLiteral("GHS GHB"));
  QTest::mouseDClick(w.editControl(), Qt::LeftButton);
  EXPECT_TRUE(inputCalls().contains(QStringLiteral("LoadToobarForms(GHS GHB)")));
}

TEST_F(FieldInput, PickingARowWithTheMouseCommitsItAndMovesOn) {
  writeFile(QStringLiteral("fiskaro2015.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><fiskaro><software version=\"Juristische Personen\"><canton canton=\"GE\">"
            "<cbo name=\"EA_A_A\"><fields><field>7</field></fields><elements_d>"
            "<element description=\"Hauptsitz\">1</element><element description=\"Zweitsitz\">2</element>"
            "</elements_d></cbo></canton></software></fiskaro>");
  programFolderHere();
  core::gProjekt().Sprachwahl = 1;
  forms::Formular& w = open();
  go("A007");
  forms::DataCombo* combo = w.comboControl();
  ASSERT_TRUE(combo->popupShown());
  QTableView* table = combo->table();
  // Row 0 is the blank one, so row 2 is "Zweitsitz" with the value 2. The rectangle is in viewport
  // coordinates, which is why the click goes to the viewport and not to the table.
  const QRect cell = table->visualRect(combo->model()->index(2, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  // Several rounds of events are run so that work queued by the click, and anything this queues in
  // turn, is done before the result is read.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(va()(0, 7), QStringLiteral("2"));
  EXPECT_EQ(current(), QStringLiteral("A009"));
}

// With false the refresh spares the current field, so text that is being entered survives; with
// true it is overwritten from the array too. Fields that are not current are copied either way.
TEST_F(FieldInput, CtrlRefreshCopiesTheArraysAndKeepsTheCurrentField) {
  forms::Formular& w = open();
  go("A002");
  field("A002").setValue(QStringLiteral("getippt"));
  va()(0, 2) = QStringLiteral("gespeichert");
  va()(0, 9) = QStringLiteral("neun");
  vn()(0, 11) = QStringLiteral("1100");
  w.Ctrl_Refresh(false);
  EXPECT_EQ(field("A002").Value(), QStringLiteral("getippt"));
  EXPECT_EQ(field("A009").Value(), QStringLiteral("neun"));
  EXPECT_EQ(field("N011").Value(), QStringLiteral("1100"));
  w.Ctrl_Refresh(true);
  EXPECT_EQ(field("A002").Value(), QStringLiteral("gespeichert"));
  // An index beyond the page's counts is not copied.
  core::gTaxForm().AnzVN = 10;
  vn()(0, 11) = QStringLiteral("2200");
  w.Ctrl_Refresh(true);
  EXPECT_EQ(field("N011").Value(), QStringLiteral("1100"));
}

namespace {

// Twelve entries in no sorted order, with 6628 used by two of them. A row can therefore not be
// told from its code alone.
const char kListConfig[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><fiskaro><software version=\"Juristische Personen\"><canton canton=\"GE\">"
    "<cbo name=\"EA_A_A\"><fields><field>7</field></fields><elements_d>"
    "<element description=\"Genève\">6621</element><element description=\"Carouge (GE)\">6608</element>"
    "<element description=\"Lancy\">6628</element><element description=\"Meyrin\">6630</element>"
    "<element description=\"Onex\">6631</element><element description=\"Vernier\">6643</element>"
    "<element description=\"Thônex\">6640</element><element description=\"Versoix\">6644</element>"
    "<element description=\"Bernex\">6607</element><element description=\"Plan-les-Ouates\">6628</element>"
    "<element description=\"Veyrier\">6645</element><element description=\"Collonge-Bellerive\">6612</element>"
    "</elements_d></cbo></canton></software></fiskaro>";

}  // namespace

class FieldInputCombo : public forms_testing::InputWindow {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the steps after it use what the fixture provides. The
    // file is in place before a test opens the page.
    InputWindow::SetUp();
    writeFile(QStringLiteral("fiskaro2015.xml"), kListConfig);
    programFolderHere();
    core::gProjekt().Sprachwahl = 1;
  }
};

TEST_F(FieldInputCombo, OpeningThePageInGenevaResetsTheCombo) {
  forms::Formular& w = open();
  go("A007");
  ASSERT_TRUE(w.comboControl()->popupShown());
  // Twelve configured entries and the blank row. Loading the page again must close the list and
  // empty it, so that rows of an earlier field do not remain.
  ASSERT_EQ(w.comboControl()->count(), 13);
  ASSERT_TRUE(w.Load());
  EXPECT_FALSE(w.comboControl()->popupShown());
  EXPECT_EQ(w.comboControl()->count(), 0);
}

TEST_F(FieldInputCombo, SecuritiesCodesComeFromTheReturnType) {
  auto created = core::schema::createClientDb(dir() + QStringLiteral("kunde.mdb"), 2015);
  ASSERT_TRUE(created.ok());
  core::gKundeDB().emplace(std::move(created).value());
  // The return type 7 matches the STETypID of the rows inserted below; each code is also entered
  // in CodeWertschr.
  core::gProjekt().STETyp = 7;
  core::gProjekt().WHEingabe = true;
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(core::gKundeDB()
                    ->execute(QStringLiteral("INSERT INTO CodeBez (CodeID, STETypID, Code, CodeBez) VALUES (?, 7, ?, ?)"),
                              {i, QStringLiteral("C%1").arg(i), QStringLiteral("Art %1").arg(i)})
                    .ok());
    ASSERT_TRUE(core::gKundeDB()->execute(QStringLiteral("INSERT INTO CodeWertschr (CodeID) VALUES (?)"), {i}).ok());
  }
  forms::Formular& w = open();
  // The directive is set before the field is entered, since entering decides whether the combo is
  // shown. It is written in small letters here and still works.
  field("A009").Defaults = QStringLiteral("#or#a");
  go("A009");
  ASSERT_TRUE(w.bolComboIsVisible());
  EXPECT_EQ(w.comboControl()->rows(), (QStringList{"C1\tArt 1", "C2\tArt 2", "C3\tArt 3"}));
  // These rows come without a leading blank one, and the list opens only as high as its three
  // entries.
  EXPECT_EQ(w.comboControl()->maxVisibleItems(), 3);
  EXPECT_FALSE(w.contextButton()->isVisible());
  // The database handle is global, so it is released here and not left to later tests.
  core::gKundeDB().reset();
}

TEST_F(FieldInputCombo, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // Without the variable the test is skipped. With it, pictures are written for looking at, and
  // nothing is compared.
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  QDir().mkpath(folder);
  for (int zoom : {100, 150, 200}) {
    forms::Formular& w = open(zoom);
    for (auto [code, text] : {std::pair{"A002", "Muster AG"}, {"N003", "12345.50"}, {"A009", "Genève"}, {"A001", "X"}}) {
      go(code);
      w.editControl()->insert(QString::fromUtf8(text));
    }
    for (const char* code : {"A001", "A002", "N003"}) {
      go(code);
      w.grab().save(folder + QStringLiteral("/input_%1_%2.png").arg(QString::fromLatin1(code)).arg(zoom));
    }
    if (zoom == 150) {
      go("A007");
      // Lets the opened list be laid out and painted before the page is grabbed.
      QApplication::processEvents();
      QPixmap shot = w.grab();
      // The open list is a window of its own: paint it where it shows over the page.
      QWidget* popup = w.comboControl()->view()->window();
      if (popup->isVisible()) {
        // The painter lives in this block only, so it has finished with the picture before the
        // picture is saved. The popup's position is in screen coordinates and has to be converted
        // to those of the page.
        QPainter painter(&shot);
        painter.drawPixmap(w.mapFromGlobal(popup->pos()), popup->grab());
      }
      shot.save(folder + QStringLiteral("/list_150.png"));
      w.comboControl()->hidePopup();
      go("A002");
      key(Qt::Key_Tab);
      w.grab().save(folder + QStringLiteral("/after_tab_150.png"));
    }
    w.Unload();
  }
}

// The entry value is what the field held when it got the focus, so it stays empty during typing.
// Once the focus has been elsewhere and returns, it is taken anew and is "abc"; losing the focus
// also clears the mark for a pressed key.
TEST_F(FieldInput, FocusComingBackTakesTheEntryValueAgain) {
  forms::Formular& w = open();
  go("A002");
  type(QStringLiteral("abc"));
  EXPECT_EQ(w.mstrEntryValue(), QString());
  w.movingText(0)->show();
  w.movingText(0)->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_FALSE(w.blnKeypressed());
  w.editControl()->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(w.mstrEntryValue(), QStringLiteral("abc"));
}

TEST_F(FieldInputCombo, ChoosingARowWithEnterInTheOpenListMovesOn) {
  forms::Formular& w = open();
  go("A007");
  forms::DataCombo* combo = w.comboControl();
  ASSERT_TRUE(combo->popupShown());
  // Row 3 is "Lancy" with 6628, counted behind the blank row. Making it current is not a choice
  // yet; the Enter key sent to the table stores the code and moves on to A009.
  combo->table()->setCurrentIndex(combo->model()->index(3, 0));
  QTest::keyClick(combo->table(), Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(va()(0, 7), QStringLiteral("6628"));
  EXPECT_EQ(current(), QStringLiteral("A009"));
}
