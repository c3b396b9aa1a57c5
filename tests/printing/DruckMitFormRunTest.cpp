// The print run of the form-drawing dialog on the recording printer: checks, the sheet
// numbers of the foot line, the order of pages for each paper and side choice, the states
// written, the cancel and the joined PDF file.
#include "clients/Kunde.h"
#include "core/AppDialogs.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/Barcodes.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "printing/BerechnungsFormular.h"
#include "printing/DruckMitForm.h"
#include "printing/DruckMitFormRunner.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/ReportDocument.h"
#include "platform/Clock.h"
#include "platform/PdfPrinter.h"
#include "schedules/SchedulePrinting.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/printing/DruckMitFormFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QDate>
#include <QTableView>
#include <QTimer>

namespace printing_tests {
namespace {

// A barcode of a number of symbols, two per sheet (Neuchâtel's with one sheet more); each
// sheet after the first raises the sheet number as the barcode sheet does.
class FixedBarcodes final : public forms::BarcodeRoutines {
 public:
  explicit FixedBarcodes(std::int16_t symbols) : symbols_(symbols) {}
  std::int16_t AnzahlBarcodes() override { return symbols_; }
  std::int16_t BarcodesPerPage() override { return 2; }
  bool EncodeStart(const QString&) override {
    for (int k = 2; k < symbols_; k += 2) ++forms::printRun().gSheetNo;
    if (core::gProjekt().Kanton() == QLatin1String("NE")) ++forms::printRun().gSheetNo;
    return true;
  }

 private:
  std::int16_t symbols_;
};

class RecordingSchedules final : public schedules::SchedulePrinting {
 public:
  explicit RecordingSchedules(QStringList& calls) : calls_(calls) {}
  void PrintSupplementSheets(const QString& pageName, std::vector<schedules::PrintListRow>&, bool countOnly, bool) override {
    calls_ << (countOnly ? QStringLiteral("C:") : QStringLiteral("S:")) + pageName;
  }
  void PrintRunSchedule(const QString& key, QChar, bool counting) override { calls_ << (counting ? "count:" : "print:") + key; }

 private:
  QStringList& calls_;
};

// Supplementary sheets printed as schedule print-outs are: a report of one page for the page
// that has them, in a PDF run after a PDF job of its own has been asked for.
class ReportSheets final : public schedules::SchedulePrinting {
 public:
  explicit ReportSheets(QString page) : page_(std::move(page)) {}
  void PrintSupplementSheets(const QString& pageName, std::vector<schedules::PrintListRow>&, bool countOnly, bool) override {
    if (countOnly || pageName != page_) return;
    if (forms::printRun().gPdfRun) printing::PdfPrinterInit();
    printing::ReportDocument document;
    document.StartDoc();
    document.Paragraph(QStringLiteral("Beiblatt ") + pageName);
    document.EndDoc();
    EXPECT_EQ(document.print(platform::currentPrinter()), std::nullopt);
  }
  void PrintRunSchedule(const QString&, QChar, bool) override {}

 private:
  QString page_;
};

class DruckMitFormRunTest : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    addPage(QStringLiteral("EBL EBA"), QStringLiteral("A---"));
    previousSchedules_ = schedules::setSchedulePrinting(std::make_unique<RecordingSchedules>(scheduleCalls));
  }
  void TearDown() override {
    for (auto& timer : timers_) timer->stop();
    schedules::setSchedulePrinting(std::move(previousSchedules_));
    forms::setBarcodeRoutines(nullptr);
    DruckMitFormFixture::TearDown();
  }

  // Rows for the groups, each with a state so that it is listed.
  void listRows(std::initializer_list<const char*> groups) {
    for (const char* g : groups) putState(QStringLiteral("A1234"), QLatin1String(g), QStringLiteral("E 02.03.2015"));
  }
  // Marks exactly the given pages ("AB") of each group, nothing else.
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
  // "GHS GHA:4" per page drawn: its key and the foot line's sheet number.
  QStringList drawn() const {
    QStringList out;
    for (const DrawCall& d : window->draws) out << d.key.trimmed() + QLatin1Char(':') + QString::number(d.sheetNo);
    return out;
  }
  // Closes report windows that the run shows modally.
  void closeReportsWhenShown() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget();
          modal && modal->objectName() == QLatin1String("BerichtForm")) {
        ++reportsShown;
        modal->close();
      }
    });
    timer->start(20);
    timers_.emplace_back(timer);
  }
  void run(printing::DruckMitForm& dialog) { dialog.Command1(0).click(); }

  QStringList scheduleCalls;
  int reportsShown = 0;

 private:
  std::unique_ptr<schedules::SchedulePrinting> previousSchedules_;
  std::vector<std::unique_ptr<QTimer>> timers_;
};

TEST_F(DruckMitFormRunTest, BarcodePagesAreTheSymbolsTwoToAPageRoundedUp) {
  struct Case {
    std::int16_t symbols;
    const char* canton;
    std::int16_t pages;
  };
  listRows({"BCA", "GHS"});
  for (const Case& c : {Case{0, "GE", 1}, Case{3, "GE", 2}, Case{4, "GE", 2}, Case{5, "GE", 3}, Case{5, "NE", 4}}) {
    SCOPED_TRACE(std::to_string(c.symbols) + c.canton);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    core::gProjekt().PDF417 = true;
    forms::setBarcodeRoutines(std::make_unique<FixedBarcodes>(c.symbols));
    printing::DruckMitForm dialog;
    setMarks(dialog.model(), {{QStringLiteral("BCA"), QStringLiteral("A")}, {QStringLiteral("GHS"), QStringLiteral("A")}});
    window->draws.clear();
    run(dialog);
    ASSERT_EQ(window->draws.size(), 2u);
    EXPECT_EQ(window->draws[0].sheetCount, c.pages + 1);
    // The main return's page follows the barcode pages.
    EXPECT_EQ(window->draws[1].sheetNo, c.pages + 1);
    dialog.reject();
  }
}

