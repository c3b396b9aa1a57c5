// The Schaffhausen e-filing XML: the document from the canton map with its schema check, the
// sections by kind of taxpayer, the copy written in internal mode, the container's tags and
// what a missing map or schema gives.
#include "canton/sh/ShBarcodeXml.h"

#include "tests/canton/SchaffhausenFixture.h"

#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "exchange/MapXmlState.h"
#include "forms/PrintRun.h"
#include "platform/TempDir.h"
#include "tests/canton/PdfBarcodes.h"
#include "tests/canton/SchemaCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace {

using canton_testing::CaseFlags;

// A file that cannot be opened gives an empty array, just as an empty file does, so a caller that
// goes on to read at fixed offsets has to rule that out first.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShBarcodeXmlTest : public canton_testing::SchaffhausenFixture {
 protected:
  // The map state and the SH folder under the temporary directory outlive a single test. Both are
  // cleared here and again in TearDown, so that no test finds a map loaded or a copy written by
  // another.
  void SetUp() override {
    SchaffhausenFixture::SetUp();
    setFlags(canton_testing::kShCompany);
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("NameSt"), QStringLiteral("Munot & Söhne AG"));
    f.Add(QStringLiteral("PID"), QStringLiteral("123.456"));
    f.Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014"));
    f.Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014"));
    exchange::resetMapXmlState();
    QDir(platform::tempDir() + QStringLiteral("/SH")).removeRecursively();
  }
  void TearDown() override {
    // Switched off here and not at the end of the test that sets it: TearDown also runs after a
    // failed ASSERT, which leaves the test body early.
    core::runState().gInternalMode = false;
    exchange::resetMapXmlState();
    QDir(platform::tempDir() + QStringLiteral("/SH")).removeRecursively();
    SchaffhausenFixture::TearDown();
  }
  static QString key(const char* k) { return core::GetSprachText(QString::fromUtf8(k)); }
  // Calls the routine directly and quietly, without the layer's progress display. The result
  // depends on the flag: the message for a barcode check, the path of the written copy for
  // e-filing. What comes back in writeFile is dropped.
  static QString check(bool efiling = false) {
    bool writeFile = false;
    return canton::sh::CheckBarcodeData(efiling, writeFile, true);
  }
  // A reference to the shared buffer and no copy: it shows the document of the latest check, and
  // WriteBarcodeXml empties it.
  static const QByteArray& xml() { return forms::pageGlobals().gBarcodeData; }
};

TEST_F(ShBarcodeXmlTest, AFullReturnValidatesAsOneLatin1DocumentBehindItsDeclaration) {
  EXPECT_EQ(core::cantonLayer().CheckBarcodeData(), QString());
  EXPECT_TRUE(forms::pageGlobals().gBarcodeMeldung.isEmpty());
  EXPECT_EQ(core::gProjekt().BarcodeVer, QStringLiteral("1"));
  EXPECT_TRUE(xml().startsWith("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n<Deklaration"));
  // In ISO-8859-1 the ö is the single byte F6, where UTF-8 would have two. The escape ends before
  // the h, which is no hex digit. The ampersand of the name has to arrive escaped.
  EXPECT_TRUE(xml().contains("<Name>Munot &amp; S\xF6hne AG</Name>\r\n")) << xml().toStdString();
  EXPECT_TRUE(xml().contains("<PID>123.456</PID>"));
  EXPECT_TRUE(xml().contains("<Beginn>2014-01-01</Beginn>"));
  EXPECT_TRUE(xml().contains("<ssk:canton>SH</ssk:canton>"));
  EXPECT_TRUE(xml().endsWith("</Deklaration>\r\n"));
  EXPECT_EQ(canton_tests::validateXml(xml(), canton::sh::ShSchemaPath()), QString());
  // ASSERT, because the next line reads the first entry and must not run on an empty list.
  ASSERT_EQ(dialogs().progressStarts.size(), 1u) << "the check through the layer shows its progress";
  EXPECT_EQ(dialogs().progressStarts[0].line1, key("Die Steuererklärung wird überprüft."));
  EXPECT_EQ(dialogs().progressUnloads, 1);
}

TEST_F(ShBarcodeXmlTest, TheMainFormSectionFollowsTheKindOfTaxpayer) {
  // Partnership and public body expect neither main form, so the two columns are not opposites of
  // each other. The master data section is expected for all four kinds.
  const struct {
    const char* kind;
    CaseFlags flags;
    bool capital, association;
  } cases[] = {{"capital company", canton_testing::kShCompany, true, false},
               {"association", canton_testing::kShAssociation, false, true},
               {"partnership", canton_testing::kShPartnership, false, false},
               {"public body", canton_testing::kShNeither, false, false}};
  for (const auto& c : cases) {
    // Each check replaces the document in the shared buffer. The association's case relies on it:
    // the capital company's section from the round before must be gone.
    setFlags(c.flags);
    EXPECT_EQ(check(), QString()) << c.kind;
    EXPECT_EQ(xml().contains("<Hauptformular_5_STE_KAP>"), c.capital) << c.kind;
    EXPECT_EQ(xml().contains("<Hauptformular_7_STE_VER>"), c.association) << c.kind;
    EXPECT_TRUE(xml().contains("<Stammdaten>")) << c.kind;
  }
  // The filter is asked for containers only; another name is never skipped.
  xmlNode node{};
  // Only type and name are set, the rest stays zero. The node lives on the stack and belongs to no
  // document, so it must not be handed to libxml2 to free.
  node.type = XML_ELEMENT_NODE;
  node.name = reinterpret_cast<const xmlChar*>("Stammdaten");
  EXPECT_FALSE(core::cantonLayer().HauptformularFilter(&node));
}

