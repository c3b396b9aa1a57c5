// The invoice printout: head and foot templates filled, the positions with their heading and
// gaps, the VAT line and the total; preview, print and e-mail build the same document, and
// the e-mail carries the plain text to the client's address.
#include "clients/FelderCopy.h"
#include "core/Felder.h"
#include "core/MsgBoxStyle.h"
#include "office/FAKTURA.h"
#include "office/InvoiceGridModel.h"
#include "platform/Mail.h"
#include "platform/RecordingPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "tests/shell/ClientWindowsFixture.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/RecordingMailer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace office_tests {
namespace {

using testing_support::must;

// Builds invoices in a FAKTURA window, sends them through PrintFaktura as preview, print or
// e-mail, and reads back what came out. The pages are read from the report form, which stays
// loaded after its window closes, until TearDown unloads it. Print jobs and mails end up in a
// recording printer and a recording mailer, installed for the whole program in place of real ones.
// Most tests call fill() and then preview(), which closes the shown form and returns its texts
// page by page.
class PrintFaktura : public shell_tests::ClientWindowsFixture {
 protected:
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    auto recording = std::make_unique<platform::RecordingPrinter>(QStringLiteral("Laser"));
    // The raw pointer is taken before ownership moves to the platform; it stays valid as long as
    // this printer remains the current one. The printers are enumerated after the change, with the
    // recording printer in place.
    printer = recording.get();
    platform::setCurrentPrinter(std::move(recording));
    printing::EnumeratePrinters();
    auto mail = std::make_unique<testing_support::RecordingMailer>();
    mailer = mail.get();
    platform::setMailer(std::move(mail));
    const std::pair<const char*, const char*> master[] = {
        {"SteuerPfVlID", "12"}, {"EmailSt", " compta@alpha.ch "}, {"FakturaBetrag", ""}, {"NameSt", "Alpha SA"},
        {"VornameSt", ""},      {"PLZ", "1204"},                 {"Ort", "Genève"}};
    for (const auto& [name, value] : master) clients::setFeld(core::gFelder(), QLatin1String(name), QString::fromUtf8(value));
    clients::setFeld(core::gFelder(), QStringLiteral("RollstuhlEG"), false);
    // The upper-case [NAMEST] shows that letter case does not matter when a template is filled. A
    // test that needs other templates overwrites or removes these files before it creates its
    // window.
    writeFile(QStringLiteral("VorlageJur/BriefFakturaKopf1.rtf"),
              "{\\rtf1\\ansi Client [NAMEST]\\par Facture [FakturaNr] du [Versanddatum]}");
    writeFile(QStringLiteral("VorlageJur/BriefFakturaFuss1.rtf"), "{\\rtf1\\ansi Payable net, facture [FakturaNr]}");
  }
  void TearDown() override {
    // This releases the recording mailer, so the mailer pointer must not be used from here on.
    platform::setMailer(nullptr);
    printing::UnloadBerichtForm();
    ClientWindowsFixture::TearDown();
  }
  // The window with three positions, a subtotal and the number 107.
  void fill(office::FAKTURA& w) {
    // A failed ASSERT leaves just this helper, which must return void for that reason; the calling
    // test goes on.
    ASSERT_TRUE(w.Form_Load());
    auto set = [&](int row, int column, const char* value) {
      ASSERT_TRUE(w.gridModel().setData(w.gridModel().index(row, column), QString::fromUtf8(value), Qt::EditRole));
    };
    set(0, office::colBezeichnung, "Bouclement [FakturaNr]");
    set(0, office::colBetrag, "800");
    set(1, office::colBezeichnung, "Heures");
    set(1, office::colAnzahl, "3");
    set(1, office::colTarif, "120");
    w.txtFakNr().setText(QStringLiteral("107"));
  }
  static QStringList document() {
    QStringList texts;
    // Without a loaded report form the list is empty, so a document that was never built shows up
    // as missing texts and not as a crash.
    if (printing::BerichtForm* report = printing::berichtForm())
      for (int p = 0; p < report->VSPrinter1().PageCount(); ++p) texts << report->VSPrinter1().pageTexts(p);
    return texts;
  }
  static QString joined(const QStringList& texts) { return texts.join(QLatin1Char(' ')); }
  QStringList preview(office::FAKTURA& w) {
    // The watcher must exist before the call that shows the form. It closes the preview, and the
    // pages are read afterwards.
    shell_tests::WhenShown<printing::BerichtForm> look([](printing::BerichtForm& report) { report.reject(); });
    // The first flag asks for the preview, the second for the e-mail; with both false the invoice
    // is printed.
    w.PrintFaktura(true, false);
    EXPECT_EQ(look.shown(), 1);
    return document();
  }

  platform::RecordingPrinter* printer = nullptr;
  testing_support::RecordingMailer* mailer = nullptr;
};

