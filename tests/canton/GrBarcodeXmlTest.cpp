// The Graubünden barcode content: the XML from the canton map with its schema check, the
// container's tags, the readable copy and the symbol file.
#include "canton/gr/GrBarcodeXml.h"

#include "tests/canton/GrisonsFixture.h"

#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "platform/TempDir.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace {

using canton_testing::GrFlags;

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data part of a container and its digest tag, read by the container's layout.
struct Unpacked {
  QByteArray digest;
  QByteArray data;
  QList<QByteArray> tags;
};
// Container layout as read here: a big-endian 32-bit tag block length at offset 6, the tag block
// from offset 10, and the data from 10 plus that length to the end. The input must hold at least
// ten bytes.
Unpacked unpack(const QByteArray& packed) {
  Unpacked out;
  quint32 n = qFromBigEndian<quint32>(packed.constData() + 6);
  const QByteArray block = packed.mid(10, n);
  for (qsizetype at = 0; at < block.size();) {
    // The two length bytes are digits of base 255, not 256: bytes 1 and 4 mean 259. The length
    // counts the tag's own three header bytes, so the text is length minus 3 and the next tag
    // starts a full length further on.
    const int length = static_cast<unsigned char>(block[at]) * 255 + static_cast<unsigned char>(block[at + 1]);
    out.tags << block.mid(at + 3, length - 3);
    at += length;
  }
  out.data = packed.mid(10 + n);
  return out;
}

// The container stores the bare compressed stream, while qUncompress wants a four-byte big-endian
// expected size in front of it. One megabyte is put there as an estimate; it need not match the
// real size.
QByteArray inflate(const QByteArray& stream) {
  QByteArray prefixed(4, '\0');
  qToBigEndian<quint32>(1u << 20, prefixed.data());
  return qUncompress(prefixed + stream);
}

class GrBarcodeXmlTest : public canton_testing::GrisonsFixture {
 protected:
  // The base fixture goes first because the flags and fields are set on top of its state.
  // RegisterNr has dots on purpose: the tags drop them, the copy's file name keeps them. Mitarbeit
  // and MitarbeitVoll differ so that the filter for Holding and Domizil gives two different
  // answers.
  void SetUp() override {
    GrisonsFixture::SetUp();
    setFlags(GrFlags{.Kapital = true});
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("NameSt"), QStringLiteral("Alpina Holz AG"));
    f.Add(QStringLiteral("RegisterNr"), QStringLiteral("123.456.789"));
    f.Add(QStringLiteral("Mitarbeit"), true);
    f.Add(QStringLiteral("MitarbeitVoll"), false);
    QDir(platform::tempDir() + QStringLiteral("/GR")).removeRecursively();
  }
  // gInternalMode sits in the global run state and outlives a test, so it is put back here; left
  // on, it would make later checks write copies. The GR folder is removed for the same reason.
  void TearDown() override {
    core::runState().gInternalMode = false;
    QDir(platform::tempDir() + QStringLiteral("/GR")).removeRecursively();
    GrisonsFixture::TearDown();
  }
  // Expected messages are fetched by key through the same text table, so the tests do not depend
  // on the wording.
  static QString key(const char* k) { return core::GetSprachText(QString::fromUtf8(k)); }
};

TEST_F(GrBarcodeXmlTest, ContainerTagsOfTheReturn) {
  core::gProjekt().Version = QStringLiteral("15.2");
  const canton::ZubTagsHelper tags = canton::gr::BarcodeTags();
  EXPECT_EQ(tags.Kanton, QStringLiteral("GR"));
  // Only the digits of 123.456.789 go into the tag.
  EXPECT_EQ(tags.PersID, QStringLiteral("123456789"));
  EXPECT_EQ(tags.SteuerJahr, QStringLiteral("2014"));
  EXPECT_EQ(tags.Typ, QStringLiteral("jur"));
  EXPECT_EQ(tags.Version, QStringLiteral("15.2 ") + core::gProjekt().VersionForms());
  EXPECT_EQ(tags.Vendor, QStringLiteral("Velmont"));
  EXPECT_EQ(tags.Product, QStringLiteral("Fiskaro"));
}

