// The print-out of the association window, printed to PDF and read back with pdftotext:
// which rows print, in which order, for the canton and the amounts the window shows.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnungVerein.h"
#include "printing/BerechnungsFormular.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "tests/canton/ReportPreview.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/CoreFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>


namespace {

// Prints windows whose amounts are set by hand, so these tests check the choice, order and wording
// of the rows and not the tax computation.
class AssociationPrint : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    // The title of the page comes from this text file, so a failed copy ends the set-up here
    // instead of showing later as a wrong title.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + "SprachWahl.xml"));
    // With the PDF printer current, Drucken(true) writes a file that the tests can read back.
    platform::setCurrentPrinter(platform::openPdfPrinter());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    platform::setCurrentPrinter(nullptr);
    // The project is shared by the whole test program, so the public-body flag and the canton are
    // put back for the tests that follow.
    core::gProjekt().Korporation = false;
    core::gProjekt().setKanton(QStringLiteral("GE"));
    CoreFixture::TearDown();
  }

  // A window of the canton with the results a computation leaves in it.
  static std::unique_ptr<canton::frmBerechnungVerein> window(const char* canton) {
    // The canton must be set before Form_Load, which sets the window up for it. The texts follow
    // after Form_Load so that its own computation cannot overwrite them.
    core::gProjekt().setKanton(QString::fromLatin1(canton));
    auto w = std::make_unique<canton::frmBerechnungVerein>();
    w->Form_Load();
    w->txt[6]->setText(QStringLiteral("Fidu SA"));
    w->txt[10]->setText(QStringLiteral("Verein Alpenrose"));
    w->txt[11]->setText(QStringLiteral("Postfach 12"));
    const std::pair<int, const char*> inputs[] = {{0, "12'345"}, {1, "12'300"}, {2, "250'000"}};
    for (const auto& [i, value] : inputs) w->VN[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(value));
    // The amounts fit together: 755.20 + 386.20 = 1'141.40 for the canton, and with the federal
    // 522.75 the total is 1'664.15. Index 7, the church tax, is left out on purpose so that a
    // blank row can be tested.
    const std::pair<int, const char*> results[] = {{0, "246.00"},  {1, "522.75"},   {2, "75.00"},   {4, "246.00"},
                                                   {5, "755.20"},  {6, "386.20"},   {8, "1'141.40"}, {9, "522.75"},
                                                   {10, "1'664.15"}};
    for (const auto& [i, value] : results) w->VR[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(value));
    w->Label1[9]->setText(QStringLiteral("Staatssteuer (307.0%)"));
    w->Label1[10]->setText(QStringLiteral("Gemeindesteuer, Bern (157.0%)"));
    w->Label1[11]->setText(QStringLiteral("Kirchensteuer (20.7%)"));
    w->SatzGewinnText = QStringLiteral("2.0");
    w->SatzBundText = QStringLiteral("4.25");
    w->SatzKapitalText = QStringLiteral("0.3");
    return w;
  }

  // Prints the window to PDF; the text of the file, its lines with their blanks squeezed.
  QStringList print(canton::frmBerechnungVerein& w) {
    return printed([&w] { w.Drucken(true); });
  }
  // Runs any print action and returns the text of its PDF. The file name must be set before the
  // action runs, because the printer takes it from there.
  QStringList printed(const std::function<void()>& drucken) {
    const QString pdf = dir() + QStringLiteral("verein.pdf");
    platform::setPendingPdfFile(pdf);
    drucken();
    // The checks in this function are EXPECT and not ASSERT, since googletest's ASSERT macros
    // return without a value and would not compile here.
    EXPECT_TRUE(QFile::exists(pdf));
    QProcess p;
    // The -layout option keeps the cells of a printed row on one text line, so a label and its
    // amounts can be searched as one string.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(-1));
    QStringList lines;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (QString line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
      // The PDF's font joins "fl" and "fi" into ligatures.
      line = line.replace(QChar(0xFB02), QStringLiteral("fl")).replace(QChar(0xFB01), QStringLiteral("fi"));
      // The width of the gaps depends on the page layout. Squeezed to one blank, a row reads
      // "Gewinnsteuer 2.0% 246.00 4.25% 522.75".
      line = line.replace(blanks, QStringLiteral(" ")).trimmed();
      if (!line.isEmpty()) lines << line;
    }
    // Removed so that a later print in the same test cannot pass by reading the old page.
    QFile::remove(pdf);
    return lines;
  }

  // The index of the first line after `from` that holds the text; -1 when none does.
  static int find(const QStringList& lines, const QString& text, int from = -1) {
    for (int i = from + 1; i < lines.size(); ++i)
      if (lines[i].contains(text)) return i;
    return -1;
  }
  static std::string shown(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }
};

}  // namespace

