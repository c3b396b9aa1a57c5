/*
 * Builds a small securities schedule, lays it out as data, header and totals grids, and checks
 * what the schedule printing makes of it. Some tests print to a PDF and read it back with
 * command-line tools; others draw into a ReportDocument, or run count-only and look at
 * gSheetCount. The grids have to be built from a schedule before that schedule is printed, and the
 * canton set before both. Project, print run, schedule store, canton layer and form database are
 * global, so a test that fills the store or replaces the layer or database puts it back at its
 * end.
 */
#include "tests/printing/PrintingFixture.h"

#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "platform/PdfPrinter.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/ReportDocument.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleState.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <map>
#include <set>

#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/SchemaFormData.h"
#include "platform/Clock.h"
#include "tests/platform/DatabaseFixture.h"
#include "schedules/SchedulePrinting.h"

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace
// beside QString. Failed comparisons then show readable text instead of a list of characters.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace printing_tests {
namespace {

const QChar kBar(0x00A6);

// Lets the literals below write the field separator as an exclamation mark: "0!7!" becomes two
// fields, 0 and 7, each closed by a broken bar. Every exclamation mark is replaced, so none can be
// part of a cell's text.
QString bars(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('!'), kBar); }

// A securities list: number, designation, value, listed (check box), two codes, a reference.
schedules::Aufstellung securities(const char* typ) {
  schedules::Aufstellung a;
  a.key = QStringLiteral("WJVWJAVN065");
  a.Typ = bars(typ);
  a.Breite = bars("2!6!3!2!2!2!2!");
  a.Caption = bars("1!Nombre!Désignation!Valeur fin!Cotée!Code 1!Code 2!Réf.!");
  a.Kalk = bars("!!T!!!!!");
  a.Datentyp = bars("5!8!6!11!8!8!8!");
  a.MaxLength = bars("!!n!!!!!");
  // The first field is the number of rows the form's own table holds, the second the number of
  // columns. The entry for column n is field n + 2, counted from 0: N1 is field 3 and belongs to
  // column 1.
  a.Data = bars("0!7!!N1!N2!N3!N4!N5!N6!N7!");
  // Two lines of seven tab-separated cells. The values 9800 and 850 add up to the 10'650 expected
  // in the totals row; the ü in the fourth cell is a ticked box, and the second line leaves that
  // cell empty.
  a.Inhalt = bars("2!!100\tNestlé SA nom.\t9800\tü\tA\tB\tR1!50\tUBS Group SA\t850\t\tC\tD\tR2!");
  return a;
}

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // Waits without a time limit. A program that cannot be started yields an empty string, which
  // shows up as a failed text expectation in the caller.
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class SchedulePrintTest : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    printing::EnumeratePrinters();
    // Output goes into PDF parts, which print() joins and reads. The test of the stamps switches
    // this off, because only outside a PDF run are they written at once.
    forms::printRun().gPdfRun = true;
    core::gProjekt().DbPfad = dir();
    core::gProjekt().FD = true;  // no page set-up window
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    core::gProjekt().FD = false;
    // Tests switch to other cantons, while the first securities test sets none and counts on
    // Geneva.
    core::gProjekt().setKanton(QStringLiteral("GE"));
    PrintingFixture::TearDown();
  }
  // Prints the schedule from the securities window; the PDF part's text and page size.
  std::pair<QString, QString> print(schedules::Aufstellung& a) {
    schedules::ScheduleGrids grids;
    schedules::BuildOptions options;
    // The contents were put straight into a.Inhalt, so the builder is told that they are loaded
    // already.
    options.inhaltGeladen = true;
    schedules::BuildScheduleGrid(a, grids, options);
    printing::ReportSchedulePrinting printing;
    printing.PrintSchedule(a, grids, QStringLiteral("frmWertschriften"), false, true);
    // The joined file is read only after this merge. The checks here are EXPECT and not ASSERT
    // because ASSERT returns without a value, which a function returning a pair cannot do.
    EXPECT_TRUE(printing::MergePdfParts());
    const QString part = printing::PdfJoinedFile();
    EXPECT_TRUE(QFileInfo::exists(part)) << part.toStdString();
    // The layout option keeps the cells of one table row on one text line, which the row patterns
    // in the tests depend on; the final dash sends the text to standard output.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), part, QStringLiteral("-")});
    const QString info = run(QStringLiteral("pdfinfo"), {part});
    EXPECT_TRUE(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), part}).contains(QStringLiteral("No syntax or stream encoding errors")));
    // Pictures are made only when the environment variable names a folder. The file name carries
    // just the canton, so a later print for the same canton replaces the earlier picture.
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty())
      run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"), part,
                                       folder + QStringLiteral("/schedule-print-") + core::gProjekt().Kanton()});
    QFile::remove(part);
    return {text, info};
  }
};

