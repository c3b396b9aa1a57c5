/*
 * Compares the exchange code with direct library calls in two pairs: PDF417 symbols against zint,
 * and text compression against zlib. Each pair draws on one shared input, built on first use and
 * constant afterwards, which its benchmarks fetch before their timed loops.
 */
#include "exchange/BarcodeChunks.h"
#include "exchange/Compression.h"
#include "exchange/Pdf417Symbol.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <zint.h>
#include <zlib.h>

namespace {

// Eight records of 800 bytes, as the Geneva content writer frames a return's data.
const QByteArray& genevaData() {
  static const QByteArray data = [] {
    // The fixed seed yields the same bytes in every process, so results of separate runs stay
    // comparable.
    QRandomGenerator generator(2015);
    QByteArray bytes(8 * exchange::kChunkBytes, '\0');
    for (char& c : bytes) c = static_cast<char>(generator.bounded(256));
    return bytes;
  }();
  return data;
}

// 40 KB of barcode XML.
const QString& xmlText() {
  static const QString text = [] {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><steuererklaerung>");
    // The size is tested before each append, so the text ends a little above 40 * 1024 characters.
    // Entry 2 has the number "A002" and the amount 2469.00.
    for (int i = 0; xml.size() < 40 * 1024; ++i)
      xml += QStringLiteral("<feld nr=\"A%1\">Société générale de Genève %2</feld>").arg(i, 3, 10, QLatin1Char('0')).arg(i * 1234.5, 0, 'f', 2);
    return xml + QStringLiteral("</steuererklaerung>");
  }();
  return text;
}

void Pair_GenevaSymbols_Ours(benchmark::State& state) {
  const QByteArray& data = genevaData();
  for (auto _ : state)
    for (int n = 1; n <= 8; ++n) {
      // chunk is asked for numbers 1 to 8, while the baseline counts from 0 and computes byte
      // offsets itself.
      exchange::Pdf417Symbol symbol;
      benchmark::DoNotOptimize(symbol.encode(exchange::chunk(data, n), {6, 20, 0, 0, {}}));
    }
}

void Pair_GenevaSymbols_Baseline(benchmark::State& state) {
  const QByteArray& data = genevaData();
  for (auto _ : state)
    for (int n = 0; n < 8; ++n) {
      zint_symbol* symbol = ZBarcode_Create();
      symbol->symbology = BARCODE_PDF417;
      symbol->option_1 = 6;
      symbol->option_2 = 20;
      symbol->show_hrt = 0;
      benchmark::DoNotOptimize(ZBarcode_Encode_and_Buffer_Vector(
          symbol, reinterpret_cast<const unsigned char*>(data.constData()) + n * exchange::kChunkBytes, exchange::kChunkBytes, 0));
      // Each created symbol must be deleted within its pass, or every run would leak eight of
      // them.
      ZBarcode_Delete(symbol);
    }
}

void Pair_Compress_Ours(benchmark::State& state) {
  const QString& text = xmlText();
  for (auto _ : state) benchmark::DoNotOptimize(exchange::fnCompress(text, false));
  state.SetBytesProcessed(state.iterations() * text.size());
}

void Pair_Compress_Baseline(benchmark::State& state) {
  // The conversion to bytes happens once, outside the timing; fnCompress takes the QString itself.
  const QByteArray bytes = exchange::ansiBytes(xmlText());
  for (auto _ : state) {
    // compress2 reads length as the buffer's capacity and overwrites it with the compressed size,
    // so it is set anew in each run. compressBound gives the worst case, so the output always
    // fits.
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray out(static_cast<qsizetype>(length), Qt::Uninitialized);
    benchmark::DoNotOptimize(compress2(reinterpret_cast<Bytef*>(out.data()), &length,
                                       reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uLong>(bytes.size()), 9));
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

}  // namespace

BENCHMARK(Pair_GenevaSymbols_Ours);
BENCHMARK(Pair_GenevaSymbols_Baseline);
BENCHMARK(Pair_Compress_Ours);
BENCHMARK(Pair_Compress_Baseline);
