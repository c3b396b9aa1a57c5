// What the validator of the finished XML finds, as the user reads it: the field's caption from
// the schema (else its code) and what is wrong, in the user's language; the validator's own
// English text only in the action log.
#include "tests/exchange/MapXmlFixture.h"

#include "core/Projekt.h"
#include "core/Texts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using exchange_testing::mapOf;
using exchange_testing::schemaOf;

class SchemaMessages : public exchange_testing::MapXmlFixture {
 protected:
  static QString key(const char* k) { return core::GetSprachText(QLatin1String(k)); }
  // The action log of the folder, as far as it was written.
  QString log() const {
    QFile file(dir() + QStringLiteral("FiskaroLog/GR") + core::gProjekt().YearFmt() + QStringLiteral("J.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }
};

const QString kSchema = schemaOf(QStringLiteral(
    "<xs:element name=\"Deklaration\"><xs:complexType><xs:sequence>"
    "<xs:element name=\"UID\" minOccurs=\"0\"><xs:annotation><xs:documentation>Unternehmens-Identifikationsnummer"
    "</xs:documentation></xs:annotation><xs:simpleType><xs:restriction base=\"xs:string\">"
    "<xs:pattern value=\"CHE[0-9]{9}\"/></xs:restriction></xs:simpleType></xs:element>"
    "<xs:element name=\"Code\" minOccurs=\"0\"><xs:simpleType><xs:restriction base=\"xs:string\">"
    "<xs:pattern value=\"\\d\\d\"/></xs:restriction></xs:simpleType></xs:element>"
    "<xs:element name=\"RegNr\" minOccurs=\"0\"><xs:annotation><xs:documentation>Registernummer</xs:documentation>"
    "</xs:annotation><xs:simpleType><xs:restriction base=\"xs:string\"><xs:maxLength value=\"5\"/>"
    "</xs:restriction></xs:simpleType></xs:element>"
    "<xs:element name=\"Gemeinde\" type=\"xs:string\"><xs:annotation><xs:documentation>Sitzgemeinde"
    "</xs:documentation></xs:annotation></xs:element>"
    "<xs:element name=\"Ende\" type=\"xs:string\" minOccurs=\"0\"/>"
    "</xs:sequence></xs:complexType></xs:element>"));

// Values that break a pattern, a missing element, elements out of order: each validator error
// is one line naming the field.
TEST_F(SchemaMessages, EachErrorIsALineWithTheFieldsCaptionAndWhatIsWrong) {
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("FiskaroLog")));
  core::gProjekt().DbPfad = dir();
  const struct {
    const char* inner;
    QString line;
  } cases[] = {
      {"<UID>CT¦CHE</UID><Gemeinde>CT¦Tannberg</Gemeinde>",
       QStringLiteral("Unternehmens-Identifikationsnummer: ") + key("msgSchemaMusterUID")},
      {"<Code>CT¦ab</Code><Gemeinde>CT¦Tannberg</Gemeinde>", QStringLiteral("Code: ") + key("msgSchemaMusterZweiZiffern")},
      {"<UID>CT¦CHE123456789</UID>", QStringLiteral("Sitzgemeinde: ") + key("msgSchemaFehlt")},
      {"<Ende>CT¦x</Ende><Gemeinde>CT¦Tannberg</Gemeinde>", QStringLiteral("Ende: ") + key("msgSchemaNichtErwartet")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inner);
    const QString messages = run(mapOf(QString::fromUtf8(c.inner)), kSchema);
    EXPECT_TRUE(messages.split(QStringLiteral("\r\n")).contains(c.line)) << messages.toStdString();
    EXPECT_FALSE(messages.contains(QLatin1String("Element '"))) << "no validator text for the user";
  }
  EXPECT_TRUE(log().contains(QStringLiteral("is not accepted by the pattern 'CHE[0-9]{9}'"))) << log().toStdString();
}

// The words come from the language file: a French user reads French.
TEST_F(SchemaMessages, TheLineIsInTheUsersLanguage) {
  core::gProjekt().Sprachwahl = 2;
  const QString french = core::GetSprachText(QStringLiteral("msgSchemaMusterUID"), 2);
  ASSERT_NE(french, core::GetSprachText(QStringLiteral("msgSchemaMusterUID"), 1));
  const QString messages = run(mapOf(QStringLiteral("<UID>CT¦CHE</UID><Gemeinde>CT¦Tannberg</Gemeinde>")), kSchema);
  EXPECT_TRUE(messages.split(QStringLiteral("\r\n")).contains(QStringLiteral("Unternehmens-Identifikationsnummer: ") + french))
      << messages.toStdString();
}

}  // namespace
