// The schedules of the builds' demo returns: their definitions load with a column count that
// each list of the definition agrees with, a caption more, a title and the window they open in,
// and the questions load beside them; a schedule printed to PDF is headed by the build's
// numbers of the taxpayer and the address. One row per build.
#include "tests/canton/DemoRowFixture.h"
#include "tests/canton/DemoPageHelpers.h"

#include "core/LetterAddress.h"
#include "core/Projekt.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"
#include "schedules/ScheduleState.h"

#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using canton_tests::kantonName;

struct Definition {
  const char* key;
  int columns;
  bool securitiesWindow = false;  // shown in the securities window (type "W…")
};

struct DefinitionsRow {
  const char* kanton;
  std::vector<Definition> schedules;
  const char* question;  // a question the definitions hold
};

void PrintTo(const DefinitionsRow& row, std::ostream* out) { *out << row.kanton; }

const DefinitionsRow kDefinitions[] = {
    {.kanton = "BS",
     .schedules = {{"SJ0SJAVA007", 2},       {"SJ0SJAVA009", 5},       {"SJ0SJAVA029", 5},       {"SJ0SJBVA000", 5},
                   {"SJ0SJBVA020", 2},       {"SJ0SJBVA027", 6},       {"SS0SSAVA007", 2},       {"SS0SSBVA027", 6},
                   {"WJ0WJAVA007", 7, true}, {"WJ0WJAVA039", 7, true}, {"WJ0WJAVA059", 7, true}, {"WJ0WJBVA000", 7, true},
                   {"VV0VVBVD005", 7, true}, {"VV0VVBVA068", 3},       {"AEAAEAVA007", 7},       {"AEAAEAVA023", 2},
                   {"AEAAEAVA029", 4},       {"AEAAEAVA047", 3}},
     .question = "AEAAEAVD001"},
    // The DA-2 list is shown in the securities window.
    {.kanton = "ZH", .schedules = {{"GHSGHBVN045", 5}, {"DA2D2BVN170", 11, true}, {"D3AD3BVN072", 7}}, .question = "D3AD3BVD001"},
};

class DemoScheduleDefinitions : public canton_tests::DemoRowFixture<DefinitionsRow> {};

TEST_P(DemoScheduleDefinitions, TheDefinitionsLoadWithTheirColumnsAndQuestion) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const Definition& d : GetParam().schedules) {
    SCOPED_TRACE(d.key);
    const schedules::Aufstellung* schedule = state.gAufstellungen.Item(QLatin1String(d.key));
    ASSERT_NE(schedule, nullptr);
    for (const QString* list : {&schedule->Breite, &schedule->Datentyp, &schedule->FixedAlign, &schedule->MaxLength})
      EXPECT_EQ(list->count(QStringLiteral("¦")), d.columns);
    EXPECT_EQ(schedule->Caption.count(QStringLiteral("¦")), d.columns + 1);
    EXPECT_EQ(schedule->Typ.startsWith(QLatin1Char('W')), d.securitiesWindow);
    EXPECT_FALSE(schedule->Titel.isEmpty());
  }
  EXPECT_TRUE(state.gAufFragen.Contains(QLatin1String(GetParam().question)));
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoScheduleDefinitions, testing::ValuesIn(kDefinitions), kantonName<DefinitionsRow>);

// A schedule printed to PDF from its window: the heading's numbers, then the address in one line.
struct PrintedRow {
  const char* kanton;
  const char* page;
  const char* schedule;
  const char* heading;  // a pattern of the numbers' line, its line break included
  int addressChars;     // the first characters of the address that the heading shows
};

void PrintTo(const PrintedRow& row, std::ostream* out) { *out << row.kanton; }

const PrintedRow kPrinted[] = {
    // "Reg.-Nr. " with the register number, eight blanks, "Personen-Id. " with the person
    // number; the layout mode renders the eight blanks as a gap of about their width.
    {"BL", "E20 E2A", "E20E2AVA015", "Reg\\.-Nr\\. CH-280\\.3\\.033\\.033-3 {5,12}Personen-Id\\. 933\n", 50},
    // The debts list: "N° contribuable: " with the register number.
    {"NE", "DA2 D2A", "DA2D2AVN065", "N° contribuable: CH-645\\.3\\.069\\.069-9\n", 40},
};

class DemoPrintedSchedule : public canton_tests::DemoRowFixture<PrintedRow> {};

TEST_P(DemoPrintedSchedule, ThePrintedScheduleIsHeadedByTheNumbersAndTheAddress) {
  const PrintedRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  openPage(row.page);
  auto previousPrinting = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
  printing::EnumeratePrinters();
  forms::printRun().gPdfRun = true;
  core::gProjekt().FD = true;
  QString printed;
  const bool shown = canton_tests::withSchedule(row.schedule, [&printed](schedules::frmAufstellung& window) {
    window.toolButton(1)->click();
    EXPECT_TRUE(printing::MergePdfParts());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printing::PdfJoinedFile(), QStringLiteral("-")});
    text.waitForFinished(-1);
    printed = QString::fromUtf8(text.readAllStandardOutput());
  });
  schedules::setSchedulePrinting(std::move(previousPrinting));
  printing::UnloadBerichtForm();
  forms::printRun().gPdfRun = false;
  core::gProjekt().FD = false;
  ASSERT_TRUE(shown);
  const QRegularExpression heading(QString::fromUtf8(row.heading) +
                                   QRegularExpression::escape(core::AdrOneLine().left(row.addressChars)));
  EXPECT_TRUE(heading.match(printed).hasMatch()) << printed.left(800).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoPrintedSchedule, testing::ValuesIn(kPrinted), kantonName<PrintedRow>);

}  // namespace
