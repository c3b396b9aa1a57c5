// The list designer and the missing-documents window as a user reaches them through the menus
// after the Geneva start on a fresh demo folder: the client list printed, saved as a CSV file
// that LibreOffice reads back, and Lumen's missing-documents letter.
#include "tests/canton/DemoFolderFixture.h"

#include "core/SkinnedButton.h"
#include "office/FEHL_UNT.h"
#include "office/InstallOffice.h"
#include "office/ListDesigner.h"
#include "office/frmVorlageListe.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using shell_tests::WhenShown;

// The window tests create a WhenShown object before the call that opens its window. Its callback
// ends by accepting or rejecting that window, so that the opening call can return to the test.
class ListDemo : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    // The base fixture prepares the demo folder before the office targets are installed; TearDown
    // goes backwards, report window first and folder last.
    DemoFolderFixture::SetUp();
    office::installOffice();
    printing::EnumeratePrinters();
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    shell::setOfficeTargets(nullptr);
    DemoFolderFixture::TearDown();
  }
  static void shoot(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    // Pending layout and paint events, such as those after a resize to 900 by 700, have to run
    // before the grab, or the picture may show the old state.
    QApplication::processEvents();
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  // The text of the report window's document as pdftotext reads its PDF.
  static QString pdfText(const QTemporaryDir& out) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("liste.pdf")));
    // Needs a loaded report form. Rejecting the preview closes the window but keeps its document,
    // so this works after the preview callback has ended.
    printing::berichtForm()->VSPrinter1().paint(printer);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), out.filePath(QStringLiteral("liste.pdf")), QStringLiteral("-")});
    if (!process.waitForFinished(-1)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
  }
};

TEST_F(ListDemo, TheClientListIsDesignedAndPrintedFromTheMenu) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext missing";
  QTemporaryDir out;
  QString text;
  int previews = 0;
  WhenShown<office::frmVorlageListe> look([&](office::frmVorlageListe& window) {
    // Grid column 0 holds the row labels, so columns[n] of the design sits in grid column n + 1:
    // item(1, 2) is the field of the second list column. Row 0 has the headings, row 1 the fields
    // and row 2 the sort boxes.
    EXPECT_EQ(window.Grid1().item(0, 0)->text(), "Titre");
    EXPECT_EQ(window.Grid1().item(1, 2)->text(), "[NameSt]");
    EXPECT_EQ(window.Grid1().item(2, 2)->checkState(), Qt::Checked);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("VorlageKunden1.grd"), Qt::CaseInsensitive));
    shoot(window, "list-designer-kind6.png");
    WhenShown<printing::BerichtForm> preview([&](printing::BerichtForm& report) {
      ++previews;
      report.resize(900, 700);
      shoot(report, "list-client-preview.png");
      report.reject();
    });
    // The preview is shown and rejected during this click, so the document is complete when
    // pdfText paints it on the next line.
    window.cmdOkEnd(1).click();
    text = pdfText(out);
    window.accept();
  });
  shell::RunOtherMenus(QStringLiteral("KUNDENLISTE"));
  ASSERT_EQ(look.shown(), 1);
  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(text.contains(QString::fromUtf8("Liste des clients 2014"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Page 1")));
  // The demo companies sorted by name.
  qsizetype previous = -1;
  for (const char* name : {"Aarefeld", "Alpina Holz AG", "Atelier Lumen SA", "Cercle des Horlogers", "Fondation Belle-Source",
                           "Reusstal"}) {
    // indexOf gives -1 for a missing name, which is not greater than previous, whose start value
    // is also -1. The one check therefore catches a missing name as well as a wrong order.
    const qsizetype at = text.indexOf(QString::fromUtf8(name));
    EXPECT_GT(at, previous) << name << "\n" << text.toStdString();
    previous = at;
  }
}

TEST_F(ListDemo, TheCsvFileOpensInLibreOfficeWithItsColumns) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "soffice not installed";
  QTemporaryDir out;
  const QString csv = out.filePath(QStringLiteral("Kundenliste.csv"));
  office::WriteListCsv(csv, {{"Nom", "Lieu;Ort"}, {"Atelier Lumen SA", QString::fromUtf8("Valmont-sur-Rhône")},
                             {"=1+1", "0042"}, {"\"Le\" Cercle", "x"}});
  QStringList args = office::ListCsvOpenArguments(csv);
  args.removeFirst();  // --calc: a conversion instead of the window
  // The import options stay, so the conversion reads the file as the user's window would. The path
  // goes because it has to follow the conversion options and is appended again below.
  args.removeLast();
  QProcess process;
  // A profile of its own in the temporary folder keeps a running LibreOffice and the user's
  // settings from interfering. The output goes to the folder "back", since the converted file has
  // the same name as its source.
  process.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(out.filePath("profile")).toString(),
                                     QStringLiteral("--headless")}
                             << args
                             << QStringList{QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76"),
                                            QStringLiteral("--outdir"), out.filePath(QStringLiteral("back")), csv});
  ASSERT_TRUE(process.waitForFinished(-1));
  QFile back(out.filePath(QStringLiteral("back/Kundenliste.csv")));
  ASSERT_TRUE(back.open(QIODevice::ReadOnly)) << process.readAllStandardError().toStdString();
  const QStringList lines = QString::fromUtf8(back.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4);
  // A heading with ";" stays one column; a value with quotes stays one cell of its row.
  EXPECT_EQ(lines.at(0).trimmed(), "Nom\tLieu;Ort");
  EXPECT_EQ(lines.at(1).trimmed(), QString::fromUtf8("Atelier Lumen SA\tValmont-sur-Rhône"));
  // A formula stays a text.
  EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("'=1+1\t"))) << lines.at(2).toStdString();
  // The value contains quotes, so the exporting side doubles them and wraps the cell in another
  // pair; the x after the tab shows that the cell ended where it should.
  EXPECT_EQ(lines.at(3).trimmed(), "\"\"\"Le\"\" Cercle\"\tx");
}

TEST_F(ListDemo, LumensMissingDocumentsLetterListsTheTwoNotReceived) {
  QString page;
  WhenShown<office::FEHL_UNT> look([&](office::FEHL_UNT& window) {
    const office::FehlendeDokumente rows = window.rows();
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows.at(1).erhalten);
    shoot(window, "missing-documents.png");
    WhenShown<printing::BerichtForm> preview([&](printing::BerichtForm& report) {
      report.resize(900, 700);
      shoot(report, "missing-documents-letter.png");
      report.reject();
    });
    window.cmdOkEnd(0).click();
    // Read before the window is rejected. Without a report form the page stays empty and the
    // checks for the expected texts fail.
    if (printing::berichtForm()) page = printing::berichtForm()->VSPrinter1().pageTexts(0).join(' ');
    window.reject();
  });
  // The dispatcher's browser has chosen Lumen: its return is open.
  shell::officeTargets().FEHL_UNT();
  ASSERT_EQ(look.shown(), 1);
  EXPECT_TRUE(page.contains(QString::fromUtf8("Bilan définitif 2014"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("31.12.2014")));
  EXPECT_FALSE(page.contains(QString::fromUtf8("Procès-verbal")));
}

}  // namespace
