/*
 * Exercises the canton-specific conversions of the XML export. Most checks call
 * exchange::KantonXmlWert directly with an element of a small parsed map, a raw value and a
 * number, and compare the returned text. The canton and the kind of return are not arguments: they
 * are set in the global core::gProjekt() before each call, so a row depends on what was set last.
 * The remaining checks run a whole map through the writer and compare the document it produces.
 */
#include "tests/exchange/MapXmlFixture.h"

#include "exchange/XmlConversions.h"

#include "core/Felder.h"

#include <gtest/gtest.h>

namespace {

using exchange_testing::MapXmlFixture;
using exchange_testing::mapOf;

class XmlConversions : public MapXmlFixture {
 protected:
  void SetUp() override {
    MapXmlFixture::SetUp();
    core::gFelder().Add(QStringLiteral("ZivilstandID"), core::Currency::fromInt(0));
    // The order of these elements matters: the tables address them by position from 0, so
    // Erfassungsart is 0 and Andere is 16. An element inserted in the middle shifts the rows after
    // it. F601 stands twice, at 2 without and at 3 with a type attribute, because the two convert
    // differently.
    map_.emplace(*core::XmlDocument::load(writeFile(
        QStringLiteral("map.xml"),
        QByteArrayLiteral("<R><Erfassungsart/><CodeSteuer/><F601/><F601 type=\"xs:string\"/><F650_1/><F651_2/>"
                          "<SozVers-Nr_SP/><F2118/><RegNr/><Zivilstand/><F132003/><F110003/><F110004/><SpalteAArt/>"
                          "<NRowNr/><F47_2/><Andere/></R>"))));
  }
  // The node belongs to the document in map_ and must not outlive it. at() throws on a position
  // past the last element.
  const xmlNode* node(int position) const { return exchange::contentChildren(map_->root()).at(static_cast<std::size_t>(position)); }

  std::optional<core::XmlDocument> map_;
};

// Thresholds are tested on both sides: F650_1 gives "1" for 70 and nothing for 69. The plain F601
// goes up by one, 07 to 8 and 10 to 11, but 11 stays 11, and the typed F601 keeps 07. An unknown
// SpalteAArt such as XX falls back to "0". The SH rows repeat GR inputs and expect them back
// unchanged, so a rule must not leak into another canton.
TEST_F(XmlConversions, CantonRulesByElementName) {
  struct Case {
    const char* canton;
    int element;  // position in the map above
    QString value;
    QString result;
  } cases[] = {
      {"GR", 1, QStringLiteral("02"), QStringLiteral("3")},   {"GR", 1, QStringLiteral("01"), QStringLiteral("2")},
      {"GR", 1, QStringLiteral("03"), QStringLiteral("1")},   {"GR", 2, QStringLiteral("07"), QStringLiteral("8")},
      {"GR", 2, QStringLiteral("10"), QStringLiteral("11")},  {"GR", 2, QStringLiteral("11"), QStringLiteral("11")},
      {"GR", 3, QStringLiteral("07"), QStringLiteral("07")},  {"GR", 4, QStringLiteral("70"), QStringLiteral("1")},
      {"GR", 4, QStringLiteral("69"), QString()},             {"GR", 5, QStringLiteral("40"), QStringLiteral("1")},
      {"GR", 6, QStringLiteral(". . ."), QString()},          {"GR", 6, QStringLiteral("756.1234.5678.97"), QStringLiteral("756.1234.5678.97")},
      {"GR", 8, QStringLiteral("CH-1.2-3"), QStringLiteral("CH_12_3")},
      {"GR", 9, QStringLiteral("9"), QStringLiteral("vh")},   {"GR", 9, QStringLiteral("85"), QStringLiteral("85")},
      {"GR", 10, QStringLiteral("0"), QStringLiteral("1")},   {"GR", 10, QStringLiteral("60"), QStringLiteral("60")},
      {"GR", 10, QString(), QStringLiteral("0")},             {"GR", 10, QStringLiteral("50"), QString()},
      {"GR", 11, QStringLiteral("20141231"), QStringLiteral("2014")},
      {"GR", 12, QStringLiteral("AG / Zürich "), QStringLiteral("Zürich")},
      {"GR", 12, QStringLiteral("Chur"), QStringLiteral("Chur")},
      {"GR", 13, QStringLiteral("SE"), QStringLiteral("4")},  {"GR", 13, QStringLiteral("XX"), QStringLiteral("0")},
      {"GR", 14, QStringLiteral("x"), QStringLiteral("3")},   {"GR", 15, QStringLiteral("x"), QString()},
      {"GR", 16, QStringLiteral("x"), QStringLiteral("x")},   {"SG", 7, QStringLiteral("ü"), QStringLiteral("1")},
      {"SG", 7, QStringLiteral("x"), QStringLiteral("x")},    {"GR", 7, QStringLiteral("ü"), QStringLiteral("ü")},
      {"SH", 1, QStringLiteral("02"), QStringLiteral("02")},  {"SH", 4, QStringLiteral("70"), QStringLiteral("70")},
      {"SH", 6, QStringLiteral("..."), QStringLiteral("...")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.canton) + " " + exchange::qualifiedName(node(c.element)).toStdString() + " " + c.value.toStdString());
    core::gProjekt().setKanton(QLatin1String(c.canton));
    // The last argument, 3, is what the NRowNr row expects back in place of its value "x".
    EXPECT_EQ(exchange::KantonXmlWert(node(c.element), c.value, 3), c.result);
  }
}

