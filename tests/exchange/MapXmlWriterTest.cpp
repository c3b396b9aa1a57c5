/*
 * Runs the map-driven XML writer from start to end: a test puts a map, sometimes with a schema,
 * into the canton's folder, calls exchange::BuildMapXml and checks two results, the bytes added to
 * the global gBarcodeData and the message text returned. Values reach the writer through gFelder,
 * gFragen, the project settings, stored schedules and the FormsCanton layer. run() writes the GR
 * map and resets the buffer to the declaration; a test for another canton, or for a map that must
 * stay as it is, calls BuildMapXml itself and has to set the buffer first, because output is
 * appended to what the buffer holds.
 */
#include "tests/exchange/MapXmlFixture.h"

#include "core/Felder.h"
#include "core/Fragen.h"
#include "schedules/ScheduleState.h"

#include <libxml/parser.h>

#include "core/Texts.h"

#include <gtest/gtest.h>

namespace {

using exchange_testing::MapXmlFixture;
using exchange_testing::mapOf;
using exchange_testing::schemaOf;

class MapXmlWriter : public MapXmlFixture {};

// Each element stands for one rule of the writer. Hinweis is an attribute that must not be copied,
// and the XML comment leaves no trace. Leer and Frage give no value and vanish; Nichts holds
// nothing but such elements, at two depths, and vanishes as a whole. Seite asks for a state record
// of page B of HCL, which the golden test never saves. Text carries runs of blanks that shrink to
// one.
const QString kGoldenMap = QStringLiteral(
    "<Kopf ID=\"7\" Hinweis=\"nicht kopiert\">\n"
    "  <Jahr>TP¦</Jahr>\n"
    "  <Kanton>KT¦</Kanton>\n"
    "  <!-- kein Wert -->\n"
    "  <Text>CT¦A  &amp;  B</Text>\n"
    "  <Leer>CT¦   </Leer>\n"
    "  <Frage>ZF¦Unbekannt</Frage>\n"
    "  <Ort>CT¦Zürich 5 €</Ort>\n"
    "</Kopf>\n"
    "<Nichts>\n"
    "  <A>ZF¦Unbekannt</A>\n"
    "  <B>SD¦Fehlt</B>\n"
    "  <Tiefer><C>CT¦</C></Tiefer>\n"
    "</Nichts>\n"
    "<Firma>\n"
    "  <UID>SD¦VerNr</UID>\n"
    "  <Konfession>SD¦KonfSTID</Konfession>\n"
    "</Firma>\n"
    "<Seite DBField=\"HCL¦B\"><Wert>CT¦x</Wert></Seite>\n"
    "<ssk:cantonExtension xmlns:ssk=\"urn:fiskaro:test\"><Version>CT¦1</Version></ssk:cantonExtension>");

// The same map runs under two cantons because two outputs depend on the canton. The ID of Kopf is
// written as 0 under GR, although the map says 7, and is left out under GE. KonfSTID 88 stays 88
// under GR and becomes 211 under GE.
TEST_F(MapXmlWriter, WritesTheGoldenDocumentByteForByte) {
  // The number is stored with blanks around it and without a prefix; it must come out trimmed and
  // with CHE in front. The next test covers a number that already begins with CHE and stays
  // unchanged.
  core::gFelder().Add(QStringLiteral("VerNr"), QStringLiteral(" 123.456.789 "));
  core::gFelder().Add(QStringLiteral("KonfSTID"), core::Currency::fromInt(88));
  // Of these root attributes typ must disappear, while the namespace, the schema location and
  // minorVersion are kept. The escaped ampersand in the location is decoded by the parser, so the
  // writer has to escape it again.
  const QString root = QStringLiteral(
      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"a&amp;b.xsd\""
      " minorVersion=\"2\" typ=\"x\"");
  struct Case {
    const char* canton;
    QString kopf;
    QString konfession;
  } cases[] = {{"GR", QStringLiteral("<Kopf ID =\"0\">"), QStringLiteral("88")},
               {"GE", QStringLiteral("<Kopf>"), QStringLiteral("211")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canton);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    // arg() replaces both %1, so GR gives GR/GR15J_map.xml, the name the writer looks up for the
    // current canton.
    writeFile(QStringLiteral("%1/%1").arg(QLatin1String(c.canton)) + QStringLiteral("15J_map.xml"), mapOf(kGoldenMap, root).toUtf8());
    forms::pageGlobals().gBarcodeData = exchange_testing::kDeclaration;
    EXPECT_EQ(exchange::BuildMapXml(QStringLiteral("Deklaration"), QString(), 0), QString());
    // The bytes fix the layout too: a blank before the equals sign of an attribute, CR LF after an
    // opened container and after each closed element. The ssk:canton element is not in the map;
    // the writer adds it at the end of the extension. toLatin1() matches the encoding named in the
    // declaration, where ü is one byte, but the euro sign has no place and must appear as the
    // numeric reference 8364.
    const QByteArray expected =
        exchange_testing::kDeclaration +
        QStringLiteral("<Deklaration xmlns:xsi =\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xsi:noNamespaceSchemaLocation =\"a&amp;b.xsd\" minorVersion =\"2\">\r\n"
                       "%1\r\n<Jahr>2014</Jahr>\r\n<Kanton>%2</Kanton>\r\n<Text>A &amp; B</Text>\r\n"
                       "<Ort>Zürich 5 &#8364;</Ort>\r\n</Kopf>\r\n"
                       "<Firma>\r\n<UID>CHE123.456.789</UID>\r\n<Konfession>%3</Konfession>\r\n</Firma>\r\n"
                       "<ssk:cantonExtension xmlns:ssk =\"urn:fiskaro:test\">\r\n<Version>1</Version>\r\n"
                       "<ssk:canton>%2</ssk:canton>\r\n</ssk:cantonExtension>\r\n</Deklaration>\r\n")
            .arg(c.kopf, QLatin1String(c.canton), c.konfession)
            .toLatin1();
    EXPECT_EQ(forms::pageGlobals().gBarcodeData, expected);
  }
}

TEST_F(MapXmlWriter, ValueCodesGiveTheirValues) {
  core::gFelder().Add(QStringLiteral("VerNr"), QStringLiteral("CHE-987.654.321"));
  core::gFelder().Add(QStringLiteral("KonfSTID"), core::Currency::fromInt(7));
  core::gFelder().Add(QStringLiteral("Holding"), true);
  // A text field holding "Falsch" is written as 0, while the true flag of Holding gives 1.
  core::gFelder().Add(QStringLiteral("Text"), QStringLiteral("Falsch"));
  schedules::scheduleState().gFragen.Add(QStringLiteral("Ja")).Value = -1;
  schedules::scheduleState().gFragen.Add(QStringLiteral("Nein")).Value = 0;
  // Each row runs alone in a map with one element. KonfSTID 7 gives 7 under GR and TG but 000
  // under GE. A stored answer of -1 becomes 1 and 0 stays 0, so an answered "no" is a value,
  // whereas an unknown question or an unknown code gives none.
  struct Case {
    const char* canton;
    QString code;
    QString value;
  } cases[] = {
      {"GR", QStringLiteral("SD¦VerNr"), QStringLiteral("CHE-987.654.321")},
      {"GR", QStringLiteral("SD¦KonfSTID"), QStringLiteral("7")},
      {"GE", QStringLiteral("SD¦KonfSTID"), QStringLiteral("000")},
      {"TG", QStringLiteral("SD¦KonfSTID"), QStringLiteral("7")},
      {"GR", QStringLiteral("SD¦Holding"), QStringLiteral("1")},
      {"GR", QStringLiteral("SD¦Text"), QStringLiteral("0")},
      {"GR", QStringLiteral("TP¦"), QStringLiteral("2014")},
      {"GR", QStringLiteral("TD¦"), QStringLiteral("01.02.2015 10:00:00")},
      {"GR", QStringLiteral("TZ¦"), QStringLiteral("10:00:00")},
      {"GR", QStringLiteral("ZF¦Ja"), QStringLiteral("1")},
      {"GR", QStringLiteral("ZF¦Nein"), QStringLiteral("0")},
      {"GR", QStringLiteral("ZF¦Keine"), QString()},
      {"GR", QStringLiteral("CT¦  x  "), QStringLiteral("x")},
      {"GR", QStringLiteral("XX¦frei"), QString()},
      {"GR", QStringLiteral("CT¦a<b>\"c'\td"), QStringLiteral("a&lt;b&gt;&quot;c&apos;d")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.toStdString() + " " + c.canton);
    core::gProjekt().setKanton(QLatin1String(c.canton));
    // The code goes into the map as element text, so its angle brackets and quotes are escaped
    // here to keep the map well-formed; the parser hands the writer the plain characters back.
    writeFile(QStringLiteral("%1/%1").arg(QLatin1String(c.canton)) + QStringLiteral("15J_map.xml"),
              mapOf(QStringLiteral("<Wert>") + c.code.toHtmlEscaped() + QStringLiteral("</Wert>")).toUtf8());
    forms::pageGlobals().gBarcodeData.clear();
    EXPECT_EQ(exchange::BuildMapXml(QStringLiteral("Deklaration"), QString(), 0), QString());
    const QString out = body();
    // When the element was left out, section() finds no opening tag and returns an empty string,
    // which equals the QString() of the rows without a value.
    const QString value = out.section(QStringLiteral("<Wert>"), 1).section(QStringLiteral("</Wert>"), 0, 0);
    EXPECT_EQ(value, c.value) << out.toStdString();
  }
}

// The gate needs a saved state for the very page it names: HCL¦B stays shut with no record and
// with one for page A, and opens with one for page B. A shut gate is silent, as the empty message
// of the first run shows, and the sibling Rest is still written.
TEST_F(MapXmlWriter, AFormGateSkipsTheSubtreeWithoutTheStateRecordOfThePage) {
  const QString map = mapOf(QStringLiteral("<Seite DBField=\"HCL¦B\"><Wert>CT¦x</Wert></Seite><Rest><Wert>CT¦y</Wert></Rest>"));
  EXPECT_EQ(run(map), QString());
  EXPECT_EQ(body(), QStringLiteral("<Deklaration>|<Rest>|<Wert>y</Wert>|</Rest>|</Deklaration>|"));
  stored(QStringLiteral("HCL"), QStringLiteral("A"));
  run(map);
  EXPECT_FALSE(body().contains(QStringLiteral("<Seite>"))) << "page A is not page B";
  stored(QStringLiteral("HCL"), QStringLiteral("B"));
  run(map);
  EXPECT_TRUE(body().startsWith(QStringLiteral("<Deklaration>|<Seite>|<Wert>x</Wert>|</Seite>|")));
}

TEST_F(MapXmlWriter, AMissingOrDamagedMapIsReportedByNameAndWritesNothing) {
  forms::pageGlobals().gBarcodeData = exchange_testing::kDeclaration;
  QString messages = exchange::BuildMapXml(QStringLiteral("Deklaration"), QString(), 0);
  EXPECT_TRUE(messages.contains(QStringLiteral("GR15J_map.xml"))) << messages.toStdString();
  EXPECT_EQ(forms::pageGlobals().gBarcodeData, exchange_testing::kDeclaration);

  // Three kinds of damage: a root that is never closed, a well-formed document with another root
  // name than the one asked for, and an empty file. In each case the declaration already in the
  // buffer must remain as it was.
  for (const QByteArray& damaged : {QByteArrayLiteral("<Deklaration><A>CT¦x</A>"), QByteArrayLiteral("<Andere/>"), QByteArray()}) {
    writeFile(QStringLiteral("GR/GR15J_map.xml"), damaged);
    forms::pageGlobals().gBarcodeData = exchange_testing::kDeclaration;
    messages = exchange::BuildMapXml(QStringLiteral("Deklaration"), QString(), 0);
    EXPECT_TRUE(messages.contains(QStringLiteral("GR15J_map.xml"))) << messages.toStdString();
    EXPECT_EQ(forms::pageGlobals().gBarcodeData, exchange_testing::kDeclaration);
  }
}

// The first run loads a usable schema, whose required element Pflicht gets no value and is
// therefore reported. The later calls name a schema that does not exist and one that is not
// closed; the report must name the file, and Pflicht must still be reported by the schema loaded
// before.
TEST_F(MapXmlWriter, ASchemaThatIsMissingOrNoXsdIsReportedAndAnEarlierOneStaysInUse) {
  const QString schema = schemaOf(QStringLiteral("<xs:element name=\"Deklaration\"><xs:complexType><xs:sequence>"
                                                 "<xs:element name=\"Pflicht\" type=\"xs:string\"/>"
                                                 "</xs:sequence></xs:complexType></xs:element>"));
  const QString map = mapOf(QStringLiteral("<Pflicht>ZF¦Keine</Pflicht><Da>CT¦1</Da>"));
  EXPECT_TRUE(run(map, schema).contains(QStringLiteral("Fehlende Eingabe")));

  writeFile(QStringLiteral("GR/kaputt.xsd"), QByteArrayLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/>"));
  for (const QString& named : {dir() + QStringLiteral("GR/fehlt.xsd"), dir() + QStringLiteral("GR/kaputt.xsd")}) {
    // The map on disk is still the one run() wrote. Only the buffer has to be reset, and the path
    // is closed with the character 0xFF as in run().
    forms::pageGlobals().gBarcodeData = exchange_testing::kDeclaration;
    const QString messages = exchange::BuildMapXml(QStringLiteral("Deklaration"), named + QChar(0xFF), 0);
    EXPECT_TRUE(messages.contains(QFileInfo(named).fileName())) << messages.toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("Fehlende Eingabe"))) << "the earlier schema still checks";
  }
}

