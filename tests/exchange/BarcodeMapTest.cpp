/*
 * The tests write small XML maps under the fixture's directory, run the barcode map reader on them
 * and check what comes out. Form entries travel from ReadBarcodeMap through the installed canton
 * layer into a list the test can read, while schedules and sheets come back from a lookup as a
 * node together with a problem text. An empty problem text means success. Canton and Kapital in
 * the project decide which file and which form node are read, so a test sets them before it reads.
 * The last test leaves the maps aside and checks how dates and check boxes are turned into barcode
 * text.
 */
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "exchange/BarcodeMap.h"
#include "exchange/BarcodeValues.h"
#include "tests/support/CoreFixture.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Records the entries the map reader hands over.
class RecordingLayer : public core::CantonLayer {
 public:
  // The vector belongs to the fixture, so the entries stay readable after the layer itself has
  // been moved into setCantonLayer.
  explicit RecordingLayer(std::vector<core::BarcodeMapNode>& seen) : seen_(seen) {}
  // Stores a copy, so a recorded entry does not depend on how long the reader keeps its own tree.
  void WriteXmlTabelle(const core::BarcodeMapNode& entry) override { seen_.push_back(entry); }
  bool ClaimsFormEntries() const override { return claims; }
  // Public so that a test can flip it through a reference while the layer is installed.
  bool claims = true;

 private:
  std::vector<core::BarcodeMapNode>& seen_;
};

// FormularAF and FormularSA hold one and two entries, so the number handed over shows which node
// was read. A header keeps its value in its second child, behind the empty n. The comment and the
// processing instruction are there to show that neither shifts a position.
constexpr const char* kFormMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<dataroot>
  <GE>
    <FormularAF><e><a/></e></FormularAF>
    <FormularSA>
      <!-- the main return -->
      <e>
        <h0><n/><v>11</v></h0><h1><n/><v>1</v></h1><h2><n/><v>1</v></h2><h3><n/><v>Text</v></h3><h4><n/><v>GHA</v></h4><h5><n/><v>GH</v></h5><h6><n/><v>A---</v></h6>
        <f><c0/><c1>100</c1><?pi skipped?><c2>2</c2></f>
      </e>
      <e><h0>no value child</h0></e>
    </FormularSA>
  </GE>
</dataroot>
)";

// The same schedule key stands under ZH, under GE and under a second GE, each with a different
// text, so the text found tells which node was taken.
constexpr const char* kCantonMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<dataroot>
  <ZH><Aufstellung><GHSGHDVX000><z>ZH</z></GHSGHDVX000></Aufstellung></ZH>
  <GE>
    <Aufstellung><GHSGHDVX000><c>10</c><c>0</c></GHSGHDVX000></Aufstellung>
    <Beiblatt><B2B0><c>B2</c></B2B0></Beiblatt>
  </GE>
  <GE><Aufstellung><GHSGHDVX000><c>second</c></GHSGHDVX000></Aufstellung></GE>
</dataroot>
)";

class BarcodeMap : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // With Kapital set, Geneva's form node is FormularSA; the first test clears it later to reach
    // FormularAF.
    geneva(dir()).Kapital = true;
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    core::setCantonLayer(std::make_unique<RecordingLayer>(seen));
  }
  std::vector<core::BarcodeMapNode> seen;
};

TEST_F(BarcodeMap, FormEntriesAreHandedOverInOrderAndReadByPosition) {
  writeFile("GE/GE15J_map.xml", kFormMap);
  EXPECT_EQ(exchange::ReadBarcodeMap(), QString());
  ASSERT_EQ(seen.size(), 2u);
  const core::BarcodeMapNode& entry = seen[0];
  // Seven headers, h0 to h6, and the field f make eight, which puts the field at index 7.
  EXPECT_EQ(entry.childCount(), 8);  // the comment does not count
  EXPECT_EQ(entry.headerValue(0), "11");
  EXPECT_EQ(entry.headerValue(4), "GHA");
  EXPECT_EQ(entry.headerValue(6), "A---");
  const core::BarcodeMapNode* field = entry.child(7);
  ASSERT_NE(field, nullptr);
  // c0, c1 and c2 count, the instruction between them does not, so index 2 still reads "2".
  EXPECT_EQ(field->childCount(), 3);
  EXPECT_EQ(field->childText(1), "100");
  EXPECT_EQ(field->childText(2), "2");
  // Missing children read as empty values.
  EXPECT_EQ(field->childText(11), QString());
  // Here h0 has bare text but no second child, and header 5 does not exist at all; both read as
  // empty instead of failing.
  EXPECT_EQ(seen[1].headerValue(0), QString());
  EXPECT_EQ(seen[1].headerValue(5), QString());

  // The layer appends, so the list is emptied before the second walk.
  seen.clear();
  core::gProjekt().Kapital = false;
  EXPECT_EQ(exchange::ReadBarcodeMap(), QString());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].childCount(), 1);
}

