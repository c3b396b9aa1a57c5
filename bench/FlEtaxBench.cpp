// The Liechtenstein e-tax XML of the demo company's return in a started FISKJFL15, beside the
// same required work done directly: each form the map names read and computed through the
// layer, the same elements written with libxml2's text writer in ISO-8859-1, zipped with libzip
// into a file, read back and put behind the header.
#include "bench/OpenDemoReturn.h"
#include "canton/fl/FlCantonLayer.h"
#include "canton/fl/FlEtaxXml.h"
#include "clients/KundeInit.h"
#include "core/BarcodeMapNode.h"
#include "core/CantonLayer.h"
#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/ValueStore.h"
#include "core/XmlDocument.h"
#include "exchange/BarcodeMap.h"
#include "exchange/InstallExchange.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "platform/TempDir.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "core/ScheduleHooks.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"

#include <libxml/xmlwriter.h>
#include <zip.h>

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The demo company's return open in a started FISKJFL15.
struct FlDemoReturn : bench_start::OpenDemoReturn {
  FlDemoReturn()
      : OpenDemoReturn(canton::fl::liechtensteinIdentity(), std::make_unique<canton::fl::FlCantonLayer>(),
                       demodata::kRheinbogenReturn) {}
};

void Pair_FlEtaxXml_Ours(benchmark::State& state) {
  FlDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  for (auto _ : state) benchmark::DoNotOptimize(core::cantonLayer().WriteBarcodeXml(false));
}
BENCHMARK(Pair_FlEtaxXml_Ours)->Unit(benchmark::kMillisecond);

// One row of a form of the map, as read once before the runs.
struct MapRow {
  QByteArray z, b, s, t;
  bool main;
  char kind;
  int index, page;
  QString literal;
};
struct MapForm {
  QByteArray fn, fseq, desc;
  QString key, code, pages;
  std::vector<MapRow> rows;
};

std::vector<MapForm> mapForms() {
  std::vector<MapForm> forms;
  const std::optional<core::XmlDocument> doc = core::XmlDocument::load(exchange::formBarcodeMapPath());
  if (!doc) return forms;
  for (const xmlNode* fl = doc->root()->children; fl; fl = fl->next) {
    if (fl->type != XML_ELEMENT_NODE || xmlStrcmp(fl->name, reinterpret_cast<const xmlChar*>("FL")) != 0) continue;
    for (const xmlNode* formular = fl->children; formular; formular = formular->next) {
      if (formular->type != XML_ELEMENT_NODE) continue;
      for (const xmlNode* child = formular->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        const core::BarcodeMapNode node = core::BarcodeMapNode::fromXml(child);
        MapForm form{node.headerValue(0).toLatin1(), node.headerValue(2).toLatin1(), node.headerValue(3).toLatin1(),
                     node.headerValue(4) + QLatin1Char(' ') + node.headerValue(5), node.headerValue(5), node.headerValue(6), {}};
        for (int k = 7; k < node.childCount(); ++k) {
          const core::BarcodeMapNode& r = *node.child(k);
          if (!r.childText(0).trimmed().isEmpty()) continue;
          bool numeric = false;
          const int index = r.childText(8).toInt(&numeric);
          form.rows.push_back({r.childText(2).toLatin1(), r.childText(1).toLatin1(), r.childText(3).toLatin1(),
                               r.childText(4).toLatin1(), r.childText(6) == QLatin1String("1"),
                               numeric && !r.childText(7).isEmpty() ? r.childText(7).at(0).toLatin1() : '\0', index,
                               r.childText(9).toInt(), numeric ? QString() : r.childText(8)});
        }
        forms.push_back(std::move(form));
      }
      break;
    }
  }
  return forms;
}

