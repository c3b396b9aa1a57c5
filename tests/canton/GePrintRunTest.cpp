// The demo company's return printed as a print run does it: the print list with the demo
// states, every listed page through the page print onto a recording printer, the printed
// states written back, and two pages of the main return side by side on one A3 sheet.
#include "tests/canton/DemoReturnFixture.h"

#include "clients/FormAdministration.h"
#include "clients/KundeInit.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/PdfPrinter.h"
#include "platform/RecordingPrinter.h"
#include "printing/DruckAufFormEPSONModel.h"
#include "printing/PagePrintServices.h"
#include "printing/PdfOutput.h"
#include "printing/PageStates.h"
#include "printing/PrintFormPage.h"
#include "printing/PrintList.h"
#include "printing/PrintSheetList.h"
#include "printing/Printers.h"
#include "shell/Beiblaetter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(-1);
  return QString::fromUtf8(process.readAllStandardOutput());
}

class GePrintRun : public canton_tests::DemoReturnFixture {
 protected:
  void beforeStart() override { exchange::installExchange(); }
  void SetUp() override {
    DemoReturnFixture::SetUp();
    if (HasFatalFailure()) return;
    forms::resetPrintRun();
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    shell::setSheetListPrinter(std::make_unique<printing::SheetListPrinting>());
    core::gProjekt().FD = true;
    core::gProjekt().ShowDRInit = 1;
  }
  void TearDown() override {
    core::gProjekt().FD = false;
    forms::setPrintServices(nullptr);
    shell::setSheetListPrinter(nullptr);
    forms::setBarcodeRoutines(nullptr);
    printing::resetStateDatabase();
    platform::setCurrentPrinter(nullptr);
    forms::resetPrintRun();
    // The windows the print run opened: the federal pages' sheet window and the page window.
    shell::UnloadBeiblaetter();
    DemoReturnFixture::TearDown();
  }
  // The pages of the print list built from the demo's states, by key ("GHS GHA"); none when it
  // lists no form.
  static QStringList printListPages() {
    bool dataOnly = false;
    if (printing::BuildPrintList(dataOnly) <= 0) return {};
    QStringList keys;
    const core::TaxForms& list = core::gPrintForms();
    for (int i = 1; i <= list.Count(); ++i) {
      const core::TaxForm& row = list.Item(i);
      for (qsizetype j = 0; j < row.Pages.size(); ++j)
        if (row.Pages[j] != QLatin1Char('-')) keys << row.key.left(6) + row.Pages[j];
    }
    return keys;
  }
  bool print(const QString& key, bool& noEndDoc, bool& a3) {
    bool noProgress = false;
    return printing::PrintFormPage(key, true, 1, noEndDoc, lastPagePortrait, a3, noProgress);
  }
  bool lastPagePortrait = false;
};

