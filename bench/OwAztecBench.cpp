// The Obwalden Aztec content of the demo company's return in a started FISKJOW15, beside the
// same required work done plainly: the same forms read and computed through the layer, a
// record of the same shape appended for every value the forms hold, compressed with compress2
// at level 9 behind the same prefix and cut into the same chunks.
#include "bench/OpenDemoReturn.h"
#include "canton/ow/OwAztec.h"
#include "canton/ow/OwCantonLayer.h"
#include "core/CantonLayer.h"
#include "core/ValueStore.h"
#include "exchange/AztecContent.h"
#include "tools/demodata/DemoObwaldenReturn.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

// Lives for a whole benchmark: the base constructor installs the services, starts the build and
// opens the return, and the base destructor takes it down. Check open before use, since a failed
// start leaves the object constructed with open false.
struct OwDemoReturn : bench_start::OpenDemoReturn {
  OwDemoReturn()
      : OpenDemoReturn(canton::ow::obwaldenIdentity(), std::make_unique<canton::ow::OwCantonLayer>(), demodata::kSarnaheimReturn) {}
};

void Pair_OwAztecContent_Ours(benchmark::State& state) {
  OwDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  for (auto _ : state) {
    // The content is picked up afterwards from the exchange module, so asking for its chunk count
    // reads what this call left there.
    canton::ow::WriteBarcodeXml();
    benchmark::DoNotOptimize(exchange::aztecContent().chunks.size());
  }
}
BENCHMARK(Pair_OwAztecContent_Ours)->Unit(benchmark::kMillisecond);

// Appends to text in place, page by page up to and including lastPage, and within a page VA, then
// VN, then VR. The number in a record is 100 plus the index, so index 7 gives 107 in all three
// kinds and on every page. Empty fields leave no record.
void appendRecords(QString& text, const core::ValueArrays& a, int lastPage) {
  const QString crLf = QStringLiteral("\r\n");
  for (int page = 0; page <= lastPage; ++page) {
    for (const core::ValueArray* kind : {&a.VA, &a.VN, &a.VR}) {
      for (int i = 0; i <= kind->lastIndex(); ++i) {
        const QString& value = (*kind)(page, i);
        if (value.isEmpty()) continue;
        text += QStringLiteral("<WB>1;") + QString::number(100 + i) + QStringLiteral(";1;N;") + value + QStringLiteral(";<WE>") + crLf;
      }
    }
  }
}

void Pair_OwAztecContent_Baseline(benchmark::State& state) {
  OwDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  core::CantonLayer& layer = core::cantonLayer();
  const QString crLf = QStringLiteral("\r\n");
  for (auto _ : state) {
    QString text = QStringLiteral("00<VB>1;1;20150101;5;OW;1;2014;;;Fiskaro 21.0.1;J;<VE>") + crLf +
                   QStringLiteral("<HB>941;;Sarnaheim AG;;;Seestrasse 1;6060;Sarnen;<HE>") + crLf;
    // Reading comes before calculating, and both before appendRecords, which takes its values from
    // the store. The main form's values are in mainForm, where lastPage 3 covers the four pages A
    // to D; the second form's are in pages.
    layer.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    layer.KalkHauptformular();
    text += QStringLiteral("<FB>005;1;1;Steuererklärung;<FD>") + crLf;
    appendRecords(text, core::valueStore().mainForm, 3);
    text += QStringLiteral("<FE>") + crLf;
    layer.KantonLesen(QStringLiteral("SRA SR"), QStringLiteral("AB--"));
    layer.KalkForm(QStringLiteral("SR"));
    text += QStringLiteral("<FB>089;1;1;Spartenrechnung;<FD>") + crLf;
    appendRecords(text, core::valueStore().pages, 0);
    text += QStringLiteral("<FE>") + crLf;
    const QByteArray bytes = text.toLatin1();
    // compressBound gives the worst-case size, so compress2 can't run out of room. The variable
    // works both ways: it passes the room in and holds the number of bytes written afterwards.
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray packed(static_cast<qsizetype>(length), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(bytes.constData()),
              static_cast<uLong>(bytes.size()), 9);
    packed.truncate(static_cast<qsizetype>(length) - 2);
    // The size put in front is that of the text before compression, padded to eight digits: 12345
    // bytes give "0500012345", then "1", then the number filled up to 50 characters.
    const QString final = QStringLiteral("05%1").arg(bytes.size(), 8, 10, QLatin1Char('0')) + QStringLiteral("1") +
                          QStringLiteral("941").leftJustified(50) + QString::fromLatin1(packed) + QStringLiteral("<#E>");
    const auto k = static_cast<int>(final.size());
    // Rounds up to chunks of at most 750 characters before their headers. For k = 1600 this is
    // 2349 / 750 = 3 chunks with a piece of 533; the last chunk takes the remaining 534. The fixed
    // prefix keeps k above zero, so count is at least 1.
    const int count = (k + 749) / 750;
    const int piece = k / count;
    QStringList chunks;
    for (int i = 1; i <= count; ++i)
      chunks << QStringLiteral("<AZ%1>;").arg(i) + final.mid((i - 1) * piece, i < count ? piece : k - (i - 1) * piece);
    benchmark::DoNotOptimize(chunks.size());
  }
}
BENCHMARK(Pair_OwAztecContent_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
