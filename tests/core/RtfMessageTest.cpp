/*
 * Tests how a notice from the TEXT folder is chosen by language, filled with a value and shown,
 * either as a plain message box or in a window of its own. PrepareRtfMessage does the loading and
 * returns a finished result or a window; ShowRtfMessage also waits for the answer. Most window
 * tests therefore use the prepared form and click it directly, without a modal loop. Message boxes
 * go to a recorder that replies with answers queued beforehand, so an answer has to be pushed
 * before each call. Project settings, language texts and registry keys are shared state that the
 * fixture sets up for each test.
 */
#include "core/RtfMessage.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/RtfReader.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Paths.h"
#include "tests/support/CoreFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

using core::gProjekt;
using core::MessageForm;
using platform::RtfMessage;

// Button captions in the three languages, 1 German, 2 French and 3 Italian. The words for yes and
// no carry no ampersand here, although the buttons show one.
constexpr char kLanguageFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<SprachWahl>
  <elements name="btnWeiter"><element sprache="1">Weiter</element><element sprache="2">Continuer</element><element sprache="3">Avanti</element></elements>
  <elements name="btnAbbrechen"><element sprache="1">Abbrechen</element><element sprache="2">Annuler</element><element sprache="3">Annulla</element></elements>
  <elements name="Ja"><element sprache="1">Ja</element><element sprache="2">Oui</element><element sprache="3">Sì</element></elements>
  <elements name="Nein"><element sprache="1">Nein</element><element sprache="2">Non</element><element sprache="3">No</element></elements>
</SprachWahl>
)";

// Provides a Geneva project in German, its registry keys and a language file, and offers helpers
// to write notices and open their windows.
class RtfMessageTest : public testing_support::CoreFixture {
 protected:
  // The project must be set before the keys are built, because year and canton are part of the key
  // path. Texts are reset so that they are read from the language file of this test's folder.
  void SetUp() override {
    CoreFixture::SetUp();
    core::resetSprachTexts();
    core::Projekt& p = geneva(dir());
    p.Caption = QStringLiteral("Fiskaro GE 2015");
    p.Sprachwahl = 1;
    core::BuildRegKeys();
    writeFile(QStringLiteral("SprachWahl.xml"), kLanguageFile);
  }

  // Texts read from this test's file must not carry over into the next test.
  void TearDown() override {
    core::resetSprachTexts();
    CoreFixture::TearDown();
  }

  void writeNotice(const QString& name, const QByteArray& content) {
    writeFile(QStringLiteral("TEXT/") + name, content);
  }

  // Leaves ownWindow at its default, which selects the message box.
  static RtfMessage inMessageBox(const QString& fileName, int style, const QString& caption = {}) {
    RtfMessage m;
    m.fileName = fileName;
    m.style = style;
    m.caption = caption;
    return m;
  }

  static RtfMessage inOwnWindow(const QString& fileName, int style, bool showCheckBox = false) {
    RtfMessage m;
    m.fileName = fileName;
    m.style = style;
    m.ownWindow = true;
    m.showCheckBox = showCheckBox;
    return m;
  }

  // The window of an own-window call, loaded and shown without a modal wait.
  static std::unique_ptr<MessageForm> openWindow(const RtfMessage& message) {
    core::PreparedRtfMessage prepared = core::PrepareRtfMessage(message);
    // The prepared message holds either a window or an int, the int being the result when there is
    // nothing left to show. A test that expected a window gets a failure and a null pointer.
    auto* form = std::get_if<std::unique_ptr<MessageForm>>(&prepared);
    if (!form) {
      ADD_FAILURE() << "no window for " << message.fileName.toStdString();
      return nullptr;
    }
    (*form)->show();
    // Ownership passes to the caller, so the window is destroyed when the test's pointer goes out
    // of scope.
    return std::move(*form);
  }

  // Twips of a length in pixels of the window's screen.
  static double twips(const QWidget& widget, int pixels) { return pixels * 1440.0 / widget.logicalDpiX(); }

