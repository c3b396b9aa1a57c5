#pragma once

#include "core/Projekt.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace canton_tests {

// While it lives, a schedule window's print goes to the PDF printer without the page set-up
// window; afterwards printing is as before.
class SchedulePdfPrint {
 public:
  SchedulePdfPrint() : previous_(schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>())) {
    printing::EnumeratePrinters();
    forms::printRun().gPdfRun = true;
    core::gProjekt().FD = true;
  }
  ~SchedulePdfPrint() {
    schedules::setSchedulePrinting(std::move(previous_));
    printing::UnloadBerichtForm();
    forms::printRun().gPdfRun = false;
    core::gProjekt().FD = false;
  }
  SchedulePdfPrint(const SchedulePdfPrint&) = delete;
  SchedulePdfPrint& operator=(const SchedulePdfPrint&) = delete;

  // The text of what was printed, its parts joined, as pdftotext lays it out.
  static QString printedText() {
    EXPECT_TRUE(printing::MergePdfParts());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printing::PdfJoinedFile(), QStringLiteral("-")});
    text.waitForFinished(-1);
    return QString::fromUtf8(text.readAllStandardOutput());
  }

 private:
  std::unique_ptr<schedules::SchedulePrinting> previous_;
};

}  // namespace canton_tests
