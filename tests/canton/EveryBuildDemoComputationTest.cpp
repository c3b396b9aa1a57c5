// The tax computation command on a page of each build's demo returns: it opens the build's
// company or association window once, on the figures the return's saves stored, and the page
// and the return stay open; no message. The demo return printed with the computation ticked in
// the schedule list carries the computation's page in the same sound document at the first
// try, with no report and no message. One row per return.
#include "tests/canton/DemoRowFixture.h"
#include "tests/canton/DemoComputationRows.h"
#include "tests/canton/DemoPrintFixture.h"

#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "forms/PrintRun.h"
#include "printing/BerechnungsFormular.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintEntryPoints.h"
#include "shell/ReturnServices.h"
#include "tests/support/TestFiles.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

namespace {

using canton_testing::computation::Widget;
using canton_testing::computation::Printed;
using canton_testing::computation::Read;
using canton_testing::computation::Window;

// The texts of the window in the order of the row's reads.
template <class W>
QStringList readWindow(W& w, const std::vector<Read>& reads) {
  QStringList shown;
  // The index is not range-checked, so a row's read must name an element the window's array really
  // has.
  const auto at = [](const auto& widgets, int index) { return widgets[static_cast<std::size_t>(index)]->text(); };
  for (const Read& read : reads) {
    // The cases listed first exist in both windows; what only the company window has is handled
    // under default.
    switch (read.widget) {
      case Widget::Title: shown << w.windowTitle(); break;
      case Widget::Municipality: shown << w.Cmbo->currentText(); break;
      case Widget::Txt: shown << at(w.txt, read.index); break;
      case Widget::TxtTrimmed: shown << at(w.txt, read.index).trimmed(); break;
      case Widget::VN: shown << at(w.VN, read.index); break;
      case Widget::VR: shown << at(w.VR, read.index); break;
      case Widget::Label: shown << at(w.Label1, read.index); break;
      default:
        // The branch is dropped at compile time for the association window, which therefore need
        // not have these members.
        if constexpr (std::is_same_v<W, canton::frmBerechnung>) {
          switch (read.widget) {
            case Widget::VR11: shown << w.VR11->text(); break;
            // A hidden hint reads as an empty string and so keeps its place in the list;
            // isVisibleTo asks about the hint itself, even if the window is not on screen.
            case Widget::Hint: shown << (w.HinweisEinfacheSteuer->isVisibleTo(&w) ? w.HinweisEinfacheSteuer->text() : QString()); break;
            case Widget::RateProfit: shown << w.mstrSatzGewinn; break;
            case Widget::RateCapital: shown << w.mstrSatzKapital; break;
            // A check box reads as 1 or 0.
            case Widget::Holding: shown << QString::number(w.SSCheck1->isChecked()); break;
            case Widget::Domicile: shown << QString::number(w.SSCheck2->isChecked()); break;
            case Widget::HoldingCaption: shown << w.SSCheck1->text(); break;
            // Records a failure without ending the test; nothing is added, so the list also comes
            // out shorter than the row's reads.
            default: ADD_FAILURE() << "no such widget"; break;
          }
        } else {
          ADD_FAILURE() << "the association window has no such widget";
        }
    }
  }
  return shown;
}

// The municipality list's rows, their cells joined by "|".
template <class W>
QStringList municipalitiesOf(W& w) {
  QStringList rows;
  for (int row = 0; row < w.CmboModel->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < w.CmboModel->columnCount(); ++column) {
      // item() returns null for a cell that was never set; an empty text keeps the columns
      // aligned, as in a||c for a row without its middle cell.
      const QStandardItem* cell = w.CmboModel->item(row, column);
      cells << (cell ? cell->text() : QString());
    }
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

// Called after the texts and the list have been read, so opening the popup or changing the tab
// cannot alter what the test compares.
template <class W>
void picture(W& w, const Window& row) {
  if (row.picture) testing_support::saveScreenshot(w, QLatin1String(row.picture));
  // The popup is opened only when pictures are wanted, so an ordinary run leaves the combo box
  // alone.
  if (row.listPicture && !qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) {
    w.Cmbo->showPopup();
    QApplication::processEvents();
    // The open list lives in a top-level window of its own, which a picture of w would not show.
    testing_support::saveScreenshot(*w.Cmbo->view()->window(), QLatin1String(row.listPicture));
    w.Cmbo->hidePopup();
  }
  if constexpr (std::is_same_v<W, canton::frmBerechnung>) {
    if (row.addressPicture && !qEnvironmentVariable("FISKARO_SCREENSHOTS").isEmpty()) {
      // The tab is not switched back, as the window is rejected right after the pictures.
      w.SSActiveTabs1->setCurrentIndex(1);
      QApplication::processEvents();
      testing_support::saveScreenshot(w, QLatin1String(row.addressPicture));
    }
  }
}

class DemoComputationWindow : public canton_tests::DemoRowFixture<Window> {
 protected:
  // W is the window the row expects. The result counts the windows of that type, while shown and
  // municipalities are filled from inside the callback and stay empty if none appears.
  template <class W>
  int command(const Window& row, QStringList& shown, QStringList& municipalities) {
    int windows = 0;
    // Watches for the base class QDialog, so that a dialog of the wrong type is closed as well but
    // not counted, and the caller's check for 1 fails.
    shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
      if (auto* w = dynamic_cast<W*>(&d)) {
        ++windows;
        // Lets pending events run first, so the widgets are read in their settled state.
        QApplication::processEvents();
        shown = readWindow(*w, row.read);
        if (!row.municipalities.empty()) municipalities = municipalitiesOf(*w);
        picture(*w, row);
      }
      // Stands outside the cast, so it closes whichever dialog came up.
      d.reject();
    });
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    return windows;
  }
};

