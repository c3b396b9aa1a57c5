/*
 * Times the writing of an XML declaration from a map, through exchange::BuildMapXml and through
 * libxml2's own text writer followed by validation. One shared fixture generates the map and the
 * matching schema from the same table of leaf kinds, which also holds the values the baseline
 * writes, so the two sides work on the same 500 leaves. The first benchmark points the global
 * project settings at the fixture's folder and passes its buffer through the page globals; the
 * second uses the schema already parsed in memory.
 */
#include "core/Projekt.h"
#include "core/Texts.h"
#include "exchange/MapXml.h"
#include "exchange/MapXmlState.h"
#include "forms/PageGlobals.h"
#include "platform/Dialogs.h"
#include "tests/support/QuietDialogs.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xmlwriter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGroups = 50;
constexpr int kLeaves = 10;

const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n");

// The five kinds of leaf: the map's constant, the value written after the checks, the
// schema's type of the element.
struct Kind {
  const char* mapValue;
  // Holds a plain & where the map value has the escaped form, because xmlTextWriterWriteElement
  // escapes the text itself.
  const char* written;
  const char* type;
};
// 1'234.50 loses its apostrophe and decimals to be an integer, 7 gains a zero to fit the two-digit
// pattern of Code, and wahr becomes the boolean 1.
const Kind kKinds[] = {
    {"1'234.50", "1234", "type=\"xs:integer\""},
    {"Société  &amp;  Cie", "Société & Cie", ""},
    {"31.12.2014", "2014-12-31", "type=\"xs:date\""},
    {"7", "07", "type=\"Code\""},
    {"wahr", "1", "type=\"xs:boolean\""},
};

QString leafName(int group, int leaf) { return QStringLiteral("W%1_%2").arg(group).arg(leaf); }

// A map of 50 containers with ten leaves each, and the schema that declares every element.
struct Fixture {
  QTemporaryDir dir;
  QString schemaPath;
  xmlSchemaPtr schema = nullptr;

  Fixture() {
    QString map = QStringLiteral("<Deklaration>\n");
    QString xsd = QStringLiteral(
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
        "<xs:simpleType name=\"Code\"><xs:restriction base=\"xs:string\"><xs:pattern value=\"\\d\\d\"/>"
        "</xs:restriction></xs:simpleType>\n"
        "<xs:element name=\"Deklaration\"><xs:complexType><xs:sequence>\n");
    // Map and schema grow side by side, since an xs:sequence accepts its elements only in the
    // declared order.
    for (int g = 0; g < kGroups; ++g) {
      map += QStringLiteral("<Gruppe%1>\n").arg(g);
      xsd += QStringLiteral("<xs:element name=\"Gruppe%1\"><xs:complexType><xs:sequence>\n").arg(g);
      for (int l = 0; l < kLeaves; ++l) {
        // Each group holds every kind twice: leaves 2 and 7 are both dates, so W3_7 carries
        // 31.12.2014 in the map and 2014-12-31 in the baseline.
        const Kind& kind = kKinds[l % 5];
        map += QStringLiteral("  <%1>CT¦%2</%1>\n").arg(leafName(g, l), QString::fromUtf8(kind.mapValue));
        if (l % 5 == 1)
          xsd += QStringLiteral("<xs:element name=\"%1\"><xs:simpleType><xs:restriction base=\"xs:string\">"
                                "<xs:maxLength value=\"40\"/></xs:restriction></xs:simpleType></xs:element>\n")
                     .arg(leafName(g, l));
        else
          xsd += QStringLiteral("<xs:element name=\"%1\" %2/>\n").arg(leafName(g, l), QLatin1String(kind.type));
      }
      map += QStringLiteral("</Gruppe%1>\n").arg(g);
      xsd += QStringLiteral("</xs:sequence></xs:complexType></xs:element>\n");
    }
    map += QStringLiteral("</Deklaration>\n");
    xsd += QStringLiteral("</xs:sequence></xs:complexType></xs:element>\n</xs:schema>\n");

    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir.path() + QStringLiteral("/SprachWahl.xml"));
    const QString folder = dir.path() + QStringLiteral("/GR/");
    // write() does nothing when the file cannot be opened, so the folder has to exist first.
    QDir().mkpath(folder);
    write(folder + QStringLiteral("GR15J_map.xml"), map.toUtf8());
    schemaPath = folder + QStringLiteral("schema.xsd");
    // Kept in a variable because libxml2 reads the schema from this memory during xmlSchemaParse,
    // without a copy of its own.
    const QByteArray schemaBytes = xsd.toUtf8();
    write(schemaPath, schemaBytes);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(schemaBytes.constData(), static_cast<int>(schemaBytes.size()));
    schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
  }
  ~Fixture() { xmlSchemaFree(schema); }

  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
};