TEST_F(BarcodeMap, AMissingOrDamagedMapIsReportedByItsName) {
  const QString path = dir() + "GE/GE15J_map.xml";
  struct Case {
    const char* what;
    QByteArray content;
  };
  // An empty initializer gives a null byte array, which the loop takes as "write no file"; the
  // other rows all have content.
  const std::vector<Case> cases = {
      {"missing", {}},
      {"not well formed", "<dataroot><GE><FormularSA>"},
      {"other root", "<root><GE><FormularSA><e/></FormularSA></GE></root>"},
      {"no form node", "<dataroot><GE><Formular><e/></Formular></GE></dataroot>"},
  };
  for (const Case& c : cases) {
    // Removes the file of the row before, so that no case reads its predecessor's content.
    QFile::remove(path);
    if (!c.content.isNull()) writeFile("GE/GE15J_map.xml", c.content);
    const QString problem = exchange::ReadBarcodeMap();
    EXPECT_TRUE(problem.contains(path)) << c.what << ": " << problem.toStdString();
  }
  // Holds for the map with the wrong root too, although an entry stands in it at the right depth.
  EXPECT_TRUE(seen.empty());
  // CB15J.xml is not written in this test, so the lookup has to name it in its problem and return
  // no node.
  const exchange::BarcodeMapLookup schedule = exchange::ReadBarcodeMapSchedules("GHSGHDVX000");
  EXPECT_FALSE(schedule.node);
  EXPECT_TRUE(schedule.problem.contains(dir() + "CB15J.xml"));
}

TEST_F(BarcodeMap, ScheduleAndSheetPartsGiveTheFirstNodeOfTheCanton) {
  writeFile("CB15J.xml", kCantonMap);
  const exchange::BarcodeMapLookup schedule = exchange::ReadBarcodeMapSchedules("GHSGHDVX000");
  ASSERT_TRUE(schedule.node);
  EXPECT_EQ(schedule.problem, QString());
  // "10" comes from the first GE node; "ZH" would mean the canton was ignored, "second" that the
  // later node won.
  EXPECT_EQ(schedule.node->childText(0), "10");
  EXPECT_EQ(schedule.node->childCount(), 2);
  const exchange::BarcodeMapLookup sheet = exchange::ReadBarcodeMapBeiblatt("B2B0");
  ASSERT_TRUE(sheet.node);
  EXPECT_EQ(sheet.node->childText(0), "B2");
  // A key the map lacks is no problem of the map.
  const exchange::BarcodeMapLookup none = exchange::ReadBarcodeMapSchedules("GHSGHDVX999");
  EXPECT_FALSE(none.node);
  EXPECT_EQ(none.problem, QString());
  // The key exists, but only under Aufstellung, and the sheet lookup does not search there.
  EXPECT_FALSE(exchange::ReadBarcodeMapBeiblatt("GHSGHDVX000").node);
  // A changed file is read again.
  writeFile("CB15J.xml",
            "<dataroot><GE><Aufstellung><GHSGHDVX000><c>changed file</c></GHSGHDVX000></Aufstellung></GE></dataroot>");
  // Outside a walk of the form map, a lookup sees the file as it is on disk now.
  EXPECT_EQ(exchange::ReadBarcodeMapSchedules("GHSGHDVX000").node->childText(0), "changed file");
}

TEST_F(BarcodeMap, TheWalkOfTheFormMapKeepsTheCantonMapAsFirstFoundAndTheNextWalkReadsItAgain) {
  // Looks the schedule up for every entry handed over; the map changes after the first.
  struct LookingLayer : core::CantonLayer {
    // Has to be set before the walk starts, since calling an empty std::function throws.
    std::function<void()> afterFirst;
    QStringList found;
    bool ClaimsFormEntries() const override { return true; }
    void WriteXmlTabelle(const core::BarcodeMapNode&) override {
      const exchange::BarcodeMapLookup schedule = exchange::ReadBarcodeMapSchedules("GHSGHDVX000");
      found << (schedule.node ? schedule.node->childText(0) : QStringLiteral("none"));
      // The list is cleared between the walks, so a size of one marks the first entry of each
      // walk.
      if (found.size() == 1) afterFirst();
    }
  };
  writeFile("GE/GE15J_map.xml", kFormMap);
  writeFile("CB15J.xml", kCantonMap);
  auto layer = std::make_unique<LookingLayer>();
  // Moving the unique_ptr leaves the object where it is, so this reference stays good while the
  // layer is installed.
  LookingLayer& looking = *layer;
  looking.afterFirst = [this] {
    writeFile("CB15J.xml",
              "<dataroot><GE><Aufstellung><GHSGHDVX000><c>changed file</c></GHSGHDVX000></Aufstellung></GE></dataroot>");
  };
  core::setCantonLayer(std::move(layer));
  EXPECT_EQ(exchange::ReadBarcodeMap(), QString());
  // The form map has two entries. The first lookup reads "10", then the file is rewritten, and the
  // second lookup still gives "10" because the walk holds on to the map it found.
  EXPECT_EQ(looking.found, (QStringList{"10", "10"}));
  looking.found.clear();
  EXPECT_EQ(exchange::ReadBarcodeMap(), QString());
  EXPECT_EQ(looking.found, (QStringList{"changed file", "changed file"}));
}

