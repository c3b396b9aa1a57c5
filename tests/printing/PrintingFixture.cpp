/*
 * Gives printing tests a known start: process-wide printing state is reset before and after each
 * test, and the installed collection hands out recording printers for its queues.
 */
#include "tests/printing/PrintingFixture.h"

#include "core/Drucker.h"
#include "core/ReadFromRegistry.h"
#include "forms/PrintRun.h"
#include "platform/CupsPrinter.h"
#include "platform/PdfPrinter.h"
#include "printing/DRInit.h"
#include "printing/Printers.h"

namespace printing_tests {

std::vector<QString> RecordingCollection::names() const {
  std::vector<QString> result = queues;
  result.push_back(platform::kPdfPrinterName);
  return result;
}

std::unique_ptr<platform::Printer> RecordingCollection::open(const QString& name) const {
  if (name == platform::kPdfPrinterName) return platform::openPdfPrinter();
  // The match is exact, so trimming and ignoring case are left to the caller; an unknown name
  // gives null.
  if (std::find(queues.begin(), queues.end(), name) == queues.end()) return nullptr;
  auto printer = std::make_unique<platform::RecordingPrinter>(name);
  // The bins are copied on opening; later changes reach only printers opened afterwards.
  if (auto found = bins.find(name); found != bins.end()) printer->paperBins = found->second;
  return printer;
}

void PrintingFixture::SetUp() {
  CoreFixture::SetUp();
  geneva(dir());
  core::BuildRegKeys();
  forms::resetPrintRun();
  printing::resetPrinterState();
  printing::resetDRInit();
  platform::resetMissingBinNotices();
  auto queues = std::make_unique<RecordingCollection>();
  queues->queues = {QStringLiteral("STD"), QStringLiteral("ORIG")};
  // The pointer is taken before ownership moves to the platform, and is usable only while this
  // collection stays installed.
  collection = queues.get();
  platform::setPrinters(std::move(queues));
  platform::setCurrentPrinter(std::make_unique<platform::RecordingPrinter>(QStringLiteral("STD")));
}

void PrintingFixture::TearDown() {
  core::resetDrucker();
  platform::setCurrentPrinter(nullptr);
  platform::setPrinters(nullptr);
  forms::resetPrintRun();
  printing::resetPrinterState();
  printing::resetDRInit();
  CoreFixture::TearDown();
}

platform::RecordingPrinter& PrintingFixture::recorder() {
  // Throws std::bad_cast when the current printer is not a recording one.
  return dynamic_cast<platform::RecordingPrinter&>(platform::currentPrinter());
}

}  // namespace printing_tests