// The barcode page raises the sheet number for each continuation sheet it prints, and nothing
// else does: one sheet after the other, single-sided and on the duplex unit, and the last
// sheet is the count the numbering gave.
TEST_F(DruckMitFormRunTest, TheBarcodeSheetsAreCountedOnceSingleSidedAndOnTheDuplexUnit) {
  core::gProjekt().PDF417 = true;
  forms::setBarcodeRoutines(std::make_unique<FixedBarcodes>(5));
  listRows({"BCA", "GHS"});
  for (const std::int16_t sides : {0, 2}) {
    SCOPED_TRACE(sides);
    printing::DruckMitForm dialog;
    dialog.model().setSides(sides);
    setMarks(dialog.model(), {{QStringLiteral("BCA"), QStringLiteral("A")}, {QStringLiteral("GHS"), QStringLiteral("AB")}});
    window->draws.clear();
    run(dialog);
    EXPECT_EQ(drawn(), QStringList({"BCA BCA:1", "GHS GHA:4", "GHS GHB:5"}));
    for (const DrawCall& d : window->draws) EXPECT_EQ(d.sheetCount, 5);
    EXPECT_EQ(forms::printRun().gSheetNo, forms::printRun().gSheetCount);
    dialog.reject();
  }
}

TEST_F(DruckMitFormRunTest, SingleSidedA4NumbersSheetsAndStampsEachPrintedPage) {
  core::gProjekt().PDF417 = true;
  forms::setBarcodeRoutines(std::make_unique<FixedBarcodes>(5));
  listRows({"BCA", "GHS", "TRL", "WJV", "VSA"});
  printing::DruckMitForm dialog;
  setMarks(dialog.model(), {{QStringLiteral("BCA"), QStringLiteral("A")},
                            {QStringLiteral("GHS"), QStringLiteral("ABCD")},
                            {QStringLiteral("TRL"), QStringLiteral("ABC")},
                            {QStringLiteral("WJV"), QStringLiteral("A")},
                            {QStringLiteral("VSA"), QStringLiteral("A")}});
  closeReportsWhenShown();
  dialogs().msgBoxAnswers = {7};  // No: the rest is printed
  window->draws.clear();
  recorder().documents.clear();
  run(dialog);
  // Form 103 lacks its entries: it is left out and its note shown before the question. The
  // barcode row's three sheets are numbered 1 to 3, so the main return starts at 4.
  EXPECT_EQ(reportsShown, 1);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("Wollen Sie den Ausdruck abbrechen?")));
  EXPECT_EQ(marks(dialog.model()).at(rowOf(dialog.model(), QStringLiteral("VSA"))), QStringLiteral("VSA .---"));
  EXPECT_EQ(drawn(), QStringList({"BCA BCA:1", "GHS GHA:4", "GHS GHB:5", "GHS GHC:6", "GHS GHD:7", "TRL TRA:8", "TRL TRB:9",
                                  "TRL TRC:10", "WJV WJA:11"}));
  for (const DrawCall& d : window->draws) EXPECT_EQ(d.sheetCount, 11);
  EXPECT_TRUE(forms::printRun().gSimplexRun);
  // One job per page, each page stamped printed today.
  EXPECT_EQ(recorder().documents.size(), 9u);
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(storedState(QStringLiteral("A1234"), QStringLiteral("WJV")).value_or(QString()).left(13), QStringLiteral("G ") + today);
  // Geneva prints each page's supplementary sheets after it, and counts them for the same
  // pages before.
  EXPECT_EQ(scheduleCalls.filter(QStringLiteral("S:")).size(), 9);
  EXPECT_EQ(scheduleCalls.filter(QStringLiteral("S:")).first(), QStringLiteral("S:BCABCA"));
  EXPECT_EQ(scheduleCalls.filter(QStringLiteral("C:")).replaceInStrings(QStringLiteral("C:"), QStringLiteral("S:")),
            scheduleCalls.filter(QStringLiteral("S:")));
  dialog.reject();
}