TEST_F(BarcodeMap, TheLiechtensteinBuildReadsItsFormMapNotTheCantonMap) {
  core::gProjekt().setKanton("FL");
  writeFile("CB15J.xml", "<dataroot><FL><Formular><e><h><n/><v>canton map</v></h></e></Formular></FL></dataroot>");
  const QString path = dir() + "FL/FL15J_map.xml";
  // A canton map with a fitting FL node is present, yet the missing form map is reported: there is
  // no falling back from one to the other.
  EXPECT_TRUE(exchange::ReadBarcodeMap().contains(path));
  EXPECT_TRUE(seen.empty());
  writeFile("FL/FL15J_map.xml",
            "<dataroot><FL><Formular><e><h><n/><v>GH</v></h></e><e><h><n/><v>DF</v></h></e></Formular></FL></dataroot>");
  EXPECT_EQ(exchange::ReadBarcodeMap(), QString());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].headerValue(0), "GH");
  EXPECT_EQ(seen[1].headerValue(0), "DF");
}

// The canton map's form entries go to the layer that claims them, whatever the canton; a
// layer that does not claim them leaves them to the shared writer.
TEST_F(BarcodeMap, FormEntriesOfTheCantonMapGoToTheLayerThatClaimsThem) {
  core::gProjekt().setKanton("ZG");
  writeFile("CB15J.xml",
            "<dataroot><ZG><Formular><e><h><n/><v>100</v></h></e><e><h><n/><v>300</v></h></e></Formular></ZG></dataroot>");
  auto layer = std::make_unique<RecordingLayer>(seen);
  RecordingLayer& recording = *layer;
  core::setCantonLayer(std::move(layer));
  EXPECT_EQ(exchange::ReadBarcodeMap(), QString());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].headerValue(0), "100");
  EXPECT_EQ(seen[1].headerValue(0), "300");
  seen.clear();
  // The same map is read without a problem, but WriteXmlTabelle of this layer is no longer called.
  recording.claims = false;
  EXPECT_EQ(exchange::ReadBarcodeMap(), QString());
  EXPECT_TRUE(seen.empty());
}

TEST_F(BarcodeMap, FileNamesFollowTheBuild) {
  EXPECT_EQ(exchange::cantonBarcodeMapPath(), dir() + "CB15J.xml");
  EXPECT_EQ(exchange::formBarcodeMapPath(), dir() + "GE/GE15J_map.xml");
  EXPECT_EQ(exchange::barcodeFormNodeName(), "FormularSA");
  core::gProjekt().setKanton("ZG");
  EXPECT_EQ(exchange::barcodeFormNodeName(), "Formular");
}

TEST(BarcodeValues, DatesCheckBoxesAndShortDates) {
  // There is no fixture here, so the test resets the program state itself.
  testing_support::resetProgramState();
  core::gProjekt().setYear(2015);
  struct Case {
    const char* canton;
    QString value;
    bool noCap;
    QString expected;
  };
  // GE writes year, month, day and NE day, month, year. A short date is trimmed and filled up, "
  // 1.2.14 " becoming 20140201, and an impossible one gives empty text. With project year 2015, NE
  // cuts 31.12.2015 back to 31122014 unless noCap is set; a date in 2013 passes unchanged.
  const std::vector<Case> dates = {
      {"GE", "31.12.2015", false, "20151231"},
      {"GE", " 1.2.14 ", false, "20140201"},
      {"GE", "abc", false, ""},
      {"GE", "31.02.2014", false, ""},
      {"GE", "", false, ""},
      {"NE", "31.12.2015", false, "31122014"},
      {"NE", "31.12.2015", true, "31122015"},
      {"NE", "05.06.2013", false, "05062013"},
  };
  for (const Case& c : dates) {
    core::gProjekt().setKanton(c.canton);
    EXPECT_EQ(exchange::BarcodeDate(c.value, c.noCap), c.expected) << c.canton << " " << c.value.toStdString();
  }
  struct Box {
    const char* canton;
    QString value;
    QString expected;
  };
  // The canton decides both the words and what counts as ticked: "JA" is false in GE while "ja" is
  // 1 in SG. In SG 0.5 gives 1 and -1 gives 0, and in ZG "leer" gives empty text, not 0.
  const std::vector<Box> boxes = {
      {"GE", " 1 ", "true"}, {"GE", "ü", "true"}, {"GE", "JA", "false"}, {"GE", "", "false"},
      {"ZG", "ü", "1"},      {"ZG", "leer", ""},  {"ZG", "2", "0"},      {"SG", "ja", "1"},
      {"SG", "0.5", "1"},    {"SG", "-1", "0"},   {"SG", "x", "0"},
  };
  for (const Box& b : boxes) {
    core::gProjekt().setKanton(b.canton);
    EXPECT_EQ(exchange::BarcodeCheckBox(b.value), b.expected) << b.canton << " " << b.value.toStdString();
  }
  // Dots and century are dropped; text that is no date passes through as it is.
  EXPECT_EQ(exchange::BarcodeShortDate("31.12.2014"), "311214");
  EXPECT_EQ(exchange::BarcodeShortDate("Text"), "Text");
}

}  // namespace
