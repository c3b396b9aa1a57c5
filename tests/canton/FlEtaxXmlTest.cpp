// The Liechtenstein e-tax XML: the document's head and form records from the form map, the
// zipped content behind its header, the barcode file and the failures that leave none.
#include "canton/fl/FlEtaxXml.h"

#include "tests/canton/SchemaCheck.h"
#include "tests/canton/PdfBarcodes.h"
#include "tests/support/CoreFixture.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeMap.h"
#include "exchange/BarcodeStream.h"
#include "forms/PageGlobals.h"
#include "platform/TempDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// The schema is read from the source tree, not from the test's data folder, so the full document
// and the one with the head alone are both held against the same data model.
const QString kSchema = QStringLiteral(FISKARO_SOURCE_DIR "/data/FL/FL15J_etax.xsd");

// A form node of the map: seven header children, then the rows, each row's children by position.
QByteArray form(const char* fn, const char* fseq, const char* desc, const char* group, const char* code, const char* pages,
                const QByteArray& rows) {
  // The second of the seven header children is a constant 1, so a caller passes six texts and the
  // rows. The texts go in unescaped, which is why the fixture writes &amp; itself.
  QByteArray out = "<Form>";
  for (const char* value : {fn, "1", fseq, desc, group, code, pages}) out += "<k><n/><v>" + QByteArray(value) + "</v></k>";
  return out + rows + "</Form>";
}
// Cells count by position. The fourth is a fixed 1 and comes out as s="1", the sixth stays empty.
// With main "1" the value comes from the main return's arrays, with "0" from the open form's.
// Kind, index and page then pick the element: "N", "4", "1" is GHVN()(1, 4).
QByteArray row(const char* skip, const char* b, const char* z, const char* t, const char* main, const char* kind,
               const char* index, const char* page) {
  return QByteArray("<r><c>") + skip + "</c><c>" + b + "</c><c>" + z + "</c><c>1</c><c>" + t + "</c><c/><c>" + main +
         "</c><c>" + kind + "</c><c>" + index + "</c><c>" + page + "</c></r>";
}

// The fixture's map: the main return with a skipped, a literal, a zero "P" and an empty row;
// the data-capture form from the open form's arrays; a form whose only row stays empty.
QByteArray fixtureMap() {
  // From the first form A008, N000, N004 and LIT reach the document. N001 drops out as a "P" of 0,
  // N005 because of its "x", and N010 because nothing fills it. LIT has no kind, so its index cell
  // "JP" is the value itself. In the second form the skip cell holding a blank does not skip R000,
  // and 2.50 comes out as 2.5. The third form gets no fh element at all.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><dataroot><FL><Formular>" +
         form("GH", "1", "Steuererklärung &amp; Beilagen", "GHS", "GH", "ABCD",
              row("", "1", "A008", "T", "1", "A", "8", "0") + row("", "2", "N000", "P", "1", "N", "0", "1") +
                  row("", "2", "N001", "P", "1", "N", "1", "1") + row("", "2", "N004", "W", "1", "N", "4", "1") +
                  row("x", "2", "N005", "P", "1", "N", "5", "1") + row("", "1", "LIT", "T", "1", "", "JP", "0") +
                  row("", "2", "N010", "P", "1", "N", "10", "1")) +
         form("DF", "2", "Datenerfassung", "DFL", "DF", "AB",
              row("", "2.50", "N003", "P", "0", "N", "3", "0") + row(" ", "2", "R000", "W", "0", "R", "0", "1")) +
         form("HB", "3", "Modifiziertes Eigenkapital", "HBL", "HB", "A", row("", "1", "N000", "P", "0", "N", "0", "0")) +
         "</Formular></FL></dataroot>";
}