// Form DA-1 is printed in Geneva only when the amount of field 8 of "WHV" reaches 50 francs;
// a field that is no number reads 0. The other builds print it whatever its amount.
TEST_F(DruckMitFormRunTest, DaOneBelowFiftyFrancsIsLeftOutInGenevaOnly) {
  struct Case {
    const char* canton;
    const char* field8;
    bool printed;
  };
  addPage(QStringLiteral("D1A D1A"), QStringLiteral("A---"));
  listRows({"D1A", "WJV"});
  const QString message = QStringLiteral("La Da-1 ne s'imprime lorsque l'IFI est inférieur à Fr. 50.-");
  for (const Case& c : {Case{"GE", "40", false}, Case{"GE", "50", true}, Case{"GE", "abc", false}, Case{"ZH", "40", true}}) {
    SCOPED_TRACE(std::string(c.canton) + ' ' + c.field8);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    QStringList fields(8, QStringLiteral("0"));
    fields[7] = QLatin1String(c.field8);
    const QString sep = core::valueStore().gFieldSep;
    core::gUebergabeForms().Add(core::uebergabeKey(QStringLiteral("WHV"), QStringLiteral("A"))).Uebergabe = fields.join(sep) + sep;
    printing::DruckMitForm dialog;
    setMarks(dialog.model(), {{QStringLiteral("D1A"), QStringLiteral("A")}, {QStringLiteral("WJV"), QStringLiteral("A")}});
    window->draws.clear();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    run(dialog);
    const QStringList expected = c.printed ? QStringList{"WJV WJA:1", "D1A D1A:2"} : QStringList{"WJV WJA:1"};
    EXPECT_EQ(drawn(), expected);
    EXPECT_EQ(marks(dialog.model()).at(rowOf(dialog.model(), QStringLiteral("D1A"))), c.printed ? "D1A A---" : "D1A .---");
    if (c.printed) {
      EXPECT_TRUE(dialogs().msgBoxes.empty());
    } else {
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_EQ(dialogs().msgBoxes[0].text, message);
    }
    dialog.reject();
    core::gUebergabeForms().Remove(core::uebergabeKey(QStringLiteral("WHV"), QStringLiteral("A")));
  }
}

// A note of the barcode-data check stops the run without the copy watermark; with it the
// user is asked (outside Geneva, where the copy leaves the barcode page out unchecked).
TEST_F(DruckMitFormRunTest, ABarcodeNoteStopsTheRunOrAsksForTheCopy) {
  struct Case {
    const char* canton;
    bool watermark;
    int answer;  // to the question, 0 when none is asked
    QStringList drawn;
    std::int16_t sheetCount;
  };
  const QString stop = core::GetSprachText(QStringLiteral("Die Steuererklärung kann nicht ausgedruckt werden"));
  const QString question = core::GetSprachText(QStringLiteral("Wollen Sie den Ausdruck abbrechen?"));
  core::gProjekt().PDF417 = true;
  forms::setBarcodeRoutines(std::make_unique<FixedBarcodes>(5));
  canton->barcodeReport = QStringLiteral("Le numéro IDE manque.");
  listRows({"BCA", "WJV"});
  const Case cases[] = {
      {"GE", false, 0, {}, 0},
      {"GE", true, 0, {"WJV WJA:1"}, 1},
      {"SG", true, 6, {}, 0},
      {"SG", true, 7, {"BCA BCA:1", "WJV WJA:4"}, 4},
  };
  closeReportsWhenShown();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.canton) + (c.watermark ? " copy " : " ") + std::to_string(c.answer));
    core::gProjekt().setKanton(QLatin1String(c.canton));
    printing::DruckMitForm dialog;
    dialog.model().setWatermark(c.watermark);
    setMarks(dialog.model(), {{QStringLiteral("BCA"), QStringLiteral("A")}, {QStringLiteral("WJV"), QStringLiteral("A")}});
    window->draws.clear();
    recorder().documents.clear();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {c.answer == 0 ? 1 : c.answer};
    reportsShown = 0;
    run(dialog);
    EXPECT_EQ(drawn(), c.drawn);
    if (!c.drawn.isEmpty()) {
      EXPECT_EQ(window->draws.back().sheetCount, c.sheetCount);
    } else {
      EXPECT_TRUE(recorder().documents.empty());
    }
    const bool geCopy = QLatin1String(c.canton) == QLatin1String("GE") && c.watermark;
    EXPECT_EQ(reportsShown, geCopy ? 0 : 1);
    ASSERT_EQ(dialogs().msgBoxes.size(), geCopy ? 0u : 1u);
    if (geCopy) {
      EXPECT_EQ(marks(dialog.model()).at(rowOf(dialog.model(), QStringLiteral("BCA"))), QStringLiteral("BCA .---"));
    } else {
      EXPECT_EQ(dialogs().msgBoxes[0].text, c.watermark ? question : stop);
    }
    EXPECT_FALSE(dialog.model().printing());
    dialog.reject();
    core::gProjekt().WatermarkCOPY = false;
  }
}

