// The print run of the form-drawing dialog in the Graubünden build: the sheet numbers of the
// foot line by form family, the jobs, the schedules after the forms, the hand-turned passes
// with their tail, the folded A3 form under the copy watermark and the checks before a run.
#include "clients/Kunde.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/Scrambler.h"
#include "core/SkinnedButton.h"
#include "forms/Barcodes.h"
#include "forms/PrintRun.h"
#include "printing/DruckMitForm.h"
#include "printing/DruckMitFormRunner.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "schedules/SchedulePrinting.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/printing/DruckMitFormFixture.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <map>

namespace printing_tests {
namespace {

// A barcode of nine symbols, four to a sheet: three sheets, the two continuation sheets
// raising the sheet number as the barcode sheet does.
class NineSymbols final : public forms::BarcodeRoutines {
 public:
  std::int16_t AnzahlBarcodes() override { return 9; }
  std::int16_t BarcodesPerPage() override { return 4; }
  bool EncodeStart(const QString&) override {
    forms::printRun().gSheetNo = static_cast<std::int16_t>(forms::printRun().gSheetNo + 2);
    return true;
  }
};

class CallLog final : public schedules::SchedulePrinting {
 public:
  explicit CallLog(QStringList& calls) : calls_(calls) {}
  void PrintSupplementSheets(const QString& pageName, std::vector<schedules::PrintListRow>&, bool, bool) override {
    calls_ << QStringLiteral("sheets:") + pageName;
  }
  void PrintRunSchedule(const QString& key, QChar, bool counting) override { calls_ << (counting ? "count:" : "print:") + key; }

 private:
  QStringList& calls_;
};

class DruckMitFormGrRunTest : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("GR"));
    core::gProjekt().PDF417 = true;
    // The catalogue in the order of the build's print list.
    core::gTaxForms() = core::TaxForms();
    addPage(QStringLiteral("BCA BCA"), QStringLiteral("A---"));
    for (const char* page : {"A", "B", "C", "D"}) addPage(QStringLiteral("GHS GH") + QLatin1String(page), QStringLiteral("ABCD"));
    addPage(QStringLiteral("WJV WJA"), QStringLiteral("A---"));
    addPage(QStringLiteral("WMA WMA"), QStringLiteral("A---"));
    addPage(QStringLiteral("G2A G2A"), QStringLiteral("A---"));
    addPage(QStringLiteral("VSA VSA"), QStringLiteral("A---"));
    addPage(QStringLiteral("V01 V1A"), QStringLiteral("A---"));
    addPage(QStringLiteral("BBA BBA"), QStringLiteral("A---"));
    // 49 securities: one supplement row "W01 WMA".
    testing_support::must(db().execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, Wert) VALUES (1234, 'WJVWJAVN039', ?)"),
                                       {core::fnEnDeCr(QStringLiteral("49\tAktie\t100"))}));
    for (const char* g : {"BCA", "GHS", "WJV", "WMA", "G2A", "VSA", "V01", "BBA"})
      putState(QStringLiteral("A1234"), QLatin1String(g), QStringLiteral("E 02.03.2015"));
    forms::setBarcodeRoutines(std::make_unique<NineSymbols>());
    previous_ = schedules::setSchedulePrinting(std::make_unique<CallLog>(calls));
    window->afterDraw = [this] { calls << QStringLiteral("page:") + window->draws.back().key.trimmed(); };
  }
  void TearDown() override {
    window->afterDraw = nullptr;
    schedules::setSchedulePrinting(std::move(previous_));
    forms::setBarcodeRoutines(nullptr);
    DruckMitFormFixture::TearDown();
  }

  // Marks exactly the given pages ("AB") of each group, and the schedules named.
  static void setMarks(printing::DruckMitFormModel& model, const std::map<QString, QString>& pages) {
    for (auto& row : model.table().Cells) {
      const QString group = printing::CellText(row[printing::kGroup]).trimmed();
      const auto found = pages.find(group);
      for (int j = 0; j < 4; ++j) {
        const bool on = found != pages.end() && found->second.contains(QChar(u'A' + j));
        row[static_cast<std::size_t>(printing::kMark1 + j)] = on ? QStringLiteral("-1") : QStringLiteral("0");
      }
    }
    model.grid().refresh();
  }
  // A marked schedule in the schedule grid, before the tax-computation row.
  static void markSchedule(printing::DruckMitFormModel& model, const QString& key) {
    auto& rows = model.schedules().rows();
    printing::PrintScheduleRow row;
    row.key = key;
    row.mark = true;
    rows.insert(rows.end() - (rows.empty() || rows.back().key != QLatin1String("STB") ? 0 : 1), row);
    model.schedules().refresh();
  }
  // "GHS GHA:4" per page drawn: its key and the foot line's sheet number.
  QStringList drawn() const {
    QStringList out;
    for (const DrawCall& d : window->draws) out << d.key.trimmed() + QLatin1Char(':') + QString::number(d.sheetNo);
    return out;
  }
  static const std::map<QString, QString>& everyRow() {
    static const std::map<QString, QString> marks{{"BCA", "A"}, {"GHS", "ABCD"}, {"WJV", "A"}, {"W01", "A"},
                                                  {"G2A", "A"}, {"V01", "A"},    {"BBA", "A"}};
    return marks;
  }
  void run(printing::DruckMitForm& dialog) { dialog.Command1(0).click(); }

  QStringList calls;

 private:
  std::unique_ptr<schedules::SchedulePrinting> previous_;
};