TEST_F(SchedulePrintTest, GenevaSecuritiesPrintTheirHeaderRowsAndTotalsWithoutTheCodeColumns) {
  schedules::Aufstellung a = securities("W!!!quer!");
  const auto [text, info] = print(a);
  EXPECT_TRUE(text.contains(QStringLiteral("Désignation"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Nestlé SA nom.")));
  EXPECT_TRUE(text.contains(QStringLiteral("10'650"))) << "the totals row";
  EXPECT_FALSE(text.contains(QStringLiteral("Nombre"))) << "column 1 is hidden for Geneva securities";
  // Cols() counts column 0 as well, so seven columns give 8, and the two code columns are 8 − 3 =
  // 5 and 8 − 2 = 6.
  EXPECT_FALSE(text.contains(QStringLiteral("Code 1"))) << "columns Cols − 2 and Cols − 3";
  EXPECT_FALSE(text.contains(QStringLiteral("Code 2")));
  EXPECT_TRUE(text.contains(QStringLiteral("Réf.")));
  // Column padding varies, hence the flexible white space. The pattern also proves that nothing,
  // such as the code A or B, is printed between the tick and the reference.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Nestlé SA nom\\.\\s+9'800\\s+x\\s+R1"))))
      << "a ticked box prints as x: " << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("UBS Group SA\\s+850\\s+R2"))));
  // A4 in points: 595 wide and 842 high is portrait, the reverse landscape.
  EXPECT_TRUE(info.contains(QStringLiteral("595 x 842"))) << "\"quer\" prints portrait in Geneva: " << info.toStdString();
}

TEST_F(SchedulePrintTest, ElsewhereQuerIsLandscapeAndTheFootLineNumbersThePages) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  schedules::Aufstellung a = securities("W!!!quer!");
  // Hides column 3, the value, so both its caption and its amounts have to be gone from the print.
  a.HiddenCols = bars("3!");
  const auto [text, info] = print(a);
  EXPECT_TRUE(info.contains(QStringLiteral("842 x 595"))) << info.toStdString();
  EXPECT_TRUE(text.contains(core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" 1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Nombre")));
  EXPECT_FALSE(text.contains(QStringLiteral("9'800"))) << "the hidden column";
  EXPECT_FALSE(text.contains(QStringLiteral("Valeur fin")));
}

TEST_F(SchedulePrintTest, ASheetTableWhoseRowsAllFitPrintsNothing) {
  schedules::Aufstellung a = securities("W!!1!");
  // The form's table holds five rows and the contents have two lines, so nothing is left over for
  // a supplementary sheet.
  a.Data = bars("5!7!!N1!N2!N3!N4!N5!N6!N7!");
  schedules::ScheduleGrids grids;
  schedules::BuildOptions options;
  options.inhaltGeladen = true;
  schedules::BuildScheduleGrid(a, grids, options);
  core::gProjekt().FD = false;
  // The answer has to be queued before the print call, which opens the message box.
  dialogs().msgBoxAnswers.push_back(1);
  printing::ReportSchedulePrinting printing;
  printing.PrintSchedule(a, grids, QStringLiteral("frmWertschriften"), true, false);
  // ASSERT, because front() on an empty list would be undefined.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.startsWith(QStringLiteral("Es sind keine Beiblätter vorhanden")));
  EXPECT_EQ(platform::pdfRunDocumentPages(), 0);
}

