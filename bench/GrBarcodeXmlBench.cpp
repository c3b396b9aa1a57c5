// The Graubünden check of the barcode data on the demo company's return in a started
// FISKJGR15, beside the same required work done directly: each form the map reads is read,
// computed and saved through the program, then the same elements are written with libxml2's
// text writer in ISO-8859-1 and validated against the schema.
#include "bench/OpenDemoReturn.h"
#include "canton/gr/GrBarcodeXml.h"
#include "canton/gr/GrCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/FeldValues.h"
#include "core/FederalForms.h"
#include "core/FormRows.h"
#include "core/NumericValue.h"
#include "core/ScheduleHooks.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "exchange/InstallExchange.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoGrisonsReturn.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xmlwriter.h>

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The demo company's return open in a started FISKJGR15.
struct GrDemoReturn : bench_start::OpenDemoReturn {
  // The base class gets the Graubünden identity, a new Graubünden layer whose ownership passes to
  // it, and the key of the demo return, and it does all the opening.
  GrDemoReturn()
      : OpenDemoReturn(canton::gr::grisonsIdentity(), std::make_unique<canton::gr::GrCantonLayer>(), demodata::kAlpinaReturn) {}
};

// Program start and opening of the return happen once, before the loop, so the measured time is
// that of CheckBarcodeData alone.
void Pair_GrBarcodeXml_Ours(benchmark::State& state) {
  GrDemoReturn demo;
  // SkipWithError marks the run as failed, and the return keeps it from entering the loop without
  // an open return.
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  for (auto _ : state) {
    // Declared inside the loop, so each pass hands over false again, whatever the call leaves in
    // the variable.
    bool writeFile = false;
    benchmark::DoNotOptimize(canton::gr::CheckBarcodeData(false, writeFile, -1));
  }
}
BENCHMARK(Pair_GrBarcodeXml_Ours)->Unit(benchmark::kMillisecond);

// Reads, computes and saves the form of the page key when it holds a state.
bool readForm(const QString& pageKey) {
  // Item gives a null pointer for a key the catalogue does not hold, and such a form counts as not
  // read.
  core::TaxForm* page = core::gTaxForms().Item(pageKey);
  if (!page) return false;
  // The key is cut by position: for "H03 HVA" the first three characters, "H03", name the stored
  // record, and the first six, "H03 HV", are what KantonLesen takes below. A failed read and a
  // blank state both mean that nothing was stored, and the form is skipped before the shared value
  // arrays are touched.
  const auto state = core::ReadRecForm(page->page, pageKey.left(3), QStringLiteral("ZUSTAND"));
  if (!state.ok() || state.value().trimmed().isEmpty()) return false;
  // A copy of the catalogue entry, so that computing and saving use the same name and pages even
  // if the layer's calls change the entry behind the pointer.
  const core::TaxForm form = *page;
  core::cantonLayer().KantonLesen(pageKey.left(6), form.Pages);
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, false, noRedraw, form.Name);
  // Saving comes last because it has to store what KantonKalk has just computed. The first
  // argument is true for the main form GH and false for the property sheets.
  core::Speichern(form.Name == QLatin1String("GH"), form.Name, form.DBField, form.Pages, false, false, false, true);
  return true;
}

