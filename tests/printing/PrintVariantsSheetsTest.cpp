// The builds' own forms of the supplementary sheets: which listed schedules a printed page
// takes, real-estate lists only stamped where the build has no window for them, and the
// footer that the Lucerne build leaves to its own foot line.
#include "tests/printing/PrintingFixture.h"

#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleState.h"
#include "tests/platform/DatabaseFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace printing_tests {
namespace {

const QChar kBar(0x00A6);

QString bars(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('!'), kBar); }

// A list of two columns with one row.
schedules::Aufstellung list(const char* key, const char* typ) {
  schedules::Aufstellung a;
  a.key = QLatin1String(key);
  a.Typ = bars(typ);
  a.Breite = bars("20!10!");
  a.Caption = bars("1!Bezeichnung!Betrag!");
  a.Kalk = bars("!T!");
  a.Datentyp = bars("8!6!");
  a.MaxLength = bars("60!n!");
  a.Data = bars("0!2!!N1!N2!");
  a.Inhalt = bars("1!!Werkhof Emmen\t1200!");
  return a;
}

class PrintVariantsSheets : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    printing::EnumeratePrinters();
    core::gProjekt().DbPfad = dir();
    core::gProjekt().FD = true;  // no page set-up window
    // The stamps are stored in the open return.
    db_.emplace(testing_support::must(core::schema::createFormDataDb(dir() + QStringLiteral("LU15J.mdb"))));
    core::setFormDataDatabase([this] { return &*db_; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(7));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    testing_support::must(core::OpenReturnRecordsets(*db_, 7));
    testing_support::must(core::OpenFormRecordsets(*db_, 7));
    QDir().mkpath(dir() + QStringLiteral("FiskaroLog"));
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    schedules::resetScheduleState();
    core::resetFormRecordsets();
    core::setFormDataDatabase(nullptr);
    core::gProjekt().FD = false;
    core::gProjekt().setKanton(QStringLiteral("GE"));
    PrintingFixture::TearDown();
  }
  static schedules::Aufstellung& add(const schedules::Aufstellung& a) {
    schedules::Aufstellung& stored = schedules::scheduleState().gAufstellungen.Add(a.key);
    stored = a;
    return stored;
  }

 private:
  std::optional<platform::Database> db_;
};

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Pages A to D of the main return and page A of form KL, one after the other, each taking its
// supplementary sheets (counted): what each page adds to the sheet count and which rows it
// stamps. Lucerne prints the main return's schedules once, after page D; a real-estate list is
// stamped everywhere and printed only in the builds with a real-estate window.
TEST_F(PrintVariantsSheets, EachPrintedPageTakesTheSchedulesOfItsBuildsSelection) {
  struct Case {
    const char* canton;
    std::map<QString, int> sheets;       // per page, sheets added
    std::map<QString, QStringList> stamped;  // per page, rows stamped by it
  };
  const QStringList pages{"GHSGHA", "GHSGHB", "GHSGHC", "GHSGHD", "KLSKLA"};
  const Case cases[] = {
      {"LU",
       {{"GHSGHA", 0}, {"GHSGHB", 0}, {"GHSGHC", 0}, {"GHSGHD", 2}, {"KLSKLA", 1}},
       {{"GHSGHD", {"GHSGHAVA017", "GHSGHBVA010", "GHSGHCVA001"}}, {"KLSKLA", {"KLSKLAVA018"}}}},
      {"SO",
       {{"GHSGHA", 1}, {"GHSGHB", 0}, {"GHSGHC", 1}, {"GHSGHD", 0}, {"KLSKLA", 1}},
       {{"GHSGHA", {"GHSGHAVA017"}}, {"GHSGHB", {"GHSGHBVA010"}}, {"GHSGHC", {"GHSGHCVA001"}}, {"KLSKLA", {"KLSKLAVA018"}}}},
      {"GR",
       {{"GHSGHA", 1}, {"GHSGHB", 1}, {"GHSGHC", 1}, {"GHSGHD", 0}, {"KLSKLA", 1}},
       {{"GHSGHA", {"GHSGHAVA017"}}, {"GHSGHB", {"GHSGHBVA010"}}, {"GHSGHC", {"GHSGHCVA001"}}, {"KLSKLA", {"KLSKLAVA018"}}}},
  };
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canton);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    schedules::resetScheduleState();
    add(list("GHSGHAVA017", "!!!!"));
    add(list("GHSGHBVA010", "L!!!!"));
    add(list("GHSGHCVA001", "!!!!"));
    add(list("KLSKLAVA018", "!!!!"));
    std::vector<schedules::PrintListRow> rows = {{QStringLiteral("Adressen"), QStringLiteral("GHSGHAVA017"), {}, {}, true},
                                                 {QStringLiteral("Liegenschaften"), QStringLiteral("GHSGHBVA010"), {}, {}, true},
                                                 {QStringLiteral("Erträge"), QStringLiteral("GHSGHCVA001"), {}, {}, true},
                                                 {QStringLiteral("Gesellschafter"), QStringLiteral("KLSKLAVA018"), {}, {}, true},
                                                 {QStringLiteral("Steuerberechnung"), QStringLiteral("STB"), {}, {}, true}};
    printing::ReportSchedulePrinting printing;
    for (const QString& page : pages) {
      SCOPED_TRACE(page.toStdString());
      std::vector<bool> before;
      for (const auto& row : rows) before.push_back(!row.stateText.isEmpty());
      forms::printRun().gSheetCount = 0;
      printing.PrintSupplementSheets(page, rows, true, false);
      EXPECT_EQ(forms::printRun().gSheetCount, c.sheets.at(page));
      // The counting pass stamps nothing; the page's printing stamps its rows.
      for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(!rows[i].stateText.isEmpty(), before[i]) << rows[i].key.toStdString();
      printing.PrintSupplementSheets(page, rows, false, false);
      QStringList stamped;
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (!before[i] && !rows[i].stateText.isEmpty()) stamped << rows[i].key;
      const auto expected = c.stamped.find(page);
      EXPECT_EQ(stamped, expected == c.stamped.end() ? QStringList{} : expected->second);
    }
    for (const auto& row : rows) {
      if (row.key == QLatin1String("STB")) {
        EXPECT_TRUE(row.stateText.isEmpty()) << "the tax calculation is never a supplementary sheet";
        continue;
      }
      EXPECT_EQ(row.stateText, printed) << row.key.toStdString();
      EXPECT_EQ(row.date, today);
      EXPECT_EQ(schedules::scheduleState().gAufstellungen.Item(row.key)->Zustand, QStringLiteral("G") + today);
    }
  }
}