TEST_F(SchedulePrintTest, TheHeadAndFootLinesStandAThousandTwipsFromTheEdgesAboveTheRaisedTopMargin) {
  printing::ReportDocument doc;
  doc.Header = QStringLiteral("Kopf");
  doc.Footer = QStringLiteral("Fuss");
  doc.setup.marginTop = 800;
  // Works as a minimum and not as a fixed value: 800 is raised to 2150, while 4000 further down is
  // kept.
  printing::SetScheduleTopMargin(doc);
  EXPECT_EQ(doc.setup.marginTop, 2150);
  doc.setup.marginTop = 4000;
  printing::SetScheduleTopMargin(doc);
  EXPECT_EQ(doc.setup.marginTop, 4000) << "a larger margin stays";
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("Zeile"));
  doc.EndDoc();
  const double paper = doc.setup.paperTwips().height();
  std::map<QString, double> baseline;
  for (const printing::ReportText& t : doc.pages().front().texts) baseline[t.text] = t.baseline.y();
  // The map is keyed by text, so three entries mean exactly the header, the footer and the one
  // paragraph on the page.
  ASSERT_EQ(baseline.size(), 3u);
  // y grows downwards and a baseline lies below the top of its text. A header starting at 1000
  // twips therefore has its baseline somewhat under that, within 400 twips.
  EXPECT_GT(baseline[QStringLiteral("Kopf")], 1000);
  EXPECT_LT(baseline[QStringLiteral("Kopf")], 1400) << "the header's top at 1000 twips";
  EXPECT_LT(baseline[QStringLiteral("Fuss")], paper - 1000) << "the footer's bottom at 1000 twips";
  EXPECT_GT(baseline[QStringLiteral("Fuss")], paper - 1400);
  EXPECT_GT(baseline[QStringLiteral("Zeile")], 4000);
}

TEST_F(SchedulePrintTest, TheColumnsLeftOutOfThePrintAreLeftOutOfAllThreeGrids) {
  const struct {
    const char* canton;
    const char* key;
    const char* data;
    std::set<int> hidden;
  } cases[] = {
      {"GE", "WJVWJAVN065", "0!7!!N1!N2!N3!N4!N5!N6!N7!", {1, 5, 6}},  // Geneva securities: number and codes
      {"GE", "D1VD1AVN084", "0!7!!N1!N2!N3!N4!N5!N6!N7!", {5, 6}},     // this one keeps its number
      {"ZH", "WJVWJAVN065", "0!7!!N1!N2!XWJB!N4!N5!N6!N7!", {3}},      // a column that stands for a link
  };
  for (const auto& c : cases) {
    core::gProjekt().setKanton(QString::fromLatin1(c.canton));
    schedules::Aufstellung a = securities("W!!!!");
    a.key = QString::fromLatin1(c.key);
    a.Data = bars(c.data);
    schedules::ScheduleGrids grids;
    schedules::BuildOptions options;
    options.inhaltGeladen = true;
    schedules::BuildScheduleGrid(a, grids, options);
    printing::ReportDocument doc;
    doc.StartDoc();
    printing::PrintScheduleGrid(doc, a, grids);
    doc.EndDoc();
    // Width 0 is how a column is left out. All three grids are compared column by column, since a
    // column missing from only one of them would shift its cells against the other two.
    for (int col = 1; col < grids.data.Cols(); ++col) {
      const bool hidden = c.hidden.count(col) > 0;
      EXPECT_EQ(grids.data.column(col).width == 0, hidden) << c.canton << ' ' << c.key << " data " << col;
      EXPECT_EQ(grids.header.column(col).width == 0, hidden) << c.canton << ' ' << c.key << " header " << col;
      EXPECT_EQ(grids.totals.column(col).width == 0, hidden) << c.canton << ' ' << c.key << " totals " << col;
    }
    // Comparing two truth values checks both directions: Geneva must get the left margin of 500,
    // and Zurich must not.
    EXPECT_EQ(doc.setup.marginLeft == 500, QLatin1String(c.canton) == QLatin1String("GE")) << c.key;
  }
}

TEST_F(SchedulePrintTest, GenevaPrintsQuerInLandscapeOnlyForRealEstateTablesAndFourKeys) {
  // The fourth field of the type has to say quer in any case: the L table without it stays
  // portrait even in Geneva. Three of the four keys are tried with an empty type, so there the key
  // alone decides.
  const struct {
    const char* canton;
    const char* typ;
    const char* key;
    bool landscape;
  } cases[] = {{"GE", "W!!!quer!", "WJVWJAVN065", false}, {"GE", "L!!!quer!", "H00HHAVX000", true},
               {"GE", "T!!!quer!", "TRLTRAVX000", true},  {"GE", "W!!!quer!", "AIAAICVN036", true},
               {"GE", "!!!quer!", "WQAWQAVN096", true},   {"GE", "!!!quer!", "HCBHCBVN080", true},
               {"GE", "!!!quer!", "HIAHIAVN072", true},   {"GE", "L!!!!", "H00HHAVX000", false},
               {"ZH", "W!!!quer!", "WJVWJAVN065", true},  {"ZH", "W!!!!", "WJVWJAVN065", false}};
  for (const auto& c : cases) {
    schedules::Aufstellung a;
    a.Typ = bars(c.typ);
    a.key = QString::fromLatin1(c.key);
    EXPECT_EQ(printing::ScheduleLandscape(a, QString::fromLatin1(c.canton)), c.landscape) << c.canton << ' ' << c.typ << ' ' << c.key;
  }
}

