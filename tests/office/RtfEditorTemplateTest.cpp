// Letter templates kept whole by the editor: a template from LibreOffice keeps its indents, tab
// stops, page break and header through an edit; a template with parts the editor cannot show
// is saved only under a new name; a close whose save fails can save elsewhere or discard; old
// plain-text notes are Windows-1252.
#include "clients/KundeInit.h"
#include "core/FormRows.h"
#include "core/RtfWriter.h"
#include "core/Scrambler.h"
#include "office/frmRtfEditor.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "printing/ReportLayout.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include <memory>

namespace office_tests {
namespace {

using office::frmRtfEditor;

// Numeric answers for the question asked when a changed template cannot be saved on close; tests
// queue them in dialogs().msgBoxAnswers. Notices that offer no choice are answered with 1 instead.
constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kCancel = 2;

// Tests drive the editor through its public methods and read the result back from disk. The editor
// takes its mode from the shell's shared command state, and its dialogs are answered from queues
// in the base fixture, so a test queues each answer before the call that raises the dialog.
class RtfEditorTemplate : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    printing::EnumeratePrinters();
  }
  // The report window and the template kind are shared state that outlives a test's editor, so
  // both are reset before the base fixture takes its own setup down. The value -1 is none of the
  // modes opened here.
  void TearDown() override {
    printing::UnloadBerichtForm();
    shell::commandState().gTemplateKind = -1;
    FristenFixture::TearDown();
  }

  // The mode has to be stored before the editor is built and loaded, because neither step takes it
  // as an argument. The window is not shown here; tests that expect it to be visible call show()
  // themselves.
  std::unique_ptr<frmRtfEditor> open(std::int16_t mode) {
    shell::commandState().gTemplateKind = mode;
    auto editor = std::make_unique<frmRtfEditor>();
    editor->Form_Load();
    return editor;
  }
  // A file that cannot be opened gives an empty array, the same as an empty file. The tests
  // compare with content that is not empty, so a lost file still fails them.
  QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Inserts through a cursor of its own, so the box's selection stays out of it and the document
  // counts as changed. The text joins the last paragraph instead of starting a new one.
  static void append(QTextEdit& box, const QString& text) {
    QTextCursor c(box.document());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
  }
  // A paragraph may be split into several runs wherever its format changes, so text is compared
  // only after joining them. A tab stays in the result as \t.
  static QString textOf(const core::RtfParagraph& p) {
    QString line;
    for (const core::RtfRun& r : p.runs) line += r.text;
    return line;
  }
  // The file that mode 2 both loads and saves for the fixture's user.
  QString letter() const { return dir() + "VorlageJur/FehlendeUnterlagen1.rtf"; }
};

// A small document with an indent, a right tab stop, a page break and a header, as
// LibreOffice's own format.
const char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:automatic-styles>
  <style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:margin-left="1in" fo:text-indent="0.5in"/></style:style>
  <style:style style:name="P2" style:family="paragraph"><style:paragraph-properties><style:tab-stops><style:tab-stop style:position="4in" style:type="right"/></style:tab-stops></style:paragraph-properties></style:style>
  <style:style style:name="P3" style:family="paragraph"><style:paragraph-properties fo:break-before="page"/></style:style>
  <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm"/></style:page-layout>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1"><style:header><text:p>Kopfzeile [VerName]</text:p></style:header></style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:p text:style-name="P1">Eingerückt [NameSt]</text:p>
  <text:p text:style-name="P2">Links<text:tab/>Rechts</text:p>
  <text:p text:style-name="P3">Neue Seite</text:p>
 </office:text></office:body>
</office:document>
)";

// Runs the installed LibreOffice as a separate process. Its profile and the converted files live
// in a temporary folder that is deleted with the object, which is why results are handed out as
// bytes.
class LibreOffice {
 public:
  LibreOffice() : soffice_(QStandardPaths::findExecutable(QStringLiteral("soffice"))) {}
  // Needs both the program and a usable temporary folder; without either the test is skipped, not
  // failed.
  bool available() const { return !soffice_.isEmpty() && dir_.isValid(); }