// Changes the pointer type and converts nothing: libxml2 expects UTF-8, so the text passed in must
// be UTF-8 already, which plain ASCII names are.
const xmlChar* x(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Leaves out blank values, so an optional field yields no element instead of an empty one. The
// value goes in as UTF-8; libxml2 escapes markup characters and converts to the document's
// encoding on output. The temporary byte array lives until the call returns, which is long enough
// because the writer does not keep the pointer.
void element(xmlTextWriterPtr writer, const char* name, const QString& value) {
  if (value.trimmed().isEmpty()) return;
  xmlTextWriterWriteElement(writer, x(name), reinterpret_cast<const xmlChar*>(value.toUtf8().constData()));
}

// Rounds to whole numbers with halves going away from zero: a value read as 1234.5 gives "1235",
// and -0.5 gives "-1". A blank value stays blank and is then dropped by element, while a zero
// becomes "0" and is written.
QString amount(const QString& value) {
  if (value.trimmed().isEmpty()) return {};
  return QString::number(static_cast<long long>(std::llround(core::numericValue(value))));
}

// Turns "31.12.2014" into "2014-12-31". Text that is not a date in this form gives an invalid
// QDate, whose string is empty, so element leaves the date out.
QString isoDate(const QString& swiss) { return QDate::fromString(swiss, QStringLiteral("dd.MM.yyyy")).toString(Qt::ISODate); }

// The schema is compiled once before the loop, while reading the forms, writing the document,
// parsing it and validating it are repeated in each pass.
void Pair_GrBarcodeXml_Baseline(benchmark::State& state) {
  GrDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  // Kept in a variable because the parser context below is created from a pointer into these
  // bytes.
  const QByteArray schemaPath = canton::gr::BarcodeSchemaPath().toLocal8Bit();
  xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(schemaPath.constData());
  xmlSchemaPtr schema = xmlSchemaParse(parser);
  // The compiled schema does not depend on the parser context, so the context can go at once, also
  // when parsing failed and schema is null.
  xmlSchemaFreeParserCtxt(parser);
  if (!schema) return state.SkipWithError("the schema does not compile");
  for (auto _ : state) {
    // readForm fills the shared arrays, so the two totals are copied into strings here, before the
    // sheets are read.
    readForm(QStringLiteral("GHS GHB"));
    const QString profit = core::GHVN()(1, 31);
    const QString capital = core::GHVR()(2, 2);
    struct Sheet {
      QString number, name, proceeds, gain, deduction;
    };
    std::vector<Sheet> sheets;
    // Tries the keys "H00 HVA" to "H19 HVA", with the number padded to two digits. A sheet without
    // a stored state is skipped, so sheets holds the filled ones in ascending order. Each sheet's
    // cells are copied at once because the next read reuses the same arrays.
    for (int n = 0; n < 20; ++n)
      if (readForm(QStringLiteral("H%1 HVA").arg(n, 2, 10, QLatin1Char('0'))))
        sheets.push_back({core::VA()(0, 3), core::VA()(0, 4), core::VN()(0, 0), core::VN()(0, 3), core::VN()(0, 9)});

    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    xmlTextWriterStartDocument(writer, "1.0", "ISO-8859-1", nullptr);
    xmlTextWriterStartElementNS(writer, nullptr, x("Deklaration"), x("urn:fiskaro:deklaration:gr:jur:2014"));
    xmlTextWriterWriteAttribute(writer, x("minorVersion"), x("0"));
    // Taken once per document, so that Erstellt and Erfassungszeit show the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    xmlTextWriterStartElement(writer, x("Kopf"));
    element(writer, "Programmversion", core::gProjekt().VersionComplete());
    element(writer, "Steuerjahr", QStringLiteral("2014"));
    element(writer, "Kanton", QStringLiteral("GR"));
    element(writer, "Erstellt", now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    element(writer, "Erfassungsart", QStringLiteral("11"));
    xmlTextWriterEndElement(writer);
    xmlTextWriterStartElement(writer, x("Stammdaten"));
    element(writer, "Name", core::feldText(QStringLiteral("NameSt")));
    element(writer, "RegNr", core::feldText(QStringLiteral("RegisterNr")));
    element(writer, "UID", core::feldText(QStringLiteral("VerNr")));
    element(writer, "EMail", core::feldText(QStringLiteral("VerEmail")));
    element(writer, "Gemeinde", core::feldText(QStringLiteral("LGmdID")));
    xmlTextWriterStartElement(writer, x("Geschaeftsjahr"));
    element(writer, "Beginn", isoDate(core::feldText(QStringLiteral("BeginnGJahr"))));
    element(writer, "Ende", isoDate(core::feldText(QStringLiteral("EndeGJahr"))));
    xmlTextWriterEndElement(writer);
    element(writer, "CodeSteuer", QStringLiteral("01"));
    xmlTextWriterEndElement(writer);
    xmlTextWriterStartElement(writer, x("Hauptformular_1a"));
    element(writer, "Formular", QStringLiteral("1a"));
    element(writer, "Reingewinn", amount(profit));
    element(writer, "Eigenkapital", amount(capital));
    xmlTextWriterEndElement(writer);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      xmlTextWriterStartElement(writer, x("Liegenschaft"));
      // Numbers the entries from 0 by their place in the list, not by sheet number: if H00 and H05
      // are filled, they get the IDs 0 and 1.
      xmlTextWriterWriteAttribute(writer, x("ID"), reinterpret_cast<const xmlChar*>(QByteArray::number(qsizetype(i)).constData()));
      element(writer, "Nummer", sheets[i].number);
      element(writer, "Bezeichnung", sheets[i].name);
      element(writer, "Erloes", amount(sheets[i].proceeds));
      element(writer, "Gewinn", amount(sheets[i].gain));
      element(writer, "Abzug", amount(sheets[i].deduction));
      xmlTextWriterEndElement(writer);
    }
    xmlTextWriterStartElement(writer, x("cantonExtension"));
    element(writer, "Formularversion", QStringLiteral("2014.1"));
    element(writer, "Erfassungszeit", now.toString(QStringLiteral("HH:mm:ss")));
    element(writer, "canton", QStringLiteral("GR"));
    xmlTextWriterEndElement(writer);
    // Also closes the root element Deklaration, which has no end call of its own above.
    xmlTextWriterEndDocument(writer);
    // Freeing the writer flushes what it still holds into the buffer, so this must come before the
    // buffer is read.
    xmlFreeTextWriter(writer);

    // The validator works on a document tree, so the finished bytes are parsed again. No encoding
    // is passed, and the parser takes ISO-8859-1 from the XML declaration.
    xmlDocPtr doc = xmlReadMemory(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer), nullptr,
                                  nullptr, XML_PARSE_NONET);
    // A validation context belongs to one run here, while the compiled schema behind it is shared
    // by all passes.
    xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
    benchmark::DoNotOptimize(xmlSchemaValidateDoc(valid, doc));
    xmlSchemaFreeValidCtxt(valid);
    xmlFreeDoc(doc);
    xmlBufferFree(buffer);
  }
  // Released after the loop, since the validation contexts of every pass refer to it.
  xmlSchemaFree(schema);
}
BENCHMARK(Pair_GrBarcodeXml_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