// Zurich's layer: the DA-2 table on the form holds 34 rows.
class ZurichTables final : public core::CantonLayer {
 public:
  int AufstellungDatenZahl(const QString& key, const QString& data) override {
    // Other keys fall through to the base layer's answer.
    return key == QLatin1String("DA2D2BVN170") ? 34 : CantonLayer::AufstellungDatenZahl(key, data);
  }
};

TEST_F(SchedulePrintTest, ZurichAsksItsLayerHowManyRowsTheFormsTableHoldsWhenTheRunSaysSo) {
  // The layer is global; the call hands back the one it replaces, which is kept here and
  // reinstalled at the end.
  std::unique_ptr<core::CantonLayer> previous = core::setCantonLayer(std::make_unique<ZurichTables>());
  // By its definition the form's table holds one row, so the two rows go on a sheet.
  schedules::Aufstellung a = securities("!!1!");
  a.key = QStringLiteral("DA2D2BVN170");
  a.Data = bars("1!7!!N1!N2!N3!N4!N5!N6!N7!");
  // With the layer asked, 34 rows take both lines and no sheet is counted. With the flag off, the
  // definition's single row counts and one sheet is needed. Bern gets one sheet despite the flag,
  // although the same layer is installed.
  const struct {
    const char* canton;
    bool cantonTable;
    int pages;
  } cases[] = {{"ZH", true, 0}, {"ZH", false, 1}, {"BE", true, 1}};
  for (const auto& c : cases) {
    core::gProjekt().setKanton(QString::fromLatin1(c.canton));
    schedules::ScheduleGrids grids;
    schedules::BuildOptions options;
    options.inhaltGeladen = true;
    schedules::BuildScheduleGrid(a, grids, options);
    // The count adds up over calls, so each case starts again from zero.
    forms::printRun().gSheetCount = 0;
    printing::PrintScheduleGrids(a, grids, QStringLiteral("frmAufstellung"), false, false, true, c.cantonTable);
    EXPECT_EQ(forms::printRun().gSheetCount, c.pages) << c.canton << ' ' << c.cantonTable;
  }
  core::setCantonLayer(std::move(previous));
}

}  // namespace printing_tests