// The barcode row takes its three sheets, the main return one sheet a page, the other
// regular forms a sheet each; the federal and V pages and the one-sided BBA keep the number
// before them. On the duplex unit each row is one job; the marked schedule prints once, after
// the last form.
TEST_F(DruckMitFormGrRunTest, SheetNumbersJobsAndTheSchedulesAfterTheForms) {
  const QStringList numbers{"BCA BCA:1", "GHS GHA:4", "GHS GHB:5", "GHS GHC:6", "GHS GHD:7", "WJV WJA:8",
                            "WMA WMA:9", "G2A G2A:9", "V01 V1A:9", "BBA BBA:9"};
  struct Case {
    std::int16_t sides;
    std::size_t jobs;
  };
  for (const Case& c : {Case{0, 10}, Case{2, 7}}) {
    SCOPED_TRACE(c.sides);
    printing::DruckMitForm dialog;
    ASSERT_EQ(dialog.model().table().RowCount, 8);
    EXPECT_EQ(printing::CellText(dialog.model().table().Cells[3][printing::kFormKey]).trimmed(), QStringLiteral("W01 WMA"));
    dialog.model().setSides(c.sides);
    setMarks(dialog.model(), everyRow());
    markSchedule(dialog.model(), QStringLiteral("WJVWJAVN039"));
    window->draws.clear();
    recorder().documents.clear();
    calls.clear();
    run(dialog);
    EXPECT_EQ(drawn(), numbers);
    for (const DrawCall& d : window->draws) EXPECT_EQ(d.sheetCount, 9);
    // Single-sided each page ends the document before it; on the duplex unit a row is a job.
    EXPECT_EQ(recorder().documents.size(), c.jobs);
    EXPECT_EQ(calls.filter(QStringLiteral("sheets:")), QStringList());
    EXPECT_EQ(calls.first(), QStringLiteral("count:WJVWJAVN039"));
    EXPECT_EQ(calls.last(), QStringLiteral("print:WJVWJAVN039"));
    EXPECT_EQ(calls.filter(QStringLiteral("print:")).size(), 1);
    dialog.reject();
  }
}

// The count of a PDF run's progress: the three barcode sheets and the nine other marked pages.
TEST_F(DruckMitFormGrRunTest, APdfRunCountsEveryBarcodeSheetAndMarkedPage) {
  clients::returnContext().gOpenReturnId = QStringLiteral(" 1 ");
  core::gProjekt().NatJur = QStringLiteral("J");
  core::gProjekt().DbPfad = dir();
  forms::printRun().gPdfRun = true;
  printing::EnumeratePrinters();
  printing::DruckMitForm dialog;
  dialog.model().setPdfShow(false);
  dialog.model().setPdfFile(false);
  dialog.model().setPdfPrint(false);
  setMarks(dialog.model(), everyRow());
  for (auto& row : dialog.model().schedules().rows()) row.mark = false;
  dialog.model().schedules().refresh();
  dialogs().progressStarts.clear();
  run(dialog);
  ASSERT_EQ(dialogs().progressStarts.size(), 1u);
  EXPECT_EQ(dialogs().progressStarts[0].maximum, 12);
  EXPECT_EQ(forms::printRun().gSheetCount, 9);
  dialog.reject();
  QFile::remove(printing::PdfFiledCopy());
}