// The pages of a "V01" form take sheets of their own in the GE and SG builds; in the others
// they share the number of the page before.
TEST_F(DruckMitFormRunTest, AVZeroOneFormTakesNewSheetsInGenevaAndStGallenOnly) {
  struct Case {
    const char* canton;
    QStringList drawn;
    std::int16_t sheetCount;
  };
  addPage(QStringLiteral("V01 V1A"), QStringLiteral("AB--"));
  addPage(QStringLiteral("V01 V1B"), QStringLiteral("AB--"));
  listRows({"WJV", "V01"});
  const Case cases[] = {
      {"GE", {"WJV WJA:1", "V01 V1A:2", "V01 V1B:3"}, 3},
      {"SG", {"WJV WJA:1", "V01 V1A:2", "V01 V1B:3"}, 3},
      {"GR", {"WJV WJA:1", "V01 V1A:1", "V01 V1B:1"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canton);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    printing::DruckMitForm dialog;
    setMarks(dialog.model(), {{QStringLiteral("WJV"), QStringLiteral("A")}, {QStringLiteral("V01"), QStringLiteral("AB")}});
    window->draws.clear();
    run(dialog);
    EXPECT_EQ(drawn(), c.drawn);
    for (const DrawCall& d : window->draws) EXPECT_EQ(d.sheetCount, c.sheetCount);
    dialog.reject();
  }
}

// Geneva's supplementary sheets follow each page single-sided; on the duplex unit they follow
// the row's last page, and each row is one job in duplex on bin 0.
TEST_F(DruckMitFormRunTest, SupplementarySheetsFollowThePageOrUnderDuplexTheRow) {
  struct Case {
    std::int16_t sides;
    QStringList order;
    std::size_t jobs;
  };
  listRows({"GHS", "WJV"});
  const Case cases[] = {
      {0, {"C:GHSGHA", "C:GHSGHB", "C:WJVWJA", "P:GHS GHA", "S:GHSGHA", "P:GHS GHB", "S:GHSGHB", "P:WJV WJA", "S:WJVWJA"}, 3},
      {2, {"C:GHSGHA", "C:GHSGHB", "C:WJVWJA", "P:GHS GHA", "P:GHS GHB", "S:GHSGHA", "S:GHSGHB", "P:WJV WJA", "S:WJVWJA"}, 2},
  };
  window->afterDraw = [this] { scheduleCalls << QStringLiteral("P:") + window->draws.back().key.trimmed(); };
  printing::SetBin0(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sides);
    printing::DruckMitForm dialog;
    dialog.model().setSides(c.sides);
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("AB")}, {QStringLiteral("WJV"), QStringLiteral("A")}});
    window->draws.clear();
    recorder().documents.clear();
    scheduleCalls.clear();
    run(dialog);
    EXPECT_EQ(scheduleCalls, c.order);
    ASSERT_EQ(recorder().documents.size(), c.jobs);
    for (const auto& doc : recorder().documents) {
      EXPECT_EQ(doc.job.paperBin, 4);
      EXPECT_EQ(doc.job.duplex, c.sides == 2 ? 2 : 1);
    }
    dialog.reject();
  }
  window->afterDraw = nullptr;
}

// Each finished job of the recording printer: the texts of its pages, "blank" for a blank page.
QStringList jobs(const platform::RecordingPrinter& printer) {
  QStringList out;
  for (const auto& doc : printer.documents) {
    QStringList pages;
    for (const auto& page : doc.pages) {
      QString first;
      for (const auto& d : page.draws)
        if (d.kind == platform::RecordedDraw::Text && !d.text.trimmed().isEmpty()) {
          first = d.text.trimmed();
          break;
        }
      pages << (first.isEmpty() ? QStringLiteral("blank") : first);
    }
    out << pages.join(QLatin1Char('+'));
  }
  return out;
}

// A supplementary sheet that follows a page whose job is still open (duplex, PDF) begins a
// page of its own: the form page keeps exactly its own text.
TEST_F(DruckMitFormRunTest, ASupplementarySheetIsAPageOfItsOwnAfterItsFormPage) {
  listRows({"GHS", "WJV"});
  schedules::setSchedulePrinting(std::make_unique<ReportSheets>(QStringLiteral("GHSGHB")));
  auto pagesOf = [this](std::int16_t sides) {
    printing::DruckMitForm dialog;
    dialog.model().setSides(sides);
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("AB")}, {QStringLiteral("WJV"), QStringLiteral("A")}});
    recorder().documents.clear();
    run(dialog);
    dialog.reject();
    QStringList pages;
    for (const auto& doc : recorder().documents)
      for (const auto& page : doc.pages) {
        QStringList texts;
        for (const auto& d : page.draws)
          if (d.kind == platform::RecordedDraw::Text && !d.text.trimmed().isEmpty()) texts << d.text.trimmed();
        pages << texts.join(QLatin1Char('|'));
      }
    return pages;
  };
  EXPECT_EQ(pagesOf(2), (QStringList{"GHS GHA", "GHS GHB", "Beiblatt GHSGHB", "WJV WJA"}));
  EXPECT_EQ(jobs(recorder()), (QStringList{"GHS GHA+GHS GHB+Beiblatt GHSGHB", "WJV WJA"}));
  EXPECT_EQ(pagesOf(0), (QStringList{"GHS GHA", "GHS GHB", "Beiblatt GHSGHB", "WJV WJA"}));
}

// The same in a PDF run: the joined file has the sheet as the page after its form page, and
// the form page reads as it reads without the sheet.
TEST_F(DruckMitFormRunTest, InAPdfRunTheSupplementarySheetFollowsItsFormPageUntouched) {
  clients::returnContext().gOpenReturnId = QStringLiteral(" 1 ");
  core::gProjekt().NatJur = QStringLiteral("J");
  core::gProjekt().DbPfad = dir();
  printing::EnumeratePrinters();
  listRows({"GHS"});
  auto pdfPages = [this] {
    forms::printRun().gPdfRun = true;
    printing::DruckMitForm dialog;
    dialog.model().setPdfShow(false);
    dialog.model().setPdfFile(false);
    dialog.model().setPdfPrint(false);
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("AB")}});
    run(dialog);
    dialog.reject();
    const QString filed = printing::PdfFiledCopy();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")});
    text.waitForFinished(-1);
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    for (QString& page : pages) page = page.trimmed();
    QFile::remove(filed);
    return pages;
  };
  const QStringList without = pdfPages();
  ASSERT_EQ(without.size(), 2) << without.join(QLatin1Char('|')).toStdString();
  schedules::setSchedulePrinting(std::make_unique<ReportSheets>(QStringLiteral("GHSGHA")));
  const QStringList with = pdfPages();
  ASSERT_EQ(with.size(), 3) << with.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(with[0], without[0]);
  EXPECT_EQ(with[1], QStringLiteral("Beiblatt GHSGHA"));
  EXPECT_EQ(with[2], without[1]);
}

