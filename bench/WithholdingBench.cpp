/*
 * Times the withholding-tax calculation of a filled return against zint encoding the barcode data
 * alone. The fixture resets the program state, registers a barcode renderer for the whole program
 * and fills the page, the table context and the switches. It must outlive every calculation run on
 * it, because its destructor removes the renderer again. The first bench copies the page for each
 * run; the second builds its data once and times only the symbol.
 */
#include "core/ValueStore.h"
#include "exchange/PageCodeSymbols.h"
#include "federal/FormCalculations.h"
#include "federal/WithholdingBarcode.h"
#include "forms/Barcodes.h"
#include "tests/federal/TableContext.h"
#include "tests/support/CoreFixture.h"

#include <benchmark/benchmark.h>

#include <zint.h>

namespace {

using federal_testing::TableContext;

// The Aztec renderer of the program behind the form engine's interface.
class AztecRenderer final : public forms::BarcodeRoutines {
 public:
  // Passes the request on unchanged, so the form engine reaches the real drawing routine through
  // its interface.
  void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment, const QString& outputPath,
                       bool noComment) override {
    exchange::DrawAztecSymbol(content, symbolName, comment, outputPath, noComment);
  }
};

// Page A of form 103 with its number, dates, four share lines, the sheets' tax and every switch.
struct FilledReturn {
  core::ValueArrays page = core::ValueStore().pages;
  core::ValueArrays main = core::ValueStore().mainForm;
  TableContext context;

  FilledReturn() {
    testing_support::resetProgramState();
    // The registration is global, not part of this object, so two fixtures alive at once would
    // share it and the first one destroyed would remove it for both.
    forms::setBarcodeRoutines(std::make_unique<AztecRenderer>());
    context.canton = QStringLiteral("GE");
    context.formCode = QStringLiteral("VS");
    context.pageLetter = QStringLiteral("A");
    context.address = {"Alpha SA", "Rue du Lac 1", "", "1204 Genève", ""};
    context.columns = {{"BeginnGJahr", "01.01.2015"}, {"EndeGJahr", "31.12.2015"}, {"Zustandig", "Anne Muster"},
                       {"TelGSt", "022 111 11 11"}};
    context.records = {{"VTA 0", TableContext::record({"350.05"})}, {"Y01 0", TableContext::record({"120.40"})}};
    page.VA(0, 8) = QStringLiteral("1234567");
    page.VA(0, 12) = QStringLiteral("31.12.2015");
    page.VA(0, 13) = QStringLiteral("15.04.2015");
    page.VA(0, 14) = QStringLiteral("20.04.2015");
    // Each share line takes three neighbouring VA fields, every second VN field and one VA field
    // from 43 on. Line i = 1 fills VA 18 to 20, VN 3 and VA 44, with 13000.50 and 2000 in VA 19
    // and 20 and 5000.50 in VN 3.
    for (int i = 0; i < 4; ++i) {
      page.VA(0, 15 + 3 * i) = QStringLiteral("Namenaktien");
      page.VA(0, 16 + 3 * i) = QStringLiteral("%1.50").arg(12000 + 1000 * i);
      page.VA(0, 17 + 3 * i) = QStringLiteral("%1").arg(1000 * (i + 1));
      page.VN(0, 1 + 2 * i) = QStringLiteral("%1.50").arg(2500 * (i + 1));
      page.VA(0, 43 + i) = QStringLiteral("0101");
    }
    for (const int d : {1, 8, 9, 10, 11, 12}) page.VD(0, d) = QStringLiteral("1");
    // These switches are on page row 2, not on row 0 like the ones above.
    for (const int d : {0, 1, 2}) page.VD(2, d) = QStringLiteral("1");
  }
  ~FilledReturn() { forms::setBarcodeRoutines(nullptr); }
};

void Pair_WithholdingReturn_Ours(benchmark::State& state) {
  FilledReturn filled;
  for (auto _ : state) {
    // A fresh copy keeps the fields written by one run out of the next run's input.
    core::ValueArrays page = filled.page;
    federal::CalcRun run{page, filled.main, filled.context, nullptr};
    federal::CalcFormVSPG(run);
    benchmark::DoNotOptimize(page.VN(0, 12));
  }
}

// zint alone encoding the same data into a bitmap.
void Pair_WithholdingReturn_Baseline(benchmark::State& state) {
  FilledReturn filled;
  // Built before the loop from the page as filled, with no calculation run on it. The byte array
  // stays alive through the loop because zint is given a bare pointer into it.
  const QByteArray data = federal::buildWithholdingBarcode(QStringLiteral("VSA"), filled.page, std::nullopt).toLatin1();
  for (auto _ : state) {
    // A new symbol per iteration, so the timing includes its allocation and release, and no bitmap
    // is left over from the run before.
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_AZTEC;
    symbol->scale = 5;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    benchmark::DoNotOptimize(
        ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<int>(data.size()), 0));
    benchmark::DoNotOptimize(symbol->bitmap);
    // Frees the bitmap along with the symbol, so nothing may read it after this.
    ZBarcode_Delete(symbol);
  }
}

}  // namespace

BENCHMARK(Pair_WithholdingReturn_Ours);
BENCHMARK(Pair_WithholdingReturn_Baseline);
