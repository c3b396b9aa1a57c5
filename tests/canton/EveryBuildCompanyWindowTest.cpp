// The company window of every build that has one, through the real window code: the record of
// the main return read into it, the worked examples typed and computed (twice, to the same
// figures), another canton left alone, amounts too large refused with one message, the boxes
// stored in the master data and read on opening again, and the print-out read back from its PDF,
// printed, printed by the print run and previewed alike. One row of values per build
// (CompanyWindowRows.cpp).
#include "tests/canton/CompanyWindowFixture.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/ReportPreview.h"

#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnung.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "tests/shell/StartupFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace canton_testing::company_window;

// One instance runs for each row of rows(), with the row available to the tests as row_. The tests
// load a frmBerechnung, put in the row's values and compare what the window shows, stores or
// prints. A test whose part of the row is empty skips itself; only TheRecordIsRead has no skip and
// then simply loops over nothing.
class CompanyWindow : public CompanyWindowFixture, public testing::WithParamInterface<CompanyWindowRow> {
 protected:
  // GetParam() may be called here although the WithParamInterface base is constructed after
  // CompanyWindowFixture: it is static, and GoogleTest sets the parameter before it creates the
  // test object.
  CompanyWindow() : CompanyWindowFixture(GetParam()) {}
};

TEST_P(CompanyWindow, TheRecordIsRead) {
  const Reading& r = row_.reading;
  {
    // The block ends this window's life before the first record is handed over, so each record
    // below is read by a fresh window.
    canton::frmBerechnung w;
    w.Form_Load();
    for (const Field& f : r.onLoad) expectField(w, f);
    for (const char* name : r.visible) EXPECT_EQ(read(w, QLatin1String(name) + QStringLiteral(".visible")), "1") << name;
    for (const char* name : r.hidden) EXPECT_EQ(read(w, QLatin1String(name) + QStringLiteral(".visible")), "0") << name;
    EXPECT_TRUE(saves_->saved.isEmpty()) << "loading saves nothing";
  }
  for (const Record& record : r.records) {
    SCOPED_TRACE(record.name);
    // The record has to be in place before Form_Load, which is where the window reads it.
    handOver(itemsOf(record.items));
    canton::frmBerechnung w;
    w.Form_Load();
    // All outputs are joined into one string, so a single comparison covers them and a mismatch
    // prints both full lists.
    EXPECT_EQ(outputs(w, r.out).join(QLatin1Char('|')).toStdString(), expectedOutputs(w, record.out).join(QLatin1Char('|')).toStdString());
  }
}

TEST_P(CompanyWindow, TheWorkedExamples) {
  if (row_.examples.empty()) GTEST_SKIP() << "the build's worked examples are computed without the window";
  for (const Examples& table : row_.examples) examples(table);
}

TEST_P(CompanyWindow, AnotherCantonComputesNothing) {
  if (!row_.otherCantonUntouched) GTEST_SKIP() << "the build computes for any canton";
  canton::frmBerechnung w;
  w.Form_Load();
  // The canton is switched after loading and always to a different one: a ZH row gets GE, every
  // other row gets ZH.
  core::gProjekt().setKanton(QLatin1String(row_.kanton) == QLatin1String("ZH") ? QStringLiteral("GE") : QStringLiteral("ZH"));
  // A marker no computation would produce. Kalk still reports success for the other canton, so
  // only the surviving marker shows that it neither computed nor emptied the result.
  w.VR[0]->setText(QStringLiteral("unberührt"));
  w.VN[0]->setText(QStringLiteral("100000"));
  ASSERT_TRUE(w.Kalk());
  EXPECT_EQ(w.VR[0]->text(), "unberührt");
}