// Also in the Zug build, whose row prints schedules with their pages on one-sided A4 only.
TEST_F(DruckMitFormRunTest, TwoSidedA4PrintsFrontsThenBacksWithBlanksThatKeepSheetsTogether) {
  struct Case {
    const char* canton;
    bool sideUp;
    QStringList order;
    std::int16_t sheetAfter;
  };
  const Case cases[] = {
      {"GE", false, {"EAL EAA:1", "EBL EBA:3", "EAL EAB:2"}, 3},
      {"GE", true, {"EAL EAA:1", "EBL EBA:3", "EAL EAB:2"}, 4},
      {"ZG", false, {"EAL EAA:1", "EBL EBA:3", "EAL EAB:2"}, 3},
      {"ZG", true, {"EAL EAA:1", "EBL EBA:3", "EAL EAB:2"}, 4},
  };
  listRows({"EAL", "EBL"});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.canton << " " << c.sideUp);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    printing::DruckMitForm dialog;
    dialog.model().setSides(1);
    dialog.model().setPrintedSideUp(c.sideUp);
    setMarks(dialog.model(), {{QStringLiteral("EAL"), QStringLiteral("AB")}, {QStringLiteral("EBL"), QStringLiteral("A")}});
    window->draws.clear();
    recorder().documents.clear();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    run(dialog);
    EXPECT_EQ(drawn(), c.order);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("Bitte wenden Sie den Formularstapel")));
    // The back of EBL's sheet is a blank page, a job of its own, before EAL B when the
    // printed side lies up (the back pass runs from the last row), after it otherwise.
    QStringList expected = c.sideUp ? QStringList{"EAL EAA", "EBL EBA", "blank", "EAL EAB"}
                                    : QStringList{"EAL EAA", "EBL EBA", "EAL EAB", "blank"};
    QStringList printed = jobs(recorder());
    // The Zug build names its jobs by the return's header line: there the blank's place counts.
    if (QLatin1String(c.canton) == QLatin1String("ZG"))
      for (QStringList* list : {&expected, &printed})
        for (QString& job : *list)
          if (job != QLatin1String("blank")) job = QStringLiteral("page");
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(forms::printRun().gSheetNo, c.sheetAfter);
    dialog.reject();
  }
}

// The barcode row's back is blank on each of its sheets: with three barcode sheets printed on
// the front, the back pass keeps the stack aligned with three blank pages.
TEST_F(DruckMitFormRunTest, TwoSidedBacksOfThreeBarcodeSheetsAreThreeBlankPages) {
  core::gProjekt().PDF417 = true;
  forms::setBarcodeRoutines(std::make_unique<FixedBarcodes>(5));
  listRows({"BCA", "EAL"});
  printing::DruckMitForm dialog;
  dialog.model().setSides(1);
  setMarks(dialog.model(), {{QStringLiteral("BCA"), QStringLiteral("A")}, {QStringLiteral("EAL"), QStringLiteral("AB")}});
  window->draws.clear();
  recorder().documents.clear();
  dialogs().msgBoxAnswers = {1};
  run(dialog);
  EXPECT_EQ(drawn(), QStringList({"BCA BCA:1", "EAL EAA:4", "EAL EAB:5"}));
  EXPECT_EQ(jobs(recorder()), QStringList({"BCA BCA", "EAL EAA", "blank", "blank", "blank", "EAL EAB"}));
  dialog.reject();
}

// Also in the Zug build, whose row prints schedules with their pages.
TEST_F(DruckMitFormRunTest, TwoSidedWithoutBackPagesIsOnePassWithoutPrompt) {
  listRows({"EAL", "EBL"});
  for (const char* canton : {"GE", "ZG"}) {
    SCOPED_TRACE(canton);
    core::gProjekt().setKanton(QLatin1String(canton));
    printing::DruckMitForm dialog;
    dialog.model().setSides(1);
    setMarks(dialog.model(), {{QStringLiteral("EAL"), QStringLiteral("A")}, {QStringLiteral("EBL"), QStringLiteral("A")}});
    window->draws.clear();
    dialogs().msgBoxes.clear();
    run(dialog);
    EXPECT_EQ(drawn(), QStringList({"EAL EAA:1", "EBL EBA:2"}));
    EXPECT_TRUE(dialogs().msgBoxes.empty());
    dialog.reject();
  }
}

TEST_F(DruckMitFormRunTest, NothingMarkedSaysSoAndPrintsNothing) {
  listRows({"GHS"});
  for (const char* canton : {"GE", "ZG"}) {
    SCOPED_TRACE(canton);
    core::gProjekt().setKanton(QLatin1String(canton));
    printing::DruckMitForm dialog;
    setMarks(dialog.model(), {});
    window->draws.clear();
    recorder().documents.clear();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    run(dialog);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgDrucken")));
    EXPECT_TRUE(window->draws.empty());
    EXPECT_TRUE(recorder().documents.empty());
    EXPECT_FALSE(dialog.model().printing());
    dialog.reject();
  }
}

// A return without a page in the grid goes straight to the closing steps: nothing is drawn
// and nothing is asked, and the dialog leaves the printing state.
TEST_F(DruckMitFormRunTest, AnEmptyPageGridGoesStraightToTheClosingSteps) {
  for (const char* canton : {"GE", "ZG"}) {
    SCOPED_TRACE(canton);
    core::gProjekt().setKanton(QLatin1String(canton));
    printing::DruckMitForm dialog;
    dialog.model().table().resize(0, printing::kPageColumns);
    window->draws.clear();
    recorder().documents.clear();
    dialogs().msgBoxes.clear();
    run(dialog);
    EXPECT_TRUE(window->draws.empty());
    EXPECT_TRUE(recorder().documents.empty());
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
    EXPECT_FALSE(dialog.model().printing());
    dialog.reject();
  }
}