// A layer whose reader fills the arrays of each form from the fixture and records the calls.
class FormsLayer final : public core::CantonLayer {
 public:
  // Fillers by form key. A key without an entry, such as "HBL HB", is still read and recorded, but
  // its arrays stay empty.
  std::map<QString, std::function<void()>> reads;
  QStringList calls;
  // The arrays are cleared before the filler runs, so no value of the form read before can slip
  // into the next record. "GHS GH" clears and fills the main return's arrays, any other key the
  // open form's.
  void KantonLesen(const QString& key, const QString& pages) override {
    calls << QStringLiteral("read ") + key + QLatin1Char(' ') + pages;
    core::valueArrays(key == QLatin1String("GHS GH")).clear();
    if (const auto found = reads.find(key); found != reads.end()) found->second();
  }
  // The redraw flag goes into the recorded text, so the list of calls also proves that the walk
  // calculates without drawing.
  void KantonKalk(bool, bool, bool& noRedraw, const QString& code) override {
    calls << QStringLiteral("calc ") + code + (noRedraw ? QStringLiteral(" without redraw") : QString());
  }
  bool ClaimsFormEntries() const override { return true; }
  void WriteXmlTabelle(const core::BarcodeMapNode& node) override {
    // The record is appended to the document being built, which is reached through a pointer; when
    // that is null, the node is passed over. EtaxFormRecord gets this layer so that it can read
    // and calculate the form.
    if (QString* document = canton::fl::currentEtaxDocument()) *document += canton::fl::EtaxFormRecord(*this, node);
  }
};

// The expected bytes are ISO-8859-1, so ä is the single byte E4; the r after it is no hex digit
// and ends the escape. Lines end in CR LF except the last. The W amounts 12.5 and -3 come out as
// 12.500 and -3, and peid keeps the blanks typed around the number.
const char kGolden[] =
    "<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n"
    "<doc><ssh jahr=\"2014\" datum=\"20160314\" hersteller=\"5\" etax=\"JP\" version=\"1.0\"/>\r\n"
    "<sph firma=\"A &amp; B AG\" zusatz=\"in Liquidation\" strasse=\"Landstrasse 5\" hnr=\"\" adresse=\"Landstrasse 5\" "
    "postfach=\"Postfach 12\" plz=\"9494\" ort=\"Schaan\" aktnr=\"FL-0002.555.666-7\" peid=\" 123.45.6789-0 \" gemsitz=\"5\" "
    "biwae=\"Rheinbogen &lt;Handels&gt; AG\" formzust=\"1\" von=\"01.01.2014\" bis=\"31.12.2014\" "
    "iban=\"LI21 0881 0000 2324 013A A\"/>\r\n"
    " <fh fn=\"GH\" fseq=\"1\" desc=\"Steuererkl\xE4rung &amp; Beilagen\">\r\n"
    "<fd>\r\n"
    "<dr z=\"A008\" b=\"1\" s=\"1\" t=\"T\" w=\"Rheinbogen &lt;Handels&gt; AG\"/>\r\n"
    "<dr z=\"N000\" b=\"2\" s=\"1\" t=\"P\" w=\"300000\"/>\r\n"
    "<dr z=\"N004\" b=\"2\" s=\"1\" t=\"W\" w=\"12.500\"/>\r\n"
    "<dr z=\"LIT\" b=\"1\" s=\"1\" t=\"T\" w=\"JP\"/>\r\n"
    "</fd>\r\n"
    "</fh>\r\n"
    " <fh fn=\"DF\" fseq=\"2\" desc=\"Datenerfassung\">\r\n"
    "<fd>\r\n"
    "<dr z=\"N003\" b=\"2.5\" s=\"1\" t=\"P\" w=\"1500.5\"/>\r\n"
    "<dr z=\"R000\" b=\"2\" s=\"1\" t=\"W\" w=\"-3\"/>\r\n"
    "</fd>\r\n"
    "</fh>\r\n"
    "</doc>";

