// The fee invoice as a user meets it after the Geneva start on a fresh demo folder: Lumen's
// invoice through the dispatcher, an entry applied and a quantity typed, what closing
// stores, a new invoice taking the next number, and the printout through the PDF printer.
#include "tests/canton/DemoFolderFixture.h"

#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Scrambler.h"
#include "core/SkinnedButton.h"
#include "office/FAKTURA.h"
#include "office/Fakt_Def.h"
#include "office/InstallOffice.h"
#include "office/InvoiceGridModel.h"
#include "office/InvoiceNumberFile.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using shell_tests::WhenShown;

// Each test opens the invoice as the program does and works in it from a WhenShown callback, which
// is set up before the call that opens the window. The callback edits the grid and closes the
// window, and closing stores the invoice. Only then does the test read the tables, the open
// return's field and the number file. The amount in A_SteuerPflV is stored encoded, so it is
// compared after core::fnEnDeCr.
class FakturaDemo : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    DemoFolderFixture::SetUp();
    office::installOffice();
    // Lumen's return is open in the main window, so the dispatcher goes straight to the invoice.
    core::gProjekt().FB = true;
  }
  // The FB flag and the office targets are global and would carry over into the next test, so they
  // are reset before the base fixture is taken down.
  void TearDown() override {
    printing::UnloadBerichtForm();
    core::gProjekt().FB = false;
    shell::setOfficeTargets(nullptr);
    DemoFolderFixture::TearDown();
  }
  // Does nothing unless the environment variable names a folder, so ordinary runs write no
  // pictures. Pending events are handled first so that layout and painting are done before the
  // grab.
  static void shoot(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  // A failed query and a query without rows both give an invalid QVariant, so either one shows up
  // as an empty text in the comparison.
  static QVariant value(const QString& sql, const QVariantList& params = {}) {
    auto rows = core::gKundeDB()->select(sql, params);
    return rows.ok() && !rows.value().rows.empty() ? rows.value().rows.front().at(0) : QVariant();
  }
  // The word "missing" keeps an absent file apart from an empty one.
  static QByteArray numberFile() {
    QFile f(office::InvoiceNumberFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("missing");
  }
  // Gives the index that descriptionEdited expects. When the name is not found the result is -1,
  // which descriptionEdited takes as free text, so the row would get no rate from an entry.
  static int entry(office::FAKTURA& w, const QString& name) {
    for (std::size_t i = 0; i < w.textBlocks().size(); ++i)
      if (w.textBlocks()[i].Bezeichnung == name) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(FakturaDemo, LumensInvoiceOpensThroughTheMenuAndClosingStoresWhatWasAdded) {
  // Counts the callback's runs: if the window never opened, the expectations inside it would be
  // skipped without a failure.
  int shown = 0;
  WhenShown<office::FAKTURA> look([&](office::FAKTURA& w) {
    ++shown;
    EXPECT_EQ(w.invoice().cell(1, office::colBetrag), "950.00");
    EXPECT_EQ(w.invoice().cell(3, office::colBetrag), "1670.00");
    // 3470.00 for the rows plus 277.60 VAT at 8 percent.
    EXPECT_EQ(w.total().text(), "3747.60");
    EXPECT_EQ(w.txtFakNr().text(), "107");
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Atelier Lumen SA")));
    shoot(w, "faktura-lumen.png");
    // A further hour of advice on row 5.
    w.Grd().setCurrentIndex(w.gridModel().index(5, office::colAnzahl));
    // The quantity goes in before the entry is applied, which then gives 2 x 180 = 360.00.
    w.gridModel().setData(w.gridModel().index(5, office::colAnzahl), QStringLiteral("2"), Qt::EditRole);
    w.descriptionEdited(5, entry(w, QString::fromUtf8("Conseil à l'heure (tarif exemple)")),
                        QString::fromUtf8("Conseil à l'heure (tarif exemple)"));
    EXPECT_EQ(w.invoice().cell(5, office::colBetrag), "360.00");
    w.close();
  });
  shell::RunOtherMenus(QStringLiteral("FAKTURA"));
  ASSERT_EQ(shown, 1);
  const QString stored = value(QStringLiteral("SELECT Faktura FROM A_Faktura WHERE SteuerPflVID = 1")).toString();
  // Each stored cell is followed by U+00FF, so counting the separators counts the cells and shows
  // that empty ones are written too.
  EXPECT_EQ(stored.count(QChar(0x00FF)), 300);
  // The cells run description, quantity, unit, rate, amount, kind; the last 2 is the kind for a
  // price per unit.
  EXPECT_TRUE(stored.contains(QString::fromUtf8("Conseil à l'heure (tarif exemple)\u00FF2\u00FFh\u00FF180\u00FF360.00\u00FF2\u00FF")));
  // 3470 + 360 = 3830, VAT 306.40.
  EXPECT_EQ(core::fnEnDeCr(value(QStringLiteral("SELECT FakturaBetrag FROM A_SteuerPflV WHERE SteuerPfVlID = 1"))), "4136.40");
  EXPECT_EQ(core::feldText(QStringLiteral("FakturaBetrag")), "4136.40");
  // The invoice kept the number it already had, so closing leaves the file alone.
  EXPECT_EQ(numberFile(), "107");
}

TEST_F(FakturaDemo, ANewInvoiceTakesTheNextNumberAndTheEntriesWindowOpensFromIt) {
  ASSERT_TRUE(clients::KundeInit(2, true));
  int shown = 0;
  WhenShown<office::FAKTURA> look([&](office::FAKTURA& w) {
    ++shown;
    // This return has no invoice yet, so it is offered the number after 107. The file itself reads
    // 108 once the window has been closed.
    EXPECT_EQ(w.txtFakNr().text(), "108");
    EXPECT_EQ(w.textBlocks().size(), 4u);
    WhenShown<office::Fakt_Def> entries([&](office::Fakt_Def& def) {
      // The four entries and the blank row for a new one.
      EXPECT_EQ(def.model().rowCount(), 5);
      def.Verz_Grid().setCurrentIndex(def.model().index(3, 2));
      EXPECT_TRUE(def.frame().isEnabled());  // the demo's text block
      shoot(def, "faktura-entries.png");
      def.done(QDialog::Accepted);
    });
    w.cmdOkEnd(0).click();
    EXPECT_EQ(entries.shown(), 1);
    w.Grd().setCurrentIndex(w.gridModel().index(0, 0));
    w.descriptionEdited(0, entry(w, QString::fromUtf8("Comptes annuels (forfait exemple)")), QString());
    w.close();
  });
  shell::RunOtherMenus(QStringLiteral("FAKTURA"));
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(numberFile(), "108");
  // The one entry gives 1800.00, and 8 percent VAT adds 144.00.
  EXPECT_EQ(core::fnEnDeCr(value(QStringLiteral("SELECT FakturaBetrag FROM A_SteuerPflV WHERE SteuerPfVlID = 2"))), "1944.00");
}

TEST_F(FakturaDemo, ThePrintoutThroughThePdfPrinterReadsAsTheInvoice) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  printing::EnumeratePrinters();
  const QString pdf = core::gProjekt().DbPfad + QStringLiteral("FiskaroPDF/Faktura-107.pdf");
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  {
    WhenShown<printing::BerichtForm> look([](printing::BerichtForm& report) {
      shoot(report, "faktura-preview.png");
      report.reject();
    });
    // With true as the first argument the preview opens, and the callback has to dismiss it for
    // the call to return; with false, below, the invoice is printed.
    w.PrintFaktura(true, false);
    EXPECT_EQ(look.shown(), 1);
  }
  // PrintFaktura takes no path, so the target file has to be set before it is called.
  platform::setPendingPdfFile(pdf);
  w.PrintFaktura(false, false);
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // There is no time limit. If pdftotext is not installed the process never starts and the test
  // stops here.
  ASSERT_TRUE(text.waitForFinished(-1));
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(out.contains(QStringLiteral("Atelier Lumen SA"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("Facture n° 107")));
  EXPECT_TRUE(out.contains(QString::fromUtf8("Établissement de la déclaration 2015")));
  EXPECT_TRUE(out.contains(QStringLiteral("950.00")));
  // The printout sets an apostrophe between the thousands of a row's amount, while the grid holds
  // 1670.00 and the printed total has none.
  EXPECT_TRUE(out.contains(QStringLiteral("1'670.00")));
  EXPECT_TRUE(out.contains(QStringLiteral("8.0%")));
  EXPECT_TRUE(out.contains(QStringLiteral("277.60")));
  EXPECT_TRUE(out.contains(QStringLiteral("3747.60")));
  EXPECT_TRUE(out.contains(QStringLiteral("Payable dans les 30 jours, net.")));
  w.close();
}

}  // namespace