// Also in the Zug build, whose run starts with its own step.
TEST_F(DruckMitFormRunTest, ACancelStopsAfterThePageButTheClosingStepsRun) {
  const QString printed = QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  auto states = [this] {
    QStringList out;
    for (const char* page : {"A", "B", "C", "D"})
      out << storedState(QLatin1String(page) + QStringLiteral("1234"), QStringLiteral("GHS")).value_or(QStringLiteral("none"));
    return out;
  };
  for (const char* canton : {"GE", "ZG"}) {
    SCOPED_TRACE(canton);
    core::gProjekt().setKanton(QLatin1String(canton));
    // Each run starts from the listed state of page A and nothing on the others.
    removeStates(QStringLiteral("GHS"));
    listRows({"GHS"});
    ASSERT_EQ(states(), (QStringList{"E 02.03.2015", "none", "none", "none"}));
    printing::DruckMitForm dialog;
    dialog.show();
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("ABCD")}});
    // A marked schedule of page D, which goes out with that page.
    const QString scheduleKey = QStringLiteral("GHSGHDVA001");
    dialog.model().schedules().add({QStringLiteral("Aufstellung"), scheduleKey, QString(), QString(), true});
    window->draws.clear();
    QString closeCaption;
    bool gridEnabled = true;
    bool printEnabled = true;
    window->afterDraw = [&] {
      if (window->draws.size() != 2) return;
      closeCaption = dialog.Command1(1).text();
      gridEnabled = dialog.Grd().isEnabled();
      printEnabled = dialog.Command1(0).isEnabled() || dialog.Command1(2).isEnabled();
      dialog.Command1(1).click();
    };
    run(dialog);
    window->afterDraw = nullptr;
    EXPECT_EQ(drawn(), QStringList({"GHS GHA:1", "GHS GHB:2"}));
    EXPECT_EQ(closeCaption, core::GetSprachText(QStringLiteral("btnDruckAbbrechen")));
    EXPECT_FALSE(gridEnabled);
    EXPECT_FALSE(printEnabled);
    EXPECT_TRUE(dialog.Command1(0).isEnabled());
    // The run is over: the dialog is out of the printing state, still open, and the two
    // printed pages are stamped.
    EXPECT_FALSE(dialog.model().printing());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Command1(1).text(), core::GetSprachText(QStringLiteral("btnSchliessen")));
    EXPECT_EQ(cell(dialog.model(), rowOf(dialog.model(), QStringLiteral("GHS")), printing::kStateText),
              core::GetSprachText(QStringLiteral("Gedruckt")));
    // Only those two are printed, in the store as after closing; the marked pages C and D
    // that the cancel left keep having no state.
    EXPECT_EQ(states(), (QStringList{printed, printed, "none", "none"}));
    // The schedule did not go out, so it is not stamped either.
    for (const auto& row : dialog.model().schedules().rows()) {
      if (row.key == scheduleKey) {
        EXPECT_TRUE(row.stateText.isEmpty()) << row.stateText.toStdString();
      }
    }
    dialog.reject();
    EXPECT_EQ(states(), (QStringList{printed, printed, "none", "none"}));
  }
}

// A page state that cannot be written and a picture that cannot be painted are told once in
// each run, however many pages meet them.
TEST_F(DruckMitFormRunTest, EachRunTellsOnceOfAnUnwrittenStateAndAMissingPicture) {
  listRows({"GHS"});
  for (const char* change : {"INSERT", "UPDATE"})
    testing_support::must(db().execute(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %1 ON ZUSTAND BEGIN SELECT RAISE(ABORT, 'read-only'); END")
                                           .arg(QLatin1String(change))));
  printing::DruckMitForm dialog;
  setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("ABC")}});
  window->afterDraw = [] { forms::NameMissingPicture(QStringLiteral("/pictures/logo.bmp")); };
  const QString unwritten = core::GetSprachText(QStringLiteral("Druckstatus nicht gespeichert"));
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1, 1, 1, 1};
    window->draws.clear();
    run(dialog);
    ASSERT_EQ(window->draws.size(), 3u);
    QStringList told;
    for (const auto& box : dialogs().msgBoxes) told << (box.text.startsWith(unwritten) ? QStringLiteral("state") : box.text);
    EXPECT_EQ(told, (QStringList{"Invalid picture 481  Formular_Draw_Form  /pictures/logo.bmp", "state"}));
  }
  window->afterDraw = nullptr;
  dialogs().msgBoxAnswers = {1, 1, 1, 1};
  dialog.reject();
}

TEST_F(DruckMitFormRunTest, A3DuplexPrintsTheFoldedFormAsOneJobInSheetOrder) {
  listRows({"GHS"});
  printing::DruckMitForm dialog;
  dialog.model().setPaper(1);
  dialog.model().setSides(2);
  dialog.model().setTurn180(true);
  setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("ABCD")}});
  window->draws.clear();
  recorder().documents.clear();
  run(dialog);
  ASSERT_EQ(window->draws.size(), 4u);
  const char* keys[] = {"GHS GHD", "GHS GHA", "GHS GHB", "GHS GHC"};
  for (int n = 0; n < 4; ++n) {
    const DrawCall& d = window->draws[static_cast<std::size_t>(n)];
    EXPECT_EQ(d.key.trimmed(), QLatin1String(keys[n]));
    EXPECT_EQ(d.a3SheetPos, n);
    EXPECT_EQ(d.noEndDoc, n % 2 == 0);
  }
  EXPECT_TRUE(forms::printRun().gTurn180);
  EXPECT_EQ(recorder().documents.size(), 1u);
  dialog.reject();
}

