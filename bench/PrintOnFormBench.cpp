/*
 * Times drawing one Geneva form page forty times into a PDF, through PrintOnForm and with plain
 * QPainter calls. MainPageA puts the settings and field values into process-wide state and reads
 * the position records, and both benchmarks build it before their loops. On the PrintOnForm side,
 * a Drucker bound to the current printer's device context must be installed before a page is
 * drawn, and EndDoc completes the document within the timed pass.
 */
#include "core/Drucker.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/PageContent.h"
#include "forms/PrintFlags.h"
#include "forms/PrintRun.h"
#include "forms/ScreenDrawing.h"
#include "platform/Dialogs.h"
#include "platform/PdfPrinter.h"
#include "printing/Drucker.h"
#include "printing/PosSource.h"
#include "printing/PrintOnForm.h"
#include "tests/support/QuietDialogs.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 40;
const QString kPageFolder = QStringLiteral(FISKARO_PROGRAM_DIR "GE/BMP15_jur/");

// The Geneva main page A with a value in every field, its fields and its shipped position file.
struct MainPageA {
  std::unique_ptr<platform::Dialogs> previous;
  forms::PageContent content;
  forms::ScreenDrawState state;
  std::vector<printing::PosRecord> records;

  MainPageA() : previous(platform::setDialogs(std::make_unique<testing_support::QuietDialogs>())) {
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    p.setMMFPfad(kPageFolder);
    // The program folder with its language file, and the page folder with its flag files.
    p.Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
    p.VXSPfad = kPageFolder;
    // Both axes get the same factor, about 1.27. The baseline applies the 125/126 part of it to
    // its own positions.
    core::runState().gDrMultX = core::runState().gDrMultY = 1.28 * 125 / 126;
    core::TaxForm& f = core::gTaxForm();
    f.Name = QStringLiteral("GH");
    f.page = QStringLiteral("A");
    f.DBField = QStringLiteral("GHS");
    // The value is the last index, not a count: 53 goes with the 54 fields 0 to 53 filled below,
    // and the 1 in AnzVN with two fields.
    f.AnzVA = 53;
    f.AnzVN = 1;
    f.AnzVR = -1;
    f.AnzFPF = -1;
    state.bolIsGH = true;
    for (int i = 0; i <= 53; ++i) {
      // Keys are padded to three digits, so field 7 is stored under "007". The value itself goes
      // into the shared store at the plain index 7.
      content.colVA.add(std::make_unique<forms::Eingaben>(), QString::number(i).rightJustified(3, QLatin1Char('0')));
      core::GHVA()(0, i) = QStringLiteral("Lumen SA ") + QString::number(i);
    }
    for (int i = 0; i <= 1; ++i) {
      content.colVN.add(std::make_unique<forms::Eingaben>(), QString::number(i).rightJustified(3, QLatin1Char('0')));
      core::GHVN()(0, i) = QStringLiteral("1234567.5");
    }
    QFile file(kPageFolder + QStringLiteral("GE15GHA.POS"));
    // If the file does not open, records stays empty, and the size check at the start of each
    // benchmark reports it.
    if (file.open(QIODevice::ReadOnly)) records = printing::readPosRecords(file.readAll());
  }
  ~MainPageA() {
    core::resetValueStore();
    core::resetSprachTexts();
    platform::setDialogs(std::move(previous));
  }
};

// Each pass writes one document of kPages pages, drawing the same content every time, so the cost
// per page is the pass time divided by forty.
void Pair_PrintOnForm_Ours(benchmark::State& state) {
  QTemporaryDir dir;
  MainPageA page;
  // The 56 records are the 54 text fields plus the two amounts that MainPageA fills.
  if (page.records.size() != 56) return state.SkipWithError("the position file of GHA is missing");
  platform::setCurrentPrinter(platform::openPdfPrinter());
  for (auto _ : state) {
    platform::setPendingPdfFile(dir.path() + QStringLiteral("/ours.pdf"));
    for (int i = 0; i < kPages; ++i) {
      // The first page needs no call; a NewPage before it as well would make 41 page steps instead
      // of 40.
      if (i > 0) platform::currentPrinter().NewPage();
      // Every page gets a fresh Drucker, and its device context is set before ownership passes to
      // the core, because the local pointer is empty after the move.
      auto drucker = std::make_unique<printing::Drucker>();
      drucker->WhereToPrint = 1;
      drucker->sethDC(platform::currentPrinter().hDC());
      core::setDrucker(std::move(drucker));
      printing::PrintOnForm(page.content, page.state, 0, 0);
    }
    // Drops the last page's Drucker, which was given the printer's device context, before the
    // document is ended.
    core::resetDrucker();
    if (!platform::currentPrinter().EndDoc()) return state.SkipWithError("the document failed");
  }
  forms::resetPrintRun();
  platform::setCurrentPrinter(nullptr);
}
BENCHMARK(Pair_PrintOnForm_Ours)->Unit(benchmark::kMillisecond);

// The same texts at the same positions in the same font, right-aligned amounts included,
// drawn with plain QPainter calls into a QPdfWriter.
void Pair_PrintOnForm_Baseline(benchmark::State& state) {
  QTemporaryDir dir;
  MainPageA page;
  if (page.records.size() != 56) return state.SkipWithError("the position file of GHA is missing");
  constexpr int dpi = 600;
  // Dots per millimetre: 600 / 25.4 is about 23.6, so a position of 100 mm lies some 2362 dots
  // from the origin before scaling.
  const double px = dpi / 25.4;
  const double scale = 125.0 / 126.0;
  for (auto _ : state) {
    QPdfWriter writer(dir.path() + QStringLiteral("/baseline.pdf"));
    writer.setResolution(dpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (int i = 0; i < kPages; ++i) {
      if (i > 0) writer.newPage();
      for (std::size_t r = 0; r < page.records.size(); ++r) {
        const printing::PosRecord& record = page.records[r];
        // Relies on the order of the position file: records 0 to 53 take the text of the same
        // index, and 54 and 55 are the amounts.
        const bool amount = r >= 54;
        const QString text = amount ? QStringLiteral("1'234'567.50") : core::GHVA()(0, static_cast<int>(r));
        const double shift = amount ? 2.12 * 12 - metrics.horizontalAdvance(text) / px : 0;
        painter.drawText(QPointF((record.X + shift) * scale * px, record.Y * scale * px + metrics.ascent()), text);
      }
    }
    // Ends painting while the writer still exists, so finishing the PDF counts towards the timed
    // pass.
    painter.end();
  }
}
BENCHMARK(Pair_PrintOnForm_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
