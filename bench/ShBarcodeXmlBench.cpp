// The Schaffhausen check of the e-filing XML on the demo company's return in a started
// FISKJSH15, beside the same required work done directly: each form the map reads is read,
// computed and saved through the program, the lists read, then the same elements are written
// with libxml2's text writer in ISO-8859-1 and validated against the schema.
#include "bench/OpenDemoReturn.h"
#include "canton/sh/ShBarcodeXml.h"
#include "canton/sh/ShCantonLayer.h"
#include "core/FeldValues.h"
#include "core/FormRows.h"
#include "core/NumericValue.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "tools/demodata/DemoSchaffhausenReturn.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xmlwriter.h>

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The demo company's return open in a started FISKJSH15.
struct ShDemoReturn : bench_start::OpenDemoReturn {
  // The base struct gets the Schaffhausen identity, the canton layer and the number of the demo
  // return. Its member open tells whether the return could be opened, so both benchmarks test it
  // before they touch any form or list.
  ShDemoReturn()
      : OpenDemoReturn(canton::sh::schaffhausenIdentity(), std::make_unique<canton::sh::ShCantonLayer>(),
                       demodata::kRandenblickReturn) {}
};

// Start and opening lie before the loop and are not timed. The flag writeFile is declared inside
// the loop, so each pass starts from false whatever the pass before left in it.
void Pair_ShBarcodeXml_Ours(benchmark::State& state) {
  ShDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  for (auto _ : state) {
    bool writeFile = false;
    benchmark::DoNotOptimize(canton::sh::CheckBarcodeData(false, writeFile, true));
  }
}
BENCHMARK(Pair_ShBarcodeXml_Ours)->Unit(benchmark::kMillisecond);

// Reads, computes and saves the form of the page key when it holds a state.
bool readForm(const QString& pageKey) {
  // One key serves three lookups. For "GHS GHA" the whole text finds the form, its first three
  // characters "GHS" name the group for the state, and its first six "GHS GH" go to KantonLesen.
  core::TaxForm* page = core::gTaxForms().Item(pageKey);
  if (!page) return false;
  // A failed read, an empty state and one of blanks alone all end here with false, before anything
  // is computed or saved.
  const auto stored = core::ReadRecForm(page->page, pageKey.left(3), QStringLiteral("ZUSTAND"));
  if (!stored.ok() || stored.value().trimmed().isEmpty()) return false;
  // The entry is copied, so the name, field and pages passed below stay the same even if the list
  // behind the pointer changes during the calls.
  const core::TaxForm form = *page;
  // The order matters: the stored values are loaded first, then computed, then saved. Saving
  // before KantonKalk would store the sums as they were before this pass.
  core::cantonLayer().KantonLesen(pageKey.left(6), form.Pages);
  bool noRedraw = true;
  core::cantonLayer().KantonKalk(false, false, noRedraw, form.Name);
  core::Speichern(form.Name == QLatin1String("GH"), form.Name, form.DBField, form.Pages, false, false, false, true);
  return true;
}