TEST_P(CompanyWindow, AnAmountTooLargeIsNamedAndEmptiesTheResults) {
  if (row_.tooLarge.empty() && row_.oversizeRecord.empty()) GTEST_SKIP() << "no amount too large in the build's row";
  for (const TooLarge& t : row_.tooLarge) {
    SCOPED_TRACE(t.field);
    canton::frmBerechnung w;
    w.Form_Load();
    set(w, t.field, row_.tooLargeValue);
    // Cleared after loading and typing, so that the count of one below belongs to Kalk alone.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    EXPECT_FALSE(w.Kalk());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    // The name expected in the message comes from the first source the row gives: an input number
    // from 0 up asks EingabeName, otherwise a label is read from the window, otherwise the row's
    // literal text is used. With input -1 and a label set, the label's present text counts.
    const QString name = t.input >= 0 ? w.EingabeName(t.input) : t.label ? read(w, QLatin1String(t.label)) : QString::fromUtf8(t.text);
    // An empty name would be contained in any message, and the next check would then prove
    // nothing.
    EXPECT_FALSE(name.isEmpty());
    EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(name)) << dialogs().msgBoxes.back().text.toStdString();
    for (const QLabel* result : w.VR) EXPECT_EQ(result->text(), QString()) << result->objectName().toStdString();
    for (const char* result : t.emptied) EXPECT_EQ(read(w, QLatin1String(result)), QString()) << result;
    EXPECT_FALSE(w.Drucken(true)) << "nothing is printed while the inputs are refused";
  }
  // A stored record with an item too large: the window opens with it and one message.
  for (const Opening& opening : row_.oversizeRecord) {
    // Cleared before opening, because here the message is expected while the window opens, not on
    // a later Kalk.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    open(opening);
    EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  }
}

TEST_P(CompanyWindow, TheBoxesAreStoredAndReadOnOpeningAgain) {
  if (row_.boxes.empty()) GTEST_SKIP() << "the build's window stores no box";
  for (const Opening& opening : row_.boxes) open(opening);
}

TEST_P(CompanyWindow, ThePrintOut) {
  const Printing& p = row_.printing;
  if (p.prints.empty()) GTEST_SKIP() << "no print-out of the build's window in its row";
  platform::setCurrentPrinter(platform::openPdfPrinter());
  // Without windowPerPrint one window serves all prints, and values typed for one print are still
  // there for the next. With it, three prints load three windows.
  std::unique_ptr<canton::frmBerechnung> shared;
  for (const Print& print : p.prints) {
    SCOPED_TRACE(print.name);
    std::vector<bool> done(print.set.size(), false);
    if (!shared || p.windowPerPrint) {
      // Values that before() accepts are set ahead of the window's loading and marked done. The
      // rest are typed into the loaded window further down: of two fields with only the first
      // accepted, done is {true, false} and only the second is typed. Without windowPerPrint
      // before() is not called at all, so every field is typed.
      for (std::size_t i = 0; i < print.set.size(); ++i)
        done[i] = p.windowPerPrint && before(QLatin1String(print.set[i].name), QString::fromUtf8(print.set[i].text));
      shared = std::make_unique<canton::frmBerechnung>();
      shared->Form_Load();
      // Done once per window and ahead of the print's own typed values, which therefore win where
      // both name the same field.
      for (const Field& f : p.prepare) set(*shared, f.name, f.text);
    }
    canton::frmBerechnung& w = *shared;
    for (std::size_t i = 0; i < print.set.size(); ++i)
      if (!done[i]) set(w, print.set[i].name, print.set[i].text);
    // Must come before the print-out and before expected(), which is given the computed window to
    // work out the lines.
    ASSERT_TRUE(w.Kalk());
    bool wentOut = false;
    const canton_testing::Printout out = canton_testing::printout(dir() + QStringLiteral("firma.pdf"), [&] { wentOut = w.Drucken(true); });
    EXPECT_TRUE(wentOut);
    // A page count of 0 in the row leaves out the check of the page bounds as well as the count.
    if (print.pages > 0) {
      EXPECT_EQ(canton_testing::expectWithinThePage(out.bbox), print.pages);
    }
    // The print-out's lines have their blanks joined.
    QStringList lines;
    for (const char* line : print.lines) lines << expected(w, line).simplified();
    canton_testing::expectInOrder(out.lines, lines);
    // These lines may stand anywhere in the print-out; only those in print.lines are held to an
    // order.
    for (const char* line : print.present)
      EXPECT_NE(canton_testing::findLine(out.lines, expected(w, line).simplified()), -1) << line << '\n' << canton_testing::shown(out.lines);
    for (const char* line : print.absent)
      EXPECT_EQ(canton_testing::findLine(out.lines, expected(w, line).simplified()), -1) << line << '\n' << canton_testing::shown(out.lines);
  }
}