  // The file converted to RTF by LibreOffice into the folder `out`; its bytes.
  QByteArray toRtf(const QString& file, const QString& out) {
    // Each conversion gets its own output folder. Both conversions in the test produce
    // FehlendeUnterlagen1.rtf, so a shared folder could let an old result pass for the new one.
    QDir().mkpath(out);
    QProcess process;
    // Puts error output into the same stream, so the failure message below shows whatever soffice
    // printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A private profile keeps the conversion apart from the settings and the lock of a LibreOffice
    // the user may have running. The option expects a file URL, not a plain path.
    const QString profile = QUrl::fromLocalFile(dir_.path() + QStringLiteral("/profile")).toString();
    process.start(soffice_, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                             QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("rtf"),
                             QStringLiteral("--outdir"), out, file});
    // With -1 there is no time limit, so false means that the process is not running, for instance
    // because it never started.
    if (!process.waitForFinished(-1)) {
      process.kill();
      process.waitForFinished(-1);
      ADD_FAILURE() << "soffice did not finish";
      return {};
    }
    // Success is judged by the result file, not by the exit code. LibreOffice names it after the
    // source without its last suffix: FehlendeUnterlagen1.fodt becomes FehlendeUnterlagen1.rtf.
    QFile result(out + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".rtf"));
    if (!result.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "no RTF: " << process.readAll().toStdString();
      return {};
    }
    return result.readAll();
  }
  QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

 private:
  QString soffice_;
  QTemporaryDir dir_;
};

// The document goes from LibreOffice to the editor, is changed and saved there, and goes through
// LibreOffice once more. The checks thus measure what another program understood of the saved
// file, not only what our own reader makes of it.
TEST_F(RtfEditorTemplate, ATemplateFromLibreOfficeKeepsIndentTabBreakAndHeaderThroughAnEdit) {
  LibreOffice office;
  if (!office.available()) GTEST_SKIP() << "soffice not installed";
  QFile source(office.path(QStringLiteral("FehlendeUnterlagen1.fodt")));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write(kDocument);
  // Closing flushes the text to disk before another process reads it.
  source.close();
  const QByteArray fromOffice = office.toRtf(source.fileName(), office.path(QStringLiteral("first")));
  ASSERT_FALSE(fromOffice.isEmpty());
  writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"), fromOffice);

  auto editor = open(2);
  EXPECT_FALSE(editor->RichTextBox1().toPlainText().contains(QStringLiteral("Kopfzeile")));
  append(editor->RichTextBox1(), QStringLiteral(" geändert"));
  // Closing saves the changed template. No file dialog may appear, since that would mean the
  // editor took the template for one it cannot show whole.
  editor->reject();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(dialogs().saveRequests.empty());

  // LibreOffice reads the saved template back and writes it again with the same formats.
  const QByteArray again = office.toRtf(letter(), office.path(QStringLiteral("second")));
  const core::RtfText text = core::ReadRtf(again);
  // These point into text.paragraphs, which is not changed afterwards, and stay null when a
  // paragraph was lost.
  const core::RtfParagraph* indented = nullptr;
  const core::RtfParagraph* tabbed = nullptr;
  const core::RtfParagraph* broken = nullptr;
  for (const core::RtfParagraph& p : text.paragraphs) {
    if (textOf(p).startsWith(QStringLiteral("Eingerückt"))) indented = &p;
    if (textOf(p) == QStringLiteral("Links\tRechts")) tabbed = &p;
    if (textOf(p).startsWith(QStringLiteral("Neue Seite"))) broken = &p;
  }
  ASSERT_TRUE(indented && tabbed && broken) << text.plainText().toStdString();
  // RTF measures in twips, 1440 to the inch: the margin of 1in gives 1440, the first line's 0.5in
  // gives 720, and the tab stop at 4in gives 5760.
  EXPECT_EQ(indented->leftIndent, 1440);
  EXPECT_EQ(indented->firstIndent, 720);
  // Compares the whole list, so an additional stop fails as well as a lost or left-aligned one.
  EXPECT_EQ(tabbed->tabs, (std::vector<core::RtfTabStop>{{5760, core::RtfTabKind::Right}}));
  EXPECT_TRUE(broken->pageBreakBefore);
  EXPECT_EQ(textOf(*broken), QStringLiteral("Neue Seite geändert"));
  bool header = false;
  for (const core::RtfHeaderFooter& part : text.headersFooters)
    for (const core::RtfParagraph& p : part.paragraphs)
      header = header || (part.kind == "header" && textOf(p) == QStringLiteral("Kopfzeile [VerName]"));
  EXPECT_TRUE(header) << again.toStdString();
  // The header must come back as a header and must not have slipped into the body text.
  EXPECT_FALSE(text.plainText().contains(QStringLiteral("Kopfzeile")));
}