TEST_F(GrBarcodeXmlTest, MainFormFilterFollowsTheReturnTypeAndTheMasterFlags) {
  // The node carries nothing but its type and name, so the answer can only come from the name, the
  // flags and the fields. True means the element is left out of the XML.
  const auto skipped = [](const char* name) {
    xmlNode node{};
    node.type = XML_ELEMENT_NODE;
    node.name = reinterpret_cast<const xmlChar*>(name);
    return core::cantonLayer().HauptformularFilter(&node);
  };
  const struct {
    GrFlags flags;
    // Expected answers for forms 1a, 1c and 1e, where false means the form is kept. Each row keeps
    // at most one: Kapital and Ausser2 keep 1a, Verein and Korporation 1c, Kollektiv 1e, while
    // Ausser and no flag keep none.
    bool a, c, e;
  } cases[] = {{{.Kapital = true}, false, true, true},   {{.Ausser2 = true}, false, true, true},
               {{.Ausser = true}, true, true, true},     {{.Verein = true}, true, false, true},
               {{.Korporation = true}, true, false, true}, {{.Kollektiv = true}, true, true, false},
               {{}, true, true, true}};
  for (const auto& c : cases) {
    setFlags(c.flags);
    EXPECT_EQ(skipped("Hauptformular_1a"), c.a);
    EXPECT_EQ(skipped("Hauptformular_1c"), c.c);
    EXPECT_EQ(skipped("Hauptformular_1e"), c.e);
    EXPECT_FALSE(skipped("Stammdaten"));
  }
  // Holding follows Mitarbeit and Domizil follows MitarbeitVoll. Swapping the two values below
  // must therefore swap both answers.
  EXPECT_FALSE(skipped("Holding"));
  EXPECT_TRUE(skipped("Domizil"));
  core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert = false;
  core::gFelder().Item(QStringLiteral("MitarbeitVoll")).Wert = true;
  EXPECT_TRUE(skipped("Holding"));
  EXPECT_FALSE(skipped("Domizil"));
}

TEST_F(GrBarcodeXmlTest, CheckLeavesTheXmlAndSaysWhatIsMissing) {
  forms::PageGlobals& g = forms::pageGlobals();
  // A leftover path is planted so that the test can see the check clear it.
  g.gBarcodeFile = QStringLiteral("/old/barcode.fisk");
  bool writeFile = false;
  // The last argument 0 shows the progress window; the calls with -1 run silently.
  const QString result = canton::gr::CheckBarcodeData(false, writeFile, 0);
  EXPECT_FALSE(writeFile);
  EXPECT_TRUE(g.gBarcodeData.startsWith("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n<Deklaration"));
  EXPECT_TRUE(g.gBarcodeData.contains("<ssk:canton>GR</ssk:canton>"));
  EXPECT_TRUE(g.gBarcodeData.contains("<Hauptformular_1a>"));
  EXPECT_FALSE(g.gBarcodeData.contains("<Hauptformular_1c>"));
  EXPECT_FALSE(g.gBarcodeData.contains("<Domizil>"));
  EXPECT_TRUE(g.gBarcodeFile.isEmpty()) << "a symbol file of the data before the check";
  // The master data lack values the schema requires.
  EXPECT_TRUE(result.startsWith(key("Barcodeunvollständig") + QStringLiteral("\r\n\r\n"))) << result.toStdString();
  // The 4 stands for the two line ends after the heading, so at least one message must follow
  // them.
  EXPECT_GT(result.size(), key("Barcodeunvollständig").size() + 4);
  EXPECT_EQ(result, g.gBarcodeMeldung);
  ASSERT_EQ(dialogs().progressStarts.size(), 1u);
  EXPECT_EQ(dialogs().progressStarts[0].maximum, 1000);
  EXPECT_EQ(dialogs().progressStarts[0].line1, key("Die Steuererklärung wird überprüft."));
  EXPECT_EQ(dialogs().progressUnloads, 1);

  // With the e-filing flag: its own heading, and the copy's path (none written) as result.
  EXPECT_EQ(canton::gr::CheckBarcodeData(true, writeFile, -1), QString());
  // In this mode the return value is the copy's path, so the findings can only be read from
  // gBarcodeMeldung.
  EXPECT_TRUE(g.gBarcodeMeldung.startsWith(key("Efilingunvollständig") + QStringLiteral("\r\n\r\n")));
  EXPECT_EQ(dialogs().progressStarts.size(), 1u) << "a silent check shows no progress";
}

// A company seated outside the canton files the main form; an association seated outside
// files none of the main forms, so its XML carries no empty part for them.
TEST_F(GrBarcodeXmlTest, TheXmlCarriesTheMainFormOfTheKindOfTaxpayer) {
  const struct {
    const char* kind;
    GrFlags flags;
    bool mainForm;
  } cases[] = {{"company seated outside", {.Ausser2 = true}, true}, {"association seated outside", {.Ausser = true}, false}};
  for (const auto& c : cases) {
    setFlags(c.flags);
    bool writeFile = false;
    canton::gr::CheckBarcodeData(false, writeFile, -1);
    const QByteArray& xml = forms::pageGlobals().gBarcodeData;
    // Without this the checks for absent forms would also pass on empty data.
    ASSERT_TRUE(xml.contains("<Stammdaten>")) << c.kind;
    EXPECT_EQ(xml.contains("<Hauptformular_1a>"), c.mainForm) << c.kind;
    EXPECT_FALSE(xml.contains("<Hauptformular_1c>")) << c.kind;
  }
}

TEST_F(GrBarcodeXmlTest, MissingMapOrSchemaIsReportedByName) {
  // The path now leads to the fixture's own folder, where the map and schema are not found. Either
  // file name is accepted, so the test does not fix which one is looked for first.
  core::gProjekt().Pfad = dir();
  bool writeFile = false;
  const QString result = canton::gr::CheckBarcodeData(false, writeFile, -1);
  EXPECT_TRUE(result.startsWith(key("Barcodeunvollständig")));
  EXPECT_TRUE(result.contains(QStringLiteral("GR15J_map.xml")) || result.contains(QStringLiteral("DeklarationGRjur.xsd")))
      << result.toStdString();
}

