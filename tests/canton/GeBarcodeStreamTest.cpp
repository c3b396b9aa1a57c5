// The tagged form-data stream over the demo company's return: its annex A with its securities
// list, one block per entry of the list, written from a small canton map of the test.
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "exchange/BarcodeStream.h"
#include "forms/PageGlobals.h"
#include "platform/Win1252.h"
#include "tests/canton/DemoFolderFixture.h"

#include <gtest/gtest.h>

namespace {

// The element name c matters less here than the place in the parent, as the helpers below address
// values by their position among the children.
core::BarcodeMapNode leaf(const QString& text) { return {QStringLiteral("c"), text, {}}; }

// Mirrors the text of an XML element: the node's own text is the texts of its children joined
// together, and empty texts still become children so that later ones keep their position.
core::BarcodeMapNode node(const QStringList& texts) {
  core::BarcodeMapNode n{QStringLiteral("f"), texts.join(QString()), {}};
  for (const QString& text : texts) n.children.push_back(leaf(text));
  return n;
}

// Puts seven header fields in front of the value fields, with each header value as the second
// child behind an empty one. The form code is cut from the key: WJVWJA gives WJ from its fourth
// and fifth characters.
core::BarcodeMapNode form(const QString& key, const std::vector<core::BarcodeMapNode>& fields) {
  core::BarcodeMapNode f{QStringLiteral("e"), {}, {}};
  for (const QString& value : {QStringLiteral("21"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("WJ"),
                               key, key.mid(3, 2), QStringLiteral("A---")})
    f.children.push_back(node({QString(), value}));
  for (const core::BarcodeMapNode& field : fields) f.children.push_back(field);
  return f;
}

// The cells n, s2, s3 and k come back as the start of a record: 202, 2, 0 and N here give
// 202;2;0;N; in the first block, followed by the value.
constexpr const char* kCantonMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<dataroot><GE><Aufstellung>
  <WJVWJAVN065>
    <s><n>201</n><s2>1</s2><s3>0</s3><k>A</k><x/><col>1</col><x/><x/><o>0</o></s>
    <s><n>202</n><s2>2</s2><s3>0</s3><k>N</k><x/><col>0+4</col><x/><x/><o>0</o></s>
    <s><n>203</n><s2>3</s2><s3>0</s3><k>N</k><x/><col>18</col><x/><x/><o>0</o></s>
  </WJVWJAVN065>
  <WJVWJAVA002>
    <s><n>301</n><s2>1</s2><s3>0</s3><k>N</k><x/><col>3</col><x/><x/><o>0</o></s>
  </WJVWJAVA002>
</Aufstellung></GE></dataroot>
)";

class GeBarcodeStream : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    DemoFolderFixture::SetUp();
    forms::resetPageGlobals();
    // The next line cuts dir() off the front of Pfad to get a name relative to the fixture folder.
    // With a Pfad elsewhere the cut would give a meaningless name, so the test stops here.
    ASSERT_TRUE(core::gProjekt().Pfad.startsWith(dir())) << core::gProjekt().Pfad.toStdString();
    writeFile(core::gProjekt().Pfad.mid(dir().size()) + QStringLiteral("CB15J.xml"), kCantonMap);
  }
  void TearDown() override {
    // The stream collects in the page globals, so they are reset on both sides of a test to keep
    // one test's blocks out of the next.
    forms::resetPageGlobals();
    DemoFolderFixture::TearDown();
  }
  static QString data() { return platform::win1252::decode(forms::pageGlobals().gBarcodeData); }
};

// The page value 100 shares the first block with the first list entry. The second header field
// counts the blocks, from 1 in blocks[0] to 6 in blocks[5].
TEST_F(GeBarcodeStream, EveryEntryOfASecuritiesListIsABlockOfItsOwn) {
  exchange::XmlFormulareSchreiben(
      form("WJVWJA", {node({"", "100", "0", "0", "A", "", "", "A", "0", "0"}), node({"WJVWJAVN065¦1", "200"}),
                      node({"WJVWJAVN065¦1", "200"}), node({"WJVWJAVA002¦1", "300"})}));
  // The text ends with a block end mark, so skipping empty parts keeps the split from adding a
  // seventh, empty block.
  const QStringList blocks = data().split(QStringLiteral("<FE>\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(blocks.size(), 6) << data().toStdString();
  EXPECT_EQ(blocks[0].toStdString(),
            "<FB>21;1;1;WJ;<FD>\r\n"
            "<WB>100;0;0;A;Atelier Lumen SA;<WE>\r\n"
            "<WB>201;1;0;A;Nestlé SA nom.;<WE>\r\n"
            "<WB>202;2;0;N;9900;<WE>\r\n"
            "<WB>203;3;0;N;1;<WE>\r\n");
  EXPECT_EQ(blocks[5].toStdString(),
            "<FB>21;6;1;WJ;<FD>\r\n"
            "<WB>201;1;0;A;Obl. Ville de Lausanne 1 %;<WE>\r\n"
            "<WB>202;2;0;N;10000;<WE>\r\n"
            "<WB>203;3;0;N;6;<WE>\r\n");
  // The list whose entry leaves its test column (the security number) blank writes nothing.
  EXPECT_FALSE(data().contains("<WB>301;"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// A block header is not written on its own when no field yields a value.
TEST_F(GeBarcodeStream, APageOfBlankValuesOrWithoutStateWritesNoBlock) {
  exchange::XmlFormulareSchreiben(form("WJVWJA", {node({"", "100", "0", "0", "N", "", "", "NN", "", "0"}),
                                                  node({"", "101", "0", "0", "W", "", "", "N", "200", "0"})}));
  EXPECT_EQ(data().toStdString(), "");
  // Without its stored state annex A is left out.
  ASSERT_TRUE(core::ClearRecForm(QStringLiteral("A"), QStringLiteral("ZUSTAND"), QStringLiteral("WJV")).ok());
  exchange::XmlFormulareSchreiben(form("WJVWJA", {node({"", "100", "0", "0", "A", "", "", "A", "Konstante", "0"})}));
  EXPECT_EQ(data().toStdString(), "");
}

}  // namespace