// Securities lists print on the page's supplementary sheets through the securities window in
// the Zurich build only; its real-estate lists are stamped without a page; the tax calculation's
// row and the rows of another page stay as they are.
TEST_F(PrintVariantsSheets, ZurichPrintsSecuritiesListsAndOnlyStampsRealEstate) {
  const struct {
    const char* canton;
    int marked;  // sheets counted after the marked rows
    int all;     // and after all rows of the page
  } cases[] = {{"ZH", 1, 3}, {"SO", 0, 0}};
  const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.canton);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    schedules::resetScheduleState();
    add(list("GHSGHBVA001", "W!!!!"));
    add(list("GHSGHBVA002", "L!!!!"));
    add(list("GHSGHBVA003", "D!!!!"));
    add(list("GHSGHCVA001", "!!!!"));
    std::vector<schedules::PrintListRow> rows = {{QStringLiteral("Wertschriften"), QStringLiteral("GHSGHBVA001"), {}, {}, true},
                                                 {QStringLiteral("Liegenschaften"), QStringLiteral("GHSGHBVA002"), {}, {}, true},
                                                 {QStringLiteral("Depot"), QStringLiteral("GHSGHBVA003"), {}, {}, false},
                                                 {QStringLiteral("Andere Seite"), QStringLiteral("GHSGHCVA001"), {}, {}, true},
                                                 {QStringLiteral("Steuerberechnung"), QStringLiteral("STB"), {}, {}, true}};
    forms::printRun().gSheetCount = 0;
    printing::ReportSchedulePrinting printing;
    printing.PrintSupplementSheets(QStringLiteral("GHSGHB"), rows, true, false);
    EXPECT_EQ(forms::printRun().gSheetCount, c.marked) << "the marked securities list";
    for (const auto& row : rows) EXPECT_TRUE(row.stateText.isEmpty()) << "counting stamps nothing";
    printing.PrintSupplementSheets(QStringLiteral("GHSGHB"), rows, true, true);
    EXPECT_EQ(forms::printRun().gSheetCount, c.all) << "all: both securities lists of the page once more";
    // The printing of the page stamps what went out.
    printing.PrintSupplementSheets(QStringLiteral("GHSGHB"), rows, false, false);
    EXPECT_EQ(rows[0].stateText, printed);
    EXPECT_EQ(rows[1].stateText, printed) << "stamped without a page";
    EXPECT_TRUE(rows[2].stateText.isEmpty()) << "not marked";
    EXPECT_TRUE(rows[3].stateText.isEmpty()) << "another page's";
    EXPECT_TRUE(rows[4].stateText.isEmpty());
    printing.PrintSupplementSheets(QStringLiteral("GHSGHB"), rows, false, true);
    EXPECT_EQ(rows[2].stateText, printed);
  }
}