// The cast changes the pointer type only. libxml2 expects UTF-8, which the plain ASCII names
// passed here already are.
const xmlChar* x(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// A blank value writes no element at all, so callers can pass optional fields unchecked. The
// temporary UTF-8 array lives until the call ends, which is as long as the pointer is needed. The
// writer takes UTF-8 although the document is put out in ISO-8859-1.
void element(xmlTextWriterPtr writer, const char* name, const QString& value) {
  if (value.trimmed().isEmpty()) return;
  xmlTextWriterWriteElement(writer, x(name), reinterpret_cast<const xmlChar*>(value.toUtf8().constData()));
}

QString amount(const QString& value) {
  if (value.trimmed().isEmpty()) return {};
  return QString::number(static_cast<long long>(std::llround(core::numericValue(value))));
}

// "31.12.2014" becomes "2014-12-31". Text that is no date in this pattern gives an invalid QDate,
// whose text is empty, and element() then leaves the element out.
QString isoDate(const QString& swiss) { return QDate::fromString(swiss, QStringLiteral("dd.MM.yyyy")).toString(Qt::ISODate); }

// The cells of a stored list, its rows of `columns` cells.
QStringList cells(const char* key) {
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(QLatin1String(key));
  if (!schedule) return {};
  // The content has to be loaded before Inhalt is read. The replacement below works on a copy, so
  // the stored list keeps its tabs.
  schedules::LoadScheduleContent(*schedule);
  QString content = schedule->Inhalt;
  // Tabs and the character 0xA6 both part cells, so they are made one before the split. Empty
  // cells are kept, because the callers find a cell by its position.
  content.replace(QLatin1Char('\t'), QChar(0xA6));
  return content.split(QChar(0xA6));
}

// The schema is compiled once, outside the timed loop, and shared by all passes. The form, the two
// lists, the document and its validation are done anew in each pass.
void Pair_ShBarcodeXml_Baseline(benchmark::State& state) {
  ShDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  const QByteArray schemaPath = canton::sh::ShSchemaPath().toLocal8Bit();
  xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(schemaPath.constData());
  xmlSchemaPtr schema = xmlSchemaParse(parser);
  // The parser context is released before the null check, so it is freed on both paths. The
  // compiled schema does not depend on it.
  xmlSchemaFreeParserCtxt(parser);
  if (!schema) return state.SkipWithError("the schema does not compile");
  for (auto _ : state) {
    // The form is read, computed and saved before its amounts are taken from the value arrays
    // below.
    readForm(QStringLiteral("GHS GHA"));
    const core::ValueArray& vn = core::GHVN();
    const core::ValueArray& vr = core::GHVR();
    const QStringList securities = cells("WJVWJAVN088");
    const QStringList debts = cells("SJVSJAVA000");

    // The writer fills this buffer but does not own it. The buffer outlives the writer and is
    // freed by itself at the end of the pass.
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    xmlTextWriterStartDocument(writer, "1.0", "ISO-8859-1", nullptr);
    // With no prefix the namespace becomes the default one, so the child elements, written without
    // a namespace of their own, belong to it once the text is parsed.
    xmlTextWriterStartElementNS(writer, nullptr, x("Deklaration"), x("urn:fiskaro:deklaration:sh:jur:2014"));
    xmlTextWriterWriteAttribute(writer, x("minorVersion"), x("0"));
    const QDateTime now = QDateTime::currentDateTime();
    xmlTextWriterStartElement(writer, x("Kopf"));
    element(writer, "Steuerjahr", QStringLiteral("2014"));
    element(writer, "Kanton", QStringLiteral("SH"));
    element(writer, "Erstellt", now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    xmlTextWriterEndElement(writer);
    xmlTextWriterStartElement(writer, x("Stammdaten"));
    // Each pair holds the element name and the field it is read from. Elements of empty fields are
    // left out.
    for (const auto& [name, column] : {std::pair{"Name", "NameSt"}, std::pair{"Zusatz", "VornameSt"}, std::pair{"PID", "PID"},
                                       std::pair{"UID", "UID"}, std::pair{"RegNr", "RegisterNr"}, std::pair{"Strasse", "Strasse"},
                                       std::pair{"PLZ", "PLZ"}, std::pair{"Ort", "Ort"}, std::pair{"EMail", "EmailSt"}})
      element(writer, name, core::feldText(QLatin1String(column)));
    xmlTextWriterStartElement(writer, x("Geschaeftsjahr"));
    element(writer, "Beginn", isoDate(core::feldText(QStringLiteral("BeginnGJahr"))));
    element(writer, "Ende", isoDate(core::feldText(QStringLiteral("EndeGJahr"))));
    xmlTextWriterEndElement(writer);
    xmlTextWriterEndElement(writer);
    xmlTextWriterStartElement(writer, x("Hauptformular_5_STE_KAP"));
    element(writer, "Formular", QStringLiteral("5"));
    element(writer, "GewinnER", amount(vn(1, 0)));
    element(writer, "Aufrechnungen", amount(vr(1, 0)));
    element(writer, "Abzuege", amount(vr(1, 1)));
    element(writer, "ReingewinnVorVerlust", amount(vr(1, 2)));
    element(writer, "Reingewinn", amount(vr(1, 3)));
    element(writer, "ReingewinnBund", amount(vr(1, 9)));
    element(writer, "Eigenkapital", amount(vr(2, 4)));
    element(writer, "EigenkapitalKanton", amount(vr(2, 8)));
    xmlTextWriterEndElement(writer);
    xmlTextWriterStartElement(writer, x("Formular_13"));
    // The first two cells are skipped and each row takes seven. Sixteen cells give two rows, since
    // 2 + 2 * 7 = 16; with fifteen the second is incomplete and is left out.
    for (qsizetype row = 0; 2 + (row + 1) * 7 <= securities.size(); ++row) {
      // Columns count from 1: column 1 of the first row is index 2, and column 7 of the second is
      // 2 + 7 + 7 - 1 = 15.
      const auto cell = [&](int column) { return securities.value(2 + row * 7 + column - 1); };
      xmlTextWriterStartElement(writer, x("Wertschrift"));
      element(writer, "NRowNr", QString::number(row + 1));
      element(writer, "Bezeichnung", cell(1));
      element(writer, "Nummer", cell(2));
      element(writer, "Steuerwert", amount(cell(3)));
      element(writer, "Nennwert", cell(4));
      element(writer, "Ertrag", amount(cell(7)));
      xmlTextWriterEndElement(writer);
    }
    xmlTextWriterEndElement(writer);
    xmlTextWriterStartElement(writer, x("Formular_14a"));
    // An entry takes twelve cells, two lines of six, after the two skipped ones. Fourteen cells
    // are therefore the least that give an entry.
    for (qsizetype entry = 0; 2 + (entry + 1) * 12 <= debts.size(); ++entry) {
      // Line and column count from 1. In the first entry the creditor (1, 1) is index 2, the
      // amount (2, 4) is 2 + 6 + 3 = 11 and the interest (2, 6) is 13.
      const auto cell = [&](int line, int column) { return debts.value(2 + entry * 12 + (line - 1) * 6 + column - 1); };
      xmlTextWriterStartElement(writer, x("Schuld"));
      element(writer, "NRowNr", QString::number(entry + 1));
      element(writer, "Glaeubiger", cell(1, 1));
      element(writer, "Betrag", amount(cell(2, 4)));
      element(writer, "Zins", amount(cell(2, 6)));
      xmlTextWriterEndElement(writer);
    }
    xmlTextWriterEndElement(writer);
    xmlTextWriterStartElement(writer, x("cantonExtension"));
    element(writer, "Formularversion", QStringLiteral("2014.1"));
    element(writer, "canton", QStringLiteral("SH"));
    xmlTextWriterEndElement(writer);
    // This also closes the root element, which has no end call of its own.
    xmlTextWriterEndDocument(writer);
    xmlFreeTextWriter(writer);

    // The text is parsed back into a tree because the validation works on a document. The encoding
    // comes from the XML declaration, and XML_PARSE_NONET forbids network access.
    xmlDocPtr doc = xmlReadMemory(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer), nullptr,
                                  nullptr, XML_PARSE_NONET);
    // The validation context holds the state of one run and is made anew for each document. A
    // result of zero means valid, a positive one is an error code.
    xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
    benchmark::DoNotOptimize(xmlSchemaValidateDoc(valid, doc));
    xmlSchemaFreeValidCtxt(valid);
    xmlFreeDoc(doc);
    xmlBufferFree(buffer);
  }
  // The schema goes last, as the validation context of each pass refers to it.
  xmlSchemaFree(schema);
}
BENCHMARK(Pair_ShBarcodeXml_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
