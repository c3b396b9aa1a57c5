// The letter editor as a user reaches it through the menus after the Geneva start on a fresh
// demo folder: the deadline letter edited, saved and read by LibreOffice; the receipt letter
// printed with the edited template; Lumen's internal notes; the invoice template and picker.
#include "tests/canton/DemoFolderFixture.h"

#include "core/RtfReader.h"
#include "office/EmpfangsBriefe.h"
#include "platform/Paths.h"
#include "office/InstallOffice.h"
#include "office/frmAuswahlFelder.h"
#include "office/frmRtfEditor.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using office::frmRtfEditor;
using shell_tests::WhenShown;

// Runs the letter editor from menu keys on the demo folder and follows a typed line to where it
// must arrive: the saved file, a printed page or the editor opened again. runEditor() starts the
// command, hands the shown editor to the test and closes it; the tests press no save button, so
// closing has to store the text. What one call saves is what the next call or a print in the same
// test reads. The editor, the report form and the command state are shared by the whole program,
// so TearDown puts them back.
class RtfEditorDemo : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    DemoFolderFixture::SetUp();
    office::installOffice();
    printing::EnumeratePrinters();
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    shell::setOfficeTargets(nullptr);
    // The template canton is global state and would otherwise carry over into the next test.
    shell::commandState().gVorlageKanton.clear();
    DemoFolderFixture::TearDown();
  }
  static void shoot(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    // Pictures are taken on request: without the environment variable the tests write none.
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    // Pending layout and paint events run first, so the picture shows the finished window.
    QApplication::processEvents();
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  static void typeAtEnd(QTextEdit& box, const QString& line) {
    // A cursor of its own on the document leaves the user's cursor and selection in the box alone.
    // The new block makes the line a paragraph of its own, so it is the end of the text.
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertText(line);
  }
  // Runs the menu key; the editor it shows gets `act` and is then closed as its close box does.
  static int runEditor(const char* key, const std::function<void(frmRtfEditor&)>& act) {
    // Must be in place before the command runs, because the editor is dealt with while that call
    // is still under way.
    WhenShown<frmRtfEditor> look([&](frmRtfEditor& editor) {
      act(editor);
      editor.reject();
    });
    // The notes need an open return: the dispatcher's browser has chosen Lumen.
    if (QLatin1String(key) == QLatin1String("INTERNENOTIZ")) {
      shell::commandState().gTemplateKind = 4;
      shell::officeTargets().frmRtfEditor();
    } else {
      shell::RunOtherMenus(QLatin1String(key));
    }
    // The callers compare this with 1. If no editor came up, act never ran and none of its checks
    // did either.
    return look.shown();
  }
  QString templateFile(const QString& relative) const {
    return platform::resolvePath(core::gProjekt().DbPfad + QStringLiteral("VorlageJur/") + relative);
  }
};