TEST_F(GePrintRun, EveryListedPagePrintsAsItsOwnDocumentAndIsMarkedPrinted) {
  const QStringList keys = printListPages();
  ASSERT_FALSE(keys.isEmpty());
  for (const char* key : {"GHS GHA", "GHS GHD", "TRL TRB", "WJV WJA", "SJV SJA", "BCA BCA"}) EXPECT_TRUE(keys.contains(QLatin1String(key))) << key << ' ' << keys.join(QLatin1Char(',')).toStdString();

  auto recording = std::make_unique<platform::RecordingPrinter>(QStringLiteral("STD"));
  platform::RecordingPrinter& printer = *recording;
  platform::setCurrentPrinter(std::move(recording));
  QStringList printed;
  for (const QString& key : keys) {
    bool noEndDoc = false;
    bool a3 = false;
    const std::size_t before = printer.documents.size();
    if (!print(key, noEndDoc, a3)) continue;
    printed << key;
    ASSERT_EQ(printer.documents.size(), before + 1) << key.toStdString();
    const platform::RecordedDocument& document = printer.documents.back();
    const core::TaxForm& page = *core::gTaxForms().Item(key);
    EXPECT_TRUE(document.ended) << key.toStdString();
    EXPECT_EQ(document.job.paperSize, platform::PaperA4) << key.toStdString();
    // The list of supplementary sheets prints in the set-up of its own printout.
    if (key != QLatin1String("BBA BBA")) {
      EXPECT_EQ(document.job.orientation, page.Width < page.Height ? 1 : 2) << key.toStdString();
    }
  }
  for (const char* key : {"GHS GHA", "GHS GHB", "TRL TRA", "WJV WJA"}) EXPECT_TRUE(printed.contains(QLatin1String(key))) << key << ' ' << printed.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(forms::printRun().gPagesPrinted, keys.size());

  const QString state = QStringLiteral("G ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  for (const QString& key : printed) ASSERT_TRUE(printing::WriteFormState(key.left(3), key.right(1), state)) << key.toStdString();
  for (const QString& key : printed) EXPECT_EQ(printing::ReadFormState(key.left(3), key.right(1)), state) << key.toStdString();
  bool shown = false;
  for (const clients::FormListRow& row : clients::FillFormList())
    if (row.key == QStringLiteral("GHS GHA")) {
      shown = true;
      EXPECT_FALSE(row.zustand.isEmpty());
      EXPECT_EQ(row.zustand, clients::GetFormState(QStringLiteral("GHS"), QStringLiteral("A")));
    }
  EXPECT_TRUE(shown);
}

// A PDF run over the print list: one part file per page, joined into one file of the return
// and filed in the data folder's PDF folder, the pages in list order and no part left over.
TEST_F(GePrintRun, APdfRunOverThePrintListFilesOneCheckedFileInListOrder) {
  const QStringList keys = printListPages();
  ASSERT_FALSE(keys.isEmpty());
  platform::setCurrentPrinter(platform::openPdfPrinter());
  forms::PrintRun& pdfRun = forms::printRun();
  pdfRun.gPdfRun = true;
  pdfRun.gPdfPartNumber = 0;
  QStringList printed;
  for (const QString& key : keys) {
    bool noEndDoc = false;
    bool a3 = false;
    if (print(key, noEndDoc, a3)) printed << key;
  }
  ASSERT_TRUE(platform::currentPrinter().EndDoc());
  ASSERT_GT(printed.size(), 5);
  ASSERT_TRUE(printing::MergePdfParts());
  EXPECT_EQ(printing::PdfPrinterEnd(false, false, false, QString()), QString());
  pdfRun.gPdfRun = false;

  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/1J.pdf");
  ASSERT_TRUE(QFileInfo::exists(filed));
  QProcess check;
  check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), filed});
  check.waitForFinished(-1);
  EXPECT_EQ(check.exitCode(), 0);
  EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {filed}).contains(QStringLiteral("Pages:           %1").arg(printed.size())));
  for (qsizetype i = 0; i < printed.size(); ++i) {
    const QString page = QString::number(i + 1);
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), page, QStringLiteral("-l"), page, filed, QStringLiteral("-")});
    // The list of supplementary sheets prints under its own title.
    const QString title = printed[i] == QLatin1String("BBA BBA") ? core::GetSprachText(QStringLiteral("Hilfsblätter")).remove(QLatin1Char('&'))
                                                                 : core::gTaxForms().Item(printed[i])->Caption;
    EXPECT_TRUE(text.simplified().contains(title.simplified())) << printed[i].toStdString() << ": " << text.left(200).toStdString();
  }
  EXPECT_EQ(QDir(QFileInfo(printing::PdfJoinedFile()).path()).entryList({QStringLiteral(".1J*")}, QDir::Files | QDir::Hidden),
            QStringList());
}