Fixture& fixture() {
  // Built on the first call and kept until the program ends, so both benchmarks use the same
  // generated leaves and schema.
  static Fixture f;
  return f;
}

void Pair_MapXml_Ours(benchmark::State& state) {
  Fixture& f = fixture();
  auto previous = platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  core::Projekt& p = core::gProjekt();
  p.Pfad = f.dir.path() + QLatin1Char('/');
  p.setKanton(QStringLiteral("GR"));
  p.setYear(2015);
  p.NatJur = QStringLiteral("J");
  p.Sprachwahl = 1;
  core::resetSprachTexts();
  exchange::resetMapXmlState();
  const QString list = f.schemaPath + QChar(0xFF);
  for (auto _ : state) {
    // Set anew in each pass so that none begins with the text the previous one left.
    forms::pageGlobals().gBarcodeData = kDeclaration;
    const QString messages = exchange::BuildMapXml(QStringLiteral("Deklaration"), list, 0);
    // An empty text is the sign of success; of any other the first 200 characters are reported.
    if (!messages.isEmpty()) state.SkipWithError(messages.left(200).toStdString().c_str());
    benchmark::DoNotOptimize(forms::pageGlobals().gBarcodeData.data());
  }
  exchange::resetMapXmlState();
  forms::resetPageGlobals();
  platform::setDialogs(std::move(previous));
}

// The same elements and values written with libxml2's text writer, then validated against
// the same schema: what the writer does once its checks are done.
void Pair_MapXml_Baseline(benchmark::State& state) {
  Fixture& f = fixture();
  // Names and values are turned into bytes before timing starts; group 3, leaf 7 stands at index
  // 37.
  std::vector<std::pair<QByteArray, QByteArray>> leaves;
  for (int g = 0; g < kGroups; ++g)
    for (int l = 0; l < kLeaves; ++l) leaves.emplace_back(leafName(g, l).toUtf8(), QByteArray(kKinds[l % 5].written));
  for (auto _ : state) {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    xmlTextWriterStartDocument(writer, "1.0", "ISO-8859-1", nullptr);
    xmlTextWriterStartElement(writer, BAD_CAST "Deklaration");
    for (int g = 0; g < kGroups; ++g) {
      xmlTextWriterStartElement(writer, BAD_CAST QByteArray("Gruppe" + QByteArray::number(g)).constData());
      for (int l = 0; l < kLeaves; ++l) {
        const auto& [name, value] = leaves[static_cast<std::size_t>(g * kLeaves + l)];
        xmlTextWriterWriteElement(writer, BAD_CAST name.constData(), BAD_CAST value.constData());
      }
      xmlTextWriterEndElement(writer);
    }
    xmlTextWriterEndElement(writer);
    xmlTextWriterEndDocument(writer);
    // Freeing the writer flushes it into the buffer, so the content is read only after this.
    xmlFreeTextWriter(writer);
    xmlDocPtr doc = xmlReadMemory(reinterpret_cast<const char*>(buffer->content), static_cast<int>(buffer->use), nullptr, nullptr,
                                  XML_PARSE_NONET);
    xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(f.schema);
    if (xmlSchemaValidateDoc(validator, doc) != 0) state.SkipWithError("baseline document invalid");
    xmlSchemaFreeValidCtxt(validator);
    xmlFreeDoc(doc);
    xmlBufferFree(buffer);
  }
}

}  // namespace

BENCHMARK(Pair_MapXml_Ours);
BENCHMARK(Pair_MapXml_Baseline);