TEST_F(RtfEditorTemplate, ThePrintedLetterHasItsIndentRightTabPageBreakAndHeaderInTheirPlaces) {
  writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"),
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\header\\pard Kopf [VerName]\\par}"
            "\\pard\\li1440\\sb240 Einzug\\par\\pard\\tqr\\tx9000 Links\\tab Rechts\\par\\pard\\pagebb Seite zwei\\par}");
  auto editor = open(2);
  // Has to be in place before printing starts, because it closes the report window as soon as that
  // shows. The form stays loaded after reject(), so its document can be examined below.
  shell_tests::WhenShown<printing::BerichtForm> look([](printing::BerichtForm& window) { window.reject(); });
  editor->PrintEditorDocument(true);
  ASSERT_TRUE(look.shown());
  const printing::ReportDocument& doc = printing::berichtForm()->VSPrinter1();
  ASSERT_EQ(doc.PageCount(), 2);
  // Finds a piece of text that matches exactly, or null. at() throws for a page that does not
  // exist, hence the page count is asserted first.
  const auto find = [&](int page, const QString& text) -> const printing::ReportText* {
    for (const printing::ReportText& t : doc.pages().at(static_cast<std::size_t>(page)).texts)
      if (t.text == text) return &t;
    return nullptr;
  };
  const double left = doc.pages().at(0).setup.marginLeft;
  const printing::ReportText* header = find(0, QStringLiteral("Kopf [VerName]"));
  const printing::ReportText* indented = find(0, QStringLiteral("Einzug"));
  const printing::ReportText* right = find(0, QStringLiteral("Rechts"));
  ASSERT_TRUE(header && indented && right) << doc.pageTexts(0).join('|').toStdString();
  // y grows downwards, so the smaller value is the higher line.
  EXPECT_LT(header->baseline.y(), indented->baseline.y());
  EXPECT_EQ(doc.pageTexts(0).count(QStringLiteral("Kopf [VerName]")), 1) << "in the header only";
  EXPECT_NEAR(indented->baseline.x(), left + 1440, 0.5);
  // The baseline starts at the left end of the text, so its width is added to get the right edge,
  // which must sit on the stop. A word 600 twips wide would start at left + 8400.
  EXPECT_NEAR(right->baseline.x() + printing::twipMetrics(right->font).horizontalAdvance(right->text), left + 9000, 0.5);
  EXPECT_FALSE(doc.pageTexts(0).contains(QStringLiteral("Seite zwei")));
  EXPECT_TRUE(find(1, QStringLiteral("Seite zwei")));
  EXPECT_TRUE(find(1, QStringLiteral("Kopf [VerName]")));
}

TEST_F(RtfEditorTemplate, ATemplateWithPartsTheEditorCannotShowIsSavedOnlyUnderANewName) {
  const QByteArray original = "{\\rtf1 Sehr geehrte {\\strike Damen} [NameSt]\\par}";
  writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"), original);
  // Answers the notice raised while the template loads, so it is queued before open().
  dialogs().msgBoxAnswers.push_back(1);
  auto editor = open(2);
  editor->show();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(text("msgVorlageTeile")));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(letter()));

  // Cancelling the new name asks again; No discards the change.
  append(editor->RichTextBox1(), QStringLiteral(" neu"));
  // Two dialogs follow each other in one close: the file dialog, cancelled by nullopt, then the
  // question, answered with Cancel. The editor stays open with its change.
  dialogs().saveAnswers.push_back(std::nullopt);
  dialogs().msgBoxAnswers.push_back(kCancel);
  editor->reject();
  EXPECT_TRUE(editor->isVisible());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[1].text.startsWith(text("msgVorlageNichtGespeichert")));
  EXPECT_TRUE(dialogs().msgBoxes[1].text.contains(letter()));

  const QString copy = dir() + "VorlageJur/FehlendeUnterlagenNeu.rtf";
  // With a name chosen, the same close goes through without a question. The original must stay
  // byte for byte as it was.
  dialogs().saveAnswers.push_back(copy);
  editor->reject();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(bytes(letter()), original);
  EXPECT_EQ(core::ReadRtf(bytes(copy)).plainText(), "Sehr geehrte Damen [NameSt] neu");

  // The letter still holds the struck-out word, so loading it again raises the notice again and
  // needs another answer.
  dialogs().msgBoxAnswers.push_back(1);
  auto discarded = open(2);
  discarded->show();
  append(discarded->RichTextBox1(), QStringLiteral(" weg"));
  dialogs().saveAnswers.push_back(std::nullopt);
  dialogs().msgBoxAnswers.push_back(kNo);
  discarded->reject();
  EXPECT_FALSE(discarded->isVisible());
  EXPECT_EQ(bytes(letter()), original);
}