TEST_P(CompanyWindow, ThePrintRunLoadsAndPrintsTheWindow) {
  if (row_.printRuns.empty()) GTEST_SKIP() << "no print run in the build's row";
  canton::installBerechnungDrucken();
  for (const PrintRun& run : row_.printRuns) {
    SCOPED_TRACE(run.name);
    // Unlike in ThePrintOut, a value before() does not accept ends the test, since there is no
    // window here to type it into.
    for (const Field& f : run.before) ASSERT_TRUE(before(QLatin1String(f.name), QString::fromUtf8(f.text))) << f.name;
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    platform::setCurrentPrinter(platform::openPdfPrinter());
    // Goes through the printing module's entry, so the window is not created by the test;
    // installBerechnungDrucken above has to come first.
    const auto print = [] { return printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); };
    if (run.refused) {
      EXPECT_FALSE(print());
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QString::fromUtf8(run.refused))) << dialogs().msgBoxes[0].text.toStdString();
      // A refused run yields no print-out to read back, so the remaining checks are passed over.
      continue;
    }
    bool wentOut = false;
    const canton_testing::Printout out = canton_testing::printout(dir() + QStringLiteral("lauf.pdf"), [&] { wentOut = print(); });
    EXPECT_TRUE(wentOut);
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
    QStringList lines;
    for (const char* line : run.lines) lines << QString::fromUtf8(line);
    canton_testing::expectInOrder(out.lines, lines);
    for (const char* line : run.absent)
      EXPECT_EQ(canton_testing::findLine(out.lines, QString::fromUtf8(line)), -1) << line << '\n' << canton_testing::shown(out.lines);
  }
  // Checked after the loop, so it covers every run, the refused ones included.
  EXPECT_TRUE(saves_->saved.isEmpty()) << "a window the user never closed saves nothing";
}

// The preview shows the print-out in the report window on one page and prints nothing.
TEST_P(CompanyWindow, ThePreviewShowsOnePage) {
  const Printing& p = row_.printing;
  if (p.prints.empty()) GTEST_SKIP() << "no print-out of the build's window in its row";
  platform::setCurrentPrinter(platform::openPdfPrinter());
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Field& f : p.prepare) set(w, f.name, f.text);
  ASSERT_TRUE(w.Kalk());
  const QString picture = QStringLiteral("%1-company-window-preview.png").arg(QString::fromLatin1(row_.kanton).toLower());
  // Drucken(false) returns false even though the preview appears; the result tells whether
  // something was printed, and the page count comes from previewedPages.
  EXPECT_EQ(canton_testing::previewedPages([&] { EXPECT_FALSE(w.Drucken(false)); }, picture), 1);
}

// The window's tabs as the developer looks at them, and its print-out where the row names one.
TEST_P(CompanyWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS not set";
  if (row_.screenshots.empty()) GTEST_SKIP() << "no picture of the build's window";
  QDir().mkpath(folder);
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Field& f : row_.screenshotSet) set(w, f.name, f.text);
  ASSERT_TRUE(w.Kalk());
  w.show();
  int tab = 0;
  for (const char* file : row_.screenshots) {
    // The files are matched to the tabs by position: the first file shows tab 0, the second tab 1.
    w.SSActiveTabs1->setCurrentIndex(tab++);
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(file)));
  }
  if (const char* file = row_.screenshotList) {
    // The loop above leaves its last tab in front, so the first is brought back before the list is
    // opened.
    w.SSActiveTabs1->setCurrentIndex(0);
    w.Cmbo->showPopup();
    // An open combo box list is a top-level window of its own and would be missing from a picture
    // of w.
    EXPECT_TRUE(w.Cmbo->view()->window()->grab().save(folder + QLatin1Char('/') + QLatin1String(file)));
    w.Cmbo->hidePopup();
  }
  if (const char* file = row_.screenshotPrintout) {
    platform::setCurrentPrinter(platform::openPdfPrinter());
    const QString pdf = folder + QLatin1Char('/') + QLatin1String(file);
    // A file left from an earlier run would satisfy the exists check below even if nothing were
    // printed.
    QFile::remove(pdf);
    platform::setPendingPdfFile(pdf);
    EXPECT_TRUE(w.Drucken(true));
    EXPECT_TRUE(QFile::exists(pdf));
  }
}

// The canton becomes the suffix of the test name, so it must be unique among the rows and hold
// only letters, digits or underscores, as GoogleTest requires.
std::string rowName(const testing::TestParamInfo<CompanyWindowRow>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, CompanyWindow, testing::ValuesIn(rows()), rowName);

}  // namespace
