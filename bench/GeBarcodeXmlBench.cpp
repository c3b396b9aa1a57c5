/*
 * Times the building of the Geneva barcode document from an open demo return against the same
 * stages done with plain SQL, libxml2 and libzip. DemoReturn opens the return and builds the
 * document once before either loop starts. The baseline parses a finished document into an Element
 * tree outside the timed loop; each pass then reads the stored rows, writes the tree as XML, zips
 * it and cuts the archive into numbered chunks. The rows are only split and counted, since the XML
 * comes from the tree and not from them.
 */
#include "bench/RawSql.h"
#include "bench/OpenDemoReturn.h"
#include "canton/ge/GeBarcodeXml.h"
#include "clients/KundeInit.h"
#include "clients/Kunde.h"
#include "core/FederalForms.h"
#include "core/ScheduleHooks.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "exchange/Compression.h"
#include "exchange/InstallExchange.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"

#include <libxml/parser.h>
#include <libxml/xmlwriter.h>
#include <zip.h>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

// The demo company's return open in a started FISKJGE15, its barcode document built once, so
// that the securities form and the collected schedules are stored as a print finds them.
struct DemoReturn : bench_start::OpenDemoReturn {
  DemoReturn() : OpenDemoReturn(canton::ge::genevaIdentity(), std::make_unique<canton::ge::GeCantonLayer>(), 1) {
    if (open) core::cantonLayer().WriteBarcodeXml(false);
  }
  QString formData() const { return folders.data + QStringLiteral("GE/GE15J.MDB"); }
};

void Pair_WriteBarcodeXml_Ours(benchmark::State& state) {
  DemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  // The count can be tested here because the constructor has already built the document. With a
  // single symbol, the division over several symbols would not be part of what is timed.
  if (forms::pageGlobals().gBarcodeSymbolCount < 2) return state.SkipWithError("the document fits one symbol");
  for (auto _ : state) {
    core::cantonLayer().WriteBarcodeXml(false);
    benchmark::DoNotOptimize(forms::pageGlobals().gBarcodeData.data());
  }
}
BENCHMARK(Pair_WriteBarcodeXml_Ours)->Unit(benchmark::kMillisecond);

// An element of the document with its attributes and children, in UTF-8.
struct Element {
  QByteArray name;
  std::vector<std::pair<QByteArray, QByteArray>> attributes;
  std::vector<Element> children;
};

// Copies names, attributes and child elements in document order, calling itself for each nested
// element; text and comment nodes are left out. The copy owns its bytes, so the parsed document
// can be freed afterwards.
Element elementOf(const xmlNode* node) {
  Element e{reinterpret_cast<const char*>(node->name), {}, {}};
  for (const xmlAttr* a = node->properties; a; a = a->next) {
    // libxml2 allocates this string for the caller, hence the xmlFree once QByteArray has copied
    // it. A null value would become an empty QByteArray, whose constData() is still a valid empty
    // string for the writer.
    xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
    e.attributes.emplace_back(reinterpret_cast<const char*>(a->name), reinterpret_cast<const char*>(value));
    xmlFree(value);
  }
  for (const xmlNode* c = node->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) e.children.push_back(elementOf(c));
  return e;
}

void writeElement(xmlTextWriterPtr writer, const Element& e) {
  xmlTextWriterStartElement(writer, BAD_CAST e.name.constData());
  // Attributes have to come before the children, because the writer closes the start tag as soon
  // as a child element begins.
  for (const auto& [name, value] : e.attributes) xmlTextWriterWriteAttribute(writer, BAD_CAST name.constData(), BAD_CAST value.constData());
  for (const Element& child : e.children) writeElement(writer, child);
  xmlTextWriterEndElement(writer);
}

// The bytes packed as one deflated member of a zip archive held in memory.
QByteArray zipped(const QByteArray& member) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  // The archive takes over the caller's reference to the buffer and drops it in zip_close(). This
  // extra reference keeps the buffer alive so that the packed bytes can be read back;
  // zip_source_free() below releases it.
  zip_source_keep(buffer);
  // The final 0 tells libzip not to free the bytes, and it does not copy them either. They are
  // read when zip_close() compresses, so member must live until then.
  zip_source_t* source = zip_source_buffer(archive, member.constData(), static_cast<zip_uint64_t>(member.size()), 0);
  const zip_int64_t index = zip_file_add(archive, "fiskaro.xml", source, ZIP_FL_ENC_UTF_8);
  zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
  zip_close(archive);
  QByteArray out;
  if (zip_source_open(buffer) == 0) {
    // The end position gives the packed size, and the second seek returns to the start for the
    // read. If the buffer does not open, out stays empty.
    zip_source_seek(buffer, 0, SEEK_END);
    out.resize(static_cast<qsizetype>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(out.size()));
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  zip_error_fini(&error);
  return out;
}

