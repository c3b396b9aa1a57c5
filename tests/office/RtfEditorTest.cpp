// The letter editor window: its modes, tools, clipboard, saving rules, canton box, notes,
// printing and the placeholder picker.
#include "clients/KundeInit.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/RtfWriter.h"
#include "core/SkinnedButton.h"
#include "office/frmAuswahlFelder.h"
#include "office/frmRtfEditor.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinter>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

namespace office_tests {
namespace {

using office::frmAuswahlFelder;
using office::frmRtfEditor;

// Gives each test a fresh set of templates. The digit in a file name follows the language: none
// for German, 1 for French, 2 for Italian. Deadline letters take it from the canton, so GE gives 1
// and TI gives 2; the other letters take it from the user's language.
class RtfEditor : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    printing::EnumeratePrinters();
    // Written anew for each test, since many tests overwrite or delete a template. A template
    // outside this set has to be written by the test that opens it, or its loading raises a
    // notice.
    writeFile(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"), kLetter);
    writeFile(QStringLiteral("VorlageJur/FristenBriefListe2.rtf"), "{\\rtf1 Lista TI}");
    writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"), "{\\rtf1 Documents [Fehlende Unterlagen]}");
    writeFile(QStringLiteral("VorlageJur/BriefFakturaKopf1.rtf"), "{\\rtf1 T\\'eate de facture}");
    writeFile(QStringLiteral("VorlageJur/BriefFakturaFuss1.rtf"), "{\\rtf1 Pied}");
    writeFile(QStringLiteral("VorlageJur/Empfang1.rtf"), "{\\rtf1 Accus\\'e9 de r\\'e9ception}");
  }
  // The editor itself writes the canton into the shared state. Left there, it would decide which
  // template the next test opens.
  void TearDown() override {
    printing::UnloadBerichtForm();
    shell::commandState().gVorlageKanton.clear();
    shell::commandState().gTemplateKind = -1;
    FristenFixture::TearDown();
  }