TEST_F(XmlConversions, TheKindOfReturnGivesTheCaptureCode) {
  core::Projekt& p = core::gProjekt();
  using core::Projekt;
  struct Case {
    const char* canton;
    // Pointer to the one flag the row sets; null means that no flag is set, which tests the
    // canton's fallback. GR then gives 13, while SG hands back the value passed in.
    bool Projekt::*flag;
    QString result;
  };
  const Case cases[] = {{"GR", &Projekt::Kapital, QStringLiteral("11")}, {"GR", &Projekt::Ausser2, QStringLiteral("12")},
                        {"GR", &Projekt::Kollektiv, QStringLiteral("15")}, {"GR", nullptr, QStringLiteral("13")},
                        {"SG", &Projekt::Kapital, QStringLiteral("11")}, {"SG", &Projekt::Verein, QStringLiteral("12")},
                        {"SG", &Projekt::Korporation, QStringLiteral("13")}, {"SG", nullptr, QStringLiteral("v")}};
  for (const Case& c : cases) {
    // The project is global, so a flag left from the previous row would still count in this one.
    p.Kapital = p.Ausser2 = p.Kollektiv = p.Verein = p.Korporation = false;
    if (c.flag) p.*(c.flag) = true;
    p.setKanton(QLatin1String(c.canton));
    EXPECT_EQ(exchange::KantonXmlWert(node(0), QStringLiteral("v"), 0), c.result) << c.canton;
  }
  // Through the writer: a code of no value of its own gets the conversion's.
  p.Kapital = false;
  p.Kollektiv = true;
  p.setKanton(QStringLiteral("GR"));
  run(mapOf(QStringLiteral("<Erfassungsart>SW¦</Erfassungsart>")));
  EXPECT_EQ(body(), QStringLiteral("<Deklaration>|<Erfassungsart>15</Erfassungsart>|</Deklaration>|"));
}

// Banks A and C have only zero or empty cells in their first two columns and are dropped; B has 5
// in the first and D has 7 in the second, so either column is enough. ID (from 0) and NRowNr (from
// 1) count the records written, not those stored: D is the fourth record but gets ID 1 and number
// 2.
TEST_F(XmlConversions, GraubuendenLeavesEmptyDebtRecordsOutAndNumbersTheRest) {
  define(QStringLiteral("GHSGHDVX000"), QStringLiteral("5¦3¦¦"));
  store(QStringLiteral("GHSGHDVX000"), schedules_testing::content({QStringLiteral("0\t\tBank A"), QStringLiteral("5\t0\tBank B"),
                                                                   QStringLiteral("\t\tBank C"), QStringLiteral("0\t7\tBank D")}));
  const QString map = mapOf(QStringLiteral("<Schulden><Schuld AufKey=\"GHSGHDVX000¦1¦0¦0\" ID=\"\">"
                                           "<NRowNr>SW¦</NRowNr><Name>AD¦3</Name></Schuld></Schulden>"));
  run(map);
  EXPECT_EQ(body(), QStringLiteral("<Deklaration>|<Schulden>|<Schuld ID =\"0\">|<NRowNr>1</NRowNr>|<Name>Bank B</Name>|</Schuld>|"
                                   "<Schuld ID =\"1\">|<NRowNr>2</NRowNr>|<Name>Bank D</Name>|</Schuld>|</Schulden>|</Deklaration>|"));
  core::gProjekt().setKanton(QStringLiteral("SG"));
  // The second export calls BuildMapXml directly, so the map is put under SG's path and the global
  // barcode data is emptied by hand.
  writeFile(QStringLiteral("SG/SG15J_map.xml"), map.toUtf8());
  forms::pageGlobals().gBarcodeData.clear();
  exchange::BuildMapXml(QStringLiteral("Deklaration"), QString(), 0);
  EXPECT_EQ(body().count(QStringLiteral("<Schuld ID")), 4) << "only Graubünden leaves records out";
}

}  // namespace