TEST_P(DemoComputationWindow, TheCommandOpensTheWindowOnTheReturnsFigures) {
  const Window& row = GetParam();
  // The language is stored before startBuild, so the build starts with it; a row without one keeps
  // the fixture's setting.
  if (row.language)
    setUser(shell_tests::cantonKey(QLatin1String(row.kanton)), QStringLiteral("Sprache"), QString::number(*row.language));
  ASSERT_EQ(startBuild(), std::nullopt);
  installTaxComputation();
  // A row without a return of its own uses the build's demo return.
  ASSERT_TRUE(clients::KundeInit(row.returnId ? row.returnId : build().demoReturn, true));
  shell::RunFormMenus(QLatin1String(row.page));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  QStringList shown;
  QStringList municipalities;
  // The row's association flag picks the window type at compile time for each branch, and with it
  // the reads that are allowed.
  const int windows = row.association ? command<canton::frmBerechnungVerein>(row, shown, municipalities)
                                      : command<canton::frmBerechnung>(row, shown, municipalities);
  EXPECT_EQ(windows, 1);
  QStringList expected;
  for (const char* text : row.shown) expected << QString::fromUtf8(text);
  // Compares whole lists, so order and number count as well as the texts.
  EXPECT_EQ(shown, expected);
  // The list is read and compared only for rows that name municipalities.
  if (!row.municipalities.empty()) {
    QStringList rows;
    for (const char* text : row.municipalities) rows << QString::fromUtf8(text);
    EXPECT_EQ(municipalities, rows);
  }
  // The page stays open: the return is not released.
  EXPECT_NE(shell::pageWindow(), nullptr);
  EXPECT_TRUE(shell::hasOpenReturn());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

std::string windowName(const testing::TestParamInfo<Window>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoComputationWindow, testing::ValuesIn(canton_testing::computation::kWindows), windowName);

// Starts the build and opens its demo return with the computation's printing installed; the test
// then runs once, without any earlier print.
class DemoComputationPrint : public canton_tests::DemoPrintWiring<canton_tests::DemoBuildFixture>,
                             public testing::WithParamInterface<Printed> {
 protected:
  DemoComputationPrint() : DemoPrintWiring(GetParam().kanton) {}
  void SetUp() override {
    DemoPrintWiring::SetUp();
    canton::installBerechnungDrucken();
    canton::setFirmenBerechnung(build().firmenBerechnung());
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(build().demoReturn, true));
  }
  void TearDown() override {
    // Both settings made in SetUp are reset, so the next row begins without this build's
    // computation.
    printing::setBerechnungDrucken(nullptr);
    canton::setFirmenBerechnung(nullptr);
    DemoPrintWiring::TearDown();
  }
  void reportShown(printing::BerichtForm&) override { ++reports; }
  int reports = 0;
};