TEST_F(DruckMitFormRunTest, A3WithoutA3FormAsksForTheA4PrinterFirst) {
  listRows({"WJV"});
  printing::DruckMitForm dialog;
  dialog.model().setPaper(1);
  dialog.model().setPrinterChange(true);
  setMarks(dialog.model(), {{QStringLiteral("WJV"), QStringLiteral("A")}});
  window->draws.clear();
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1};
  run(dialog);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, printing::NoA3FormsMessage());
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Es wurden keine A3-Formulare ausgewählt.")));
  ASSERT_EQ(window->draws.size(), 1u);
  EXPECT_FALSE(window->draws[0].a3);
  dialog.reject();
}

TEST_F(DruckMitFormRunTest, PdfModeFilesOneDocumentWithThePagesInRunOrder) {
  clients::returnContext().gOpenReturnId = QStringLiteral(" 1 ");
  core::gProjekt().NatJur = QStringLiteral("J");
  core::gProjekt().DbPfad = dir();
  forms::printRun().gPdfRun = true;
  listRows({"GHS"});
  printing::DruckMitForm dialog;
  dialog.model().setPdfShow(false);
  dialog.model().setPdfFile(false);
  dialog.model().setPdfPrint(false);
  setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("ABC")}});
  dialogs().progressStarts.clear();
  printing::EnumeratePrinters();
  run(dialog);
  EXPECT_EQ(platform::currentPrinter().DeviceName(), platform::kPdfPrinterName);
  ASSERT_EQ(dialogs().progressStarts.size(), 1u);
  EXPECT_EQ(dialogs().progressStarts[0].maximum, 3);
  EXPECT_EQ(dialogs().progressStarts[0].line1, core::GetSprachText(QStringLiteral("Ihr Dokument wird erstellt")));
  const QString filed = printing::PdfFiledCopy();
  ASSERT_TRUE(QFileInfo::exists(filed)) << filed.toStdString();
  EXPECT_EQ(printing::PdfPageCount(filed), 3);
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {filed, QStringLiteral("-")});
  text.waitForFinished(-1);
  const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
  ASSERT_GE(pages.size(), 3);
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(pages[n].contains(QStringLiteral("GHS GH") + QChar(u'A' + n))) << pages[n].toStdString();
  QProcess check;
  check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), filed});
  check.waitForFinished(-1);
  EXPECT_EQ(check.exitCode(), 0);
  EXPECT_FALSE(platform::pdfRunDocumentOpen());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  dialog.reject();
  QFile::remove(filed);
}

// A page the window could not draw went nowhere: it keeps its state, and a PDF run without
// a drawn page ends with "msgNichtgedruckt" instead of a file, then names the pages.
TEST_F(DruckMitFormRunTest, APageThatWasNotDrawnIsNotStamped) {
  clients::returnContext().gOpenReturnId = QStringLiteral(" 1 ");
  core::gProjekt().NatJur = QStringLiteral("J");
  core::gProjekt().DbPfad = dir();
  forms::printRun().gPdfRun = true;
  listRows({"GHS"});
  printing::DruckMitForm dialog;
  dialog.model().setPdfShow(false);
  dialog.model().setPdfFile(false);
  dialog.model().setPdfPrint(false);
  setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("AB")}});
  printing::EnumeratePrinters();
  window->drawNothing = true;
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1, 1};
  run(dialog);
  EXPECT_EQ(window->draws.size(), 2u);
  EXPECT_EQ(cell(dialog.model(), rowOf(dialog.model(), QStringLiteral("GHS")), printing::kStateText),
            core::GetSprachText(QStringLiteral("Erfasst")));
  EXPECT_EQ(storedState(QStringLiteral("A1234"), QStringLiteral("GHS")), QStringLiteral("E 02.03.2015"));
  EXPECT_FALSE(QFileInfo::exists(printing::PdfFiledCopy()));
  // Then the two pages are named.
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgNichtgedruckt")));
  EXPECT_TRUE(dialogs().msgBoxes[1].text.endsWith(QStringLiteral("Seite A\nFormular GH, Seite B")));
  dialog.reject();
}

// A marked page that the window refuses is named at the end of the run and keeps its state;
// the run goes on with the next page. A cancelled run names none.
TEST_F(DruckMitFormRunTest, MarkedPagesThatDidNotPrintAreNamedAtTheEnd) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  listRows({"GHS"});
  core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Caption = QStringLiteral("Hauptformular");
  window->refused = {QStringLiteral("GHS GHB")};
  {
    printing::DruckMitForm dialog;
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("ABC")}});
    window->draws.clear();
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    run(dialog);
    EXPECT_EQ(window->draws.size(), 3u);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    const QString& message = dialogs().msgBoxes[0].text;
    EXPECT_TRUE(message.startsWith(core::GetSprachText(QStringLiteral("msgSeitenNichtGedruckt"))));
    EXPECT_TRUE(message.endsWith(QStringLiteral("\nHauptformular, ") + core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" B")))
        << message.toStdString();
    const QString printed = QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(storedState(QStringLiteral("A1234"), QStringLiteral("GHS")), printed);
    EXPECT_EQ(storedState(QStringLiteral("B1234"), QStringLiteral("GHS")), std::nullopt);
    EXPECT_EQ(storedState(QStringLiteral("C1234"), QStringLiteral("GHS")), printed);
    dialog.reject();
  }
  printing::DruckMitForm dialog;
  dialog.show();
  setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("ABCD")}});
  window->draws.clear();
  window->afterDraw = [&] {
    if (window->draws.size() == 2) dialog.Command1(1).click();
  };
  dialogs().msgBoxes.clear();
  run(dialog);
  window->afterDraw = nullptr;
  EXPECT_EQ(window->draws.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  dialog.reject();
}