TEST_F(RtfEditorDemo, TheDeadlineLetterIsEditedSavedAndReadByLibreOffice) {
  QString path;
  ASSERT_EQ(runEditor("VORGMD",
                      [&](frmRtfEditor& editor) {
                        // The path is copied out here because the editor is already closed when
                        // runEditor returns.
                        path = editor.currentPath();
                        EXPECT_TRUE(editor.isMaximized());
                        EXPECT_EQ(editor.cantonBox().currentText(), "GE");
                        EXPECT_TRUE(editor.RichTextBox1().toPlainText().contains("[NameSt]"));
                        shoot(editor, "letter-editor-mode0.png");
                        // The accents and the dash lie outside ASCII, so they test how the RTF
                        // file encodes them; the placeholder must survive as plain text.
                        typeAtEnd(editor.RichTextBox1(), QString::fromUtf8("Ligne ajoutée pour [NameSt] – été"));
                      }),
            1);
  EXPECT_TRUE(path.endsWith(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"), Qt::CaseInsensitive)) << path.toStdString();
  QFile file(platform::resolvePath(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  EXPECT_TRUE(core::ReadRtf(saved).plainText().contains(QString::fromUtf8("Ligne ajoutée pour [NameSt] – été")));

  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  // The checks with the program's own reader have run by now; just the second opinion of
  // LibreOffice is skipped.
  if (soffice.isEmpty()) GTEST_SKIP() << "soffice not installed";
  QTemporaryDir out;
  QProcess process;
  // A profile in the temporary folder keeps this run apart from a LibreOffice that is already
  // open, which could otherwise take over the call. The option wants a file URL, not a path.
  process.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(out.path() + "/profile").toString(),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                          QStringLiteral("--outdir"), out.path(), platform::resolvePath(path)});
  // -1 waits without limit; the default of 30 seconds can be too short for a first start that
  // still creates its profile.
  ASSERT_TRUE(process.waitForFinished(-1));
  // The converter names its output after the input file, with the new extension.
  QFile text(out.path() + QStringLiteral("/FristenBriefEinzel1.txt"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QString::fromUtf8("Ligne ajoutée pour [NameSt] – été")));
}

TEST_F(RtfEditorDemo, TheReceiptLetterPrintsWithTheEditedTemplate) {
  ASSERT_EQ(runEditor("EMPFANGVOR",
                      [](frmRtfEditor& editor) { typeAtEnd(editor.RichTextBox1(), QStringLiteral("P.S. Dossier [NameSt] complet.")); }),
            1);
  // Declared before the print call, so that the preview is closed as soon as it comes up.
  WhenShown<printing::BerichtForm> look([](printing::BerichtForm& w) { w.reject(); });
  office::PrintEmpfangsBriefe(true);
  ASSERT_TRUE(look.shown());
  const QString page = printing::berichtForm()->VSPrinter1().pageTexts(0).join(' ');
  EXPECT_TRUE(page.contains(QStringLiteral("Marc Verrier"))) << page.toStdString();
  // The typed line comes out with the client's name in it: the letter is built from the saved
  // template and its new placeholder is filled like the others.
  EXPECT_TRUE(page.contains(QStringLiteral("P.S. Dossier Atelier Lumen SA complet."))) << page.toStdString();
}

TEST_F(RtfEditorDemo, LumensInternalNotesOpenWithTextAndKeepWhatIsTyped) {
  ASSERT_EQ(runEditor("INTERNENOTIZ",
                      [](frmRtfEditor& editor) {
                        // The notes open in a normal window, while the deadline letter fills the
                        // screen.
                        EXPECT_FALSE(editor.isMaximized());
                        EXPECT_TRUE(editor.RichTextBox1().toPlainText().startsWith(QStringLiteral("Rappel:")));
                        shoot(editor, "letter-editor-notes.png");
                        typeAtEnd(editor.RichTextBox1(), QStringLiteral("Bilan reçu le 20.03.2015."));
                      }),
            1);
  ASSERT_EQ(runEditor("INTERNENOTIZ",
                      [](frmRtfEditor& editor) {
                        // The second call opens a new editor, so the line can come just from what
                        // the first one stored.
                        EXPECT_TRUE(editor.RichTextBox1().toPlainText().endsWith(QStringLiteral("Bilan reçu le 20.03.2015.")));
                      }),
            1);
}

TEST_F(RtfEditorDemo, TheInvoiceTemplateShowsHeadPositionsAndFootAndItsPicker) {
  ASSERT_EQ(runEditor("VORLFAKT",
                      [](frmRtfEditor& editor) {
                        EXPECT_TRUE(editor.RichTextBox1().toPlainText().contains(QStringLiteral("[FakturaNr]")));
                        EXPECT_FALSE(editor.RichTextBox2().toPlainText().isEmpty());
                        shoot(editor, "letter-editor-invoice.png");
                        WhenShown<office::frmAuswahlFelder> picker([](office::frmAuswahlFelder& p) {
                          QTreeWidget& grid = p.Grid1();
                          // The invoice group is the last one at the top level, and its second
                          // entry is the invoice number this test inserts.
                          QTreeWidgetItem* last = grid.topLevelItem(grid.topLevelItemCount() - 1);
                          EXPECT_EQ(last->text(0), "Faktura");
                          grid.scrollToItem(last->child(1));
                          grid.setCurrentItem(last->child(1));
                          shoot(p, "letter-editor-picker.png");
                          p.cmdOk_Click();
                        });
                        // The tool opens the picker, so its watcher above has to exist by then.
                        editor.toolClick(QStringLiteral("ID_Felder"));
                        EXPECT_EQ(picker.shown(), 1);
                      }),
            1);
  QFile head(templateFile(QStringLiteral("BriefFakturaKopf1.rtf")));
  ASSERT_TRUE(head.open(QIODevice::ReadOnly));
  // The French template gets the French name beside the German one it holds.
  const QByteArray saved = head.readAll();
  // Brackets and ASCII letters stand unescaped in RTF, so the raw bytes can be counted. One of
  // each means that the new name was added and the German one was neither replaced nor doubled.
  EXPECT_EQ(saved.count("[FakturaNr]"), 1);
  EXPECT_EQ(saved.count("[NoFacture]"), 1);
}

}  // namespace