TEST_F(AssociationPrint, BernPrintsItsRowsInOrderAndLeavesOutTheBlankOnes) {
  auto w = window("BE");
  w->VN[4]->setText(QStringLiteral("400'000"));
  // Berne does not show the rate-determining capital by itself, so the test fills the box and
  // makes it visible to have its row on the page.
  w->VN[4]->show();
  const QStringList lines = print(*w);
  // The title is the caption of a button, whose ampersand marks the shortcut key and is not
  // printed.
  const QString title = core::GetSprachText(QStringLiteral("btnSteuerberechnung")).remove(QLatin1Char('&'));
  const QStringList order = {
      title + QStringLiteral(" für Vereine und Stiftungen 2014 Kanton BE"),
      QStringLiteral("Fidu SA"),
      QStringLiteral("Verein Alpenrose"),
      QStringLiteral("Postfach 12"),
      QStringLiteral("Steuerpflicht: 360 Tage"),
      QStringLiteral("Staatssteuer Direkte Bundessteuer"),
      QStringLiteral("Steuerbarer Reingewinn 12'345 12'300"),
      QStringLiteral("Gewinnsteuer 2.0% 246.00 4.25% 522.75"),
      QStringLiteral("Steuerbares Kapital 250'000"),
      QStringLiteral("Satzbestimmendes Kapital 400'000"),
      QStringLiteral("Kapitalsteuer 0.3‰ 75.00"),
      QStringLiteral("Einfache Staatssteuer 246.00"),
      QStringLiteral("Staatssteuer (307.0%) 755.20"),
      QStringLiteral("Gemeindesteuer, Bern (157.0%) 386.20"),
      QStringLiteral("Steuerbelastung (Kanton/Bund) 1'141.40 522.75"),
      QStringLiteral("Steuerbelastung Bund 522.75"),
      QStringLiteral("Steuerbelastung total 1'664.15"),
      QStringLiteral("Provisorische Rechnung unter Vorbehalt"),
  };
  int at = -1;
  for (const QString& expected : order) {
    const int next = find(lines, expected, at);
    // This one check covers both a missing and a misplaced row: find gives -1 when nothing
    // follows, which is never greater than the last position.
    ASSERT_GT(next, at) << expected.toStdString() << " after line " << at << ":\n" << shown(lines);
    at = next;
  }
  // The church tax and the rate-determining profit are blank, so they print no row.
  EXPECT_EQ(find(lines, QStringLiteral("Kirchensteuer")), -1) << shown(lines);
  EXPECT_EQ(find(lines, QStringLiteral("Satzbestimmender Reingewinn")), -1);
}

TEST_F(AssociationPrint, APublicBodyGetsItsOwnTitle) {
  // Set before the window is built and printed; TearDown clears it again.
  core::gProjekt().Korporation = true;
  auto w = window("BE");
  const QStringList lines = print(*w);
  EXPECT_GE(find(lines, QStringLiteral("für Körperschaften und Anstalten 2014")), 0) << shown(lines);
  EXPECT_EQ(find(lines, QStringLiteral("für Vereine und Stiftungen")), -1);
}