// Both elements have values of the right type, so checking value by value finds nothing. Only the
// order breaks the sequence: with Dann first, the validator meets it where Erst is due and names
// it.
TEST_F(MapXmlWriter, TheValidatorReportsWhatTheValueChecksLetPass) {
  const QString schema = schemaOf(QStringLiteral("<xs:element name=\"Deklaration\"><xs:complexType><xs:sequence>"
                                                 "<xs:element name=\"Erst\" type=\"xs:string\"/>"
                                                 "<xs:element name=\"Dann\" type=\"xs:string\"/>"
                                                 "</xs:sequence></xs:complexType></xs:element>"));
  EXPECT_EQ(run(mapOf(QStringLiteral("<Erst>CT¦1</Erst><Dann>CT¦2</Dann>")), schema), QString());
  const QString messages = run(mapOf(QStringLiteral("<Dann>CT¦2</Dann><Erst>CT¦1</Erst>")), schema);
  EXPECT_TRUE(messages.startsWith(QStringLiteral("Dann: ") + core::GetSprachText(QStringLiteral("msgSchemaNichtErwartet"))))
      << messages.toStdString();
}

// Neither container gets a value. Muss is required, so its child's message is kept under the
// container's name, with the child called by its documentation text "Feld A" instead of A. Kann
// has minOccurs 0, so leaving it out is allowed and the message of B must be dropped.
TEST_F(MapXmlWriter, AContainerKeepsItsChildrensMessagesOnlyWhenTheSchemaRequiresIt) {
  const QString schema = schemaOf(QStringLiteral(
      "<xs:element name=\"Deklaration\"><xs:complexType><xs:sequence>"
      "<xs:element name=\"Muss\"><xs:complexType><xs:sequence><xs:element name=\"A\" type=\"xs:string\">"
      "<xs:annotation><xs:documentation>Feld A</xs:documentation></xs:annotation></xs:element>"
      "</xs:sequence></xs:complexType></xs:element>"
      "<xs:element name=\"Kann\" minOccurs=\"0\"><xs:complexType><xs:sequence><xs:element name=\"B\" type=\"xs:string\"/>"
      "</xs:sequence></xs:complexType></xs:element>"
      "</xs:sequence></xs:complexType></xs:element>"));
  const QString messages = run(mapOf(QStringLiteral("<Muss><A>ZF¦x</A></Muss><Kann><B>ZF¦x</B></Kann>")), schema);
  EXPECT_TRUE(messages.startsWith(QStringLiteral("Muss: \r\nFeld A: \r\nFehlende Eingabe\r\n\r\n")))
      << messages.toStdString();
  // A second hit would mean that the message of the optional container got through.
  EXPECT_EQ(messages.count(QStringLiteral("Fehlende Eingabe")), 1) << messages.toStdString();
  EXPECT_EQ(body(), QString()) << "the root left no trace either";
}

