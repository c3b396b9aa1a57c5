#include "clients/KundeInit.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Scrambler.h"
#include "core/SkinnedButton.h"
#include "office/FEHL_UNT.h"
#include "office/MissingDocuments.h"
#include "platform/Mail.h"
#include "printing/BerichtForm.h"
#include "tests/office/FristenFixture.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/RecordingMailer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace office_tests {
namespace {

using office::FehlendeDokumente;

const QString kSep(QChar(0x00FF));

TEST(MissingDocumentsValue, RowsAreStoredWithTheirMarksAndDamagedCountsGiveTheRowsThere) {
  const FehlendeDokumente three{{false, "Bilan"}, {true, "Comptes"}, {false, "Procès-verbal"}};
  const QString value = office::UnterlagenText(three);
  EXPECT_EQ(value, "3" + kSep + "0¦Bilan" + kSep + "-1¦Comptes" + kSep + "0¦Procès-verbal" + kSep);
  EXPECT_EQ(office::UnterlagenLesen(value), three);
  const struct {
    QString stored;
    FehlendeDokumente rows;
  } cases[] = {
      {"", {{}}},
      {"0" + kSep, {{}}},
      {"x" + kSep + "-1¦a" + kSep + "b" + kSep, {{true, "a"}, {false, "b"}}},
      {"5" + kSep + "0¦a" + kSep, {{false, "a"}}},
      {"2" + kSep + "1¦a¦b" + kSep + "-1¦" + kSep + "ignored" + kSep, {{false, "a¦b"}, {true, ""}}},
  };
  for (const auto& c : cases) EXPECT_EQ(office::UnterlagenLesen(c.stored), c.rows) << c.stored.toStdString();
  EXPECT_FALSE(office::DokumentTextErlaubt("a" + kSep));
  EXPECT_FALSE(office::DokumentTextErlaubt(QStringLiteral("Ω")));
  EXPECT_TRUE(office::DokumentTextErlaubt(QStringLiteral("Procès-verbal €")));
}

TEST(MissingDocumentsLetter, TheListKeepsTheParagraphFormatOfThePlaceholdersLine) {
  const QString list = office::FehlendeListe({{false, "doc1"}, {false, "doc2"}, {true, "doc3"}});
  EXPECT_EQ(list, "doc1{\\par }doc2{\\par }");
  EXPECT_EQ(office::FehlendeListe({{true, "a"}, {true, "b"}}), "");
  EXPECT_EQ(office::FehlendeListe({{false, "Grün {x}\\"}}), "Gr\\'fcn \\{x\\}\\\\");
  EXPECT_EQ(office::SetListe("{\\rtf1 Madame\\par\\tab [Fehlende Unterlagen]\\par}", list),
            "doc1{\\par\\tab }doc2{\\par\\tab }");
  EXPECT_EQ(office::SetListe("{\\rtf1 a\\par\\pard\\li720 [Fehlende Unterlagen]}", list),
            "doc1{\\par\\pard\\li720 }doc2{\\par\\pard\\li720 }");
  EXPECT_EQ(office::SetListe("{\\rtf1 a\\par b\\pard\\li720 [Fehlende Unterlagen]}", list), "doc1{\\par b\\pard\\li720 }doc2{\\par b\\pard\\li720 }");
  EXPECT_EQ(office::SetListe("{\\rtf1 sans liste}", list), "");
  // The line's own group stays out of the repeated piece, so the letter's groups stay balanced.
  EXPECT_EQ(office::SetListe("\\pard\\ql \\par\r\n\\pard\\ql {\\f0\\fs20 \\tab [Fehlende Unterlagen]}\\par", "a{\\par }b"),
            "a{\\par\r\n\\pard\\ql \\f0\\fs20 \\tab }b");
}

class MissingDocuments : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    auto mailer = std::make_unique<testing_support::RecordingMailer>();
    mail = mailer.get();
    previousMailer_ = platform::setMailer(std::move(mailer));
    writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"),
              "{\\rtf1\\ansi Lettre [Steuerjahr] du [Versanddatum]\\par\\tab [Fehlende Unterlagen]\\par Fin}");
    ASSERT_TRUE(clients::KundeInit(kCompany, true));
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setMailer(std::move(previousMailer_));
    FristenFixture::TearDown();
  }
  QString stored() {
    platform::Database formData = openFormData();
    return cell(formData, QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = 'A12' AND DBField = 'UNT'")).toString();
  }
  testing_support::RecordingMailer* mail = nullptr;
  std::unique_ptr<platform::Mailer> previousMailer_;
};

TEST_F(MissingDocuments, TheTemplateButtonsNameTheLetterAndTheEmailTemplates) {
  office::FEHL_UNT window;
  EXPECT_EQ(window.cmdOkEnd(3).text(), text("mnuVorFehlUnt"));
  EXPECT_NE(window.cmdOkEnd(3).text(), text("mnuVorlFak"));
  EXPECT_EQ(window.cmdOkEnd(5).text(), text("mnuVorlEmail"));
}

