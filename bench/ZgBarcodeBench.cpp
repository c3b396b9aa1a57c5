// The Zug barcode text of the demo company's return in a started FISKJZG15, beside the same
// required work done directly: the stored pages and states read with plain bound queries,
// unscrambled with the program's scrambler, the head, personal and form records built by
// concatenation from the Zug part of the barcode map, compressed with zlib at level 9 and
// written to a file.
#include "bench/OpenDemoReturn.h"
#include "bench/RawSql.h"
#include "canton/zg/ZgBarcode.h"
#include "canton/zg/ZgCantonLayer.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "exchange/BarcodeMap.h"
#include "platform/TempDir.h"
#include "tools/demodata/DemoZugReturn.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

// Ties the demo-return opener to the Zug identity, the Zug layer and one fixed return. Both
// benchmarks build it before their timed loop and test open first, since what they read comes from
// that return.
struct ZgDemoReturn : bench_start::OpenDemoReturn {
  ZgDemoReturn() : OpenDemoReturn(canton::zg::zugIdentity(), std::make_unique<canton::zg::ZgCantonLayer>(), demodata::kLorzenauReturn) {}
};

void Pair_ZgBarcodeXml_Ours(benchmark::State& state) {
  ZgDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  for (auto _ : state) benchmark::DoNotOptimize(canton::zg::WriteBarcodeXml());
}
BENCHMARK(Pair_ZgBarcodeXml_Ours)->Unit(benchmark::kMillisecond);

// A missing field and a value that is not text both give an empty string, so callers can chain
// remove, left or trimmed without a check.
QString master(const char* key) {
  const QString name = QLatin1String(key);
  if (!core::gFelder().Contains(name)) return {};
  const core::Variant& value = core::gFelder().Item(name).Wert;
  if (const auto* text = value.as<QString>()) return *text;
  return {};
}

// A semicolon separates fields and a line break ends a record, so either one inside a value would
// shift what follows. Each is replaced by one blank, which keeps the length: "A;B" becomes "A B".
QString blanked(QString value) {
  for (QChar& c : value)
    if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return value;
}

// One form entry of the map: number, sequence, count, title and the groups of its page keys.
struct Entry {
  QString number, sequence, count, title;
  QStringList groups;
};

// Collects the entries inside the ZG element in document order. A file that cannot be opened gives
// an empty list, and the text then holds only the head and personal records.
std::vector<Entry> mapEntries(const QString& path) {
  QFile file(path);
  std::vector<Entry> entries;
  if (!file.open(QIODevice::ReadOnly)) return entries;
  QXmlStreamReader xml(&file);
  bool inZug = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("ZG")) inZug = false;
      continue;
    }
    if (xml.name() == QLatin1String("ZG")) inZug = true;
    if (!inZug) continue;
    if (xml.name() == QLatin1String("e")) entries.emplace_back();
    // Values sit in elements with two-character names starting with h, so the e element that
    // opened the entry drops out here. An h element before the first e has no entry to fill.
    if (entries.empty() || xml.name().size() != 2 || xml.name().at(0) != QLatin1Char('h')) continue;
    const int item = xml.name().at(1).digitValue();
    // The value is in the second child: step into the first child, skip to its end, then move to
    // the next start element and read its text.
    xml.readNextStartElement();
    xml.skipCurrentElement();
    xml.readNextStartElement();
    const QString value = xml.readElementText();
    Entry& e = entries.back();
    if (item == 0) e.number = value;
    if (item == 1) e.sequence = value;
    if (item == 2) e.count = value;
    if (item == 3) e.title = value;
    if (item == 4)
      for (const QString& key : value.split(QStringLiteral("¦"))) e.groups << key.left(3);
  }
  return entries;
}