// The type is integer and Status_1 is no number, yet under GR the constant is written as it stands
// and no number message appears. Under SH, Status_3 is measured against the same schema and gives
// that message.
TEST_F(MapXmlWriter, AStatusConstantIsWrittenWithoutCheck) {
  const QString schema = schemaOf(QStringLiteral("<xs:element name=\"Status\" type=\"xs:integer\"/>"));
  EXPECT_FALSE(run(mapOf(QStringLiteral("<Status>CT¦Status_1</Status>")), schema).contains(QStringLiteral("Zahl")));
  EXPECT_TRUE(body().contains(QStringLiteral("<Status>Status_1</Status>")));
  core::gProjekt().setKanton(QStringLiteral("SH"));
  writeFile(QStringLiteral("SH/SH15J_map.xml"), mapOf(QStringLiteral("<Status>CT¦Status_3</Status>")).toUtf8());
  forms::pageGlobals().gBarcodeData = exchange_testing::kDeclaration;
  const QString plain = exchange::BuildMapXml(QStringLiteral("Deklaration"), dir() + QStringLiteral("GR/schema.xsd") + QChar(0xFF), 0);
  EXPECT_TRUE(plain.startsWith(QStringLiteral("Status: \r\nEs wird eine Zahl erwartet.\r\n"))) << plain.toStdString();
}