TEST_F(RtfEditorTemplate, AChangedInvoiceTemplateThatCannotBeSavedIsSavedElsewhereOrDiscarded) {
  writeFile(QStringLiteral("VorlageJur/BriefFakturaFuss1.rtf"), "{\\rtf1 Pied}");
  // The head's place is taken by a folder: it can be neither read nor written.
  ASSERT_TRUE(QDir().mkpath(dir() + "VorlageJur/BriefFakturaKopf1.rtf"));
  // One notice for the head that cannot be read; the foot still loads normally.
  dialogs().msgBoxAnswers.push_back(1);
  auto editor = open(10);
  editor->show();
  EXPECT_EQ(editor->RichTextBox2().toPlainText(), "Pied");
  append(editor->RichTextBox1(), QStringLiteral("Tête"));

  // Only the question is answered here. This template is written straight to its own place first,
  // and no file dialog comes before that fails.
  dialogs().msgBoxAnswers.push_back(kCancel);
  editor->reject();
  EXPECT_TRUE(editor->isVisible());
  const auto& asked = dialogs().msgBoxes.back();
  EXPECT_TRUE(asked.text.startsWith(text("msgVorlageNichtGespeichert")));
  EXPECT_TRUE(asked.text.contains(dir() + "VorlageJur/BriefFakturaKopf1.rtf\n")) << asked.text.toStdString();

  const QString elsewhere = dir() + "Kopf.rtf";
  // Yes leads on to the file dialog, which takes its answer from the other queue.
  dialogs().msgBoxAnswers.push_back(kYes);
  dialogs().saveAnswers.push_back(elsewhere);
  editor->reject();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(core::ReadRtf(bytes(elsewhere)).plainText(), QString::fromUtf8("Tête"));
  // The unchanged foot is not rewritten.
  EXPECT_EQ(bytes(dir() + "VorlageJur/BriefFakturaFuss1.rtf"), "{\\rtf1 Pied}");

  // Saving elsewhere left the folder in the head's place, so loading reports it once more.
  dialogs().msgBoxAnswers.push_back(1);
  auto again = open(10);
  again->show();
  append(again->RichTextBox1(), QStringLiteral("x"));
  dialogs().msgBoxAnswers.push_back(kNo);
  again->reject();
  EXPECT_FALSE(again->isVisible());
}

TEST_F(RtfEditorTemplate, OldPlainTextNotesShowTheirEuroSignAndQuotes) {
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  // The euro sign, the quotes and the dash lie between 0x80 and 0x9F in Windows-1252, where
  // Latin-1 has control characters. The euro sign is 0x80, so reading the note as Latin-1 would
  // lose it.
  const QString notes = QString::fromUtf8("Honorar 500 € „offen“ – ‘bald’");
  std::int32_t id = 0;
  // Stores the note without going through the editor, as plain text with no RTF around it.
  ASSERT_EQ(core::SaveRecForm(QStringLiteral("A"), QStringLiteral("FORMULARE"), core::fnEnDeCr(notes), QStringLiteral("NOA"), id),
            std::nullopt);
  auto editor = open(4);
  EXPECT_EQ(editor->RichTextBox1().toPlainText(), notes);
  append(editor->RichTextBox1(), QStringLiteral("!"));
  editor->reject();
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  // A new editor has a new box, so the text can only come from what the close stored.
  auto again = open(4);
  EXPECT_EQ(again->RichTextBox1().toPlainText(), notes + QLatin1Char('!'));
}

}  // namespace
}  // namespace office_tests