class FlEtaxXml : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The project is set up by the Geneva helper and then switched to FL, so the canton must be
    // set after that call.
    core::Projekt& p = geneva(dir());
    p.setKanton(QStringLiteral("FL"));
    p.BarcodeVer = QStringLiteral("1.0");
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    core::Felder& f = core::gFelder();
    for (const auto& [column, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"NameSt", "A & B AG"},
                                                                    {"VornameSt", "in Liquidation"},
                                                                    {"Strasse", "Landstrasse 5"},
                                                                    {"Postfach", "Postfach 12"},
                                                                    {"PLZ", "9494"},
                                                                    {"Ort", "Schaan"},
                                                                    {"RegisterNr", "FL-0002.555.666-7"},
                                                                    {"PID", " 123.45.6789-0 "},
                                                                    {"BeginnGJahr", "01.01.2014"},
                                                                    {"EndeGJahr", "31.12.2014"},
                                                                    {"IBANNr", "LI21 0881 0000 2324 013A A"}})
      f.Add(QLatin1String(column), QString::fromUtf8(value));
    // Lower case and outer blanks are deliberate: the seat must still be found and give
    // gemsitz="5".
    core::gGemeindeFelder().Add(QStringLiteral("GmdName"), QStringLiteral(" schaan "));
    // The core takes ownership in the next statement. The plain pointer kept here stays usable
    // only while this layer is the installed one.
    layer = new FormsLayer;
    core::setCantonLayer(std::unique_ptr<core::CantonLayer>(layer));
    // Indexes are page, then field. N001 gets "0" and N005 gets "77" so that the zero rule and the
    // skip mark have a value to suppress; without them the rows would be missing merely for being
    // empty.
    layer->reads[QStringLiteral("GHS GH")] = [] {
      core::GHVA()(0, 8) = QStringLiteral("Rheinbogen <Handels> AG");
      core::GHVN()(1, 0) = QStringLiteral("300000");
      core::GHVN()(1, 1) = QStringLiteral("0");
      core::GHVN()(1, 4) = QStringLiteral("12.5");
      core::GHVN()(1, 5) = QStringLiteral("77");
    };
    layer->reads[QStringLiteral("DFL DF")] = [] {
      core::VN()(0, 3) = QStringLiteral("1500.5");
      core::VR()(1, 0) = QStringLiteral("-3");
    };
    writeFile(QStringLiteral("FL/FL15J_map.xml"), fixtureMap());
  }
  // Internal mode is global state and is switched off here, so a test that turns it on cannot
  // change the next one. The FL folder lies in the private temporary folder, outside dir(), and is
  // removed separately.
  void TearDown() override {
    core::runState().gInternalMode = false;
    QDir(platform::tempDir() + QStringLiteral("/FL")).removeRecursively();
    CoreFixture::TearDown();
  }

  // The map is read by the callback handed to EtaxDocument. The reader reports form nodes to the
  // layer, whose WriteXmlTabelle adds to the document under construction.
  QString document() {
    return canton::fl::EtaxDocument(*layer, canton::fl::openReturnIdentity(), [] { return exchange::ReadBarcodeMap(); });
  }
  // The names of the files left in the private temporary folder, the FL copies aside.
  static QStringList leftOver() {
    return QDir(platform::tempDir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).filter(QStringLiteral("etax"));
  }

  FormsLayer* layer = nullptr;
};

TEST_F(FlEtaxXml, TheDocumentIsWrittenAsTheDataModelSaysAndValidates) {
  const QByteArray xml = document().toLatin1();
  EXPECT_EQ(xml.toStdString(), std::string(kGolden));
  EXPECT_EQ(canton_tests::validateXml(xml, kSchema), QString());
  // GHS GH is read twice: the first time without a calculation, the second time as the form's own
  // record. Each form of the map is then read before it is calculated, in the order of the map,
  // and HBL HB is visited although it leaves no record.
  EXPECT_EQ(layer->calls, (QStringList{"read GHS GH ABCD", "read GHS GH ABCD", "calc GH without redraw", "read DFL DF AB",
                                       "calc DF without redraw", "read HBL HB A", "calc HB without redraw"}));
}

// Names match without regard to case and outer blanks, but only as a whole: "Vaduz-Ost" gives no
// number although it begins with Vaduz. An unknown or empty name leaves the attribute empty
// instead of dropping it.
TEST_F(FlEtaxXml, MunicipalityNumbersOfTheSeat) {
  const std::pair<const char*, const char*> cases[] = {
      {" schaan ", "5"}, {"VADUZ", "1"}, {"RUGGELL", "10"}, {"Schellenberg", "11"}, {"Triesenberg", "4"},
      {"Planken", "6"},  {"Chur", ""},   {"", ""},          {"Vaduz-Ost", ""}};
  for (const auto& [name, number] : cases) {
    canton::fl::EtaxIdentity id = canton::fl::openReturnIdentity();
    id.municipality = QString::fromUtf8(name);
    const QString head = canton::fl::EtaxDocumentHead(id, QString());
    // The closing quote is part of the searched text, so "1" for Vaduz cannot be satisfied by "10"
    // or "11".
    EXPECT_TRUE(head.contains(QStringLiteral(" gemsitz=\"%1\" ").arg(QLatin1String(number)))) << name;
  }
}

