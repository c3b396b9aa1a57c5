// The print-out of the Solothurn company window, printed to PDF and read back with pdftotext:
// its rows in order, the deduction row only with a deduction, nothing beyond the right edge.
#include "SolothurnFixture.h"

#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnung.h"
#include "canton/so/SoFirmenBerechnung.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/SkinnedButton.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "tests/shell/StartupFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SoCompanyPrint : public canton_testing::SolothurnFixture {
 protected:
  void SetUp() override {
    SolothurnFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::so::SoFirmenBerechnung>());
    core::gFelder().Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    core::gFelder().Add(QStringLiteral("VerName"), QStringLiteral("Treuhand Aare"));
    core::gFelder().Add(QStringLiteral("SteuerPflVonSt"), QStringLiteral("01.01.2014"));
    core::gFelder().Add(QStringLiteral("SteuerPflBisSt"), QStringLiteral("31.12.2014"));
    platform::setCurrentPrinter(platform::openPdfPrinter());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    printing::setBerechnungDrucken(nullptr);
    platform::setCurrentPrinter(nullptr);
    canton::setFirmenBerechnung(nullptr);
    SolothurnFixture::TearDown();
  }
  static void handOver(const char* deduction) {
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"),
                             QStringLiteral("%1ÿ%1ÿ200000ÿ200000ÿ200000ÿ1000000ÿ").arg(QLatin1String(deduction)));
  }

  QStringList printed(const std::function<void()>& drucken, QString* bbox = nullptr) {
    const QString pdf = dir() + QStringLiteral("so-firma.pdf");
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

TEST_F(SoCompanyPrint, TheRowsInTheirOrderAndNothingBeyondTheEdge) {
  handOver("0.000");
  canton::frmBerechnung w;
  w.Form_Load();
  w.txt[10]->setText(QStringLiteral("Aarefeld AG"));
  QString bbox;
  bool wentOut = false;
  const QStringList lines = printed([&] { wentOut = w.Drucken(true); }, &bbox);
  EXPECT_TRUE(wentOut);
  const QString rows[] = {
      QStringLiteral("Steuerberechnung 2014 Kanton SO"),
      QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
      QStringLiteral("Treuhand Aare"),
      QStringLiteral("Aarefeld AG"),
      QStringLiteral("Steuerpflicht: 360 Tage"),
      QStringLiteral("Staatssteuer Direkte Bundessteuer"),
      QStringLiteral("Steuerbarer Reingewinn 200'000 200'000"),
      QStringLiteral("Satzbestimmender Reingewinn 200'000"),
      QStringLiteral("Gewinnsteuer 6.75% 13'500.00 8.5% 17'000.00"),
      QStringLiteral("Steuerbares Kapital 1'000'000"),
      QStringLiteral("Kapitalsteuer 0.8‰ 800.00"),
      QStringLiteral("Einfache Staatssteuer 13'500.00"),
      QStringLiteral("Staatssteuer (104.0%) 14'040.00"),
      QStringLiteral("Finanzausgleich (10.0%) 1'350.00"),
      QStringLiteral("Steuerbelastung (Kanton/Bund) 15'390.00 17'000.00"),
      QStringLiteral("Steuerbelastung Bund 17'000.00"),
      QStringLiteral("Steuerbelastung total 32'390.00"),
      QStringLiteral("Provisorische Rechnung unter Vorbehalt"),
  };
  int at = -1;
  for (const QString& row : rows) {
    const int next = find(lines, row, at);
    EXPECT_GT(next, at) << row.toStdString() << '\n' << shown(lines);
    if (next > at) at = next;
  }
  EXPECT_EQ(find(lines, QStringLiteral("Beteiligungsabzug")), -1);

  static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
  static const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\""));
  const double width = page.match(bbox).captured(1).toDouble();
  ASSERT_GT(width, 500);
  for (auto it = word.globalMatch(bbox); it.hasNext();) EXPECT_LE(it.next().captured(1).toDouble(), width);
}

TEST_F(SoCompanyPrint, TheDeductionRowAndThePrintRunsRow) {
  handOver("10");
  canton::installBerechnungDrucken();
  const QStringList lines =
      printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); });
  EXPECT_GE(find(lines, QStringLiteral("Beteiligungsabzug Gewinnsteuer: 10.000% 10.000%")), 0) << shown(lines);
  EXPECT_GE(find(lines, QStringLiteral("Gewinnsteuer 6.75% 12'150.00")), 0) << shown(lines);
}

TEST_F(SoCompanyPrint, ThePreviewButtonComputesAndShowsOnePage) {
  handOver("0.000");
  canton::frmBerechnung w;
  w.Form_Load();
  w.VN[0]->setText(QStringLiteral("100000"));
  int pages = 0;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    pages = report.preview().pageCount();
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      report.resize(760, 1040);
      report.preview().fitInView();
      report.grab().save(folder + QStringLiteral("/so-company-print-preview.png"));
    }
    report.reject();
  });
  w.Command1[3]->click();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("6'750.00"));
}

}  // namespace