TEST_P(DemoComputationPrint, TheDemoReturnPrintsWithItsComputationAtTheFirstTry) {
  const Printed& row = GetParam();
  forms::printRun().gPdfRun = true;
  bool ticked = false;
  shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
    for (QCheckBox* box : {&dialog.chkPDF(), &dialog.chkPDFFile(), &dialog.chkPdfPrint()}) box->setChecked(false);
    // Touches only the STB schedule; the other marks stay as the dialog preset them, so the return
    // prints with its usual pages.
    for (auto& schedule : dialog.model().schedules().rows()) {
      if (schedule.key != QLatin1String("STB")) continue;
      schedule.mark = true;
      // Tells a missing STB row apart from a print that went wrong: the loop would otherwise pass
      // over it silently.
      ticked = true;
    }
    dialog.model().schedules().refresh();
    dialog.Command1(0).click();
    dialog.Command1(1).click();
  });
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  ASSERT_EQ(look.shown(), 1);
  EXPECT_TRUE(ticked) << "the schedule list offers the computation";
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  const QString filed = dataFolder() + QStringLiteral("FiskaroPDF/%1J.pdf").arg(build().demoReturn);
  ASSERT_TRUE(QFileInfo::exists(filed));
  // Relies on the sentence qpdf prints when its check finds nothing; a missing tool or a damaged
  // file gives other output and fails here.
  EXPECT_TRUE(canton_tests::output(QStringLiteral("qpdf"), {QStringLiteral("--check"), filed})
                  .contains(QStringLiteral("No syntax or stream encoding errors")));
  const QStringList pages =
      canton_tests::output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), filed, QStringLiteral("-")}).split(QLatin1Char('\f'));
  // The page text keeps the spacing of the layout, which may put one or two spaces before the
  // year, so both forms are accepted. The first matching page is taken.
  const auto computation = std::find_if(pages.begin(), pages.end(), [](const QString& page) {
    return page.contains(QStringLiteral("Steuerberechnung  2014")) || page.contains(QStringLiteral("Steuerberechnung 2014"));
  });
  // Has to be an ASSERT, because the iterator is dereferenced below; on failure all pages are
  // printed, divided by dashes.
  ASSERT_NE(computation, pages.end()) << pages.join(QStringLiteral("\n----\n")).toStdString();
  // Each text is looked for on its own, in no particular order, and must have the layout's spacing
  // because the page is not simplified here.
  for (const char* text : row.texts)
    EXPECT_TRUE(computation->contains(QString::fromUtf8(text))) << text << "\n" << computation->toStdString();
  // Searches all pages, not only the computation's, for the word Barcode.
  if (row.withoutBarcodeSheet) {
    EXPECT_FALSE(std::any_of(pages.begin(), pages.end(), [](const QString& page) { return page.contains(QStringLiteral("Barcode")); }))
        << "no barcode sheet";
  }
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); row.copy && !folder.isEmpty()) {
    QDir().mkpath(folder);
    // QFile::copy does not overwrite an existing file, so the copy of an earlier run is removed
    // first.
    QFile::remove(folder + QLatin1Char('/') + QLatin1String(row.copy));
    QFile::copy(filed, folder + QLatin1Char('/') + QLatin1String(row.copy));
  }
}

// The canton alone is the test's name, so the table may hold one row per canton.
std::string printedName(const testing::TestParamInfo<Printed>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, DemoComputationPrint, testing::ValuesIn(canton_testing::computation::kPrinted), printedName);

}  // namespace