TEST_F(PrintFaktura, TheDocumentHoldsTheFilledHeadThePositionsTheVatLineTheTotalAndTheFoot) {
  office::FAKTURA w;
  fill(w);
  const QString text = joined(preview(w));
  EXPECT_TRUE(text.contains(QStringLiteral("Client Alpha SA"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Facture 107 du 15.03.2015")));
  // Placeholders are filled in the head and foot templates, while a position's text is printed as
  // typed.
  EXPECT_TRUE(text.contains(QStringLiteral("Bouclement [FakturaNr]")));
  EXPECT_TRUE(text.contains(QStringLiteral("Payable net, facture 107")));
  for (const QString& heading : {shell_tests::ClientWindowsFixture::text("Anzahl"),
                                 shell_tests::ClientWindowsFixture::text("Tarif")})
    EXPECT_TRUE(text.contains(heading));
  EXPECT_TRUE(text.contains(QStringLiteral("360.00")));
  EXPECT_TRUE(text.contains(QStringLiteral("8.0%")));
  EXPECT_TRUE(text.contains(QStringLiteral("92.80")));
  // 800 and 360 make 1160; 8.0% of that is 92.80, and together 1252.80.
  EXPECT_TRUE(text.contains(QStringLiteral("1252.80")));
  EXPECT_EQ(shell::commandState().gTemplateKind, 9);
  // The left margin in twips, one inch, when the registry holds no older value to take over.
  EXPECT_EQ(w.leftMargin(), 1440);

  // Without the heading box the heading row is left out.
  w.chkFont().setChecked(false);
  EXPECT_FALSE(joined(preview(w)).contains(shell_tests::ClientWindowsFixture::text("Tarif")));
}

// The head template's page header and the foot template's page footer, filled, run on the
// invoice's page; a template without them leaves them to the other one's.
TEST_F(PrintFaktura, TheTemplatesPageHeaderAndFooterAreTheInvoicePages) {
  struct Case {
    const char* head;
    const char* foot;
    const char* header;
    const char* footer;
  };
  const Case cases[] = {
      {"{\\rtf1\\ansi{\\header Kopf [NAMEST]}Client}", "{\\rtf1\\ansi{\\footer Fuss [FakturaNr]}Payable}",
       "Kopf Alpha SA", "Fuss 107"},
      {"{\\rtf1\\ansi{\\header Kopf}{\\footer Kopffuss}Client}", "{\\rtf1\\ansi Payable}", "Kopf", "Kopffuss"},
      {"{\\rtf1\\ansi Client}", "{\\rtf1\\ansi{\\header Fusskopf}{\\footer Fuss}Payable}", "Fusskopf", "Fuss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    writeFile(QStringLiteral("VorlageJur/BriefFakturaKopf1.rtf"), c.head);
    writeFile(QStringLiteral("VorlageJur/BriefFakturaFuss1.rtf"), c.foot);
    office::FAKTURA w;
    fill(w);
    const QStringList texts = preview(w);
    ASSERT_GE(texts.size(), 3) << texts.join('|').toStdString();
    // The page header is the first text of the document and the footer the last. The size check
    // above keeps front() and back() off an empty list and asks for at least one text between
    // them.
    EXPECT_EQ(texts.front(), QString::fromUtf8(c.header)) << texts.join('|').toStdString();
    EXPECT_EQ(texts.back(), QString::fromUtf8(c.footer)) << texts.join('|').toStdString();
  }
}

TEST_F(PrintFaktura, ABlankInvoicePrintsOneEmptyRowNoVatLineAndTheTotal) {
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  const QStringList texts = preview(w);
  // Neither template holds a percent sign, so one in the document could come just from a VAT line.
  EXPECT_FALSE(joined(texts).contains(QStringLiteral("%")));
  // On the list, contains() looks for a whole text equal to the word, not for a part of a longer
  // one.
  EXPECT_TRUE(texts.contains(shell_tests::ClientWindowsFixture::text("Total")));
  EXPECT_TRUE(texts.contains(shell_tests::ClientWindowsFixture::text("Betrag")));
}

TEST_F(PrintFaktura, ACreditPrintsItsNegativeVatAndARateOf77PrintsAsItStands) {
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  w.txtMWSTSatz().setText(QStringLiteral("7.7"));
  // QLineEdit::setText does not emit textEdited, so the signal is sent by hand to make the window
  // take the rate as typed by a user.
  emit w.txtMWSTSatz().textEdited(QStringLiteral("7.7"));
  ASSERT_TRUE(w.gridModel().setData(w.gridModel().index(0, office::colBetrag), QStringLiteral("-100"), Qt::EditRole));
  const QString text = joined(preview(w));
  EXPECT_TRUE(text.contains(QStringLiteral("7.7%")));
  // 7.7% of -100 is -7.70, which gives -107.70 in total. The sign matters in the search: "7.70"
  // alone would also be found inside the total.
  EXPECT_TRUE(text.contains(QStringLiteral("-7.70")));
  EXPECT_TRUE(text.contains(QStringLiteral("-107.70")));
}

TEST_F(PrintFaktura, PreviewPrintAndEMailBuildTheSameDocument) {
  office::FAKTURA w;
  fill(w);
  const QStringList shown = preview(w);
  w.PrintFaktura(false, false);
  EXPECT_EQ(document(), shown);
  // One document after a preview and a print: the preview sent nothing to the printer.
  EXPECT_EQ(printer->documents.size(), 1u);
  w.PrintFaktura(false, true);
  EXPECT_EQ(document(), shown);
  EXPECT_EQ(printer->documents.size(), 1u);  // the e-mail prints nothing
}

TEST_F(PrintFaktura, TheEMailCarriesThePlainInvoiceToTheClientsAddress) {
  office::FAKTURA w;
  fill(w);
  // One character more than the 60 the description column has in the mail, so the cut shows below.
  ASSERT_TRUE(w.gridModel().setData(w.gridModel().index(2, office::colBezeichnung), QString(61, QLatin1Char('d')),
                                    Qt::EditRole));
  w.PrintFaktura(false, true);
  ASSERT_EQ(mailer->sent.size(), 1u);
  const platform::MailMessage& m = mailer->sent.front().message;
  EXPECT_EQ(m.subject, shell_tests::ClientWindowsFixture::text("Faktura"));
  ASSERT_EQ(m.recipients.size(), 1u);
  EXPECT_EQ(m.recipients.front().address, "compta@alpha.ch");
  EXPECT_TRUE(m.attachments.empty());
  const QString crlf = QStringLiteral("\r\n");
  // The \par of the head becomes a line end, and two blank lines separate the head from the
  // positions.
  EXPECT_TRUE(m.body.startsWith(QStringLiteral("Client Alpha SA") + crlf + QStringLiteral("Facture 107 du 15.03.2015") +
                                crlf + crlf + crlf))
      << m.body.left(80).toStdString();
  EXPECT_TRUE(m.body.endsWith(crlf + crlf + QStringLiteral("Payable net, facture 107")));
  // The text has 22 characters and is padded with 38 blanks to 60; one more blank separates it
  // from the next column.
  EXPECT_TRUE(m.body.contains(QStringLiteral("Bouclement [FakturaNr]") + QString(60 - 22, QLatin1Char(' ')) + QLatin1Char(' ')));
  EXPECT_TRUE(m.body.contains(QString(60, QLatin1Char('d')) + QLatin1Char(' ')));
  EXPECT_FALSE(m.body.contains(QString(61, QLatin1Char('d'))));
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // Without an address the message goes to the mail program without a recipient; a cancel
  // there ends quietly.
  clients::findFeld(core::gFelder(), QStringLiteral("EmailSt"))->Wert = QStringLiteral("  ");
  mailer->results = {platform::MailResult::Cancelled};
  w.PrintFaktura(false, true);
  // The recorder counts the cancelled message too, so its empty recipient list can be checked.
  ASSERT_EQ(mailer->sent.size(), 2u);
  EXPECT_TRUE(mailer->sent.back().message.recipients.empty());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(PrintFaktura, AMissingFootIsToldAndTheDocumentHasTheRest) {
  QFile::remove(dir() + QStringLiteral("VorlageJur/BriefFakturaFuss1.rtf"));
  office::FAKTURA w;
  fill(w);
  // The answer must be waiting before the preview, because the message about the foot comes up
  // while the document is built.
  dialogs().msgBoxAnswers = {core::kBtnOK};
  const QString text = joined(preview(w));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.endsWith(QStringLiteral("BriefFakturaFuss1.rtf")));
  EXPECT_TRUE(text.contains(QStringLiteral("Facture 107")));
  EXPECT_FALSE(text.contains(QStringLiteral("Payable")));
}

TEST_F(PrintFaktura, TheOldLeftMarginIsTakenOverOnceAndTheTableEndsAtTheSamePlace) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FakturarandLinks"),
                      QStringLiteral("35.27"));
  office::FAKTURA w;
  fill(w);
  preview(w);
  EXPECT_EQ(w.leftMargin(), 2000);
  // The old value is emptied once it is taken over, so a later start cannot apply it a second
  // time.
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("FakturarandLinks"), QString()), "");
  const printing::ReportPage& page = printing::berichtForm()->VSPrinter1().pages().front();
  // With -1 as the start value, a text that is not on the page fails the lower bounds below.
  double descriptionX = -1;
  double amountRight = -1;
  for (const printing::ReportText& t : page.texts) {
    if (t.text == shell_tests::ClientWindowsFixture::text("Bezeichnung")) descriptionX = t.baseline.x();
    if (t.text == QStringLiteral("800.00")) amountRight = t.baseline.x();
  }
  EXPECT_GE(descriptionX, 2000);
  EXPECT_LT(descriptionX, 2200);
  // The amount column, right-aligned, ends at 2000 + 4040 + 5000 twips whatever the margin.
  EXPECT_GT(amountRight, 10000);
  EXPECT_LT(amountRight, 11040);
}

}  // namespace
}  // namespace office_tests