TEST_F(MissingDocuments, SavingStoresTheListScrambledAndTheRequestDate) {
  {
    office::FEHL_UNT window;
    EXPECT_EQ(window.rows(), FehlendeDokumente{{}});
    EXPECT_EQ(window.txtDatum().text(), "15.03.2015");
    window.setRows({{false, "Bilan"}, {true, "Comptes"}, {false, "PV"}});
    window.txtDatum().setText(QStringLiteral("10.03.2015"));
    window.cmdOkEnd_Click(1);
  }
  const QString value = stored();
  EXPECT_FALSE(value.contains(QStringLiteral("Bilan")));
  EXPECT_EQ(core::fnEnDeCr(value), "3" + kSep + "0¦Bilan" + kSep + "-1¦Comptes" + kSep + "0¦PV" + kSep);
  EXPECT_EQ(core::fnEnDeCr(cell(kundeDb(), QStringLiteral("SELECT UnterlAng FROM A_SteuerPflV WHERE SteuerPfVlID = 12"))),
            "10.03.2015");
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  office::FEHL_UNT again;
  EXPECT_EQ(again.rows(), (FehlendeDokumente{{false, "Bilan"}, {true, "Comptes"}, {false, "PV"}}));
}

TEST_F(MissingDocuments, TheRowToolsAndKeysKeepAtLeastOneRowAndAppendAtTheEnd) {
  office::FEHL_UNT window;
  window.show();
  office::FehlendeUnterlagenGrid& grid = window.Grid1();
  grid.setCurrentCell(0, 1);
  window.Command2_Click(2);
  EXPECT_EQ(grid.rowCount(), 1) << "the only row stays";
  grid.item(0, 1)->setText(QStringLiteral("Bilan"));
  window.Command2_Click(0);
  window.Command2_Click(3);
  ASSERT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.item(0, 1)->text(), "");
  grid.setCurrentCell(0, 1);
  window.Command2_Click(1);
  EXPECT_EQ(grid.item(0, 1)->text(), "Bilan");
  // Tab in the last text cell and Down on the last row append a row.
  grid.setCurrentCell(1, 1);
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(&grid, &tab);
  EXPECT_EQ(grid.rowCount(), 3);
  grid.setCurrentCell(2, 0);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&grid, &down);
  EXPECT_EQ(grid.rowCount(), 4);
  // Enter on a check cell moves on without toggling it.
  grid.setCurrentCell(0, 0);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&grid, &enter);
  EXPECT_EQ(grid.item(0, 0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(grid.currentColumn(), 1);
  EXPECT_EQ(window.Command2(2).toolTip(), text("Zeile löschen"));
}

TEST_F(MissingDocuments, TheLetterListsTheDocumentsNotReceivedAtThePlaceholdersIndent) {
  office::FEHL_UNT window;
  window.setRows({{false, "Bilan"}, {false, "Comptes annuels für"}, {true, "PV"}});
  window.txtDatum().setText(QStringLiteral("10.03.2015"));
  shell_tests::WhenShown<printing::BerichtForm> look([](printing::BerichtForm& w) { w.reject(); });
  window.cmdOkEnd_Click(0);
  ASSERT_TRUE(printing::berichtForm());
  const QString page = printing::berichtForm()->VSPrinter1().pageTexts(0).join('|');
  EXPECT_TRUE(page.contains("Lettre 2014 du 10.03.2015")) << page.toStdString();
  EXPECT_TRUE(page.contains("Bilan"));
  EXPECT_TRUE(page.contains("Comptes annuels für"));
  EXPECT_FALSE(page.contains("PV"));
  EXPECT_FALSE(page.contains("[Fehlende"));
  EXPECT_TRUE(mail->sent.empty());
}

TEST_F(MissingDocuments, TheEmailGoesToTheCompanyWithThePlainText) {
  core::gFelder().Item(QStringLiteral("EmailSt")).Wert = QStringLiteral(" info@alpha.ch ");
  office::FEHL_UNT window;
  window.setRows({{false, "Bilan"}});
  window.cmdOkEnd_Click(4);
  ASSERT_EQ(mail->sent.size(), 1u);
  const platform::MailMessage& m = mail->sent.front().message;
  EXPECT_EQ(m.subject, text("Fehlende Unterlagen"));
  ASSERT_EQ(m.recipients.size(), 1u);
  EXPECT_EQ(m.recipients.front().address, "info@alpha.ch");
  EXPECT_TRUE(m.body.contains("Bilan"));
  EXPECT_FALSE(m.body.contains("\\par"));
  // Without an address: no recipient.
  core::gFelder().Item(QStringLiteral("EmailSt")).Wert = QString();
  window.cmdOkEnd_Click(4);
  ASSERT_EQ(mail->sent.size(), 2u);
  EXPECT_TRUE(mail->sent.back().message.recipients.empty());
}

TEST_F(MissingDocuments, AnUnreadableTemplateIsNamedAndNothingIsShownOrSent) {
  QFile::remove(dir() + QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"));
  QFile::remove(dir() + QStringLiteral("VorlageJur/FehlendeUnterlagenEmail1.rtf"));
  office::FEHL_UNT window;
  dialogs().msgBoxAnswers = {1};
  window.cmdOkEnd_Click(4);
  EXPECT_TRUE(mail->sent.empty());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains("FehlendeUnterlagen"));
}

}  // namespace
}  // namespace office_tests