// The tax calculation row is stamped only when the calculation window reports its print sent.
TEST_F(DruckMitFormRunTest, TheTaxCalculationIsStampedOnlyWhenItWentOut) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  // A company's return type, which prints through the company window.
  testing_support::must(db().execute(QStringLiteral("CREATE TABLE SteTyp (SteTypID INTEGER, InterneBez TEXT)")));
  testing_support::must(db().execute(QStringLiteral("INSERT INTO SteTyp VALUES (1, 'ZH15JJ000000K')")));
  core::setReturnTypeDb([this] { return &db(); });
  core::gFelder().Add(QStringLiteral("SteTypID"), core::Currency::fromInt(1));
  listRows({"GHS"});
  for (const bool sent : {false, true}) {
    SCOPED_TRACE(sent);
    int calls = 0;
    printing::setBerechnungDrucken([&](printing::BerechnungsFenster, bool) {
      ++calls;
      return sent;
    });
    printing::DruckMitForm dialog;
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("A")}});
    auto& rows = dialog.model().schedules().rows();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.back().key, QStringLiteral("STB"));
    rows.back().mark = true;
    dialog.model().schedules().refresh();
    dialogs().msgBoxAnswers = {1, 1};
    run(dialog);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dialog.model().schedules().rows().back().stateText == core::GetSprachText(QStringLiteral("Gedruckt")), sent);
    EXPECT_EQ(storedState(QStringLiteral("A1234"), QStringLiteral("STB")).value_or(QString()).startsWith(QLatin1Char('G')), sent);
    dialog.reject();
  }
  printing::setBerechnungDrucken(nullptr);
  core::setReturnTypeDb({});
}

// Pictures for looking at, with the program's own dialogs: the dialog while it prints, the
// turn prompt, the A3 printer-change message, the message naming a page that did not print
// and the PDF progress window. FISKARO_SCREENSHOTS
// names the folder.
TEST_F(DruckMitFormRunTest, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  QDir().mkpath(folder);
  auto previous = platform::setDialogs(std::make_unique<core::AppDialogs>());
  // Every message box of the run is pictured under the next name and closed.
  QStringList names;
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || names.isEmpty() || qobject_cast<printing::DruckMitForm*>(modal)) return;
    modal->grab().save(folder + QLatin1Char('/') + names.takeFirst());
    if (auto* box = qobject_cast<QDialog*>(modal)) box->accept();
    else modal->close();
  });
  boxes.start(50);
  listRows({"GHS", "EAL", "WJV"});
  {
    printing::DruckMitForm dialog;
    dialog.show();
    dialog.model().setSides(1);
    setMarks(dialog.model(), {{QStringLiteral("EAL"), QStringLiteral("AB")}});
    names = {QStringLiteral("druckmitform-turn-prompt.png")};
    window->afterDraw = [&] {
      if (window->draws.size() == 1) dialog.grab().save(folder + QStringLiteral("/druckmitform-printing.png"));
    };
    run(dialog);
    window->afterDraw = nullptr;
    EXPECT_TRUE(names.isEmpty());
  }
  {
    printing::DruckMitForm dialog;
    dialog.show();
    dialog.model().setPaper(1);
    dialog.model().setPrinterChange(true);
    setMarks(dialog.model(), {{QStringLiteral("WJV"), QStringLiteral("A")}});
    names = {QStringLiteral("druckmitform-no-a3-forms.png")};
    run(dialog);
    EXPECT_TRUE(names.isEmpty());
  }
  {
    core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Caption = QStringLiteral("Hauptformular");
    window->refused = {QStringLiteral("GHS GHB")};
    printing::DruckMitForm dialog;
    dialog.show();
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("AB")}});
    names = {QStringLiteral("druckmitform-unprinted.png")};
    run(dialog);
    window->refused.clear();
    EXPECT_TRUE(names.isEmpty());
  }
  {
    clients::returnContext().gOpenReturnId = QStringLiteral(" 1 ");
    core::gProjekt().NatJur = QStringLiteral("J");
    core::gProjekt().DbPfad = dir();
    forms::printRun().gPdfRun = true;
    printing::EnumeratePrinters();
    printing::DruckMitForm dialog;
    dialog.show();
    dialog.model().setPdfShow(false);
    dialog.model().setPdfFile(false);
    dialog.model().setPdfPrint(false);
    setMarks(dialog.model(), {{QStringLiteral("GHS"), QStringLiteral("AB")}});
    bool pictured = false;
    window->afterDraw = [&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (!pictured && top->isVisible() && top->inherits("core::frmBitteWarten")) {
          pictured = top->grab().save(folder + QStringLiteral("/druckmitform-pdf-progress.png"));
        }
    };
    run(dialog);
    window->afterDraw = nullptr;
    EXPECT_TRUE(pictured);
    QFile::remove(printing::PdfFiledCopy());
  }
  boxes.stop();
  platform::setDialogs(std::move(previous));
}

}  // namespace
}  // namespace printing_tests