// Two-sided by turning the stack: fronts, the prompt, backs (backwards with the printed side
// up), blank sheets where a front is missing, and the one-sided rows after the last regular
// row in the tail whether or not a back is marked.
TEST_F(DruckMitFormGrRunTest, HandTurnedPassesWithBlanksAndTheOneSidedTail) {
  struct Case {
    const char* name;
    std::map<QString, QString> marks;
    bool sideUp;
    QStringList drawn;
    QStringList jobs;  // each job's pages by key, "blank" for a blank sheet
    int prompts;
  };
  const Case cases[] = {
      {"A and B", {{"GHS", "AB"}}, false, {"GHS GHA:1", "GHS GHB:2"}, {"GHS GHA", "GHS GHB"}, 1},
      {"printed side up", {{"GHS", "ABCD"}}, true, {"GHS GHA:1", "GHS GHC:3", "GHS GHD:4", "GHS GHB:2"},
       {"GHS GHA", "GHS GHC", "GHS GHD", "GHS GHB"}, 1},
      {"only B beside a front", {{"GHS", "B"}, {"WJV", "A"}}, false, {"WJV WJA:2", "GHS GHB:1"}, {"blank", "WJV WJA", "GHS GHB", "blank"}, 1},
      {"only B", {{"GHS", "B"}}, false, {"GHS GHB:1"}, {"GHS GHB"}, 0},
      {"tail without backs", {{"GHS", "A"}, {"BBA", "A"}}, false, {"GHS GHA:1", "BBA BBA:1"}, {"GHS GHA", "BBA BBA"}, 0},
  };
  const QString prompt = core::GetSprachText(QStringLiteral("Bitte wenden Sie den Formularstapel"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    printing::DruckMitForm dialog;
    dialog.model().setSides(1);
    dialog.model().setPrintedSideUp(c.sideUp);
    setMarks(dialog.model(), c.marks);
    window->draws.clear();
    recorder().documents.clear();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1, 1};
    run(dialog);
    EXPECT_EQ(drawn(), c.drawn);
    QStringList jobs;
    for (const auto& doc : recorder().documents) {
      QStringList pages;
      for (const auto& page : doc.pages) {
        // The page's own text is its key; the head line is passed over.
        static const QRegularExpression key(QStringLiteral("^[A-Z0-9]{3} [A-Z0-9]{3}$"));
        QString first;
        for (const auto& d : page.draws)
          if (d.kind == platform::RecordedDraw::Text && key.match(d.text.trimmed()).hasMatch()) {
            first = d.text.trimmed();
            break;
          }
        pages << (first.isEmpty() ? QStringLiteral("blank") : first);
      }
      jobs << pages.join(QLatin1Char('+'));
    }
    EXPECT_EQ(jobs, c.jobs);
    int prompts = 0;
    for (const auto& box : dialogs().msgBoxes) prompts += box.text == prompt ? 1 : 0;
    EXPECT_EQ(prompts, c.prompts);
    EXPECT_EQ(dialogs().msgBoxes.size(), static_cast<std::size_t>(c.prompts));
    dialog.reject();
  }
}

// GR allows A3 only with the copy watermark: then the folded main return prints whole in one
// job of D, A, B, C on alternating halves, and after the printer-change message the A4 form.
TEST_F(DruckMitFormGrRunTest, TheFoldedMainReturnOnA3UnderTheCopyWatermark) {
  printing::DruckMitForm dialog;
  dialog.model().setWatermark(true);
  dialog.model().setPaper(1);
  dialog.model().setPrinterChange(true);
  ASSERT_EQ(dialog.model().options().paper, 1);
  setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("A")}, {QStringLiteral("WJV"), QStringLiteral("A")}});
  window->draws.clear();
  recorder().documents.clear();
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1};
  run(dialog);
  ASSERT_EQ(window->draws.size(), 5u);
  const char* keys[] = {"GHS GHD", "GHS GHA", "GHS GHB", "GHS GHC", "WJV WJA"};
  for (std::size_t n = 0; n < 5; ++n) {
    EXPECT_EQ(window->draws[n].key.trimmed(), QLatin1String(keys[n]));
    EXPECT_EQ(window->draws[n].a3, n < 4);
  }
  for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(window->draws[n].noEndDoc, n % 2 == 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, printing::ChangeToA4Message());
  // The folded form is stamped on all four pages though only A was ticked.
  EXPECT_EQ(storedState(QStringLiteral("D1234"), QStringLiteral("GHS")).value_or(QString()).left(2), QStringLiteral("G "));
  dialog.reject();
}

// The federal form with missing entries is unmarked and its note shown; Yes to the question
// ends the run before anything prints. With no page marked a marked schedule still prints.
TEST_F(DruckMitFormGrRunTest, ChecksBeforeTheRunAndARunOfSchedulesOnly) {
  {
    printing::DruckMitForm dialog;
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("A")}, {QStringLiteral("VSA"), QStringLiteral("A")}});
    window->draws.clear();
    recorder().documents.clear();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {6};
    // The note is shown in the report window, closed here.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->objectName() == QLatin1String("BerichtForm")) modal->close();
    });
    closer.start(20);
    run(dialog);
    closer.stop();
    EXPECT_TRUE(window->draws.empty());
    EXPECT_TRUE(recorder().documents.empty());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("Wollen Sie den Ausdruck abbrechen?")));
    EXPECT_EQ(marks(dialog.model()).at(rowOf(dialog.model(), QStringLiteral("VSA"))), QStringLiteral("VSA .---"));
    dialog.reject();
  }
  printing::DruckMitForm dialog;
  setMarks(dialog.model(), {});
  markSchedule(dialog.model(), QStringLiteral("WJVWJAVN039"));
  calls.clear();
  window->draws.clear();
  dialogs().msgBoxes.clear();
  run(dialog);
  EXPECT_TRUE(window->draws.empty());
  EXPECT_EQ(calls, QStringList({"count:WJVWJAVN039", "print:WJVWJAVN039"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  dialog.reject();
}

}  // namespace
}  // namespace printing_tests