// The block Vorlage is written for form L01, but the reference names L02, so its codes read L02
// instead, in the nested Inner as well as directly below the block. Schleife refers to itself; the
// run must end and name it in the messages.
TEST_F(MapXmlWriter, SharedBlocksReadTheirReferringFormAndNeverRecurseWithoutEnd) {
  addPage(QStringLiteral("L01"), QStringLiteral("LG"), QLatin1Char('A'));
  addPage(QStringLiteral("L02"), QStringLiteral("LG"), QLatin1Char('A'));
  stored(QStringLiteral("L02"));
  // N005 reads number 5 of the form, here on page 0. Only L02 has a value, so 4200 in the output
  // proves that the reference replaced L01.
  canton->forms[QStringLiteral("L02 LG")] = {{'N', 0, 5, QStringLiteral("4200")}};
  const QString map = mapOf(QStringLiteral(
      "<Vorlage typ=\"Fiskaro\"><Inner><Betrag>FD¦L01 LGA¦N005</Betrag></Inner><Name>FD¦L01 LGA¦N005</Name></Vorlage>"
      "<Liegenschaft><Vorlage ref=\"Fiskaro\" DBField=\"L02\"/></Liegenschaft>"
      "<Schleife typ=\"Fiskaro\"><Wert>CT¦1</Wert><Schleife ref=\"Fiskaro\"/></Schleife>"));
  const QString messages = run(map);
  EXPECT_TRUE(body().contains(QStringLiteral(
      "<Liegenschaft>|<Vorlage>|<Inner>|<Betrag>4200</Betrag>|</Inner>|<Name>4200</Name>|</Vorlage>|</Liegenschaft>|")))
      << body().toStdString();
  EXPECT_TRUE(messages.contains(QStringLiteral("Schleife"))) << messages.toStdString();
}

