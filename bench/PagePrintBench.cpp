/*
 * Times forty Geneva pages sent through the page print into one PDF, beside the same content drawn
 * directly with QPainter. The print path works through global state: the services and the PDF
 * printer are installed before the loop, while the run settings, form and Drucker are set before
 * each Draw_Form. One EndDoc closes the document of each pass.
 */
#include "core/Projekt.h"
#include "bench/GenevaPages.h"
#include "core/Drucker.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "printing/Drucker.h"
#include "printing/PagePrintServices.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using bench_pages::GenevaPages;
using bench_pages::kPages;

// Forty pages through the page print into one PDF document, as a duplex run keeps it open.
void Pair_PagePrint_Ours(benchmark::State& state) {
  QTemporaryDir dir;
  GenevaPages pages;
  if (static_cast<int>(pages.windows.size()) < kPages) return state.SkipWithError("fewer than forty pages opened");
  forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
  // The pages print without the calibration dialog.
  core::gProjekt().ShowDRInit = 1;
  platform::setCurrentPrinter(platform::openPdfPrinter());
  for (auto _ : state) {
    platform::setPendingPdfFile(dir.path() + QStringLiteral("/ours.pdf"));
    forms::PrintRun& run = forms::printRun();
    run.gA3SheetMode = true;
    run.gDuplexPaper = 2;
    for (int i = 0; i < kPages; ++i) {
      // Position 0 belongs to the first page of a pass alone; the run state outlives a pass, so it
      // is set again for every page.
      run.gA3SheetPos = static_cast<std::int16_t>(i == 0 ? 0 : 1);
      core::gTaxForm() = pages.forms[static_cast<std::size_t>(i)];
      // Configured before the move, because the local pointer is empty afterwards.
      auto drucker = std::make_unique<printing::Drucker>();
      drucker->WhereToPrint = 2;
      drucker->setScaleMode(6);
      drucker->setOrientation(1);
      core::setDrucker(std::move(drucker));
      pages.windows[static_cast<std::size_t>(i)]->Draw_Form(QStringLiteral("PRINTER"));
    }
    core::resetDrucker();
    // Comes after all pages, since they share one document, and reports whether it could be
    // finished.
    if (!platform::currentPrinter().EndDoc()) return state.SkipWithError("the document failed");
  }
  // These globals outlive the function, so they are cleared for whatever benchmark runs next.
  forms::resetPrintRun();
  forms::setPrintServices(nullptr);
  platform::setCurrentPrinter(nullptr);
}
BENCHMARK(Pair_PagePrint_Ours)->Unit(benchmark::kMillisecond);

// The same texts, field values, lines and ovals drawn with plain QPainter calls into a QPdfWriter.
void Pair_PagePrint_Baseline(benchmark::State& state) {
  QTemporaryDir dir;
  GenevaPages pages;
  if (static_cast<int>(pages.windows.size()) < kPages) return state.SkipWithError("fewer than forty pages opened");
  for (auto _ : state) bench_pages::drawPlain(pages, dir.path() + QStringLiteral("/baseline.pdf"));
}
BENCHMARK(Pair_PagePrint_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