  // The canton is left as it stands, so a test that needs a certain one sets it before this call.
  // Answers for notices raised while loading must be queued by then too.
  std::unique_ptr<frmRtfEditor> open(std::int16_t mode) {
    shell::commandState().gTemplateKind = mode;
    auto editor = std::make_unique<frmRtfEditor>();
    editor->Form_Load();
    return editor;
  }
  // Takes a path below the data folder and gives an empty array when the file cannot be opened.
  QByteArray bytes(const QString& relative) {
    QFile file(dir() + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Sends the event straight to the widget, because a window that is not shown gets no real
  // keyboard focus. The editor decides by focus where a paste goes.
  static void focus(QWidget& widget, bool in = true) {
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut);
    QApplication::sendEvent(&widget, &event);
  }
  // Replaces the box's text as typing does, which marks the document changed.
  static void type(QTextEdit& box, const QString& text) {
    // insertText() replaces what the cursor has selected, here the whole document, so no old text
    // remains.
    QTextCursor c(box.document());
    c.select(QTextCursor::Document);
    c.insertText(text);
  }
  // Positions count characters from 0 and `to` is exclusive. With from equal to `to` there is only
  // a cursor and no selection. setTextCursor() makes it the box's own cursor, which the tools
  // follow.
  static void select(QTextEdit& box, int from, int to) {
    QTextCursor c(box.document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
  }

  // The first paragraph is right-aligned by \qr, and \pard resets that for the second. \'e8 is the
  // è of Genève.
  static inline const QByteArray kLetter = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\qr Gen\\'e8ve, [Versanddatum]\\par\\pard "
                                           "Madame, Monsieur [NameSt]\\par}";
};

TEST_F(RtfEditor, TheSingleLetterOpensTheCantonsTemplateWithItsCantonBox) {
  auto editor = open(0);
  EXPECT_EQ(editor->currentPath(), dir() + "VorlageJur/GE/FristenBriefEinzel1.rtf");
  EXPECT_EQ(editor->windowTitle(), editor->currentPath());
  // No canton was set by this test; the editor settles on GE and writes it back for others to
  // read.
  EXPECT_EQ(shell::commandState().gVorlageKanton, "GE");
  EXPECT_EQ(editor->cantonBox().currentText(), "GE");
  EXPECT_EQ(editor->cantonBox().count(), 27);
  // Asks isHidden() and not isVisible(), because a child of a window that is not shown is never
  // visible, even when it was not hidden itself.
  EXPECT_FALSE(editor->toolbar(4).isHidden());
  EXPECT_EQ(editor->RichTextBox1().toPlainText(), QString::fromUtf8("Genève, [Versanddatum]\nMadame, Monsieur [NameSt]"));
  // The mask removes the vertical part of the alignment, which would otherwise spoil the
  // comparison.
  EXPECT_EQ(editor->RichTextBox1().document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_TRUE(editor->tool("ID_Open").isVisible());
  EXPECT_FALSE(editor->tool("ID_Find").isVisible());
}

TEST_F(RtfEditor, TheModesShowTheirToolsAndFiles) {
  // Must precede open(), which picks the list template by canton: TI leads to the file ending in
  // 2.
  shell::commandState().gVorlageKanton = QStringLiteral("TI");
  auto list = open(1);
  EXPECT_EQ(list->currentPath(), dir() + "VorlageJur/FristenBriefListe2.rtf");
  EXPECT_TRUE(list->toolbar(4).isHidden());
  for (std::int16_t mode : {8, 9, 2}) {
    auto editor = open(mode);
    EXPECT_FALSE(editor->tool("ID_Open").isVisible()) << mode;
    EXPECT_FALSE(editor->tool("ID_SaveAs").isVisible()) << mode;
    EXPECT_TRUE(editor->tool("ID_Felder").isVisible()) << mode;
  }
  // The notes belong to a client's return, so one has to be loaded before mode 4 opens.
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  auto notes = open(4);
  EXPECT_FALSE(notes->tool("ID_Felder").isVisible());
  EXPECT_FALSE(notes->tool("ID_Einfügen").isVisible());

  // The invoice has two text boxes, head and foot, with a grid for the positions. The column
  // headings are ordinary cells in row 0 of that grid.
  auto invoice = open(10);
  EXPECT_FALSE(invoice->RichTextBox2().isHidden());
  EXPECT_FALSE(invoice->Grid1().isHidden());
  EXPECT_EQ(invoice->RichTextBox1().toPlainText(), QString::fromUtf8("Tête de facture"));
  EXPECT_EQ(invoice->RichTextBox2().toPlainText(), "Pied");
  EXPECT_EQ(invoice->Grid1().item(0, 0)->text(), text("Bezeichnung"));
  EXPECT_EQ(invoice->Grid1().item(0, 4)->text(), text("Betrag"));
}

TEST_F(RtfEditor, TheToolsMirrorTheSelection) {
  auto editor = open(2);
  QTextEdit& box = editor->RichTextBox1();
  box.setPlainText(QStringLiteral("fett halb"));
  select(box, 0, 4);
  editor->toolClick(QStringLiteral("ID_Bold"));
  // Selects again so that the tools are read for a newly made selection, not for the state the
  // click left behind.
  select(box, 0, 4);
  EXPECT_TRUE(editor->tool("ID_Bold").isChecked());
  EXPECT_TRUE(editor->tool("ID_Copy").isEnabled());
  EXPECT_TRUE(editor->tool("ID_Cut").isEnabled());
  // Only the first four of the nine characters are bold, and a mixed selection leaves the button
  // up.
  select(box, 0, 9);
  EXPECT_FALSE(editor->tool("ID_Bold").isChecked());
  // Bold on a half-bold selection makes all of it bold.
  editor->toolClick(QStringLiteral("ID_Bold"));
  select(box, 0, 9);
  EXPECT_TRUE(editor->tool("ID_Bold").isChecked());
  select(box, 2, 2);
  EXPECT_FALSE(editor->tool("ID_Copy").isEnabled());
  EXPECT_FALSE(editor->tool("ID_Cut").isEnabled());

  // Alignment, and the colour tools: one of the four colours shows on the button, grey does not.
  select(box, 0, 4);
  editor->toolClick(QStringLiteral("ID_Center"));
  EXPECT_TRUE(editor->tool("ID_Center").isChecked());
  EXPECT_FALSE(editor->tool("ID_Left").isChecked());
  editor->toolClick(QStringLiteral("ID_Red"));
  select(box, 0, 4);
  EXPECT_TRUE(editor->tool("ID_Red").isChecked());
  QTextCharFormat grey;
  grey.setForeground(QColor(0x80, 0x80, 0x80));
  QTextCursor other(box.document());
  other.setPosition(5);
  other.setPosition(9, QTextCursor::KeepAnchor);
  other.mergeCharFormat(grey);
  select(box, 5, 9);
  // Red stays checked from the step before: a colour outside the four leaves the button on the
  // last one it showed.
  EXPECT_TRUE(editor->tool("ID_Red").isChecked());
  // Moving the selection and formatting through a cursor are not commands, so the click on red is
  // still the last entry.
  EXPECT_EQ(editor->history().back(), "ID_Red");

  box.setPlainText(QStringLiteral("gross"));
  select(box, 0, 5);
  editor->sizeBox().setCurrentText(QStringLiteral("18"));
  // Setting the text by code does not emit textActivated, which Qt sends only for a user's choice.
  // The test emits it so that the editor applies the size.
  emit editor->sizeBox().textActivated(QStringLiteral("18"));
  editor->fontBox().setCurrentText(QStringLiteral("Courier New"));
  emit editor->fontBox().textActivated(QStringLiteral("Courier New"));
  select(box, 0, 5);
  EXPECT_EQ(editor->sizeBox().currentText(), "18");
  EXPECT_EQ(editor->fontBox().currentText(), "Courier New");
}

TEST_F(RtfEditor, TheHistoryKeepsTheLastTenCommands) {
  auto editor = open(2);
  // Even numbers click italic and odd ones bold, so the twelfth click, i = 11, is bold. The two
  // oldest entries have to drop out.
  for (int i = 0; i < 12; ++i) editor->toolClick(i % 2 ? QStringLiteral("ID_Bold") : QStringLiteral("ID_Italic"));
  EXPECT_EQ(editor->history().size(), 10);
  EXPECT_EQ(editor->history().back(), "ID_Bold");
}

TEST_F(RtfEditor, CopyAndPasteCarryRichTextAndTheBoxesTakePlainText) {
  auto editor = open(2);
  QTextEdit& box = editor->RichTextBox1();
  box.setPlainText(QStringLiteral("Madame [NameSt]"));
  // The placeholder starts at 7, after "Madame " and has eight characters, so the selection ends
  // at 15.
  select(box, 7, 15);
  editor->toolClick(QStringLiteral("ID_Bold"));
  select(box, 7, 15);
  editor->toolClick(QStringLiteral("ID_Copy"));
  // The clipboard owns this object, so it is read before anything else is copied.
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(mime);
  EXPECT_EQ(mime->text(), "[NameSt]");
  ASSERT_TRUE(mime->hasFormat("text/rtf"));
  const core::RtfText copied = core::ReadRtf(mime->data("text/rtf"));
  ASSERT_EQ(copied.paragraphs.size(), 1u);
  EXPECT_TRUE(copied.paragraphs[0].runs.at(0).format.bold);

  // Into the find box as plain text, not into the letter.
  focus(editor->findBox());
  editor->toolClick(QStringLiteral("ID_Paste"));
  EXPECT_EQ(editor->findBox().text(), "[NameSt]");
  EXPECT_EQ(box.toPlainText(), "Madame [NameSt]");
  // Takes the focus away from the find box again, so that the next paste goes into the letter.
  focus(editor->findBox(), false);

  // Rich text from another program goes through our reader.
  auto* other = new QMimeData;
  // Offers both forms with different words, so the result shows which was taken: "kursiv" from the
  // RTF and not "plain". setMimeData() takes over the object, so it is not deleted here.
  other->setData(QStringLiteral("application/rtf"), "{\\rtf1 {\\i kursiv}}");
  other->setText(QStringLiteral("plain"));
  QApplication::clipboard()->setMimeData(other);
  select(box, 0, 0);
  editor->toolClick(QStringLiteral("ID_Paste"));
  EXPECT_EQ(box.toPlainText(), "kursivMadame [NameSt]");
  select(box, 0, 6);
  EXPECT_TRUE(editor->tool("ID_Italic").isChecked());
  // Only plain text this time, which goes in as it is. Its nine characters, with the blank at the
  // end, are what the cut below removes again.
  QApplication::clipboard()->setText(QStringLiteral("nur Text "));
  select(box, 0, 0);
  editor->toolClick(QStringLiteral("ID_Paste"));
  EXPECT_TRUE(box.toPlainText().startsWith("nur Text kursiv"));

  select(box, 0, 9);
  editor->toolClick(QStringLiteral("ID_Cut"));
  EXPECT_EQ(box.toPlainText(), "kursivMadame [NameSt]");
  EXPECT_EQ(QApplication::clipboard()->text(), "nur Text ");

  // Written in small letters to show that the search ignores case. The hit becomes the box's
  // selection.
  editor->findBox().setText(QStringLiteral("[namest]"));
  editor->toolClick(QStringLiteral("ID_Find"));
  EXPECT_EQ(box.textCursor().selectedText(), "[NameSt]");
}

TEST_F(RtfEditor, AnUnchangedTemplateIsNotRewrittenAndAChangedOneIsSavedOnClose) {
  const QString file = dir() + "VorlageJur/GE/FristenBriefEinzel1.rtf";
  const QDateTime before = QFileInfo(file).lastModified();
  {
    auto editor = open(0);
    editor->reject();
  }
  EXPECT_EQ(bytes("VorlageJur/GE/FristenBriefEinzel1.rtf"), kLetter);
  // The time is compared as well as the bytes, since rewriting the file with the same content
  // would leave the bytes equal.
  EXPECT_EQ(QFileInfo(file).lastModified(), before);

  auto editor = open(0);
  QTextCursor end(editor->RichTextBox1().document());
  end.movePosition(QTextCursor::End);
  end.insertText(QStringLiteral("\nVeuillez agréer [VerName]"));
  editor->reject();
  EXPECT_FALSE(editor->isVisible());
  const QString saved = core::ReadRtf(bytes("VorlageJur/GE/FristenBriefEinzel1.rtf")).plainText();
  EXPECT_TRUE(saved.endsWith(QString::fromUtf8("Veuillez agréer [VerName]"))) << saved.toStdString();
  // The path is remembered under a name containing the canton, so another canton's letter does not
  // replace it.
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("BriefEinzelGEJ"), QString()), file);
}

// A single close writes both files, each from its own box.
TEST_F(RtfEditor, TheInvoiceTemplateSavesHeadAndFoot) {
  auto editor = open(10);
  type(editor->RichTextBox1(), QStringLiteral("Kopf neu"));
  type(editor->RichTextBox2(), QStringLiteral("Fuss neu"));
  editor->reject();
  EXPECT_EQ(core::ReadRtf(bytes("VorlageJur/BriefFakturaKopf1.rtf")).plainText(), "Kopf neu");
  EXPECT_EQ(core::ReadRtf(bytes("VorlageJur/BriefFakturaFuss1.rtf")).plainText(), "Fuss neu");
}

TEST_F(RtfEditor, AFailedSaveIsToldWithTheFileAndTheEditorStaysOpen) {
  auto editor = open(2);
  editor->show();
  type(editor->RichTextBox1(), QStringLiteral("neu"));
  // The template's place is taken by a folder.
  QFile::remove(dir() + "VorlageJur/FehlendeUnterlagen1.rtf");
  // A folder of the same name makes writing fail even for a user with full rights.
  ASSERT_TRUE(QDir().mkpath(dir() + "VorlageJur/FehlendeUnterlagen1.rtf"));
  dialogs().msgBoxAnswers.push_back(1);
  editor->toolClick(QStringLiteral("ID_Save"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message gives the error number and then the file on a line of its own.
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(" 75\n" + dir() + "VorlageJur/FehlendeUnterlagen1.rtf"))
      << dialogs().msgBoxes[0].text.toStdString();
  // Closing asks; Cancel goes on editing.
  dialogs().msgBoxAnswers.push_back(2);
  editor->reject();
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[1].text.contains(dir() + "VorlageJur/FehlendeUnterlagen1.rtf"));
  EXPECT_TRUE(editor->isVisible());
  // Once the folder is gone, the same close can save. No answer is queued, because no question may
  // come.
  QDir(dir() + "VorlageJur/FehlendeUnterlagen1.rtf").removeRecursively();
  editor->reject();
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(RtfEditor, MissingAndPlainTextTemplatesAreNamed) {
  QFile::remove(dir() + "VorlageJur/FehlendeUnterlagen1.rtf");
  // Loading a template that does not exist raises one notice and leaves an empty editor that can
  // be used; saving then creates the file.
  dialogs().msgBoxAnswers.push_back(1);
  auto editor = open(2);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(dir() + "VorlageJur/FehlendeUnterlagen1.rtf"));
  EXPECT_TRUE(editor->RichTextBox1().toPlainText().isEmpty());
  type(editor->RichTextBox1(), QStringLiteral("Neu"));
  editor->reject();
  EXPECT_EQ(core::ReadRtf(bytes("VorlageJur/FehlendeUnterlagen1.rtf")).plainText(), "Neu");

  // Without an RTF start the file is taken as plain text, with its line break kept and another
  // notice. The box counts in this test add up over all three editors.
  writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"), "Zeile eins\nZeile zwei");
  dialogs().msgBoxAnswers.push_back(1);
  auto plain = open(2);
  EXPECT_EQ(plain->RichTextBox1().toPlainText(), "Zeile eins\nZeile zwei");
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);

