#include "bench/GenevaPages.h"
#include "bench/OpenPages.h"
#include "clients/Kunde.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "printing/PagePrintServices.h"
#include "printing/PdfOutput.h"
#include "printing/PrintFormPage.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using bench_pages::GenevaPages;
using bench_pages::OpenPages;
using bench_pages::kPages;


// A return of forty pages printed to PDF as a print run does it: every page through the page
// print into the run's one document, that document completed as the joined file and filed in
// the PDF folder.
void Pair_PdfReturn_Ours(benchmark::State& state) {
  QTemporaryDir dir;
  GenevaPages pages;
  if (static_cast<int>(pages.windows.size()) < kPages) return state.SkipWithError("fewer than forty pages opened");
  core::gProjekt().DbPfad = dir.path() + QLatin1Char('/');
  core::gProjekt().ShowDRInit = 1;
  clients::returnContext().gOpenReturnId = QStringLiteral("1");
  forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
  platform::setCurrentPrinter(platform::openPdfPrinter());
  auto previousWindow = printing::setPrintPageWindow(std::make_unique<OpenPages>(pages));
  for (auto _ : state) {
    forms::PrintRun& run = forms::printRun();
    run.gPdfRun = true;
    run.gPdfPartNumber = 0;
    bool lastPortrait = false;
    for (const core::TaxForm& form : pages.forms) {
      bool noEndDoc = false;
      bool a3 = false;
      bool noProgress = true;
      printing::PrintFormPage(form.key, true, 1, noEndDoc, lastPortrait, a3, noProgress);
    }
    if (!platform::currentPrinter().EndDoc()) return state.SkipWithError("the last page failed");
    if (!printing::MergePdfParts()) return state.SkipWithError("the join failed");
    printing::PdfPrinterEnd(false, false, false, QString());
  }
  printing::setPrintPageWindow(std::move(previousWindow));
  forms::resetPrintRun();
  forms::setPrintServices(nullptr);
  platform::setCurrentPrinter(nullptr);
  clients::resetReturnContext();
  if (printing::PdfPageCount(dir.path() + QStringLiteral("/FiskaroPDF/1J.pdf")) != kPages) state.SkipWithError("the filed file lacks pages");
}
BENCHMARK(Pair_PdfReturn_Ours)->Unit(benchmark::kMillisecond);

// The same elements drawn with plain QPainter calls into one QPdfWriter file.
void Pair_PdfReturn_Baseline(benchmark::State& state) {
  QTemporaryDir dir;
  GenevaPages pages;
  if (static_cast<int>(pages.windows.size()) < kPages) return state.SkipWithError("fewer than forty pages opened");
  for (auto _ : state) bench_pages::drawPlain(pages, dir.path() + QStringLiteral("/baseline.pdf"));
}
BENCHMARK(Pair_PdfReturn_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
