/*
 * Feeds single values to exchange::CheckMapValue and compares the normalised value, the message
 * and the label with what is expected. The schema and the map are built from the two texts below:
 * SetUp puts the compiled schema into the shared mapXmlState and keeps the parsed map in the
 * fixture. From there check() finds a map element by its path and hands it over with the value.
 * The schema has to be in that state before a value is checked, because the call itself receives
 * only the node. The e-mail rules are tested last, on their own and without a schema.
 */
#include "tests/exchange/MapXmlFixture.h"

#include "exchange/SchemaCheck.h"

#include <gtest/gtest.h>

namespace {

using exchange_testing::MapXmlFixture;
using exchange_testing::schemaOf;

// Each element stands for one type or facet, and the tables below refer to it by name. Pflicht is
// required, whereas Frei and Verwiesen may be missing, the latter by way of a reference. Betrag
// reaches xs:integer only through moneyType1, so a chain of restrictions has to be followed.
// TeilType and AndereType both hold a Wert, once an integer and once a date, so that a lookup by
// local name alone would give the wrong type for one of them.
const QString kSchema = schemaOf(QStringLiteral(R"(
<xs:element name="R"><xs:complexType><xs:sequence>
  <xs:element name="Pflicht" type="xs:string"/>
  <xs:element name="Frei" type="xs:string" minOccurs="0"/>
  <xs:element ref="Verwiesen" minOccurs="0"/>
  <xs:element name="Ganz" type="xs:integer"/>
  <xs:element name="Geld" type="Betrag"/>
  <xs:element name="Positiv" type="xs:positiveInteger"/>
  <xs:element name="NichtNegativ" type="xs:nonNegativeInteger"/>
  <xs:element name="Dezimal" type="xs:decimal"/>
  <xs:element name="Datum" type="xs:date"/>
  <xs:element name="Zeitpunkt" type="xs:dateTime"/>
  <xs:element name="Tag" type="xs:gMonthDay"/>
  <xs:element name="Jahr" type="xs:gYear"/>
  <xs:element name="Flag" type="xs:boolean"/>
  <xs:element name="UID" type="UIDType"/>
  <xs:element name="Code" type="Code2"/>
  <xs:element name="Mail" type="MailType"/>
  <xs:element name="Kanton" type="Kanton"/>
  <xs:element name="Lang">
    <xs:annotation><xs:documentation>Bezeichnung</xs:documentation></xs:annotation>
    <xs:simpleType><xs:restriction base="xs:string"><xs:maxLength value="40"/></xs:restriction></xs:simpleType>
  </xs:element>
  <xs:element name="Wahl">
    <xs:simpleType><xs:restriction base="xs:string"><xs:whiteSpace value="collapse"/>
      <xs:enumeration value="AB"/><xs:enumeration value="C"/></xs:restriction></xs:simpleType>
  </xs:element>
  <xs:element name="Bereich">
    <xs:simpleType><xs:restriction base="xs:decimal"><xs:minExclusive value="0"/><xs:maxInclusive value="100"/>
      <xs:fractionDigits value="2"/></xs:restriction></xs:simpleType>
  </xs:element>
  <xs:element name="Muster">
    <xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[A-Z]+"/><xs:pattern value="\d\d"/></xs:restriction></xs:simpleType>
  </xs:element>
  <xs:element name="Teil" type="TeilType"/>
  <xs:element name="Andere" type="AndereType"/>
</xs:sequence></xs:complexType></xs:element>
<xs:element name="Verwiesen" type="xs:string"/>
<xs:complexType name="TeilType"><xs:sequence><xs:element name="Wert" type="xs:integer"/></xs:sequence></xs:complexType>
<xs:complexType name="AndereType"><xs:sequence><xs:element name="Wert" type="xs:date" minOccurs="0"/></xs:sequence></xs:complexType>
<xs:simpleType name="moneyType1"><xs:restriction base="xs:integer"/></xs:simpleType>
<xs:simpleType name="Betrag"><xs:restriction base="ssk:moneyType1"/></xs:simpleType>
<xs:simpleType name="UIDType"><xs:restriction base="xs:string"><xs:pattern value="CHE[0-9]{9}"/></xs:restriction></xs:simpleType>
<xs:simpleType name="Code2"><xs:restriction base="xs:string"><xs:pattern value="\d\d"/></xs:restriction></xs:simpleType>
<xs:simpleType name="MailType"><xs:restriction base="xs:string"><xs:pattern value="[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+(\.[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+)*@[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+(\.[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+)*"/></xs:restriction></xs:simpleType>
<xs:simpleType name="Kanton"><xs:restriction base="xs:string"><xs:enumeration value="GR"/><xs:enumeration value="SG"/></xs:restriction></xs:simpleType>
)"));

// The elements are empty because the values are passed in separately; only names and nesting
// matter. Unbekannt has no declaration in the schema on purpose. An element added to the schema
// must be added here too before a table can use it.
const QString kMap = QStringLiteral(
    "<R><Pflicht/><Frei/><Verwiesen/><Ganz/><Geld/><Positiv/><NichtNegativ/><Dezimal/><Datum/><Zeitpunkt/><Tag/><Jahr/>"
    "<Flag/><UID/><Code/><Mail/><Kanton/><Lang/><Wahl/><Bereich/><Muster/><Unbekannt/>"
    "<Teil><Wert/></Teil><Andere><Wert/></Andere></R>");

class SchemaCheck : public MapXmlFixture {
 protected:
  void SetUp() override {
    MapXmlFixture::SetUp();
    // The schema names ssk:moneyType1 as the checker knows it; validation is not asked here.
    auto schema = exchange::SchemaDocument::fromBytes(
        kSchema.toUtf8().replace("<xs:schema ", "<xs:schema xmlns:ssk=\"urn:t\" targetNamespace=\"urn:t\" xmlns=\"urn:t\" "));
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs against a
    // schema that did not compile.
    ASSERT_TRUE(schema);
    // Moved into the shared state, from which the checker takes it. One test removes it again to
    // see what happens without.
    exchange::mapXmlState().schema = std::move(schema);
    map_.emplace(*core::XmlDocument::load(writeFile(QStringLiteral("map.xml"), kMap.toUtf8())));
  }

  // The node by its path of local names below the root ("Teil/Wert").
  const xmlNode* node(const QString& path) const {
    // Goes down one level per step. "Teil/Wert" first finds Teil below the root and then Wert
    // below that, never the Wert of Andere. The result points into map_ and must not outlive it.
    const xmlNode* n = map_->root();
    for (const QString& step : path.split(QLatin1Char('/'))) {
      const xmlNode* next = nullptr;
      // There is no break, so of several children with the same name the last one wins.
      for (const xmlNode* c : exchange::contentChildren(n))
        if (exchange::localName(c) == step) next = c;
      // A name that is not found makes this null, and a null from the last step is returned as it
      // is.
      n = next;
    }
    return n;
  }

  // The value goes in raw and comes back normalised through the same reference. The label is
  // caught in a local first, because the checker needs somewhere to put it even when the caller
  // does not ask.
  QString check(const QString& path, QString& value, QString* label = nullptr) {
    QString l;
    const QString message = exchange::CheckMapValue(value, l, exchange::RowArray(), QString(), QString(), node(path));
    if (label) *label = l;
    return message;
  }

  // Owns the nodes that node() hands out. It is optional because the document can be loaded only
  // after SetUp has written the file.
  std::optional<core::XmlDocument> map_;
};

TEST_F(SchemaCheck, ValuesAreNormalisedOrReported) {
  const QString number = QStringLiteral("Es wird eine Zahl erwartet.");
  const QString positive = QStringLiteral("Es wird eine positive Zahl erwartet.");
  // One row gives the input and the two results, the changed value and the message. An element can
  // be normalised and accepted, or reported and still changed.
  struct Case {
    // The canton changes the outcome for the same input. "0042" in Ganz becomes "42" for GR but
    // stays "0042" for SG, and "12a" is cut to "12" for GR but left whole for SH, with the same
    // message in both.
    const char* canton;
    // A path as node() takes it, so "Teil/Wert" and "Andere/Wert" are checked by different types.
    const char* element;
    // A null string stands for an entry left blank. It is reported for Pflicht, and passes for the
    // optional elements and for Unbekannt.
    QString value;
    // What value must hold after the call. Separators go, so "1'000.5" becomes "1000.5"; dates
    // turn into XML form, so "31.12" becomes "--12-31"; a lone "7" for a two-digit code becomes
    // "07". A date field that refers to an enclosure, such as "siehe Aufstellung", is emptied
    // without a message, whereas "abc" is kept and reported.
    QString normal;
    // Null means accepted. Qt treats null and empty strings as equal, so the comparison does not
    // tell the two apart.
    QString message;
  } cases[] = {
      {"GR", "Pflicht", QString(), QString(), QStringLiteral("Fehlende Eingabe")},
      {"GR", "Frei", QString(), QString(), QString()},
      {"GR", "Verwiesen", QString(), QString(), QString()},
      {"GR", "Pflicht", QStringLiteral("  x "), QStringLiteral("x"), QString()},
      {"SH", "Ganz", QStringLiteral("1'250.75"), QStringLiteral("1250"), QString()},
      {"SH", "Ganz", QStringLiteral(".5"), QStringLiteral("1"), QString()},
      {"SH", "Ganz", QStringLiteral("12a"), QStringLiteral("12a"), number},
      {"GR", "Ganz", QStringLiteral("12a"), QStringLiteral("12"), number},
      {"GR", "Ganz", QStringLiteral("0042"), QStringLiteral("42"), QString()},
      {"GR", "Ganz", QStringLiteral("0"), QStringLiteral("0"), QString()},
      {"SG", "Ganz", QStringLiteral("0042"), QStringLiteral("0042"), QString()},
      {"GR", "Geld", QStringLiteral("1 234"), QStringLiteral("1234"), QString()},
      {"GR", "Positiv", QStringLiteral("0"), QStringLiteral("0"), positive},
      {"GR", "Positiv", QStringLiteral("3.5"), QStringLiteral("4"), QString()},
      {"GR", "NichtNegativ", QStringLiteral("0"), QStringLiteral("0"), QString()},
      {"GR", "NichtNegativ", QStringLiteral("-1"), QStringLiteral("-1"), positive},
      {"GR", "Dezimal", QStringLiteral("1'000.5"), QStringLiteral("1000.5"), QString()},
      {"GR", "Dezimal", QStringLiteral("1,5"), QStringLiteral("1,5"), number},
      {"GR", "Datum", QStringLiteral("31.12.2014"), QStringLiteral("2014-12-31"), QString()},
      {"GR", "Datum", QStringLiteral("siehe Aufstellung"), QString(), QString()},
      {"GR", "Datum", QStringLiteral("voir état annexé"), QString(), QString()},
      {"GR", "Datum", QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("Es wird ein Datum erwartet.")},
      {"GR", "Zeitpunkt", QStringLiteral("01.02.2015 10:05:30"), QStringLiteral("2015-02-01T10:05:30"), QString()},
      {"GR", "Zeitpunkt", QStringLiteral("morgen"), QStringLiteral("morgen"), QStringLiteral("Es werden Datum und Uhrzeit erwartet.")},
      {"GR", "Tag", QStringLiteral("31.12"), QStringLiteral("--12-31"), QString()},
      {"GR", "Jahr", QStringLiteral("31.12.2014"), QStringLiteral("2014"), QString()},
      {"GR", "Jahr", QStringLiteral("14"), QStringLiteral("2014"), QString()},
      {"GR", "Jahr", QStringLiteral("x"), QString(), QStringLiteral("Es wird eine Jahreszahl erwartet.")},
      {"GR", "Flag", QStringLiteral("wahr"), QStringLiteral("1"), QString()},
      {"GR", "Flag", QStringLiteral("false"), QStringLiteral("false"), QString()},
      {"GR", "Flag", QStringLiteral("0"), QStringLiteral("0"), QString()},
      {"GR", "UID", QStringLiteral("CHE-123.456.789"), QStringLiteral("CHE123456789"), QString()},
      {"GR", "Code", QStringLiteral("7"), QStringLiteral("07"), QString()},
      {"GR", "Code", QStringLiteral("12"), QStringLiteral("12"), QString()},
      {"GR", "Mail", QStringLiteral("a$b@example.ch"), QStringLiteral("a$b@example.ch"), QString()},
      {"GR", "Kanton", QStringLiteral("GR"), QStringLiteral("GR"), QString()},
      {"GR", "Wahl", QStringLiteral("A B"), QStringLiteral("A B"), QString()},
      {"GR", "Bereich", QStringLiteral("12.25"), QStringLiteral("12.25"), QString()},
      {"GR", "Muster", QStringLiteral("[A-Z]+"), QStringLiteral("[A-Z]+"), QString()},
      {"GR", "Unbekannt", QString(), QString(), QString()},
      {"GR", "Teil/Wert", QStringLiteral("1'250"), QStringLiteral("1250"), QString()},
      {"GR", "Andere/Wert", QStringLiteral("31.12.2014"), QStringLiteral("2014-12-31"), QString()},
      {"GR", "Andere/Wert", QString(), QString(), QString()},
  };
  for (const Case& c : cases) {
    // Names the row in each failure, since the two checks in the loop report the same source lines
    // for all of them.
    SCOPED_TRACE(std::string(c.canton) + " " + c.element + " '" + c.value.toStdString() + "'");
    core::gProjekt().setKanton(QLatin1String(c.canton));
    // A copy, because the table is const and the check writes to its argument.
    QString value = c.value;
    // Must come before the next comparison, as this call is what normalises the value.
    EXPECT_EQ(check(QLatin1String(c.element), value), c.message);
    EXPECT_EQ(value, c.normal);
  }
}

TEST_F(SchemaCheck, ARestrictionThatFailsQuotesTheValue) {
  // The line break at the end is part of the message, and %1 takes the offending value.
  const QString failure = QStringLiteral("Der Wert '%1' entspricht nicht den Vorgaben des Schemas.\r\n");
  // Several rows lie just outside a limit: 41 characters against a maxLength of 40, 0 against a
  // minExclusive of 0, 100.5 against a maxInclusive of 100, and 1.255 with three decimals where
  // two are allowed.
  struct Case {
    const char* element;
    QString value;
  } cases[] = {
      {"Lang", QString(41, QLatin1Char('x'))},
      {"UID", QStringLiteral("CHE-123.456.78")},
      {"Mail", QStringLiteral("a..b@example.ch")},
      {"Mail", QStringLiteral("@example.ch")},
      {"Kanton", QStringLiteral("ZH")},
      {"Wahl", QStringLiteral("D")},
      {"Bereich", QStringLiteral("0")},
      {"Bereich", QStringLiteral("100.5")},
      {"Bereich", QStringLiteral("1.255")},
      {"Muster", QStringLiteral("AB")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + " '" + c.value.toStdString() + "'");
    QString value = c.value;
    const QString message = check(QLatin1String(c.element), value);
    // The value is read after the check, so the message has to quote it in the form in which the
    // check left it, not as it was entered.
    EXPECT_EQ(message, failure.arg(value));
  }
  QString label;
  QString value = QString(41, QLatin1Char('x'));
  check(QStringLiteral("Lang"), value, &label);
  EXPECT_EQ(label, QStringLiteral("Bezeichnung"));
  // Lang has a documentation text, and that becomes the label. Ganz has none, so its element name
  // is used. The 41 letters are no integer, but only the label matters here.
  check(QStringLiteral("Ganz"), value, &label);
  EXPECT_EQ(label, QStringLiteral("Ganz"));
}

TEST_F(SchemaCheck, WithoutASchemaNothingIsCheckedOrChanged) {
  exchange::mapXmlState().schema.reset();
  // The blanks and leading zeros are there to give normalising something to change.
  QString value = QStringLiteral(" 0042 ");
  QString label = QStringLiteral("vorher");
  // Called directly and not through check(), which starts with a label of its own and could not
  // show that "vorher" is left alone.
  EXPECT_EQ(exchange::CheckMapValue(value, label, exchange::RowArray(), QString(), QString(), node(QStringLiteral("Ganz"))),
            QString());
  EXPECT_EQ(value, QStringLiteral(" 0042 "));
  EXPECT_EQ(label, QStringLiteral("vorher"));
}

TEST(EmailAddress, FollowsTheDotAtomRules) {
  // One @ with a part on each side is required, and dots may stand only between characters:
  // "a..b", ".a" and "a." all fail. A domain without a dot passes, as do signs like { and ~, but a
  // blank or a letter outside ASCII does not.
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"a$b@example.ch", true},  {"first.last@x.ch", true}, {"a..b@x.ch", false}, {"@x.ch", false},
               {".a@x.ch", false},        {"a.@x.ch", false},       {"a@", false},         {"ab", false},
               {"a b@x.ch", false},       {"a@b@c", false},         {"{x}~`@y", true},     {"ä@x.ch", false}};
  // The literals are read as UTF-8 so that the ä arrives as one character.
  for (const Case& c : cases) EXPECT_EQ(exchange::IsEmailAddress(QString::fromUtf8(c.text)), c.valid) << c.text;
}

}  // namespace