TEST_F(GrBarcodeXmlTest, InternalModeWritesTheCopyEvenWhenSilent) {
  core::runState().gInternalMode = true;
  bool writeFile = false;
  const QString copy = canton::gr::CheckBarcodeData(true, writeFile, -1);
  // The flag went in as false; internal mode turns it on through the reference.
  EXPECT_TRUE(writeFile) << "the caller sees the flag set";
  EXPECT_EQ(copy, platform::tempDir() + QStringLiteral("/GR/500_123.456.789_2014.xml"));
  // The copy is the XML byte for byte plus one line end.
  EXPECT_EQ(fileBytes(copy), forms::pageGlobals().gBarcodeData + "\r\n");

  // A register number with characters a file name cannot hold, and a blank one.
  core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = QStringLiteral("CH/350:1");
  // The slash and the colon each become an underscore, so CH/350:1 gives CH_350_1.
  EXPECT_EQ(canton::gr::BarcodeXmlCopyPath(), platform::tempDir() + QStringLiteral("/GR/500_CH_350_1_2014.xml"));
  core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = QString();
  // A blank number leaves its place empty, and the two underscores meet.
  EXPECT_EQ(canton::gr::BarcodeXmlCopyPath(), platform::tempDir() + QStringLiteral("/GR/500__2014.xml"));
  EXPECT_TRUE(canton::gr::BarcodeTags().PersID.isEmpty());
}

TEST_F(GrBarcodeXmlTest, AnUnwritableCopyIsSaidAndTheCheckStands) {
  // A file where the copy's folder belongs.
  ASSERT_TRUE(QDir().mkpath(platform::tempDir()));
  // A plain file under this name keeps the folder from being created, so writing the copy must
  // fail.
  QFile blocker(platform::tempDir() + QStringLiteral("/GR"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The answer is queued before the check, because the failed write raises a message box.
  dialogs().msgBoxAnswers.push_back(1);
  bool writeFile = true;
  const QString result = canton::gr::CheckBarcodeData(false, writeFile, -1);
  // The failed copy does not replace the check's findings as the result.
  EXPECT_EQ(result, forms::pageGlobals().gBarcodeMeldung);
  EXPECT_FALSE(result.isEmpty());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("500_123.456.789_2014.xml")));
  // TearDown clears only a directory at this path, so the plain file has to be removed here.
  QFile::remove(platform::tempDir() + QStringLiteral("/GR"));
}

TEST_F(GrBarcodeXmlTest, SymbolFileCarriesTheContainerOfTheCompressedXml) {
  forms::PageGlobals& g = forms::pageGlobals();
  // gBarcodeData is empty at this point, so the call first runs the check to build the XML, then
  // packs it and empties the buffer.
  const QString path = core::cantonLayer().WriteBarcodeXml(true);
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(g.gBarcodeData.isEmpty());
  EXPECT_FALSE(g.gBarcodeMeldung.isEmpty()) << "the check ran and kept its message";
  const QByteArray file = fileBytes(path);
  ASSERT_TRUE(file.endsWith("\r\n"));
  // The file ends with a line end that is not part of the container; it is cut off before
  // unpacking.
  const Unpacked packed = unpack(file.chopped(2));
  ASSERT_GE(packed.tags.size(), 9);
  EXPECT_EQ(packed.tags[6], QByteArray("persid=123456789"));
  const QByteArray xml = inflate(packed.data);
  EXPECT_TRUE(xml.startsWith(canton::gr::kXmlDeclaration + "<Deklaration"));
  EXPECT_TRUE(xml.contains("<Name>Alpina Holz AG</Name>"));
  // The digest covers the compressed bytes as stored, not the XML, and stands in the tag as raw
  // bytes rather than hex text.
  EXPECT_EQ(packed.tags[2], "sha-1=" + canton::ZubTagsHelper::hextobin(canton::ZubTagsHelper::sha1({}, packed.data).toLatin1()));

  // Data already built are packed as they stand: the check is not run again.
  g.gBarcodeData = QByteArray("<x>\xE9</x>");
  g.gBarcodeMeldung = QStringLiteral("kept");
  const QString again = core::cantonLayer().WriteBarcodeXml(true);
  // The lone byte E9 is not valid UTF-8, so getting it back unchanged shows that the data are
  // packed without being re-encoded.
  EXPECT_EQ(inflate(unpack(fileBytes(again).chopped(2)).data), QByteArray("<x>\xE9</x>"));
  EXPECT_EQ(g.gBarcodeMeldung, QStringLiteral("kept"));
  // Without writing: the container is built and no file named.
  g.gBarcodeData = QByteArray("<y/>");
  EXPECT_EQ(core::cantonLayer().WriteBarcodeXml(false), QString());
  // The buffer is used up even when no file is written, so a later call would have to build the
  // data again.
  EXPECT_TRUE(g.gBarcodeData.isEmpty());
}

}  // namespace