  // A picture is a part the editor cannot show, so this notice is the one about parts.
  writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"), "{\\rtf1 Logo {\\pict\\pngblip 00} Text}");
  dialogs().msgBoxAnswers.push_back(1);
  auto picture = open(2);
  ASSERT_EQ(dialogs().msgBoxes.size(), 3u);
  EXPECT_TRUE(dialogs().msgBoxes[2].text.startsWith(text("msgVorlageTeile")));
}

TEST_F(RtfEditor, AnotherCantonSavesTheChangedLetterAndLoadsItsOwn) {
  writeFile(QStringLiteral("VorlageJur/ZH/FristenBriefEinzel.rtf"), "{\\rtf1 Sehr geehrte Damen und Herren}");
  auto editor = open(0);
  type(editor->RichTextBox1(), QStringLiteral("Genève changé"));
  // The changed letter is saved under the old canton's path before the new one is loaded. In the
  // other order the text would be lost or end up in the wrong file.
  editor->cantonChosen(QStringLiteral("ZH"));
  EXPECT_EQ(core::ReadRtf(bytes("VorlageJur/GE/FristenBriefEinzel1.rtf")).plainText(), QString::fromUtf8("Genève changé"));
  EXPECT_EQ(editor->currentPath(), dir() + "VorlageJur/ZH/FristenBriefEinzel.rtf");
  EXPECT_EQ(editor->RichTextBox1().toPlainText(), "Sehr geehrte Damen und Herren");
  EXPECT_EQ(shell::commandState().gVorlageKanton, "ZH");
  EXPECT_EQ(editor->windowTitle(), editor->currentPath());
  // A canton without a template: named, empty, and saving makes it.
  dialogs().msgBoxAnswers.push_back(1);
  // The letter for ZH was not changed, so the only box here is the notice about the template for
  // TI.
  editor->cantonChosen(QStringLiteral("TI"));
  EXPECT_EQ(editor->currentPath(), dir() + "VorlageJur/TI/FristenBriefEinzel2.rtf");
  EXPECT_TRUE(editor->RichTextBox1().toPlainText().isEmpty());
}

TEST_F(RtfEditor, TheNotesOfTheReturnAreKeptAndALockedReturnOnlyShowsThem) {
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  {
    auto editor = open(4);
    EXPECT_TRUE(editor->RichTextBox1().toPlainText().isEmpty());
    type(editor->RichTextBox1(), QStringLiteral("Rappeler M. Verrier"));
    editor->reject();
  }
  // Loads the return again, so the new editor shows what the close above stored and not text left
  // in a box.
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  auto again = open(4);
  EXPECT_EQ(again->RichTextBox1().toPlainText(), "Rappeler M. Verrier");
  EXPECT_FALSE(again->RichTextBox1().isReadOnly());

  // Queued before both the loading of the locked return and the opening of its notes, so the
  // answer is ready whichever raises the box.
  dialogs().msgBoxAnswers.push_back(1);
  ASSERT_TRUE(clients::KundeInit(kLocked, true));
  auto locked = open(4);
  EXPECT_TRUE(locked->RichTextBox1().isReadOnly());
}

TEST_F(RtfEditor, TheInvoiceTemplatePrintsHeadPositionsHeadingAndFoot) {
  auto editor = open(10);
  // Closes the report window as soon as it appears, so the test can go on to read the finished
  // pages.
  shell_tests::WhenShown<printing::BerichtForm> look([](printing::BerichtForm& window) { window.reject(); });
  editor->PrintEditorDocument(true);
  ASSERT_TRUE(look.shown());
  printing::BerichtForm* report = printing::berichtForm();
  ASSERT_TRUE(report);
  // The texts are joined in the order they were put on the page, so comparing positions in the
  // string checks that order.
  const QString page = report->VSPrinter1().pageTexts(0).join('|');
  const int head = page.indexOf(QString::fromUtf8("Tête de facture"));
  const int heading = page.indexOf(text("Bezeichnung"));
  const int foot = page.indexOf("Pied");
  // Checked first, because indexOf() gives -1 for a text not found and the next comparison would
  // then pass without a head.
  EXPECT_GE(head, 0) << page.toStdString();
  EXPECT_GT(heading, head) << page.toStdString();
  EXPECT_GT(foot, heading) << page.toStdString();
  EXPECT_TRUE(page.contains(text("Betrag")));
  // The heading row alone, in Arial 10 bold.
  int headings = 0;
  // Two of the headings are counted, one hit each. A higher count would mean that the row was
  // printed more than once.
  for (const printing::ReportText& t : report->VSPrinter1().pages().at(0).texts) {
    if (t.text != text("Bezeichnung") && t.text != text("Tarif")) continue;
    ++headings;
    EXPECT_EQ(t.font, (printing::ReportFont{QStringLiteral("Arial"), 10, true, false}));
  }
  EXPECT_EQ(headings, 2);
}

TEST_F(RtfEditor, PageSetupStoresTheModesSettings) {
  auto editor = open(3);
  // The answer is a function that changes the printer as the user would in the dialog; true stands
  // for OK.
  dialogs().pageSetupAnswers.push_back([](QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    return true;
  });
  editor->EditorPageSetup();
  const QString stored = core::ReadRegValue(core::regKeys().gRegKeyKind, QStringLiteral("Seite3"), QString());
  // The settings are fields separated by a broken bar. section() counts from 0, so index 2 is the
  // third field, which must be 1 for landscape.
  EXPECT_EQ(stored.section(QChar(0x00A6), 2, 2), "1") << stored.toStdString();
}

// Uses the same templates and helpers, but lists the picker's tests under a name of their own.
class Picker : public RtfEditor {};

TEST_F(Picker, OkOnAHeadingAndCancelLeaveTheSelectionAndADoubleClickInserts) {
  frmAuswahlFelder picker(10);
  QTreeWidget& grid = picker.Grid1();
  ASSERT_GT(grid.topLevelItemCount(), 3);
  // The top level of the tree holds the headings, in bold; the placeholders are their children.
  QTreeWidgetItem* last = grid.topLevelItem(grid.topLevelItemCount() - 1);
  EXPECT_EQ(last->text(0), "Faktura");
  EXPECT_TRUE(last->font(0).bold());

  // A known value put in beforehand shows whether a step wrote to the shared result.
  office::gAuswahlText() = QStringLiteral("alt");
  grid.setCurrentItem(last);
  picker.cmdOk_Click();
  EXPECT_EQ(office::gAuswahlText(), "alt");
  grid.setCurrentItem(last->child(1));
  // A placeholder is selected here, so only the choice of button 1 can be what keeps the old
  // value.
  picker.cmdOkEnd(1).click();
  EXPECT_EQ(office::gAuswahlText(), "alt");
  emit grid.itemDoubleClicked(last, 0);
  EXPECT_EQ(office::gAuswahlText(), "alt");
  emit grid.itemDoubleClicked(last->child(1), 0);
  EXPECT_EQ(office::gAuswahlText(), "[FakturaNr]");
}

TEST_F(Picker, TheEditorPutsTheChosenPlaceholderInPlaceOfTheSelection) {
  auto editor = open(2);
  QTextEdit& box = editor->RichTextBox1();
  box.setPlainText(QStringLiteral("Madame XX,"));
  // Covers just the two X at 7 and 8, so the comma after them must survive the replacement.
  select(box, 7, 9);
  shell_tests::WhenShown<frmAuswahlFelder> choose([](frmAuswahlFelder& picker) {
    QTreeWidget& grid = picker.Grid1();
    // The placeholder's text is in column 1. The whole tree is searched, so the test does not
    // depend on the heading it stands under.
    for (int i = 0; i < grid.topLevelItemCount(); ++i)
      for (int c = 0; c < grid.topLevelItem(i)->childCount(); ++c)
        if (grid.topLevelItem(i)->child(c)->text(1) == QLatin1String("[Nom]")) grid.setCurrentItem(grid.topLevelItem(i)->child(c));
    picker.cmdOk_Click();
  });
  // The user's template is French: the client's name is offered by its French name.
  editor->toolClick(QStringLiteral("ID_Felder"));
  EXPECT_EQ(box.toPlainText(), "Madame [Nom],");
  shell_tests::WhenShown<frmAuswahlFelder> cancel([](frmAuswahlFelder& picker) { picker.reject(); });
  select(box, 0, 6);
  editor->toolClick(QStringLiteral("ID_Felder"));
  EXPECT_EQ(box.toPlainText(), "Madame [Nom],");
  // Choosing a placeholder is not kept among the last commands, whether it was inserted or
  // cancelled.
  EXPECT_TRUE(editor->history().isEmpty());
}

TEST_F(Picker, TheEditorOffersThePlaceholdersInTheTemplatesLanguage) {
  // A deadline letter is in its canton's language, the other letters in the user's.
  const std::int16_t userLanguage = core::gProjekt().Sprachwahl;
  // Templates for the languages the fixture does not cover: no digit for user language 1 and the
  // digit 2 for language 3. Without them, opening would raise a notice that has no answer queued.
  writeFile(QStringLiteral("VorlageJur/Empfang.rtf"), "{\\rtf1 Empfang}");
  writeFile(QStringLiteral("VorlageJur/BriefFakturaKopf2.rtf"), "{\\rtf1 Fattura}");
  writeFile(QStringLiteral("VorlageJur/BriefFakturaFuss2.rtf"), "{\\rtf1 Piede}");
  // The first case has a user with language 1 and the canton GE and expects French names, so the
  // canton wins. In the last, the same user without a canton gets the German ones.
  const struct {
    std::int16_t user;
    std::int16_t mode;
    const char* kanton;
    QStringList offered;
  } cases[] = {
      {1, 0, "GE", {"[Nom]", "[AutLieu]", "[RepNom]"}},
      {1, 1, "TI", {"[Nome]", "[AutLocalita]", "[RapNome]"}},
      {2, 3, "", {"[Nom]", "[DateEnvoi]", "[CollabNom]"}},
      {3, 10, "", {"[Nome]", "[NumFattura]", "[DataInvio]"}},
      {1, 3, "", {"[NameSt]", "[Versanddatum]", "[SachbName]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Language and canton are both read from shared state, so they are set before the editor
    // opens.
    core::gProjekt().Sprachwahl = c.user;
    shell::commandState().gVorlageKanton = QLatin1String(c.kanton);
    auto editor = open(c.mode);
    QStringList placeholders;
    shell_tests::WhenShown<frmAuswahlFelder> look([&](frmAuswahlFelder& picker) {
      QTreeWidget& grid = picker.Grid1();
      for (int i = 0; i < grid.topLevelItemCount(); ++i)
        for (int r = 0; r < grid.topLevelItem(i)->childCount(); ++r) placeholders << grid.topLevelItem(i)->child(r)->text(1);
      picker.reject();
    });
    editor->toolClick(QStringLiteral("ID_Felder"));
    for (const QString& name : c.offered) EXPECT_TRUE(placeholders.contains(name)) << name.toStdString();
    // Checks both directions: the German name must be offered in the last case and must be absent
    // from the others, which catches a list that mixes languages.
    EXPECT_EQ(placeholders.contains(QStringLiteral("[NameSt]")), c.offered.contains(QStringLiteral("[NameSt]")));
  }
  // The language is shared by the whole program, so the value found at the start is put back. The
  // checks above do not leave the test early, so this line is reached even when one fails.
  core::gProjekt().Sprachwahl = userLanguage;
}

}  // namespace
}  // namespace office_tests
