/*
 * Checks the language of Qt's own texts in the save dialog for the PDF, with and without Qt's
 * translation files. The fixture swaps the scripted dialogs for real ones, so AskPdfTarget opens a
 * true QFileDialog, and a modal script reads its texts and dismisses it. Message boxes are counted
 * instead of shown, as one would block the test.
 */
#include "clients/Kunde.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "platform/QtDialogs.h"
#include "printing/PdfOutput.h"
#include "shell/QtTranslations.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/shell/ModalScript.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

// The real dialogs, counting the messages they would show.
class CountingDialogs final : public platform::QtDialogs {
 public:
  // Refers to the fixture's counter, because the object itself is handed over to the platform
  // layer.
  int& messages;
  explicit CountingDialogs(int& count) : messages(count) {}
  int msgBoxVLM(const QString&, int, const QString&) override {
    ++messages;
    return 1;
  }
  void systemBox(const QString&, const QString&) override { ++messages; }
};

// The Geneva build (French) asking where to file the PDF, with Qt's own file dialog.
class PdfDialogLanguage : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    clients::returnContext().gOpenReturnId = QStringLiteral(" 1 ");
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.DbPfad = dir();
    p.Sprachwahl = 2;
    core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Lumen SA"));
    core::gFelder().Add(QStringLiteral("VornameSt"), QString());
    // setDialogs returns the dialogs it replaces. They are kept for TearDown, which puts them back
    // before the base fixture cleans up.
    scripted_ = platform::setDialogs(std::make_unique<CountingDialogs>(messages));
  }
  void TearDown() override {
    shell::LoadQtTranslations(0);
    platform::setDialogs(std::move(scripted_));
    PrintingFixture::TearDown();
  }

  // The texts of the save dialog's buttons and labels, without their accelerator marks.
  QStringList dialogTexts() {
    QStringList texts;
    // The script is set up before AskPdfTarget, which does not return until the dialog is closed.
    // Rejecting it makes the returned path empty.
    shell_tests::ModalScript script;
    script.then<QFileDialog>([&](QFileDialog& dialog) {
      for (const QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text().remove(QLatin1Char('&'));
      for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text().remove(QLatin1Char('&'));
      dialog.reject();
    });
    EXPECT_TRUE(printing::AskPdfTarget().isEmpty());
    return texts;
  }

  int messages = 0;
  std::unique_ptr<platform::Dialogs> scripted_;
};

TEST_F(PdfDialogLanguage, QtsOwnTextsAreFrenchWithTheTranslationAndEnglishWithout) {
  // The order of the cases matters: English after French shows that a failed load also drops the
  // translation loaded before.
  struct Case {
    const char* translations;
    QString folder;
    bool loaded;
    QStringList shown;
    QStringList notShown;
  } cases[] = {
      {"installed", QLibraryInfo::path(QLibraryInfo::TranslationsPath), true,
       {QStringLiteral("Enregistrer"), QStringLiteral("Annuler"), QStringLiteral("Voir dans :"), QStringLiteral("Nom de fichier :")},
       {QStringLiteral("Save"), QStringLiteral("Cancel")}},
      {"missing", dir() + QStringLiteral("empty"), false,
       {QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Look in:"), QStringLiteral("File name:")},
       {QStringLiteral("Enregistrer"), QStringLiteral("Annuler")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.translations);
    EXPECT_EQ(shell::LoadQtTranslations(core::gProjekt().Sprachwahl, c.folder), c.loaded);
    const QStringList texts = dialogTexts();
    for (const QString& text : c.shown) EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join(u'|').toStdString();
    for (const QString& text : c.notShown) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    // A missing translation is reported by the return value alone, with no message to the user.
    // The counter runs on over both cases.
    EXPECT_EQ(messages, 0);
  }
}

}  // namespace
}  // namespace printing_tests
