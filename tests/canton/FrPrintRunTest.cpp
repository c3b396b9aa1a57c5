// The Fribourg demo company printed to PDF through the form-drawing dialog with its tax
// computation marked, wired as `scripts/run FR` wires it: the first page of the main return, then
// the computation's page with its rows, the minimum-tax rows at the rate they were computed with;
// the computation's row stamped, no message.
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

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using canton_tests::output;

// Fixture whose base supplies the demo build and the print wiring for the canton code "FR"; it
// adds the tax computation, the hook that prints it and an opened client.
class FrPrintRun : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture> {
 protected:
  FrPrintRun() : DemoPrintWiring("FR") {}
  // The base wiring comes first, then the build, and the client is opened last. A failed ASSERT
  // leaves SetUp at once and the test body is skipped, while TearDown still runs.
  void SetUp() override {
    DemoPrintWiring::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    installTaxComputation();
    canton::installBerechnungDrucken();
    ASSERT_TRUE(clients::KundeInit(demodata::kSarinemontReturn, true));
  }
  void TearDown() override {
    // The print hook is set through a free function and would outlive the fixture, so it is
    // cleared before the base takes its wiring down.
    printing::setBerechnungDrucken(nullptr);
    DemoPrintWiring::TearDown();
  }
};

TEST_F(FrPrintRun, TheMarkedComputationPrintsAfterThePagesAtTheFirstTry) {
  // Filled while the dialog is open and compared after it is gone; it stays empty if no STB row is
  // found.
  QString stamped;
  forms::printRun().gPdfRun = true;
  // Must exist before AufrufDruck opens the dialog, since the callback does the user's part during
  // that call.
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    // The user ticks the main return's first page and the tax computation.
    for (auto& row : dialog.model().table().Cells) {
      const bool main = printing::CellText(row[printing::kGroup]).trimmed() == QLatin1String("GHS");
      // Every mark column is written, so no preset mark survives: a GHS row becomes -1, 0, 0, 0
      // and any other row 0, 0, 0, 0.
      for (int j = 0; j < 4; ++j)
        row[static_cast<std::size_t>(printing::kMark1 + j)] = main && j == 0 ? QStringLiteral("-1") : QStringLiteral("0");
    }
    dialog.model().grid().refresh();
    for (auto& row : dialog.model().schedules().rows()) row.mark = row.key == QLatin1String("STB");
    dialog.model().schedules().refresh();
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    // Starts the run. The stamp is read from the dialog's own rows afterwards, before the second
    // button ends the visit.
    dialog.Command1(0).click();
    for (const auto& row : dialog.model().schedules().rows())
      if (row.key == QLatin1String("STB")) stamped = row.stateText + QLatin1Char(' ') + row.date;
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  // The streamed text is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  EXPECT_EQ(stamped, core::GetSprachText(QStringLiteral("Gedruckt")) + QLatin1Char(' ') +
                         platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(demodata::kSarinemontReturn);
  ASSERT_TRUE(QFileInfo::exists(filed));
  const QStringList texts = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
  ASSERT_GE(texts.size(), 2);
  // pdftotext ends each page with a form feed, which leaves an empty last piece: two pages give
  // three pieces, and 3 - 2 = 1 is the computation's index. The size check above keeps the index
  // from going negative.
  const int last = static_cast<int>(texts.size()) - (texts.last().trimmed().isEmpty() ? 2 : 1);
  EXPECT_EQ(last, 1) << "one form page, then the computation";
  QStringList lines;
  for (QString line : texts[last].split(QLatin1Char('\n'))) {
    // Ligatures are spelled out so that "Steuerpflicht" matches, and simplified() reduces the
    // column padding of -layout to single spaces.
    line = line.replace(QChar(0xFB02), QStringLiteral("fl")).replace(QChar(0xFB01), QStringLiteral("fi")).simplified();
    if (!line.isEmpty()) lines << line;
  }
  // The amounts hang together: 187'067 at 8.5% is 15'900.70, less 6.125% gives 14'926.78;
  // 28'578.95 + 19'150.50 = 47'729.45.
  canton_testing::expectInOrder(
      lines, {QStringLiteral("Steuerberechnung 2014 Kanton FR"), QStringLiteral("Kapitalgesellschaften und Genossenschaften"),
              QStringLiteral("Steuerpflicht: 360 Tage"), QStringLiteral("Beteiligungsabzug Gewinnsteuer: 6.125% 6.125%"),
              QStringLiteral("Steuerbarer Reingewinn 187'067 240'000"), QStringLiteral("Gewinnsteuer 8.5% 14'926.78 8.5% 19'150.50"),
              QString::fromUtf8("Kapitalsteuer 1.6‰ 950.40"), QStringLiteral("Gemeindesteuer, Sarinemont (80.0%) 12'701.75"),
              QStringLiteral("Total ordentliche Steuer 28'578.95"), QStringLiteral("Bruttoeinnahmen"),
              QString::fromUtf8("Grosshandel und Fabrikation (0.5‰) 680'000"), QString::fromUtf8("Sonstige Erträge (1.4‰) 150'000"),
              QStringLiteral("Minimalsteuer auf Bruttoertrag 90.00"), QStringLiteral("Steuerbelastung (Kanton/Bund) 28'578.95 19'150.50"),
              QStringLiteral("Steuerbelastung total 47'729.45"), QStringLiteral("Provisorische Rechnung unter Vorbehalt")});
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    // pdftoppm counts pages from 1 while last counts from 0, so index 1 becomes page 2.
    const QString page = QString::number(last + 1);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                                                   page, QStringLiteral("-l"), page, filed, folder + QStringLiteral("/fr-computation-print")});
  }
}

}  // namespace
