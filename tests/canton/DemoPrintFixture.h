#pragma once

#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/Printer.h"
#include "printing/BerichtForm.h"
#include "core/SkinnedButton.h"
#include "printing/DruckMitForm.h"
#include "printing/PagePrintServices.h"
#include "printing/PageStates.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintEntryPoints.h"
#include "printing/PrintGridRows.h"
#include "printing/PrintSheetList.h"
#include "printing/PrintTargetsImpl.h"
#include "printing/Printers.h"
#include "shell/Beiblaetter.h"
#include "shell/CommandTargets.h"
#include "tests/canton/DemoFolderFixture.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace canton_tests {

// What a tool of the machine (qpdf, pdftotext) writes on its standard output; waited for
// however long a loaded machine takes.
inline QString output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(-1);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A demo-folder fixture with printing wired as the build's start routine wires it. A report
// window that a run shows modally is handed to reportShown and closed, as a user reads and
// closes it.
template <typename Folder>
class DemoPrintWiring : public Folder {
 protected:
  using Folder::Folder;

  void SetUp() override {
    Folder::SetUp();
    exchange::installExchange();
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    shell::setPrintTargets(std::make_unique<printing::PrintTargetsImpl>());
    shell::setSheetListPrinter(std::make_unique<printing::SheetListPrinting>());
    printing::RegisterDruckMitForm();
    printing::EnumeratePrinters();
    QObject::connect(&closer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal->objectName() == QLatin1String("BerichtForm")) {
        reportShown(*static_cast<printing::BerichtForm*>(modal));
        modal->close();
      }
    });
    closer_.start(20);
  }
  void TearDown() override {
    closer_.stop();
    printing::UnloadBerichtForm();
    forms::printRun().gPdfRun = false;
    printing::resetPrintDialogs();
    shell::setPrintTargets(nullptr);
    shell::setSheetListPrinter(nullptr);
    forms::setPrintServices(nullptr);
    forms::setBarcodeRoutines(nullptr);
    printing::resetStateDatabase();
    platform::setCurrentPrinter(nullptr);
    forms::resetPrintRun();
    shell::UnloadBeiblaetter();
    Folder::TearDown();
  }
  virtual void reportShown(printing::BerichtForm&) {}

  // The pages the form-drawing dialog marks to print, read from its rows; the dialog closed
  // without printing.
  QStringList printListPages() {
    QStringList keys;
    forms::printRun().gPdfRun = true;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      for (const auto& row : dialog.model().table().Cells) {
        const QString formKey = printing::CellText(row[printing::kFormKey]);
        const QString letters = printing::CellText(row[printing::kPageLetters]);
        for (int j = 0; j < 4 && j < letters.size(); ++j)
          if (printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)]) && letters.at(j) != QLatin1Char('-'))
            keys << formKey.left(6) + letters.at(j);
      }
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    forms::printRun().gPdfRun = false;
    EXPECT_EQ(look.shown(), 1);
    return keys;
  }

 private:
  QTimer closer_;
};

// The Geneva demo folder, printing wired.
using DemoPrintFixture = DemoPrintWiring<DemoFolderFixture>;

}  // namespace canton_tests