// An unmarked row goes out only when every listed schedule is asked for.
TEST_F(PrintVariantsSheets, UnmarkedSchedulesPrintOnlyWhenAllAreAsked) {
  core::gProjekt().setKanton(QStringLiteral("LU"));
  add(list("GHSGHAVA017", "!!!!"));
  std::vector<schedules::PrintListRow> rows = {{QStringLiteral("Adressen"), QStringLiteral("GHSGHAVA017"), {}, {}, false}};
  printing::ReportSchedulePrinting printing;
  forms::printRun().gSheetCount = 0;
  printing.PrintSupplementSheets(QStringLiteral("GHSGHD"), rows, true, false);
  EXPECT_EQ(forms::printRun().gSheetCount, 0);
  EXPECT_TRUE(rows[0].stateText.isEmpty());
  printing.PrintSupplementSheets(QStringLiteral("GHSGHD"), rows, true, true);
  EXPECT_EQ(forms::printRun().gSheetCount, 1);
}

// A printed schedule of the Lucerne build has no "Seite" footer of the report: the build prints
// its own foot line. The Solothurn build numbers the pages in the footer.
TEST_F(PrintVariantsSheets, LucerneLeavesTheReportFooterToItsFootLine) {
  forms::printRun().gPdfRun = true;
  const QString seite = core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" 1");
  for (const auto& [canton, footer] : {std::pair{"LU", false}, {"SO", true}}) {
    SCOPED_TRACE(canton);
    core::gProjekt().setKanton(QLatin1String(canton));
    schedules::Aufstellung a = list("GHSGHAVA017", "!!!!");
    schedules::ScheduleGrids grids;
    schedules::BuildOptions options;
    options.inhaltGeladen = true;
    schedules::BuildScheduleGrid(a, grids, options);
    printing::ReportSchedulePrinting printing;
    printing.PrintSchedule(a, grids, QStringLiteral("frmAufstellung"), false, true);
    ASSERT_TRUE(printing::MergePdfParts());
    const QString part = printing::PdfJoinedFile();
    ASSERT_TRUE(QFileInfo::exists(part));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), part, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Werkhof Emmen"))) << text.toStdString();
    EXPECT_EQ(text.contains(seite), footer) << text.toStdString();
    QFile::remove(part);
  }
}

}  // namespace
}  // namespace printing_tests