TEST_F(ShBarcodeXmlTest, AReturnThatBreaksTheSchemaSaysWhatUnderTheHeadingOfTheCall) {
  core::gFelder().Item(QStringLiteral("NameSt")).Wert = QString();
  const QString message = check();
  // For a barcode check the result and the stored message are the same text; in the e-filing call
  // below they part.
  EXPECT_EQ(message, forms::pageGlobals().gBarcodeMeldung);
  const QString heading = key("Barcodeunvollständig") + QStringLiteral("\r\n\r\n");
  ASSERT_TRUE(message.startsWith(heading)) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Firma"))) << "the finding names the element";
  // The prefix test alone would also pass for a bare heading, so the length shows that a finding
  // follows it.
  EXPECT_GT(message.size(), heading.size() + 4);

  // With the e-filing flag: its own heading, and the path of the copy (none written) as result.
  EXPECT_EQ(check(true), QString());
  // The message has to be read from the page globals here. An empty e-filing result does not tell
  // whether the return is valid, since a valid one outside internal mode gives an empty path too.
  EXPECT_TRUE(forms::pageGlobals().gBarcodeMeldung.startsWith(key("Efilingunvollständig") + QStringLiteral("\r\n\r\n")));
  EXPECT_TRUE(dialogs().progressStarts.empty()) << "a quiet check shows no progress";
}

TEST_F(ShBarcodeXmlTest, TheCopyIsWrittenInInternalModeOnlyAndStaysInThePrivateFolder) {
  const QString folder = platform::tempDir() + QStringLiteral("/SH/");
  EXPECT_EQ(check(true), QString());
  core::cantonLayer().CheckBarcodeData();
  EXPECT_FALSE(QDir(folder).exists()) << "outside internal mode no check writes the copy";

  core::runState().gInternalMode = true;
  // Goes in as false and comes back true: the routine itself sets it in internal mode.
  bool writeFile = false;
  const QString copy = canton::sh::CheckBarcodeData(true, writeFile, true);
  EXPECT_TRUE(writeFile);
  EXPECT_EQ(copy, folder + QStringLiteral("123.456_2014.xml")) << "the dots of the PID stay in the name";
  // The document already ends with a line break and the file adds another, so the two differ by
  // exactly these two bytes.
  EXPECT_EQ(fileBytes(copy), xml() + "\r\n");
  // Removed so that the file found below can only come from the check through the layer.
  QFile::remove(copy);
  EXPECT_EQ(core::cantonLayer().CheckBarcodeData(), QString());
  EXPECT_TRUE(QFileInfo::exists(copy)) << "every check in internal mode writes it";

  // Two dots together become one underscore, and so does each slash, backslash, colon or the
  // character 01. For ../x that makes two underscores before the x; an empty PID leaves just the
  // underscore before the year.
  const struct {
    const char* pid;
    const char* name;
  } names[] = {{"../x", "__x_2014.xml"}, {"..\\..\\y", "____y_2014.xml"}, {"a/b:c\x01", "a_b_c__2014.xml"}, {"", "_2014.xml"}};
  for (const auto& n : names) {
    core::gFelder().Item(QStringLiteral("PID")).Wert = QString::fromUtf8(n.pid);
    EXPECT_EQ(canton::sh::ShXmlCopyPath(), folder + QLatin1String(n.name)) << n.pid;
    bool write = true;
    const QString written = canton::sh::CheckBarcodeData(true, write, true);
    // The path is cut at its last slash, so a separator left in the name would show up as a
    // different folder.
    EXPECT_EQ(QFileInfo(written).absolutePath() + QLatin1Char('/'), folder) << n.pid;
  }
}

