// The form entries of the shipped Geneva form map as the barcode import reads them.
#include "canton/ge/GeBarcodeImportMap.h"
#include "core/Projekt.h"
#include "exchange/BarcodeMap.h"
#include "tests/support/CoreFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using canton::ge::barcode::FindImportFormEntry;
using canton::ge::barcode::ImportFormNodeName;

// Points the project at the shipped data folder, so the tests read the real map and not a
// hand-made one. A change to the form 100 entry in that map can therefore break the expectations
// below.
class GeBarcodeImportMap : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.NatJur = QStringLiteral("J");
    // Year and kind of taxpayer choose the map file: 2015 and J lead to GE15J_map.xml, the name
    // the missing-map test expects in its message.
    p.setYear(2015);
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  }
};

TEST_F(GeBarcodeImportMap, TheMainFormsEntryPlacesItsValueRowsByFieldAndSequence) {
  EXPECT_EQ(ImportFormNodeName(QStringLiteral("SA")), QStringLiteral("FormularSA"));
  EXPECT_EQ(ImportFormNodeName(QStringLiteral("AF")), QStringLiteral("FormularAF"));
  // A missing document type falls back to the same node as AF.
  EXPECT_EQ(ImportFormNodeName(QString()), QStringLiteral("FormularAF"));
  const exchange::BarcodeMapLookup node = exchange::ReadBarcodeFormNode(ImportFormNodeName(QStringLiteral("SA")));
  ASSERT_TRUE(node.node) << node.problem.toStdString();
  // The entry is found by the id that the document's fh element carries.
  const auto entry = FindImportFormEntry(*node.node, QStringLiteral("100"));
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->instances, 1);
  EXPECT_EQ(entry->formCode, QStringLiteral("GH"));
  EXPECT_EQ(entry->pageMask, QStringLiteral("ABCD"));
  EXPECT_EQ(entry->pageKeys, QStringList{"GHS"});
  // Field and sequence number together are the key of a value row. The pair 100 and A031 leads to
  // target A, index 31, on page 0.
  const auto* date = entry->field(QStringLiteral("100"), QStringLiteral("A031"));
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->kind, QStringLiteral("D"));
  EXPECT_EQ(date->target, QStringLiteral("A"));
  EXPECT_EQ(date->index, 31);
  EXPECT_EQ(date->page, 0);
  EXPECT_TRUE(date->mainArrays);
  const auto* number = entry->field(QStringLiteral("100"), QStringLiteral("BN003"));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->target, QStringLiteral("N"));
  // Pages count from zero, so page 1 is the B of the mask ABCD.
  EXPECT_EQ(number->page, 1);
  // The constant canton row writes a value but places none; an unknown pair is not placed.
  EXPECT_EQ(entry->field(QStringLiteral("100"), QStringLiteral("CANTON")), nullptr);
  EXPECT_EQ(entry->field(QStringLiteral("100"), QStringLiteral("ZZZZ")), nullptr);
  EXPECT_FALSE(FindImportFormEntry(*node.node, QStringLiteral("no such form")));
}

TEST_F(GeBarcodeImportMap, AMissingMapIsNamed) {
  // Moves the data path to the test's own folder, which holds the language file but no map. The
  // lookup must then return no node and a problem text, which the import can show.
  core::gProjekt().Pfad = dir();
  QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
  const exchange::BarcodeMapLookup node = exchange::ReadBarcodeFormNode(QStringLiteral("FormularSA"));
  EXPECT_FALSE(node.node);
  EXPECT_TRUE(node.problem.contains(QStringLiteral("GE15J_map.xml"))) << node.problem.toStdString();
}

}  // namespace