TEST_F(FlEtaxXml, WithoutTheMapTheDocumentHasTheHeadOnlyAndSaysSoOnce) {
  QFile::remove(dir() + QStringLiteral("FL/FL15J_map.xml"));
  // One answer is queued for the one message the missing map brings up; the document is still
  // finished and remains valid.
  dialogs().msgBoxAnswers = {1};
  const QByteArray xml = document().toLatin1();
  EXPECT_TRUE(xml.endsWith("iban=\"LI21 0881 0000 2324 013A A\"/>\r\n</doc>"));
  EXPECT_FALSE(xml.contains("<fh"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(dir() + QStringLiteral("FL/FL15J_map.xml")));
  EXPECT_EQ(canton_tests::validateXml(xml, kSchema), QString());
}

TEST_F(FlEtaxXml, HeaderOfTheContent) {
  struct Case {
    qsizetype length;
    const char* pid;
    QByteArray expected;
  };
  // The header is 05, the length with at least four digits, the year, the trimmed person number
  // and .xml, filled with zero bytes to 30. For 99 the length reads 0099; six digits are written
  // in full and leave one zero byte. The last case makes 2 + 4 + 4 + 20 + 4 = 34 bytes and is
  // neither cut nor filled.
  const Case cases[] = {
      {1234, "123.45.6789-0", QByteArray("0512342014123.45.6789-0.xml") + QByteArray(3, '\0')},
      {99, " 123.45.6789-0 ", QByteArray("0500992014123.45.6789-0.xml") + QByteArray(3, '\0')},
      {1234, "  ", QByteArray("0512342014.xml") + QByteArray(16, '\0')},
      {123456, "123.45.6789-0", QByteArray("051234562014123.45.6789-0.xml") + QByteArray(1, '\0')},
      {1234, "FL-0002.555.666-7-99", QByteArray("0512342014FL-0002.555.666-7-99.xml")},
  };
  for (const Case& c : cases) {
    const QByteArray header = canton::fl::EtaxContentHeader(c.length, 2014, QLatin1String(c.pid));
    EXPECT_EQ(header, c.expected) << c.pid;
  }
  // 2 + 4 + 4 + 13 + 4 = 27 bytes of text, so the first zero byte stands at index 27.
  EXPECT_EQ(canton::fl::EtaxContentHeader(1234, 2014, QStringLiteral("123.45.6789-0")).indexOf('\0'), 27);
  // A blank person number gets a substitute in the file name, whereas the header simply leaves it
  // out. Characters such as / and : become underscores.
  EXPECT_EQ(canton::fl::EtaxBaseName(QStringLiteral("  ")), QStringLiteral("999.99.9999-9"));
  EXPECT_EQ(canton::fl::EtaxBaseName(QStringLiteral(" 12/3:4 ")), QStringLiteral("12_3_4"));
}

TEST_F(FlEtaxXml, TheContentIsTheHeaderAndTheArchiveOfTheDocument) {
  forms::PageGlobals& g = forms::pageGlobals();
  // These three values stand for what the user has open. Building the document overwrites the
  // arrays form by form, so they must be put back afterwards.
  core::VA()(0, 1) = QStringLiteral("open page");
  core::GHVA()(0, 8) = QStringLiteral("typed main form");
  core::valueStore().gUebergabeGH = QStringLiteral("record");
  EXPECT_EQ(canton::fl::WriteBarcodeXml(*layer, false, [] { return exchange::ReadBarcodeMap(); }), QString());
  EXPECT_EQ(exchange::barcodeFieldSeparator(), QStringLiteral(";"));
  const QByteArray data = g.gBarcodeData;
  // The header is exactly 30 bytes for this person number, so the archive begins at offset 30. A
  // longer number would move it.
  const QByteArray archive = data.mid(30);
  // The length in the header is that of the archive alone, without the header's own 30 bytes.
  EXPECT_EQ(data.left(30), canton::fl::EtaxContentHeader(archive.size(), 2014, QStringLiteral("123.45.6789-0")));
  EXPECT_TRUE(archive.startsWith("PK\x03\x04"));
  QTemporaryDir out;
  EXPECT_EQ(canton_tests::unzippedMembers(archive, out.path()), QStringList{QStringLiteral("123.45.6789-0.xml")});
  QFile member(out.path() + QStringLiteral("/unzipped/123.45.6789-0.xml"));
  ASSERT_TRUE(member.open(QIODevice::ReadOnly));
  EXPECT_EQ(member.readAll(), QByteArray(kGolden));
  // The walk read other forms; the open page and the main form have their values again.
  EXPECT_EQ(core::VA()(0, 1), QStringLiteral("open page"));
  EXPECT_EQ(core::GHVA()(0, 8), QStringLiteral("typed main form"));
  EXPECT_EQ(core::valueStore().gUebergabeGH, QStringLiteral("record"));
  EXPECT_TRUE(leftOver().isEmpty());

  // With true the content also goes to a file and its path is returned; with false the path is
  // empty. The file adds CR LF after the content, and it is compared with gBarcodeData as it
  // stands after this second call.
  const QString path = canton::fl::WriteBarcodeXml(*layer, true, [] { return exchange::ReadBarcodeMap(); });
  ASSERT_FALSE(path.isEmpty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_EQ(written, g.gBarcodeData + "\r\n");
  EXPECT_EQ(written.mid(30, 4), QByteArray("PK\x03\x04"));
}

TEST_F(FlEtaxXml, InternalModeLeavesReadableCopiesInThePrivateFolder) {
  core::runState().gInternalMode = true;
  core::gFelder().Item(QStringLiteral("PID")).Wert = QStringLiteral("");
  canton::fl::WriteBarcodeXml(*layer, false, [] { return exchange::ReadBarcodeMap(); });
  const QString folder = platform::tempDir() + QStringLiteral("/FL/");
  QFile xml(folder + QStringLiteral("999.99.9999-9_2014.xml"));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  EXPECT_TRUE(xml.readAll().endsWith("</doc>\r\n"));
  QFile zip(folder + QStringLiteral("999.99.9999-9_2014.zip"));
  ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
  // The copy named .zip holds the whole content, header included, plus CR LF, so it begins with 05
  // and not with the archive's own mark.
  EXPECT_EQ(zip.readAll(), forms::pageGlobals().gBarcodeData + "\r\n");
  EXPECT_TRUE(forms::pageGlobals().gBarcodeData.startsWith("05"));
  // Two digits and a four-digit length put the year at offset 6, and with an empty person number
  // .xml follows at once. This holds for archives of up to 9999 bytes.
  EXPECT_EQ(forms::pageGlobals().gBarcodeData.mid(6, 8), QByteArray("2014.xml"));
}

TEST_F(FlEtaxXml, AFileThatCannotBeWrittenGivesAnErrorNamingItAndNoContent) {
  forms::PageGlobals& g = forms::pageGlobals();
  // Old content is planted to show that a failed run empties it instead of leaving it to be taken
  // for the new one.
  g.gBarcodeData = "old";
  core::VA()(0, 1) = QStringLiteral("open page");
  // A person number too long for a file name.
  core::gFelder().Item(QStringLiteral("PID")).Wert = QString(300, QLatin1Char('9'));
  const QString fisk = platform::tempDir() + QStringLiteral("/barcode.fisk");
  // A file left by an earlier run would make the check for its absence meaningless.
  QFile::remove(fisk);
  try {
    canton::fl::WriteBarcodeXml(*layer, true, [] { return exchange::ReadBarcodeMap(); });
    ADD_FAILURE() << "no error";
  } catch (const core::Error& e) {
    EXPECT_TRUE(e.description().contains(QString(300, QLatin1Char('9')) + QStringLiteral(".xml"))) << e.description().toStdString();
  }
  EXPECT_TRUE(g.gBarcodeData.isEmpty());
  EXPECT_FALSE(QFile::exists(fisk));
  // The open page's values come back on the failing path too, not just after a finished walk.
  EXPECT_EQ(core::VA()(0, 1), QStringLiteral("open page"));
  EXPECT_TRUE(leftOver().isEmpty());
}

}  // namespace