TEST_F(ShBarcodeXmlTest, TheContainerCarriesTheCompressedDocumentWithTheTagsOfTheReturn) {
  core::gProjekt().Version = QStringLiteral("15.2");
  const canton::ZubTagsHelper tags = canton::sh::ShBarcodeTags();
  EXPECT_EQ(tags.Kanton, QStringLiteral("SH"));
  // The tag drops the dot of the PID 123.456, while the document and the name of the copy keep it.
  EXPECT_EQ(tags.PersID, QStringLiteral("123456"));
  EXPECT_EQ(tags.SteuerJahr, QStringLiteral("2014"));
  EXPECT_EQ(tags.Typ, canton::ZubTagsHelper::TYP_JP);
  EXPECT_EQ(tags.Version, QStringLiteral("15.2 ") + core::gProjekt().VersionForms());

  forms::PageGlobals& g = forms::pageGlobals();
  const QString path = core::cantonLayer().WriteBarcodeXml(true);
  // An empty path would read as an empty array, and the length below would then be taken from
  // beyond its end.
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(g.gBarcodeData.isEmpty()) << "emptied, so that the next call builds anew";
  // The file's last two bytes are cut off first, as they are not part of the packed data. The
  // length of the tag block stands at offset 6 as four bytes, highest first; the block starts at
  // 10 and the zlib stream follows it. With a length of 40 the stream starts at 50.
  const QByteArray packed = fileBytes(path).chopped(2);
  const quint32 n = qFromBigEndian<quint32>(packed.constData() + 6);
  const QByteArray block = packed.mid(10, n);
  EXPECT_TRUE(block.contains("persid=123456"));
  EXPECT_TRUE(block.contains("steuerjahr=2014"));
  EXPECT_TRUE(block.contains("version=15.2 "));
  const QByteArray document = canton_tests::inflateZlib(packed.mid(10 + n));
  EXPECT_TRUE(document.startsWith(canton::kXmlDeclaration + "<Deklaration"));
  EXPECT_TRUE(document.contains("<PID>123.456</PID>"));

  // A second call builds the document again: a changed name reaches the container.
  core::gFelder().Item(QStringLiteral("NameSt")).Wert = QStringLiteral("Rheinfall AG");
  const QString again = core::cantonLayer().WriteBarcodeXml(true);
  const QByteArray repacked = fileBytes(again).chopped(2);
  // The length is read again from the new file, because the offset of the stream depends on that
  // file's own tag block.
  const QByteArray second = canton_tests::inflateZlib(repacked.mid(10 + qFromBigEndian<quint32>(repacked.constData() + 6)));
  EXPECT_TRUE(second.contains("<Name>Rheinfall AG</Name>"));
}

// A map or schema that is missing or damaged is said by the writer with the file named, and
// the barcode content is given up: no symbols print as if the return were complete.
TEST_F(ShBarcodeXmlTest, AMissingOrDamagedMapOrSchemaGivesNoSymbols) {
  const QString failed = QStringLiteral("Bei der Barcodeerstellung ist ein Fehler aufgetreten.");
  QTemporaryDir program;
  ASSERT_TRUE(QDir().mkpath(program.path() + QStringLiteral("/SH")));
  const QString shipped = QStringLiteral(FISKARO_SOURCE_DIR "/data/SH/");
  // The ASSERT inside leaves only this lambda, not the test, and it compiles only because the
  // lambda returns nothing.
  const auto put = [&](const char* name, const QByteArray& bytes) {
    QFile file(program.path() + QStringLiteral("/SH/") + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  const QByteArray map = fileBytes(shipped + QStringLiteral("SH15J_map.xml"));
  const QByteArray schema = fileBytes(shipped + QStringLiteral("2014DeklarationSHjur.xsd"));
  // Points the program folder at the temporary directory, so the shipped map and schema are only
  // read and never altered.
  core::gProjekt().Pfad = program.path() + QLatin1Char('/');
  const struct {
    const char* what;
    QByteArray map;
    QByteArray schema;
    const char* named;
  } cases[] = {{"no map", {}, schema, "SH15J_map.xml"},
               {"damaged map", map.left(map.size() / 2), schema, "SH15J_map.xml"},
               {"no schema", map, {}, "2014DeklarationSHjur.xsd"},
               {"damaged schema", map, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/>",
                "2014DeklarationSHjur.xsd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset a case could go on with the map an earlier one had loaded.
    exchange::resetMapXmlState();
    QFile::remove(program.path() + QStringLiteral("/SH/SH15J_map.xml"));
    QFile::remove(program.path() + QStringLiteral("/SH/2014DeklarationSHjur.xsd"));
    if (!c.map.isEmpty()) put("SH15J_map.xml", c.map);
    if (!c.schema.isEmpty()) put("2014DeklarationSHjur.xsd", c.schema);
    const QString message = check();
    EXPECT_TRUE(message.contains(QLatin1String(c.named))) << message.toStdString();
    EXPECT_TRUE(message.contains(failed)) << message.toStdString();
    // The check above has run already. Flag and buffer are put back so that what is tested below
    // comes from WriteBarcodeXml alone, which builds anew when the buffer is empty.
    forms::printRun().barcodeFailed = false;
    forms::pageGlobals().gBarcodeData.clear();
    EXPECT_EQ(core::cantonLayer().WriteBarcodeXml(true), QString());
    EXPECT_TRUE(forms::printRun().barcodeFailed) << "the barcode page prints no symbols";
    EXPECT_TRUE(forms::pageGlobals().gBarcodeData.isEmpty());
  }
}

}  // namespace