  // The design sizes rarely fall on whole pixels, so one pixel of difference is allowed. At 96 dpi
  // a pixel is 15 twips: 8568 twips are 571.2 pixels, and 571 pixels convert back to 8565.
  static void expectTwips(const QWidget& widget, const QRect& design) {
    const double tolerance = 1440.0 / widget.logicalDpiX();
    const QRect g = widget.geometry();
    EXPECT_NEAR(twips(widget, g.left()), design.left(), tolerance);
    EXPECT_NEAR(twips(widget, g.top()), design.top(), tolerance);
    EXPECT_NEAR(twips(widget, g.width()), design.width(), tolerance);
    EXPECT_NEAR(twips(widget, g.height()), design.height(), tolerance);
  }

  // The default "unset" lets a test tell a value that was never written from a stored "0".
  QString userValue(const QString& name) const {
    return core::QueryRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, name,
                               QStringLiteral("unset"));
  }
};

// The language number less one goes before the extension: language 3 turns Sicher.rtf into
// Sicher2.rtf and Druck01.txt into Druck012.txt. Languages 1 and 0 use the plain name.
TEST_F(RtfMessageTest, TheUsersLanguageChoosesTheFile) {
  writeNotice(QStringLiteral("Sicher.rtf"), R"({\rtf1 deutsch})");
  writeNotice(QStringLiteral("Sicher1.rtf"), R"({\rtf1 fran\'e7ais})");
  writeNotice(QStringLiteral("Sicher2.rtf"), R"({\rtf1 italiano})");
  writeNotice(QStringLiteral("Druck01.txt"), "Druck deutsch");
  // A .txt notice is not parsed as RTF, so its braces remain in the text. Line ends become a
  // single newline and the last one is dropped.
  writeNotice(QStringLiteral("Druck012.txt"), "Stampa {italiano}\r\nseconda riga\r\n");

  struct Case {
    std::int16_t sprachwahl;
    QString fileName;
    QString text;
  };
  const Case cases[] = {
      {1, QStringLiteral("Sicher.rtf"), QStringLiteral("deutsch")},
      {0, QStringLiteral("Sicher.rtf"), QStringLiteral("deutsch")},
      {2, QStringLiteral("Sicher.rtf"), QStringLiteral("français")},
      {3, QStringLiteral("Sicher.rtf"), QStringLiteral("italiano")},
      {1, QStringLiteral("Druck01.txt"), QStringLiteral("Druck deutsch")},
      {3, QStringLiteral("Druck01.txt"), QStringLiteral("Stampa {italiano}\nseconda riga")},
  };
  for (const Case& c : cases) {
    gProjekt().Sprachwahl = c.sprachwahl;
    // Queued before the call, because the recorded message box takes its reply from this list.
    dialogs().msgBoxAnswers.push_back(1);
    EXPECT_EQ(core::ShowRtfMessage(inMessageBox(c.fileName, 0)), 1);
    ASSERT_FALSE(dialogs().msgBoxes.empty());
    EXPECT_EQ(dialogs().msgBoxes.back().text, c.text) << c.fileName.toStdString() << " " << c.sprachwahl;
  }
}