// The return's stored pages, states and schedules read with plain bound statements and
// unscrambled, the document's elements written with libxml2's text writer, packed with plain
// libzip and cut into chunks of 790 bytes behind a ten-byte head.
void Pair_WriteBarcodeXml_Baseline(benchmark::State& state) {
  DemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  const QByteArray document = exchange::ansiBytes(canton::ge::barcode::BarcodeDocument(
      core::cantonLayer(), canton::ge::barcode::shippedMaps(),
      [](const QString& code, const QString& group, const QString& pages, bool noParent) {
        core::Speichern(false, code, group, pages, false, noParent, false, false);
      }));
  xmlDoc* parsed = xmlReadMemory(document.constData(), static_cast<int>(document.size()), nullptr, nullptr, XML_PARSE_NONET);
  if (!parsed) return state.SkipWithError("the document did not parse");
  const Element root = elementOf(xmlDocGetRootElement(parsed));
  xmlFreeDoc(parsed);
  const bench::RawConnection raw(demo.formData());
  const QString returnId = clients::returnContext().gOpenReturnId;
  for (auto _ : state) {
    qsizetype cells = 0;
    for (const char* table : {"FORMULARE", "ZUSTAND", "UEBERGABE"}) {
      // The first character of Kunde_Nr is the page letter and the return's id follows it, so for
      // return 1 this finds the rows A1, B1 and so on.
      QSqlQuery rows = raw.run(QStringLiteral("SELECT DBField, Wert FROM %1 WHERE substr(Kunde_Nr, 2) = ?").arg(QLatin1String(table)),
                               {returnId});
      while (rows.next()) cells += core::fnEnDeCr(rows.value(1)).split(QChar(0xFF)).size();
    }
    QSqlQuery schedules = raw.run(QStringLiteral("SELECT Key, Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ?"), {returnId});
    while (schedules.next()) cells += core::fnEnDeCr(schedules.value(1)).split(QChar(0xA6)).size();
    benchmark::DoNotOptimize(cells);

    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    // libxml2 holds names and values in UTF-8; the encoding named here makes the writer convert
    // them to Latin-1, so it must be set before the first element.
    xmlTextWriterStartDocument(writer, "1.0", "ISO-8859-1", nullptr);
    writeElement(writer, root);
    xmlTextWriterEndDocument(writer);
    // Freeing the writer flushes what it still holds into the buffer, so this must come before the
    // content is read.
    xmlFreeTextWriter(writer);
    const QByteArray archive =
        zipped(QByteArray(reinterpret_cast<const char*>(buffer->content), static_cast<qsizetype>(buffer->use)));
    xmlBufferFree(buffer);

    QByteArray chunks;
    // Rounds up: 1580 bytes give 2 chunks, 1581 give 3, the last with a single byte.
    const qsizetype n = (archive.size() + 789) / 790;
    for (qsizetype i = 0; i < n; ++i) {
      const QByteArray part = archive.mid(i * 790, 790);
      // The length includes the head: six fixed bytes, two for the length with the high byte
      // first, one for the chunk's number from 1 and one for the count. A full chunk of 790 has
      // length 800, written as 03 20 in hexadecimal.
      const qsizetype length = part.size() + 10;
      // The size is passed because the bytes contain zeros, at which a plain C string would end.
      chunks += QByteArray::fromRawData("\0\0\x07\xD0\0\0", 6);
      chunks += static_cast<char>(length >> 8);
      chunks += static_cast<char>(length & 0xFF);
      chunks += static_cast<char>(i + 1);
      chunks += static_cast<char>(n);
      chunks += part;
    }
    benchmark::DoNotOptimize(chunks.data());
  }
}
BENCHMARK(Pair_WriteBarcodeXml_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