// The fixture, connection and paths are set up once; reading, map parsing, text building,
// compression and the file write are repeated in every pass and so are timed.
void Pair_ZgBarcodeXml_Baseline(benchmark::State& state) {
  ZgDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  const bench::RawConnection forms(core::gProjDB()->path());
  const QString returnId = QString::number(demodata::kLorzenauReturn);
  const QString path = platform::tempDir() + QStringLiteral("/baseline-barcode.fisk");
  const QString mapPath = exchange::cantonBarcodeMapPath();
  const core::Projekt& p = core::gProjekt();
  const QString crLf = QStringLiteral("\r\n");
  for (auto _ : state) {
    QHash<QString, QString> values, states;
    // The page letter leads in Kunde_Nr but trails in the hash key: for return 7, page B is read
    // as B7, and its field BLA is stored under BLAB.
    for (const char letter : {'A', 'B', 'C', 'D'}) {
      const QString kunde = QLatin1Char(letter) + returnId;
      for (const auto& row : forms.rows(QStringLiteral("SELECT DBField, Wert FROM FORMULARE WHERE Kunde_Nr = ?"), {kunde}))
        values.insert(row[0].toString() + QLatin1Char(letter), core::fnEnDeCr(row[1]));
      for (const auto& row : forms.rows(QStringLiteral("SELECT DBField, Wert FROM ZUSTAND WHERE Kunde_Nr = ?"), {kunde}))
        states.insert(row[0].toString() + QLatin1Char(letter), core::fnEnDeCr(row[1]));
    }
    QString text = QStringLiteral("<VB>1;1;") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                   QStringLiteral(";5;ZG;1;") + QString::number(p.Year() - 1) + QStringLiteral(";;Fiskaro ") +
                   QString::number(p.Year()) + QStringLiteral("jp;<VE>") + crLf;
    text += QStringLiteral("<HB>") + blanked(master("RegisterNr").remove(QLatin1Char('-')).trimmed()) + QStringLiteral(";;") +
            blanked(master("NameSt").left(30)) + QLatin1Char(';') + blanked(master("VornameSt").left(30)) + QStringLiteral(";;") +
            blanked(master("Strasse")) + QLatin1Char(';') + blanked(master("PLZ")) + QLatin1Char(';') + blanked(master("Ort")) +
            QStringLiteral(";<HE>") + crLf;
    for (const Entry& e : mapEntries(mapPath)) {
      // The part before the first ¦ sets the starting number; text that is no number starts at 0.
      int sequence = e.sequence.section(QStringLiteral("¦"), 0, 0).toInt();
      for (const QString& group : e.groups) {
        // A group counts when at least one of its four states is more than blanks. Skipped groups
        // use up no number: starting at 1 with the middle of three groups blank, the others get 1
        // and 2.
        bool stated = false;
        for (const char letter : {'A', 'B', 'C', 'D'})
          stated = stated || !states.value(group + QLatin1Char(letter)).trimmed().isEmpty();
        if (!stated) continue;
        text += QStringLiteral("<FB>") + e.number + QLatin1Char(';') + QString::number(sequence++) + QLatin1Char(';') + e.count +
                QLatin1Char(';') + e.title + QStringLiteral(";<FD>") + crLf;
        for (const char letter : {'A', 'B', 'C', 'D'})
          if (const QString page = values.value(group + QLatin1Char(letter)); !page.isEmpty())
            text += QStringLiteral("<WB>") + page + QStringLiteral(";<WE>") + crLf;
        text += QStringLiteral("<FE>") + crLf;
      }
    }
    const QByteArray bytes = text.toLatin1();
    // length goes in as the buffer's capacity and comes back as the packed size, so the buffer is
    // cut to it afterwards.
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray packed(static_cast<qsizetype>(length), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(bytes.constData()),
              static_cast<uLong>(bytes.size()), 9);
    packed.truncate(static_cast<qsizetype>(length));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      // The prefix holds the size before compression, padded to seven digits: 12345 bytes give
      // 05J0012345, then 1.
      file.write(QStringLiteral("05J%1").arg(bytes.size(), 7, 10, QLatin1Char('0')).toLatin1() + '1' + packed + "\r\n");
      file.close();
    }
    benchmark::DoNotOptimize(file.size());
  }
  QFile::remove(path);
}
BENCHMARK(Pair_ZgBarcodeXml_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