// The box receives plain text: bold is lost, the escapes such as \'f6 become letters, and the
// final paragraph mark adds no empty line. Style and answer pass through unchanged.
TEST_F(RtfMessageTest, MessageBoxModePassesThePlainTextStyleAndCaption) {
  writeNotice(
      QStringLiteral("Sicher.rtf"),
      R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\b Wirklich l\'f6schen?\b0\par Das l\'e4sst sich nicht r\'fcckg\'e4ngig machen.\par})");
  struct Case {
    QString caption;
    int answer;
    QString shownCaption;
  };
  // A caption that is empty or consists of blanks is replaced by the project's caption.
  const Case cases[] = {
      {QStringLiteral("Löschen"), 6, QStringLiteral("Löschen")},
      {QString(), 7, QStringLiteral("Fiskaro GE 2015")},
      {QStringLiteral("  "), 6, QStringLiteral("Fiskaro GE 2015")},
  };
  for (const Case& c : cases) {
    dialogs().msgBoxAnswers.push_back(c.answer);
    EXPECT_EQ(core::ShowRtfMessage(inMessageBox(QStringLiteral("Sicher.rtf"), 52, c.caption)), c.answer);
    const auto& shown = dialogs().msgBoxes.back();
    EXPECT_EQ(shown.text, QStringLiteral("Wirklich löschen?\nDas lässt sich nicht rückgängig machen."));
    EXPECT_EQ(shown.style, 52);
    EXPECT_EQ(shown.title, c.shownCaption);
  }
}

// The value must be inserted as text, not as RTF source. Pasted into the source, "2015" after
// "\tab" would read as the control word tab with the number 2015, and both the value's place and
// its digits would be lost.
TEST_F(RtfMessageTest, PlaceholdersShowTheValueLiterally) {
  // "#" after a control word, inside a bold group and in running text.
  writeNotice(QStringLiteral("kursliste.rtf"),
              R"({\rtf1\ansi{\b Kursliste #}\par Steuerjahr:\tab#\par Kurse vom 31.12.# laden?})");
  struct Case {
    QString value;
    QString text;
  };
  // The second and third values contain braces, backslashes and control words that would end the
  // bold group or alter the format if they were interpreted. An empty value removes the mark and
  // leaves the text around it, including the blank before it.
  const Case cases[] = {
      {QStringLiteral("2015"), QStringLiteral("Kursliste 2015\nSteuerjahr:\t2015\nKurse vom 31.12.2015 laden?")},
      {QStringLiteral("a{b}\\c"),
       QStringLiteral("Kursliste a{b}\\c\nSteuerjahr:\ta{b}\\c\nKurse vom 31.12.a{b}\\c laden?")},
      {QStringLiteral("}\\par\\b0 Zürich €"), QStringLiteral("Kursliste }\\par\\b0 Zürich €\nSteuerjahr:\t}\\par\\b0 "
                                                             "Zürich €\nKurse vom 31.12.}\\par\\b0 Zürich € laden?")},
      {QString(), QStringLiteral("Kursliste \nSteuerjahr:\t\nKurse vom 31.12. laden?")},
  };
  for (const Case& c : cases) {
    RtfMessage m = inMessageBox(QStringLiteral("kursliste.rtf"), 68);
    m.placeholder = c.value;
    dialogs().msgBoxAnswers.push_back(6);
    EXPECT_EQ(core::ShowRtfMessage(m), 6);
    EXPECT_EQ(dialogs().msgBoxes.back().text, c.text) << c.value.toStdString();

    // The same message is now prepared as a window, since the text there travels with its formats
    // and not as plain text.
    m.ownWindow = true;
    const auto form = openWindow(m);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->RichTextBox1().toPlainText(), c.text);
    // The value cannot end the bold group: the whole first line stays bold, the rest is not.
    const QTextBlock first = form->RichTextBox1().document()->firstBlock();
    for (auto it = first.begin(); !it.atEnd(); ++it) EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
    const QTextBlock second = first.next();
    EXPECT_EQ(second.begin().fragment().charFormat().fontWeight(), QFont::Normal);
  }
}

// A file name made of blanks counts as none. The given text is taken literally, so its braces and
// backslash survive, but the placeholder is still filled in.
TEST_F(RtfMessageTest, TheGivenTextIsShownWhenNoFileIsNamed) {
  RtfMessage m = inMessageBox(QStringLiteral("  "), 64);
  m.text = QStringLiteral("Ausdruck vom # {fertig}\\");
  m.placeholder = QStringLiteral("14.03.2016");
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_EQ(core::ShowRtfMessage(m), 1);
  EXPECT_EQ(dialogs().msgBoxes.back().text, QStringLiteral("Ausdruck vom 14.03.2016 {fertig}\\"));
}