namespace printing_tests {

TEST_F(SchedulePrintTest, ACountOnlyRunAddsThePagesOfMarkedSchedulesOutsideTheUnnumberedGroups) {
  schedules::ScheduleState& state = schedules::scheduleState();
  schedules::Aufstellung& numbered = state.gAufstellungen.Add(QStringLiteral("WJVWJAVN065"));
  numbered = securities("W!!!!");
  schedules::Aufstellung& outside = state.gAufstellungen.Add(QStringLiteral("VSAVSAVA015"));
  outside = securities("W!!!!");
  // The assignment above copies the whole schedule, key included, so the entry's own key has to be
  // set again.
  outside.key = QStringLiteral("VSAVSAVA015");
  // Starting at 4 shows that pages are added to the count and do not replace it: 5 after the first
  // schedule, still 5 after the VSA one, 6 at the end.
  forms::printRun().gSheetCount = 4;
  printing::ReportSchedulePrinting printing;
  // The contents come from the store, which holds nothing for them: each prints its header
  // alone, on one page.
  printing.PrintRunSchedule(numbered.key, u'W', true);
  EXPECT_EQ(forms::printRun().gSheetCount, 5);
  printing.PrintRunSchedule(outside.key, u'W', true);
  EXPECT_EQ(forms::printRun().gSheetCount, 5) << "VSA stands outside the numbering";
  EXPECT_EQ(platform::pdfRunDocumentPages(), 0) << "nothing printed";
  printing.PrintRunSchedule(numbered.key, u'L', true);
  EXPECT_EQ(forms::printRun().gSheetCount, 6) << "in the real-estate window's layout it counts its page too";
  schedules::resetScheduleState();
}

TEST_F(SchedulePrintTest, ThePagesSchedulesAreCountedOrPrintedAndStampedInTheListWhateverTheirKind) {
  // The stamps are stored in the open return.
  std::optional<platform::Database> db;
  db.emplace(testing_support::must(core::schema::createFormDataDb(dir() + QStringLiteral("GE15J.mdb"))));
  // The lambda refers to the local db, so it must be taken out again before this test returns.
  core::setFormDataDatabase([&db] { return &*db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(7));
  core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
  testing_support::must(core::OpenReturnRecordsets(*db, 7));
  testing_support::must(core::OpenFormRecordsets(*db, 7));
  QDir().mkpath(dir() + QStringLiteral("FiskaroLog"));
  schedules::ScheduleState& state = schedules::scheduleState();
  schedules::Aufstellung& list = state.gAufstellungen.Add(QStringLiteral("WJVWJAVN065"));
  list = securities("W!!!!");
  schedules::Aufstellung& general = state.gAufstellungen.Add(QStringLiteral("WJVWJAVA002"));
  general = securities("!!!!");
  general.key = QStringLiteral("WJVWJAVA002");
  schedules::Aufstellung& unmarked = state.gAufstellungen.Add(QStringLiteral("WJVWJAVA003"));
  unmarked = securities("!!!!");
  unmarked.key = QStringLiteral("WJVWJAVA003");
  // The last value marks the row as chosen. The first three keys begin with the page's WJVWJA; the
  // last two rows are marked too but belong elsewhere, and must stay untouched.
  std::vector<schedules::PrintListRow> rows = {{QStringLiteral("Titres"), list.key, {}, {}, true},
                                               {QStringLiteral("Autres"), general.key, {}, {}, true},
                                               {QStringLiteral("Non choisi"), unmarked.key, {}, {}, false},
                                               {QStringLiteral("Autre page"), QStringLiteral("TRLTRAVX000"), {}, {}, true},
                                               {QStringLiteral("Calcul"), QStringLiteral("STB"), {}, {}, true}};
  forms::printRun().gSheetCount = 0;
  // Outside a PDF run the stamps are written at once.
  forms::printRun().gPdfRun = false;
  printing::ReportSchedulePrinting printing;
  // The third argument asks for counting only, the fourth for all schedules of the page whether
  // marked or not.
  printing.PrintSupplementSheets(QStringLiteral("WJVWJA"), rows, true, false);
  EXPECT_EQ(forms::printRun().gSheetCount, 1) << "only the general schedule is printed here, counted";
  EXPECT_EQ(platform::pdfRunDocumentPages(), 0) << "nothing printed";
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  const QString printed = core::GetSprachText(QStringLiteral("Gedruckt"));
  // Counting stamps nothing, so a run cancelled after it leaves every schedule as it was; the
  // page's printing stamps what went out.
  for (const auto& row : rows) EXPECT_TRUE(row.stateText.isEmpty()) << row.key.toStdString();
  EXPECT_TRUE(list.Zustand.isEmpty());
  printing.PrintSupplementSheets(QStringLiteral("WJVWJA"), rows, false, false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only the first two rows are both marked and on this page. The securities list is stamped as
    // well, though it added nothing to the count above.
    const bool stamped = i < 2;
    EXPECT_EQ(rows[i].stateText, stamped ? printed : QString()) << i;
    EXPECT_EQ(rows[i].date, stamped ? today : QString()) << i;
  }
  EXPECT_EQ(list.Zustand, QStringLiteral("G") + today);
  EXPECT_EQ(general.Zustand, QStringLiteral("G") + today);
  // With all, the unmarked one is printed too.
  forms::printRun().gSheetCount = 0;
  // The unmarked schedule now joins the general one, which makes two pages; as this is again a
  // count, its row stays without a stamp until the call after it.
  printing.PrintSupplementSheets(QStringLiteral("WJVWJA"), rows, true, true);
  EXPECT_EQ(forms::printRun().gSheetCount, 2) << "counted: the general and the unmarked schedule";
  EXPECT_TRUE(rows[2].stateText.isEmpty());
  printing.PrintSupplementSheets(QStringLiteral("WJVWJA"), rows, false, true);
  EXPECT_EQ(rows[2].stateText, printed);
  schedules::resetScheduleState();
  // The recordsets were opened on db, so they are dropped while it still exists, and the provider
  // that points to it is cleared after them.
  core::resetFormRecordsets();
  core::setFormDataDatabase(nullptr);
}

}  // namespace printing_tests
