// A build's demo company printed to PDF through the form-drawing dialog with only the main
// return's first page and the tax computation ticked: one form page, then the computation's page
// with its rows in order; the computation's row stamped as printed today, no report and no
// message. One row per build.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "clients/KundeInit.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/BerechnungsFormular.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPrintFixture.h"
#include "tools/demodata/DemoFribourgReturn.h"
#include "tools/demodata/DemoValaisReturn.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The strings are UTF-8 literals, compared after QString::fromUtf8, and kanton serves both as the
// build the fixture starts and as the test's name.
struct PageRow {
  const char* kanton;
  // Opens the return and also names its PDF, so a return with id 12 is looked for as 12J.pdf.
  std::int32_t returnId;
  // The computation page's lines, in the order they must appear.
  std::vector<const char*> lines;
  // A name without extension, since pdftoppm appends the page number and .png itself.
  const char* picture;
};

// GoogleTest finds this by argument lookup and shows the canton for a failed row instead of the
// struct's raw bytes.
void PrintTo(const PageRow& row, std::ostream* out) { *out << row.kanton; }

// Columns are separated by one space here because the test collapses the gaps of the printed
// layout before comparing.
const PageRow kPageRows[] = {
    {"FR",
     demodata::kSarinemontReturn,
     {"Steuerberechnung 2014 Kanton FR", "Kapitalgesellschaften und Genossenschaften", "Steuerpflicht: 360 Tage",
      "Beteiligungsabzug Gewinnsteuer: 6.125% 6.125%", "Steuerbarer Reingewinn 187'067 240'000",
      "Gewinnsteuer 8.5% 14'926.78 8.5% 19'150.50", "Kapitalsteuer 1.6‰ 950.40", "Gemeindesteuer, Sarinemont (80.0%) 12'701.75",
      "Total ordentliche Steuer 28'578.95", "Bruttoeinnahmen", "Grosshandel und Fabrikation (0.5‰) 680'000",
      "Sonstige Erträge (1.4‰) 150'000", "Minimalsteuer auf Bruttoertrag 90.00",
      "Steuerbelastung (Kanton/Bund) 28'578.95 19'150.50", "Steuerbelastung total 47'729.45",
      "Provisorische Rechnung unter Vorbehalt"},
     "fr-computation-print"},
    {"VS",
     demodata::kRhonemontReturn,
     {"Calcul de l'impôt 2014 Canton VS", "Bénéfice net imposable 236'000 295'000", "Impôt sur le capital 2.35‰ 8'530.08",
      "Impôt cantonal (y.c. 0.08% impôt foncier) 23'150.10", "Impôt communal (y.c. 0.125% impôt foncier) 23'150.10",
      "Impôt ecclésiastique (0.0%)", "Charge fiscale totale 71'375.20", "Calcul provisoire sous réserve"},
     "vs-demo-computation-print"},
};

class ComputationAfterFirstPage : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture>,
                                  public testing::WithParamInterface<PageRow> {
 protected:
  // GetParam() is already valid here, as GoogleTest sets the parameter before it constructs the
  // fixture.
  ComputationAfterFirstPage() : DemoPrintWiring(GetParam().kanton) {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    installTaxComputation();
    canton::installBerechnungDrucken();
    ASSERT_TRUE(clients::KundeInit(GetParam().returnId, true));
  }
  void TearDown() override {
    // Takes the computation's printing out before the base fixture goes down, so that no later
    // test in the process inherits it.
    printing::setBerechnungDrucken(nullptr);
    DemoPrintWiring::TearDown();
  }
  void reportShown(printing::BerichtForm&) override { ++reports; }
  int reports = 0;
};

TEST_P(ComputationAfterFirstPage, TheTickedComputationPrintsAfterThePageAndIsStamped) {
  const PageRow& row = GetParam();
  QString stamped;
  forms::printRun().gPdfRun = true;
  // The watcher has to exist before AufrufDruck runs, because its callback is what operates the
  // dialog and finally closes it.
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    // The user ticks the main return's first page and the tax computation.
    for (auto& cells : dialog.model().table().Cells) {
      const bool main = printing::CellText(cells[printing::kGroup]).trimmed() == QLatin1String("GHS");
      // Overwrites all four marks of a row, whatever the dialog preset: a GHS row becomes -1, 0,
      // 0, 0 and another row 0, 0, 0, 0.
      for (int j = 0; j < 4; ++j)
        cells[static_cast<std::size_t>(printing::kMark1 + j)] = main && j == 0 ? QStringLiteral("-1") : QStringLiteral("0");
    }
    dialog.model().grid().refresh();
    // Assigns the mark rather than only setting it, so a schedule that was ticked beforehand is
    // cleared.
    for (auto& schedule : dialog.model().schedules().rows()) schedule.mark = schedule.key == QLatin1String("STB");
    dialog.model().schedules().refresh();
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    dialog.Command1(0).click();
    // Read between the two clicks, while the dialog's model still exists; without an STB row the
    // text stays empty and the comparison below fails.
    for (const auto& schedule : dialog.model().schedules().rows())
      if (schedule.key == QLatin1String("STB")) stamped = schedule.stateText + QLatin1Char(' ') + schedule.date;
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  EXPECT_EQ(reports, 0);
  // front() is evaluated only when the check fails, that is when there is a message, so an empty
  // list is never accessed.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  EXPECT_EQ(stamped, core::GetSprachText(QStringLiteral("Gedruckt")) + QLatin1Char(' ') +
                         platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(row.returnId);
  ASSERT_TRUE(QFileInfo::exists(filed));
  // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
  // empty.
  const QStringList texts =
      canton_tests::output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
  ASSERT_GE(texts.size(), 2);
  // Zero-based index of the last real page: three parts with an empty tail give 3 - 2 = 1, two
  // parts without one give 2 - 1 = 1.
  const int last = static_cast<int>(texts.size()) - (texts.last().trimmed().isEmpty() ? 2 : 1);
  EXPECT_EQ(last, 1) << "one form page, then the computation";
  QStringList lines;
  for (QString line : texts[last].split(QLatin1Char('\n'))) {
    // Fonts may print fl and fi as single ligature characters; they are spelled out again, and
    // simplified() reduces the column gaps to one space.
    line = line.replace(QChar(0xFB02), QStringLiteral("fl")).replace(QChar(0xFB01), QStringLiteral("fi")).simplified();
    if (!line.isEmpty()) lines << line;
  }
  QStringList expected;
  for (const char* text : row.lines) expected << QString::fromUtf8(text);
  canton_testing::expectInOrder(lines, expected);
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    // pdftoppm counts pages from 1, so index 1 becomes page 2.
    const QString page = QString::number(last + 1);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), page,
                                                   QStringLiteral("-l"), page, filed, folder + QLatin1Char('/') + QLatin1String(row.picture)});
  }
}

// GoogleTest wants unique names of letters, digits and underscores, so a canton can have only one
// row in this table.
std::string pageRowName(const testing::TestParamInfo<PageRow>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, ComputationAfterFirstPage, testing::ValuesIn(kPageRows), pageRowName);

}  // namespace