// Covers two kinds of failure, a file that is missing and a path that is a folder. With language 2
// the files looked for are Sicher1.rtf and Stamm1.RTF, but the report gives the name the caller
// passed.
TEST_F(RtfMessageTest, AFileThatCannotBeReadIsReportedAndNoWindowShown) {
  gProjekt().Sprachwahl = 2;
  QDir(dir()).mkpath(QStringLiteral("TEXT/Stamm1.RTF"));  // a folder in place of the file

  for (const QString& name : {QStringLiteral("Sicher.rtf"), QStringLiteral("Stamm.RTF")}) {
    for (const bool ownWindow : {false, true}) {
      RtfMessage m = inMessageBox(name, 52, QStringLiteral("Löschen"));
      m.ownWindow = ownWindow;
      // This reply belongs to the error box and must not come back as the result, which is 0.
      dialogs().msgBoxAnswers.push_back(1);
      const core::PreparedRtfMessage prepared = core::PrepareRtfMessage(m);
      ASSERT_TRUE(std::holds_alternative<int>(prepared));
      EXPECT_EQ(std::get<int>(prepared), 0);
      // The error box uses its own style 0 and the project's caption, not the 52 and "Löschen" of
      // the message that failed.
      const auto& shown = dialogs().msgBoxes.back();
      EXPECT_TRUE(shown.text.endsWith(QStringLiteral(" File: ") + name)) << shown.text.toStdString();
      // Some explanation has to stand before the file name.
      EXPECT_GT(shown.text.size(), (QStringLiteral(" File: ") + name).size());
      EXPECT_EQ(shown.style, 0);
      EXPECT_EQ(shown.title, QStringLiteral("Fiskaro GE 2015"));
    }
  }
  // Through ShowRtfMessage the own-window call also returns 0, without waiting for a window.
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_EQ(core::ShowRtfMessage(inOwnWindow(QStringLiteral("Sicher.rtf"), 0, true)), 0);
}