TEST_F(GePrintRun, TwoPagesOfTheMainReturnShareOneA3Side) {
  platform::setCurrentPrinter(platform::openPdfPrinter());
  QTemporaryDir out;
  const QString file = out.path() + QStringLiteral("/a3.pdf");
  platform::setPendingPdfFile(file);
  bool a3 = true;
  bool noEndDoc = true;
  ASSERT_TRUE(print(QStringLiteral("GHS GHA"), noEndDoc, a3));
  noEndDoc = false;
  ASSERT_TRUE(print(QStringLiteral("GHS GHB"), noEndDoc, a3));
  ASSERT_TRUE(platform::currentPrinter().EndDoc());
  const QString info = run(QStringLiteral("pdfinfo"), {file});
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("1191 x 842 pts (A3)"))) << info.toStdString();
  // Page B's title lies in the right half of the sheet, page A's in the left.
  const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
  const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  double pageA = -1, pageB = -1;
  for (auto it = word.globalMatch(boxes); it.hasNext();) {
    const auto match = it.next();
    if (match.captured(2) == QStringLiteral("A") && pageA < 0) pageA = match.captured(1).toDouble();
    if (match.captured(2) == QStringLiteral("B") && pageB < 0) pageB = match.captured(1).toDouble();
  }
  EXPECT_GE(pageA, 0);
  EXPECT_LT(pageA, 1191 / 2.0);
  EXPECT_GT(pageB, 1191 / 2.0);
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), file, folder + QStringLiteral("/print-a3-side")});
  }
}

TEST_F(GePrintRun, AStateOfAReturnKeptInAnotherFileIsWrittenThere) {
  // The open form-data database is another file than the return's own: the state goes into
  // the return's file, opened for it and kept.
  const QString own = dataFolder() + QStringLiteral("GE/GE15J.mdb");
  core::gProjekt().Proj_DB = dataFolder() + QStringLiteral("GE/other.mdb");
  ASSERT_TRUE(printing::WriteFormState(QStringLiteral("TRL"), QStringLiteral("A"), QStringLiteral("G 31.03.2015")));
  platform::Database* other = printing::otherStateDatabase();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(printing::ReadFormState(QStringLiteral("TRL"), QStringLiteral("A")), QStringLiteral("G 31.03.2015"));
  EXPECT_EQ(printing::otherStateDatabase(), other);
  printing::resetStateDatabase();
  auto db = platform::Database::open(platform::resolvePath(own));
  ASSERT_TRUE(db.ok());
  auto rows = db.value().select(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = 'A1' AND DBField = 'TRL'"));
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows->rows.size(), 1u);
  EXPECT_EQ(core::fnEnDeCr(rows->rows[0].at(0)), QStringLiteral("G 31.03.2015"));

  // A return whose file is missing: nothing is made, the failure is logged and named once.
  core::gProjekt().DbPfad = dir() + QStringLiteral("nowhere/");
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(printing::WriteFormState(QStringLiteral("TRL"), QStringLiteral("B"), QStringLiteral("G 31.03.2015")));
  EXPECT_FALSE(printing::WriteFormState(QStringLiteral("TRL"), QStringLiteral("A"), QStringLiteral("G 31.03.2015")));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("nowhere/GE/GE15J.mdb")));
}

// The standard printer "STD" and the original-forms printer "ORIG", both recording.
class OfficePrinters final : public platform::PrinterCollection {
 public:
  std::vector<QString> names() const override { return {QStringLiteral("STD"), QStringLiteral("ORIG")}; }
  QString defaultName() const override { return QStringLiteral("STD"); }
  std::unique_ptr<platform::Printer> open(const QString& name) const override {
    if (name != QStringLiteral("STD") && name != QStringLiteral("ORIG")) return nullptr;
    auto printer = std::make_unique<platform::RecordingPrinter>(name);
    if (name == QStringLiteral("ORIG"))
      printer->paperBins = {{2, QStringLiteral("Unterer Schacht")}, {3, QStringLiteral("Mittlerer Schacht")}};
    else
      printer->paperBins = {{1, QStringLiteral("Oberer Schacht")}, {7, QStringLiteral("Automatische Auswahl")}};
    return printer;
  }
};