// The layer answers true for Hauptformular_1c, which drops that container with its child although
// the child has a value; its sibling stays.
TEST_F(MapXmlWriter, TheCantonFilterLeavesAContainerOut) {
  canton->filtered = {QStringLiteral("Hauptformular_1c")};
  run(mapOf(QStringLiteral("<Hauptformular_1a><F>CT¦a</F></Hauptformular_1a><Hauptformular_1c><F>CT¦c</F></Hauptformular_1c>")));
  EXPECT_EQ(body(), QStringLiteral("<Deklaration>|<Hauptformular_1a>|<F>a</F>|</Hauptformular_1a>|</Deklaration>|"));
}

// libxml2's parser takes the document: it is well-formed XML 1.0.
bool wellFormed(const QByteArray& document) {
  // Without a recovery option xmlReadMemory gives null for a document that is not well-formed, and
  // xmlFreeDoc accepts null. The encoding is passed as null, so it comes from the declaration at
  // the head of the buffer.
  xmlDoc* doc = xmlReadMemory(document.constData(), static_cast<int>(document.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  xmlFreeDoc(doc);
  return doc != nullptr;
}

TEST_F(MapXmlWriter, CharactersThatXmlForbidsAreLeftOutAndTheirFieldIsNamedOnce) {
  // The literal is split because a hex escape takes every hex digit that follows: joined up, the B
  // would become part of the character code.
  core::gFelder().Add(QStringLiteral("Name"), QStringLiteral("A\x01" "B\x1F" "C"));
  // D800 and DC00 are surrogates without a partner, and FFFF and FFFE are no XML characters, so
  // all four go. D83D with DE00 is a valid pair: 0x10000 + 0x3D * 0x400 + 0x200 = 128512, the
  // reference expected below. Four characters dropped from one field still give one message.
  core::gFelder().Add(QStringLiteral("Ort"), QStringLiteral("Zü") + QChar(0xD800) + QStringLiteral("rich ") + QChar(0xD83D) +
                                                 QChar(0xDE00) + QChar(0xFFFF) + QChar(0xDC00) + QChar(0xFFFE));
  core::gFelder().Add(QStringLiteral("Notiz"), QStringLiteral("eins\tzwei"));
  const QString messages =
      run(mapOf(QStringLiteral("<Kopf><Name>SD¦Name</Name><Ort>SD¦Ort</Ort><Notiz>SD¦Notiz</Notiz></Kopf>")));
  EXPECT_EQ(body(), QStringLiteral("<Deklaration>|<Kopf>|<Name>ABC</Name>|<Ort>Zürich &#128512;</Ort>|"
                                   "<Notiz>einszwei</Notiz>|</Kopf>|</Deklaration>|"));
  EXPECT_TRUE(wellFormed(forms::pageGlobals().gBarcodeData));
  const QString text = QStringLiteral("Das Feld «%1» enthält Zeichen, die XML nicht zulässt; sie wurden ausgelassen.\r\n");
  EXPECT_EQ(messages.count(text.arg(QStringLiteral("Name"))), 1) << messages.toStdString();
  EXPECT_EQ(messages.count(text.arg(QStringLiteral("Ort"))), 1) << messages.toStdString();
  EXPECT_FALSE(messages.contains(QStringLiteral("Notiz"))) << "a TAB is XML; the escape drops it as before";
}

// An error raised in the middle of the walk must undo everything the run has added, including
// Vorher, which is complete by then, and leave the declaration alone in the buffer.
TEST_F(MapXmlWriter, AnErrorInAnyStepOfTheWalkLeavesOnlyWhatTheCallerWrote) {
  define(QStringLiteral("TSTTSAVX000"), QStringLiteral("5¦2¦¦"));
  store(QStringLiteral("TSTTSAVX000"), schedules_testing::content({QStringLiteral("a\t1"), QStringLiteral("b\t2")}));
  addPage(QStringLiteral("HCL"), QStringLiteral("HC"), QLatin1Char('A'));
  stored(QStringLiteral("HCL"));
  canton->forms[QStringLiteral("HCL HC")] = {{'N', 0, 1, QStringLiteral("700")}};
  const QString map = mapOf(QStringLiteral(
      "<Vorher><W>CT¦x</W></Vorher>"
      "<Liste><Posten AufKey=\"TSTTSAVX000¦1¦0¦0\"><Nr>AD¦#</Nr><Detail><Name>AD¦1</Name></Detail>"
      "<Betrag>FD¦HCL HCA¦N001</Betrag></Posten></Liste>"
      "<Nachher><W>CT¦y</W></Nachher>"));
  // The map first has to succeed without errors, so that the empty results below can be put down
  // to the raised ones. In the second record AD¦# gives its number 2 and AD¦1 its first column, b.
  ASSERT_EQ(run(map), QString());
  ASSERT_TRUE(body().contains(QStringLiteral("<Posten>|<Nr>2</Nr>|<Detail>|<Name>b</Name>|</Detail>|<Betrag>700</Betrag>|")))
      << body().toStdString();

  // The errors strike at different depths: reading a value inside a record, entering a container
  // inside a record, and entering one after the whole schedule is written. The box shows the
  // error's own text followed by its number, while the returned messages end with a general
  // sentence.
  struct Case {
    const char* step;
    QString failingForm;
    QString failingFilter;
    QString box;
  } cases[] = {
      {"a form value of a schedule record", QStringLiteral("HCL HC"), {}, QStringLiteral("Kein aktueller Datensatz 3021")},
      {"a container inside a schedule record", {}, QStringLiteral("Detail"), QStringLiteral("Objektvariable nicht festgelegt 91")},
      {"a container after the schedule", {}, QStringLiteral("Nachher"), QStringLiteral("Objektvariable nicht festgelegt 91")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    canton->failingForms = c.failingForm.isEmpty() ? QSet<QString>() : QSet<QString>{c.failingForm};
    canton->failingFilters = c.failingFilter.isEmpty() ? QSet<QString>() : QSet<QString>{c.failingFilter};
    // Boxes from an earlier case would otherwise be first in the list that front() reads.
    dialogs().msgBoxes.clear();
    const QString messages = run(map);
    EXPECT_TRUE(messages.endsWith(QStringLiteral("Bei der Barcodeerstellung ist ein Fehler aufgetreten.\r\n")))
        << messages.toStdString();
    EXPECT_EQ(forms::pageGlobals().gBarcodeData, exchange_testing::kDeclaration) << body().toStdString();
    ASSERT_FALSE(dialogs().msgBoxes.empty());
    EXPECT_EQ(dialogs().msgBoxes.front().text, c.box);
  }
  canton->failingForms.clear();
  canton->failingFilters.clear();
  EXPECT_EQ(run(map), QString()) << "the next run writes the whole document again";
  EXPECT_TRUE(body().endsWith(QStringLiteral("<Nachher>|<W>y</W>|</Nachher>|</Deklaration>|"))) << body().toStdString();
}

}  // namespace
