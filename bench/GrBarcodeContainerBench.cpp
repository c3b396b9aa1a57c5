// The Graubünden symbol file of a prepared XML: compressed, packed in the tagged container with
// its digest and written out, beside zlib, OpenSSL's SHA-1 and the same bytes written directly.
#include "canton/common/ZubTagsHelper.h"
#include "core/Projekt.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "platform/TempDir.h"

#include <openssl/sha.h>

#include <QSaveFile>

#include <benchmark/benchmark.h>

#include <zlib.h>

namespace {

// 60 KB of return XML in ISO-8859-1.
const QByteArray& xmlBytes() {
  static const QByteArray bytes = [] {
    QByteArray xml("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n<Deklaration>");
    for (int i = 0; xml.size() < 60 * 1024; ++i)
      xml += QStringLiteral("<Schuld ID=\"%1\"><NRowNr>%2</NRowNr><Glaeubiger>Bündner Kantonalbank %1</Glaeubiger><Betrag>%3</Betrag></Schuld>")
                 .arg(i)
                 .arg(i + 1)
                 .arg(i * 12345)
                 .toLatin1();
    return xml + "</Deklaration>";
  }();
  return bytes;
}

canton::ZubTagsHelper tags() {
  canton::ZubTagsHelper helper;
  helper.Kanton = QStringLiteral("GR");
  helper.SteuerJahr = QStringLiteral("2014");
  helper.Typ = canton::ZubTagsHelper::TYP_JP;
  helper.PersID = QStringLiteral("123456789");
  helper.Version = QStringLiteral("15.0 A");
  return helper;
}

void Pair_GrBarcodeContainer_Ours(benchmark::State& state) {
  core::gProjekt().setKanton(QStringLiteral("GR"));
  const canton::ZubTagsHelper helper = tags();
  for (auto _ : state) {
    forms::PageGlobals& g = forms::pageGlobals();
    g.gBarcodeData = helper.PackDataString(exchange::fnCompress(xmlBytes()));
    benchmark::DoNotOptimize(exchange::fnCreatePDF(0));
    g.gBarcodeData.clear();
  }
}

QByteArray tag(char type, const char* name, const QByteArray& value) {
  const QByteArray body = QByteArray(name) + '=' + value;
  const qsizetype length = body.size() + 3;
  QByteArray out;
  out += static_cast<char>((length / 255) % 255);
  out += static_cast<char>(length % 255);
  out += type;
  return out + body;
}

void Pair_GrBarcodeContainer_Baseline(benchmark::State& state) {
  const QByteArray& xml = xmlBytes();
  const QString path = platform::tempDir() + QStringLiteral("/barcode.fisk");
  for (auto _ : state) {
    uLongf length = compressBound(static_cast<uLong>(xml.size()));
    QByteArray data(static_cast<qsizetype>(length), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(data.data()), &length, reinterpret_cast<const Bytef*>(xml.constData()),
              static_cast<uLong>(xml.size()), 9);
    data.truncate(static_cast<qsizetype>(length));
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()), digest);
    const QByteArray block = tag('A', "context", "tarvaCH") + tag('A', "vendor", "Velmont") +
                             tag('B', "sha-1", QByteArray(reinterpret_cast<const char*>(digest), SHA_DIGEST_LENGTH)) +
                             tag('A', "kanton", "GR") + tag('A', "steuerjahr", "2014") + tag('A', "type", "jur") +
                             tag('A', "persid", "123456789") + tag('A', "produkt", "Fiskaro") + tag('A', "version", "15.0 A");
    QByteArray out("zub21", 5);
    out += '\0';
    const auto n = static_cast<quint32>(block.size());
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((n >> shift) & 0xFF);
    out += block + data + "\r\n";
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      file.write(out);
      file.commit();
    }
  }
}

}  // namespace

BENCHMARK(Pair_GrBarcodeContainer_Ours);
BENCHMARK(Pair_GrBarcodeContainer_Baseline);