const xmlChar* x(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

void attribute(xmlTextWriterPtr writer, const char* name, const QString& value) {
  xmlTextWriterWriteAttribute(writer, x(name), reinterpret_cast<const xmlChar*>(value.toUtf8().constData()));
}

QString value(const MapRow& row) {
  if (!row.kind) return row.literal;
  core::ValueArrays& arrays = core::valueArrays(row.main);
  core::ValueArray& array = row.kind == 'A' ? arrays.VA : row.kind == 'N' ? arrays.VN : row.kind == 'R' ? arrays.VR : arrays.VD;
  QString text = array(row.page, row.index);
  if (row.t == "P" && text.toDouble() == 0) return {};
  if (row.t == "W" && text.toDouble() > 0) return QString::number(text.toDouble(), 'f', 3);
  return text;
}

void Pair_FlEtaxXml_Baseline(benchmark::State& state) {
  FlDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  const std::vector<MapForm> forms = mapForms();
  if (forms.empty()) return state.SkipWithError("the map has no form");
  core::CantonLayer& layer = core::cantonLayer();
  const QString zipPath = platform::tempDir() + QStringLiteral("/baseline.zip");
  const auto master = [](const char* column) { return core::feldTextIn(core::gFelder(), QLatin1String(column)); };
  for (auto _ : state) {
    layer.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    xmlTextWriterStartDocument(writer, "1.0", "ISO-8859-1", nullptr);
    xmlTextWriterStartElement(writer, x("doc"));
    xmlTextWriterStartElement(writer, x("ssh"));
    attribute(writer, "jahr", QStringLiteral("2014"));
    attribute(writer, "datum", QStringLiteral("20160314"));
    attribute(writer, "hersteller", QStringLiteral("5"));
    attribute(writer, "etax", QStringLiteral("JP"));
    attribute(writer, "version", QStringLiteral("1.0"));
    xmlTextWriterEndElement(writer);
    xmlTextWriterStartElement(writer, x("sph"));
    for (const auto& [name, column] : std::initializer_list<std::pair<const char*, const char*>>{
             {"firma", "NameSt"}, {"zusatz", "VornameSt"}, {"strasse", "Strasse"}, {"hnr", ""}, {"adresse", "Strasse"},
             {"postfach", "Postfach"}, {"plz", "PLZ"}, {"ort", "Ort"}, {"aktnr", "RegisterNr"}, {"peid", "PID"}})
      attribute(writer, name, *column ? master(column) : QString());
    attribute(writer, "gemsitz", canton::fl::GemeindeNummerFL(master("Ort")));
    attribute(writer, "biwae", core::GHVA()(0, 8));
    attribute(writer, "formzust", QStringLiteral("1"));
    attribute(writer, "von", master("BeginnGJahr"));
    attribute(writer, "bis", master("EndeGJahr"));
    attribute(writer, "iban", master("IBANNr"));
    xmlTextWriterEndElement(writer);
    for (const MapForm& form : forms) {
      layer.KantonLesen(form.key, form.pages);
      bool noRedraw = true;
      layer.KantonKalk(false, false, noRedraw, form.code);
      xmlTextWriterStartElement(writer, x("fh"));
      xmlTextWriterWriteAttribute(writer, x("fn"), x(form.fn.constData()));
      xmlTextWriterWriteAttribute(writer, x("fseq"), x(form.fseq.constData()));
      attribute(writer, "desc", QString::fromLatin1(form.desc));
      xmlTextWriterStartElement(writer, x("fd"));
      for (const MapRow& row : form.rows) {
        const QString v = value(row);
        if (v.trimmed().isEmpty()) continue;
        xmlTextWriterStartElement(writer, x("dr"));
        xmlTextWriterWriteAttribute(writer, x("z"), x(row.z.constData()));
        xmlTextWriterWriteAttribute(writer, x("b"), x(row.b.constData()));
        xmlTextWriterWriteAttribute(writer, x("s"), x(row.s.constData()));
        xmlTextWriterWriteAttribute(writer, x("t"), x(row.t.constData()));
        attribute(writer, "w", v);
        xmlTextWriterEndElement(writer);
      }
      xmlTextWriterEndElement(writer);
      xmlTextWriterEndElement(writer);
    }
    xmlTextWriterEndDocument(writer);
    xmlFreeTextWriter(writer);

    int error = 0;
    zip_t* archive = zip_open(zipPath.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_t* source = zip_source_buffer(archive, xmlBufferContent(buffer), static_cast<zip_uint64_t>(xmlBufferLength(buffer)), 0);
    zip_file_add(archive, "123.45.6789-0.xml", source, ZIP_FL_ENC_UTF_8);
    zip_close(archive);
    xmlBufferFree(buffer);
    QFile file(zipPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray zipped = file.readAll();
    QByteArray content = canton::fl::EtaxContentHeader(zipped.size(), 2014, master("PID")) + zipped;
    benchmark::DoNotOptimize(content);
  }
  QFile::remove(zipPath);
}
BENCHMARK(Pair_FlEtaxXml_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