// Positions are given in twips, 1440 to the inch, so the layout keeps its physical size at other
// screen resolutions. At 96 dpi the width of 8820 twips is 588 pixels.
TEST_F(RtfMessageTest, TheWindowIsLaidOutInTwips) {
  gProjekt().Sprachwahl = 1;
  writeNotice(QStringLiteral("Versch.rtf"), R"({\rtf1 Hilfe})");
  const auto form = openWindow(inOwnWindow(QStringLiteral("Versch.rtf"), 0, true));
  ASSERT_TRUE(form);
  EXPECT_NEAR(twips(*form, form->width()), 8820, 15);
  EXPECT_NEAR(twips(*form, form->height()), 7104, 15);
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  expectTwips(form->RichTextBox1(), QRect(120, 120, 8568, 6372));
  const QRect check = form->Check1().geometry();
  EXPECT_NEAR(twips(*form, check.left()), 144, 15);
  EXPECT_NEAR(twips(*form, check.top()), 6708, 15);
  EXPECT_NEAR(twips(*form, check.height()), 300, 15);
  // At least the design width, wide enough for its caption, and clear of the buttons.
  EXPECT_GE(twips(*form, check.width()), 3108 - 15);
  EXPECT_GE(check.width(), form->Check1().sizeHint().width());
  EXPECT_LT(check.right(), form->Command1(0).geometry().left());
  // The first button ends at 5724 + 1404 = 7128, which leaves 144 twips before the second one at
  // 7272.
  expectTwips(form->Command1(0), QRect(5724, 6696, 1404, 336));
  expectTwips(form->Command1(1), QRect(7272, 6696, 1404, 336));
  EXPECT_TRUE(form->Command1(0).isVisible());
  EXPECT_TRUE(form->Command1(1).isVisible());
  EXPECT_TRUE(form->Check1().isVisible());
  EXPECT_EQ(form->Command1(0).text(), QStringLiteral("Weiter"));
  EXPECT_EQ(form->Command1(1).text(), QStringLiteral("Abbrechen"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Fiskaro GE 2015"));
  EXPECT_TRUE(form->RichTextBox1().isReadOnly());
}

// The style chooses the buttons and the project language their captions. Styles 0, 8 and 12 show
// two buttons, 1 and 9 a single one.
TEST_F(RtfMessageTest, CaptionsFollowTheLanguageAndTheStyle) {
  writeNotice(QStringLiteral("Stamm.RTF"), R"({\rtf1 de})");
  writeNotice(QStringLiteral("Stamm1.RTF"), R"({\rtf1 fr})");
  writeNotice(QStringLiteral("Stamm2.RTF"), R"({\rtf1 it})");
  struct Case {
    std::int16_t sprachwahl;
    int style;
    QString check;
    QString first;
    QString second;  // empty: hidden
  };
  // Styles 8 and 12 ask yes or no, with an ampersand before the word for the keyboard shortcut.
  // Style 9 contains the 8 as well, but the 1 wins: one button, with the caption for continuing.
  const Case cases[] = {
      {1, 0, QStringLiteral("Diese Meldung nicht mehr zeigen"), QStringLiteral("Weiter"), QStringLiteral("Abbrechen")},
      {2, 0, QStringLiteral("Ne plus montrer"), QStringLiteral("Continuer"), QStringLiteral("Annuler")},
      {3, 0, QStringLiteral("Non mostrare più"), QStringLiteral("Avanti"), QStringLiteral("Annulla")},
      {1, 8, QStringLiteral("Diese Meldung nicht mehr zeigen"), QStringLiteral("&Ja"), QStringLiteral("&Nein")},
      {2, 8, QStringLiteral("Ne plus montrer"), QStringLiteral("&Oui"), QStringLiteral("&Non")},
      {1, 12, QStringLiteral("Diese Meldung nicht mehr zeigen"), QStringLiteral("&Ja"), QStringLiteral("&Nein")},
      {1, 1, QStringLiteral("Diese Meldung nicht mehr zeigen"), QStringLiteral("Weiter"), QString()},
      {3, 9, QStringLiteral("Non mostrare più"), QStringLiteral("Avanti"), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.sprachwahl << " style " << c.style);
    gProjekt().Sprachwahl = c.sprachwahl;
    // The texts are reset after the language changes and before the window is built, so no caption
    // from the previous case can remain.
    core::resetSprachTexts();
    RtfMessage m = inOwnWindow(QStringLiteral("Stamm.RTF"), c.style);
    m.caption = QStringLiteral("Stammdaten");
    const auto form = openWindow(m);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Stammdaten"));
    // The check box is hidden as showCheckBox is false, yet its caption is set all the same.
    EXPECT_FALSE(form->Check1().isVisible());
    EXPECT_EQ(form->Check1().text(), c.check);
    EXPECT_EQ(form->Command1(0).text(), c.first);
    if (c.second.isEmpty()) {
      EXPECT_FALSE(form->Command1(1).isVisible());
      // The only button stands at the right-hand place.
      expectTwips(form->Command1(0), QRect(7272, 6696, 1404, 336));
    } else {
      EXPECT_TRUE(form->Command1(1).isVisible());
      EXPECT_EQ(form->Command1(1).text(), c.second);
      expectTwips(form->Command1(0), QRect(5724, 6696, 1404, 336));
    }
  }
}

// Checks the number that answer() gives after each way of leaving the window, with and without the
// tick.
TEST_F(RtfMessageTest, ResultsOfButtonsCheckBoxAndCloseBox) {
  writeNotice(QStringLiteral("Versch.rtf"), R"({\rtf1 Hilfe})");
  enum class Action { First, Second, CloseBox, Escape };
  struct Case {
    int style;
    bool ticked;
    Action action;
    int result;
  };
  // In style 0 the buttons give 0 and 1, and a tick lowers the result by 2, to -2 and -1. Style 8
  // gives 8 and 16 and ignores the tick. Style 12 shows the same yes and no captions but counts
  // like style 0. Closing the window equals the second button, or the first where there is just
  // one, as with style 1.
  const Case cases[] = {
      {0, false, Action::First, 0},   {0, false, Action::Second, 1},   {0, true, Action::First, -2},
      {0, true, Action::Second, -1},  {0, false, Action::CloseBox, 1}, {0, true, Action::CloseBox, -1},
      {0, false, Action::Escape, 1},  {8, false, Action::First, 8},    {8, true, Action::First, 8},
      {8, false, Action::Second, 16}, {8, true, Action::Second, 16},   {8, false, Action::CloseBox, 16},
      {12, false, Action::First, 0},  {12, true, Action::Second, -1},  {1, false, Action::First, 0},
      {1, true, Action::First, -2},   {1, false, Action::CloseBox, 0}, {1, true, Action::CloseBox, -2},
      {9, false, Action::First, 0},   {9, false, Action::CloseBox, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " ticked " << c.ticked << " action "
                                    << static_cast<int>(c.action));
    const auto form = openWindow(inOwnWindow(QStringLiteral("Versch.rtf"), c.style, true));
    ASSERT_TRUE(form);
    // The answer is 0 before anything is pressed, the same as the first button gives in style 0;
    // the later check that the window has closed shows that the click took effect.
    EXPECT_EQ(form->answer(), 0);
    // A real click is used, so the handler runs as it does for the user.
    if (c.ticked) QTest::mouseClick(&form->Check1(), Qt::LeftButton);
    EXPECT_EQ(form->Check1().isChecked(), c.ticked);
    switch (c.action) {
      case Action::First:
        QTest::mouseClick(&form->Command1(0), Qt::LeftButton);
        break;
      case Action::Second:
        QTest::mouseClick(&form->Command1(1), Qt::LeftButton);
        break;
      case Action::CloseBox:
        form->close();
        break;
      case Action::Escape:
        QTest::keyClick(form.get(), Qt::Key_Escape);
        break;
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->answer(), c.result);
  }
}

// The tick is stored on each click, before a button is pressed, as "1" when set and "0" when
// removed.
TEST_F(RtfMessageTest, TheCheckBoxWritesTheUsersChoiceAtOnce) {
  writeNotice(QStringLiteral("MerkblattFristen_ZG.RTF"), R"({\rtf1 Merkblatt})");
  for (const QString& name : {QString(), QStringLiteral("MerkblattFristen")}) {
    // Without a name in the message the value is stored as PCFormular.
    const QString stored = name.isEmpty() ? QStringLiteral("PCFormular") : name;
    RtfMessage m = inOwnWindow(QStringLiteral("MerkblattFristen_ZG.RTF"), 1, true);
    m.registryValueName = name;
    const auto form = openWindow(m);
    ASSERT_TRUE(form);
    // Nothing may be written by opening the window alone. The second round uses another value
    // name, so it starts unset too.
    EXPECT_EQ(userValue(stored), QStringLiteral("unset"));
    QTest::mouseClick(&form->Check1(), Qt::LeftButton);
    EXPECT_EQ(userValue(stored), QStringLiteral("1"));
    QTest::mouseClick(&form->Check1(), Qt::LeftButton);
    EXPECT_EQ(userValue(stored), QStringLiteral("0"));
    QTest::mouseClick(&form->Check1(), Qt::LeftButton);
    EXPECT_EQ(userValue(stored), QStringLiteral("1"));
  }
  // The key path ends in year, J and canton, so the choice applies to this edition alone.
  EXPECT_EQ(core::regKeys().gRegKeyKanton, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2015\\J\\GE"));
  // The choice belongs to the user and must not reach the machine-wide hive.
  EXPECT_FALSE(
      store().value(platform::Hive::LocalMachine, core::regKeys().gRegKeyKanton, QStringLiteral("PCFormular")));
}

// Runs the complete call, which blocks until the window is answered, and compares what it returns
// with the button pressed.
TEST_F(RtfMessageTest, ShowRtfMessageWaitsForTheModalWindow) {
  writeNotice(QStringLiteral("Versch.rtf"), R"({\rtf1 Hilfe})");
  struct Case {
    int style;
    bool pressFirst;
    int result;
  };
  for (const Case c : {Case{0, false, 1}, Case{8, true, 8}}) {
    bool seen = false;
    // The timer is started before the call and fires inside the modal window's event loop, the one
    // place where the test can press a button while ShowRtfMessage is waiting.
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<MessageForm*>(QApplication::activeModalWidget());
      // A fatal assertion here leaves just the lambda, so the check of seen after the call is what
      // confirms that the click was reached.
      ASSERT_NE(form, nullptr);
      seen = form->isModal() && form->isVisible();
      QTest::mouseClick(&form->Command1(c.pressFirst ? 0 : 1), Qt::LeftButton);
    });
    EXPECT_EQ(core::ShowRtfMessage(inOwnWindow(QStringLiteral("Versch.rtf"), c.style)), c.result);
    EXPECT_TRUE(seen);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The skin's pictures are read from the project folder, so the test draws small ones itself: a
// background and three button images.
TEST_F(RtfMessageTest, TheWindowCarriesTheSkin) {
  core::Projekt& p = gProjekt();
  const QString folder = QStringLiteral("Fisk_Bmps15/");
  QDir(dir()).mkpath(folder);
  // The digit at the end of each name is the skin number that is set below.
  for (const char* stem : {"bgrd1", "bttnup1", "bttndn1", "bttnov1"}) {
    QImage image(40, 12, QImage::Format_RGB32);
    image.fill(QColor(200, 200, 230));
    ASSERT_TRUE(image.save(dir() + folder + QLatin1String(stem) + QStringLiteral(".bmp"), "BMP"));
  }
  // Set after the files exist and before the window is created, so the window finds its pictures.
  p.setSkin(QStringLiteral("1"));
  writeNotice(QStringLiteral("Versch.rtf"), R"({\rtf1 Hilfe})");
  const auto form = openWindow(inOwnWindow(QStringLiteral("Versch.rtf"), 0));
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->SSPanBackGr().picture().isNull());
  // The background panel must fill the client area completely.
  EXPECT_EQ(form->SSPanBackGr().geometry(), form->rect());
  EXPECT_EQ(form->Command1(0).palette().color(QPalette::ButtonText), QColor(0, 0, 128));
}

// Uses the notices delivered with the program, not files written by the test, to make sure that
// the reader can handle each of them in the three languages.
TEST_F(RtfMessageTest, ShippedNoticesExistInEveryLanguage) {
  const QString program = QStringLiteral(FISKARO_PGMS_DIR "/../");
  // The control words that the notices may use. A word outside this set fails the test, so a
  // notice edited with other formatting is noticed here.
  const QSet<QString> subset = {"rtf",   "ansi", "ansicpg", "deff", "fonttbl", "f",  "colortbl", "red", "green",
                                "blue",  "cf",   "par",     "line", "tab",     "b",  "i",        "ul",  "ulnone",
                                "plain", "pard", "fs",      "qc",   "ql",      "qr", "u",        "uc"};
  // Matches a backslash followed by lower-case letters. Character escapes such as \'e4 do not
  // match, because an apostrophe follows the backslash.
  const QRegularExpression controlWord(QStringLiteral(R"(\\([a-z]+))"));
  gProjekt().Pfad = program;
  for (const QString& name : {QStringLiteral("NoDB.RTF"), QStringLiteral("NoDBF.RTF"), QStringLiteral("Sicher.rtf"),
                              QStringLiteral("Versch.rtf")}) {
    for (const std::int16_t language : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << name.toStdString() << " " << language);
      gProjekt().Sprachwahl = language;
      dialogs().msgBoxAnswers.push_back(1);
      // A file that could not be read would return 0, so the queued answer 1 also proves that the
      // notice was found.
      ASSERT_EQ(core::ShowRtfMessage(inMessageBox(name, 0)), 1);
      const QString text = dialogs().msgBoxes.back().text;
      EXPECT_GT(text.size(), 40);
      // A brace or backslash left in the text would be RTF source that the reader failed to
      // interpret.
      EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral(R"([\\{}])"))));

      // Rebuilds the name of the language file independently: for language 3, "Sicher.rtf" loses
      // its last four characters, gains "2" and gets ".rtf" back.
      const QString suffix = language == 1 ? QString() : QString::number(language - 1);
      QFile file(platform::resolvePath(program + QStringLiteral("TEXT/") + name.chopped(4) + suffix + name.right(4)));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray source = file.readAll();
      for (const auto& match : controlWord.globalMatch(QString::fromLatin1(source)))
        EXPECT_TRUE(subset.contains(match.captured(1))) << match.captured(1).toStdString();
      // This notice has a bold heading and a normal last paragraph. Requiring more than two
      // paragraphs ensures that first and last are different ones and that the paragraph breaks
      // were read.
      if (name == QLatin1String("Versch.rtf")) {
        const core::RtfText read = core::ReadRtf(source);
        ASSERT_GT(read.paragraphs.size(), 2U);
        for (const auto& run : read.paragraphs.front().runs) EXPECT_TRUE(run.format.bold);
        for (const auto& run : read.paragraphs.back().runs) EXPECT_FALSE(run.format.bold);
      }
    }
  }
}

}  // namespace
