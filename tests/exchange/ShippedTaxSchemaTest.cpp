/*
 * Runs the schema and map from the source tree's data/GR folder through the real checking and
 * writing code. The first test loads both in place and looks up each map element in the schema.
 * The second copies them into the test's own folder, fills the shared fields and project, lets
 * BuildMapXml write the document and then searches the written text for the expected elements.
 */
#include "tests/exchange/MapXmlFixture.h"

#include "exchange/SchemaCheck.h"

#include "core/Felder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using exchange_testing::MapXmlFixture;

// The macro must be a string literal for the joining to work, and file names are appended
// directly, so the final slash is needed.
const QString kShipped = QStringLiteral(FISKARO_SOURCE_DIR "/data/GR/");

// Visits an element before its children and then goes on to its next sibling. Nodes of other kinds
// are skipped, and a null start simply ends the walk, so elements without children need no special
// case.
void eachElement(const xmlNode* node, const std::function<void(const xmlNode*)>& visit) {
  for (const xmlNode* n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    visit(n);
    eachElement(n->children, visit);
  }
}

class ShippedTaxSchema : public MapXmlFixture {};

TEST_F(ShippedTaxSchema, TheSchemaCompilesAndEveryMapElementResolvesToADeclaration) {
  auto schema = exchange::SchemaDocument::load(kShipped + QStringLiteral("2014DeklarationGRjur.xsd"));
  ASSERT_TRUE(schema) << "libxml2 takes the shipped schema as an XSD";
  exchange::mapXmlState().schema = std::move(schema);
  const auto map = core::XmlDocument::load(kShipped + QStringLiteral("GR15J_map.xml"));
  ASSERT_TRUE(map);
  int elements = 0;
  eachElement(map->root(), [&](const xmlNode* node) {
    ++elements;
    QString value;
    QString label;
    // The label starts empty and is filled when a declaration is found, so it serves as the sign
    // of success. The returned message does not matter here.
    exchange::CheckAgainstSchema(value, label, node);
    EXPECT_FALSE(label.isEmpty()) << exchange::qualifiedName(node).toStdString() << " has no declaration";
  });
  // Keeps the test from passing on a map that yields hardly any elements, for which the lambda
  // would have checked next to nothing.
  EXPECT_GT(elements, 20);
}

TEST_F(ShippedTaxSchema, AReturnWithItsMasterDataWritesADocumentTheSchemaAccepts) {
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("GR")));
  for (const char* file : {"2014DeklarationGRjur.xsd", "GR15J_map.xml"})
    ASSERT_TRUE(QFile::copy(kShipped + QLatin1String(file), dir() + QStringLiteral("GR/") + QLatin1String(file)));
  core::Projekt& p = core::gProjekt();
  p.Kapital = true;
  core::Felder& f = core::gFelder();
  f.Add(QStringLiteral("NameSt"), QStringLiteral("Alpina Holz AG"));
  // Expected back as CH_3503012345_6: the dots go and the hyphens become underscores.
  f.Add(QStringLiteral("RegisterNr"), QStringLiteral("CH-350.3.012.345-6"));
  f.Add(QStringLiteral("VerNr"), QStringLiteral("123.456.789"));
  f.Add(QStringLiteral("VerEmail"), QStringLiteral("treuhand@example.ch"));
  f.Add(QStringLiteral("VGmdID"), core::Currency::fromInt(3901));
  f.Add(QStringLiteral("KonfSTID"), core::Currency::fromInt(0));
  f.Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014"));
  f.Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014"));
  f.Add(QStringLiteral("SteuerK"), QStringLiteral("01"));
  f.Add(QStringLiteral("Mitarbeit"), true);
  f.Add(QStringLiteral("MitarbeitVoll"), false);

  forms::pageGlobals().gBarcodeData = exchange_testing::kDeclaration;
  const QString messages = exchange::BuildMapXml(
      QStringLiteral("Deklaration"), dir() + QStringLiteral("GR/2014DeklarationGRjur.xsd") + QChar(0xFF), 0);
  // No client database is open here, so the municipality's name stays empty.
  EXPECT_TRUE(messages.startsWith(QStringLiteral("Stammdaten: \r\nSitzgemeinde: \r\nFehlende Eingabe\r\n")))
      << messages.toStdString();
  const QString written = body();
  // Looked up as pieces of text, so the order of the elements is not tested here. The start date,
  // for one, is entered as 01.01.2014 and must be written as 2014-01-01.
  for (const char* part : {"<UID>CHE123456789</UID>", "<RegNr>CH_3503012345_6</RegNr>", "<Erfassungsart>11</Erfassungsart>",
                           "<Beginn>2014-01-01</Beginn>", "<CodeSteuer>02</CodeSteuer>", "<Status>1</Status>",
                           "<ssk:canton>GR</ssk:canton>", "<Steuerjahr>2014</Steuerjahr>"})
    EXPECT_TRUE(written.contains(QLatin1String(part))) << part << "\n" << written.toStdString();
}

}  // namespace