TEST_F(AssociationPrint, ObwaldenPrintsNeitherTheSimpleStateTaxNorTheTaxesFromIt) {
  auto w = window("OW");
  // The church tax gets an amount here, so its missing row is due to the canton and not to a blank
  // field.
  w->VR[7]->setText(QStringLiteral("40.00"));
  const QStringList lines = print(*w);
  // Finding the capital tax first proves that the page was printed and read; the searches for
  // absent rows would also succeed on an empty text.
  ASSERT_GE(find(lines, QStringLiteral("Kapitalsteuer 0.3‰ 75.00")), 0) << shown(lines);
  // The bracket in "Staatssteuer (" matters: the column heading also contains the word
  // Staatssteuer and is still printed.
  for (const char* left : {"Einfache Staatssteuer", "Staatssteuer (", "Gemeindesteuer", "Kirchensteuer"})
    EXPECT_EQ(find(lines, QString::fromUtf8(left)), -1) << left << '\n' << shown(lines);
  EXPECT_GE(find(lines, QStringLiteral("Steuerbelastung (Kanton/Bund) 1'141.40 522.75")), 0);
}

TEST_F(AssociationPrint, BaselPrintsTheValuationAndTheLandTaxAtTwoPerMilleButNoStateTax) {
  auto w = window("BS");
  // The land tax is 2‰ of the valuation: 1'000'000 gives 2'000.00. Label 11, the caption of the
  // church tax in the other tests, carries the valuation's caption here.
  w->VN[3]->setText(QStringLiteral("1'000'000"));
  w->VR[3]->setText(QStringLiteral("2'000.00"));
  w->Label1[11]->setText(QStringLiteral("Grundstück-Bewertung"));
  w->VR[6]->clear();
  const QStringList lines = print(*w);
  const int valuation = find(lines, QStringLiteral("Grundstück-Bewertung 1'000'000"));
  ASSERT_GE(valuation, 0) << shown(lines);
  EXPECT_GT(find(lines, QStringLiteral("Grundstücksteuer 2‰ 2'000.00")), valuation);
  // The state tax field still holds 755.20 from the helper, so it is the canton that suppresses
  // this row, not an empty amount.
  EXPECT_EQ(find(lines, QStringLiteral("Staatssteuer (")), -1) << shown(lines);
  EXPECT_GE(find(lines, QStringLiteral("Einfache Staatssteuer 246.00")), 0);
}

TEST_F(AssociationPrint, ThePreviewShowsTheSamePage) {
  auto w = window("BE");
  // The argument false sends the page to the preview instead of the printer, and everything must
  // fit on one page.
  EXPECT_EQ(canton_testing::previewedPages([&] { w->Drucken(false); }, QStringLiteral("association-print-preview-BE.png")), 1);
}

TEST_F(AssociationPrint, ThePrintRunLoadsTheWindowForTheOpenReturnAndPrintsIt) {
  // Registers the print run that BerechnungDrucken calls. No window is built in this test: the run
  // has to create and load one from the project's canton alone.
  canton::installBerechnungDrucken();
  core::gProjekt().setKanton(QStringLiteral("BE"));
  const QStringList lines =
      printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnungVerein, true); });
  // The registration is global, so it is taken back before the checks.
  printing::setBerechnungDrucken(nullptr);
  EXPECT_GE(find(lines, QStringLiteral("für Vereine und Stiftungen 2014 Kanton BE")), 0) << shown(lines);
  EXPECT_GE(find(lines, QStringLiteral("Steuerpflicht: 360 Tage")), 0);
  EXPECT_GE(find(lines, QStringLiteral("Provisorische Rechnung unter Vorbehalt")), 0);
}

TEST_F(AssociationPrint, ThePreviewButtonComputesFirstAndShowsTheFooterInSmallArial) {
  auto w = window("BE");
  QString footerFont;
  // Must exist before the click, because the preview is handled while the click is still running.
  // The callback notes the footer's font and closes the report with reject.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    // If the footer is not on the first page under exactly this text, footerFont stays empty and
    // the last check fails.
    for (const printing::ReportText& text : report.VSPrinter1().pages().front().texts)
      if (text.text == QStringLiteral("Provisorische Rechnung unter Vorbehalt"))
        footerFont = text.font.name + QLatin1Char(' ') + QString::number(text.font.size);
    report.reject();
  });
  // Loading the window may already have computed, so the test compares with the count before the
  // click and expects exactly one more.
  const qsizetype before = w->calls().count(QStringLiteral("Kalk"));
  w->Command1[3]->click();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(w->calls().count(QStringLiteral("Kalk")), before + 1);
  EXPECT_EQ(footerFont, QStringLiteral("Arial 8"));
}