// The A3 duplex dialog over the demo return with the real page print and the shipped position
// files: the main return on one A3 sheet from its own bin, another form in the A4 pass, and
// the printed pages alone stamped.
TEST_F(GePrintRun, TheA3DialogPrintsTheMainReturnOnOneSheetAndTheOtherFormsPageByPage) {
  auto previous = platform::setPrinters(std::make_unique<OfficePrinters>());
  printing::EnumeratePrinters();
  const std::pair<const char*, const char*> options[] = {
      {"DefaultPrinter", "STD"}, {"OrginalPrinter", "ORIG"}, {"DruckAbfrage", "0"}, {"DruckOrgAufst", "0"}, {"180Grad", "0"}};
  for (const auto& [name, value] : options)
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QLatin1String(name), QLatin1String(value));
  core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Schacht = 2;

  printing::DruckAufFormEPSONModel model;
  model.open();
  printing::GridRows& table = model.table();
  auto cell = [&](int row, int column) { return printing::CellText(table.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]); };
  int main = -1;
  int other = -1;
  for (int r = 0; r < table.RowCount; ++r) {
    const QString letters = cell(r, printing::kEpsonLetters);
    const QString key = cell(r, printing::kEpsonKey);
    if (cell(r, printing::kEpsonGroup) == QStringLiteral("GHS")) main = r;
    else if (other < 0 && !letters.contains(QStringLiteral("ABC")) && letters.startsWith(QLatin1Char('A')) &&
             !core::cantonLayer().NoOriginalForm(key.mid(4, 2) + QLatin1Char('A')))
      other = r;
  }
  ASSERT_GE(main, 0);
  ASSERT_GE(other, 0);
  model.gridClick(main, -1);
  model.gridClick(other, printing::kEpsonMark1);
  printing::EpsonRunView view;
  view.SetPrintingState = [&model](bool enabled) { model.setPrinting(!enabled); };
  int unloads = 0;
  view.unload = [&unloads] { ++unloads; };
  model.run(view);
  EXPECT_EQ(unloads, 0);
  for (const auto& m : dialogs().msgBoxes) ADD_FAILURE() << m.text.toStdString();

  auto& printer = dynamic_cast<platform::RecordingPrinter&>(platform::currentPrinter());
  EXPECT_EQ(printer.DeviceName(), QStringLiteral("ORIG"));
  ASSERT_EQ(printer.documents.size(), 2u);
  const platform::RecordedDocument& sheet = printer.documents[0];
  EXPECT_EQ(sheet.job.paperSize, platform::PaperA3);
  EXPECT_EQ(sheet.job.paperBin, 2);
  EXPECT_TRUE(sheet.ended);
  ASSERT_EQ(sheet.pages.size(), 2u) << "the outer and the inner side";
  // Each side carries two pages' values, one in each half; no captions of the drawing.
  for (const platform::RecordedPage& side : sheet.pages) {
    bool left = false;
    bool right = false;
    for (const platform::RecordedDraw& draw : side.draws) {
      EXPECT_NE(draw.kind, platform::RecordedDraw::Line);
      if (draw.kind != platform::RecordedDraw::Text || draw.text.trimmed().isEmpty()) continue;
      (draw.rect.center().x() < side.geometry.widthMm / 2 ? left : right) = true;
    }
    EXPECT_TRUE(left && right);
  }
  const platform::RecordedDocument& page = printer.documents[1];
  EXPECT_EQ(page.job.paperSize, platform::PaperA4);
  EXPECT_TRUE(page.ended);
  EXPECT_EQ(page.pages.size(), 1u);

  // Closing writes the rows' states: "G" and today for exactly the printed pages.
  struct Row {
    QString group;
    QString letters;
  };
  std::vector<Row> rows;
  for (int r = 0; r < table.RowCount; ++r) rows.push_back({cell(r, printing::kEpsonGroup), cell(r, printing::kEpsonLetters)});
  model.close();
  const QString printed = QStringLiteral("G ") + printing::TodayText();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int j = 0; j < 4; ++j) {
      if (rows[r].letters[j] == QLatin1Char('-')) continue;
      const QString state = printing::ReadFormState(rows[r].group, QString(rows[r].letters[j]));
      EXPECT_EQ(state == printed, r == main || (r == other && j == 0)) << rows[r].group.toStdString() << ' ' << j << ' ' << state.toStdString();
    }
  platform::setPrinters(std::move(previous));
}

}  // namespace
