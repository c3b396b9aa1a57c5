// The print-out of the company window, printed to PDF and read back with pdftotext: its rows
// in order, the deduction rows only with deductions, and nothing beyond the page's right edge.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnung.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "tests/canton/GrisonsFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QChar kSep(0xFF);

QString record(std::initializer_list<const char*> items) {
  QString text;
  for (const char* item : items) text += QString::fromLatin1(item) + kSep;
  return text;
}

class CompanyPrint : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::gr::GrFirmenBerechnung>());
    setFlags({.Kapital = true});
    core::gFelder().Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    core::gFelder().Add(QStringLiteral("VerName"), QStringLiteral("Treuhand Muster AG"));
    core::gFelder().Add(QStringLiteral("SteuerPflVonSt"), QStringLiteral("01.01.2014"));
    core::gFelder().Add(QStringLiteral("SteuerPflBisSt"), QStringLiteral("31.12.2014"));
    platform::setCurrentPrinter(platform::openPdfPrinter());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    printing::setBerechnungDrucken(nullptr);
    platform::setCurrentPrinter(nullptr);
    canton::setFirmenBerechnung(nullptr);
    GrisonsFixture::TearDown();
  }

  std::unique_ptr<canton::frmBerechnung> window(const char* deduction = "") {
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"),
                             record({"1000000", "1000000", "", "2000000", "2000000", deduction, deduction}));
    auto w = std::make_unique<canton::frmBerechnung>();
    w->Form_Load();
    return w;
  }

  // The PDF's text, its lines with their blanks squeezed; with `bbox` the words' boxes.
  QStringList printed(const std::function<void()>& drucken, QString* bbox = nullptr) {
    const QString pdf = dir() + QStringLiteral("firma.pdf");
    platform::setPendingPdfFile(pdf);
    drucken();
    EXPECT_TRUE(QFile::exists(pdf));
    auto run = [&pdf](QStringList args) {
      QProcess p;
      p.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
      EXPECT_TRUE(p.waitForFinished(30000));
      return QString::fromUtf8(p.readAllStandardOutput());
    };
    QStringList lines;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (QString line : run({QStringLiteral("-layout")}).split(QLatin1Char('\n'))) {
      line = line.replace(QChar(0xFB02), QStringLiteral("fl")).replace(QChar(0xFB01), QStringLiteral("fi"));
      line = line.replace(blanks, QStringLiteral(" ")).trimmed();
      if (!line.isEmpty()) lines << line;
    }
    if (bbox) *bbox = run({QStringLiteral("-bbox")});
    QFile::remove(pdf);
    return lines;
  }
  static int find(const QStringList& lines, const QString& text, int from = -1) {
    for (int i = from + 1; i < lines.size(); ++i)
      if (lines[i].contains(text)) return i;
    return -1;
  }
  static std::string shown(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }
};

}  // namespace

TEST_F(CompanyPrint, TheRowsInTheirOrderAndNothingBeyondTheEdge) {
  auto w = window();
  w->txt[10]->setText(QStringLiteral("Alpina Holz AG"));
  QString bbox;
  bool wentOut = false;
  const QStringList lines = printed([&] { wentOut = w->Drucken(true); }, &bbox);
  EXPECT_TRUE(wentOut);
  const QString rows[] = {
      QStringLiteral("Steuerberechnung 2014 Kanton GR"),
      QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
      QStringLiteral("Treuhand Muster AG"),
      QStringLiteral("Alpina Holz AG"),
      QStringLiteral("Steuerpflicht: 360 Tage"),
      QStringLiteral("Staatssteuer Direkte Bundessteuer"),
      QStringLiteral("Steuerbarer Reingewinn 1'000'000 1'000'000"),
      QStringLiteral("Gewinnsteuer 5.5% 55'000.00 8.5% 85'000.00"),
      QStringLiteral("Steuerbares Kapital 2'000'000"),
      QStringLiteral("Satzbestimmendes Kapital 2'000'000"),
      QStringLiteral("Kapitalsteuer 2.3‰ 4'600.00"),
      QStringLiteral("Einfache Staatssteuer 59'600.00"),
      QStringLiteral("Staatssteuer (100.0%) 59'600.00"),
      // The caption wraps in its column.
      QStringLiteral("Interkommunaler Finanzausgleich 59'004.00"),
      QStringLiteral("(99.0%)"),
      QStringLiteral("Kultussteuer (10.5%) 6'258.00"),
      QStringLiteral("Steuerbelastung (Kanton/Bund) 124'862.00 85'000.00"),
      QStringLiteral("Steuerbelastung Bund 85'000.00"),
      QStringLiteral("Steuerbelastung total 209'862.00"),
      QStringLiteral("Provisorische Rechnung unter Vorbehalt"),
  };
  int at = -1;
  for (const QString& row : rows) {
    const int next = find(lines, row, at);
    EXPECT_GT(next, at) << row.toStdString() << '\n' << shown(lines);
    if (next > at) at = next;
  }
  EXPECT_EQ(find(lines, QStringLiteral("Beteiligungsabzug")), -1);

  // Every word ends inside the page.
  static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
  static const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\""));
  const double width = page.match(bbox).captured(1).toDouble();
  ASSERT_GT(width, 500);
  for (auto it = word.globalMatch(bbox); it.hasNext();) EXPECT_LE(it.next().captured(1).toDouble(), width);
}

TEST_F(CompanyPrint, DeductionsAndTheHoldingTitle) {
  auto w = window("10");
  w->SSCheck1->setChecked(true);
  w->Kalk();
  const QStringList lines = printed([&] { w->Drucken(true); });
  EXPECT_GE(find(lines, QStringLiteral("Holding-, Domizil- und Verwaltungsgesellschaften")), 0) << shown(lines);
  EXPECT_GE(find(lines, QStringLiteral("Beteiligungsabzug Gewinnsteuer: 10.000% 10.000%")), 0) << shown(lines);
  EXPECT_GE(find(lines, QStringLiteral("Kapitalsteuer 0.05‰ 300.00")), 0) << shown(lines);
}

TEST_F(CompanyPrint, ThePrintRunPrintsTheCompanyWindow) {
  canton::installBerechnungDrucken();
  core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), record({"1000000", "1000000", "", "2000000", "2000000"}));
  const QStringList lines =
      printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  EXPECT_GE(find(lines, QStringLiteral("Gewinnsteuer 5.5% 55'000.00")), 0) << shown(lines);
}

TEST_F(CompanyPrint, ThePreviewButtonComputesAndShowsOnePage) {
  auto w = window();
  w->VN[0]->setText(QStringLiteral("100000"));
  int pages = 0;
  QString profitTax;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    pages = report.preview().pageCount();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      report.resize(760, 1040);
      report.preview().fitInView();
      report.grab().save(folder + QStringLiteral("/gr-company-print-preview.png"));
    }
    report.reject();
  });
  w->Command1[3]->click();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(w->VR[0]->text(), QStringLiteral("5'500.00"));
}
