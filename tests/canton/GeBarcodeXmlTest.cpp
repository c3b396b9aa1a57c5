// The Geneva barcode document of the demo return with the shipped maps: its packing into
// chunks, its temporary files and the state it leaves.
#include "tests/canton/DemoReturnFixture.h"

#include "canton/ge/GeBarcodeXml.h"
#include "clients/Kunde.h"
#include "core/CantonLayer.h"
#include "core/Environment.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/Zip.h"
#include "forms/PageGlobals.h"
#include "platform/Clock.h"

#include <libxml/parser.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>


namespace {

using namespace canton::ge::barcode;

// Takes ints so that an expected head can mix literals such as 0xD0 with computed lengths; as a
// list of char the computed ones would be refused as narrowing. Each value keeps its low byte
// only.
QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// A chunk is a head of ten bytes and up to 790 bytes of the archive. So 790 bytes still fit one
// chunk of 800, 791 need a second one of 10 + 1 = 11, and 2000 give 800, 800 and 10 + 420 = 430.
TEST(GeBarcodeChunks, TheArchiveIsCutInto790ByteChunksBehindTheirHeads) {
  struct Case {
    int length;
    std::vector<int> chunkLengths;
  };
  for (const Case& c : {Case{790, {800}}, Case{791, {800, 11}}, Case{1580, {800, 800}}, Case{1, {11}}, Case{2000, {800, 800, 430}}}) {
    QByteArray archive;
    // The pattern repeats after 256 bytes, and 790 is no multiple of that, so two full chunks
    // differ and a swapped or repeated one shows in the joined bytes.
    for (int i = 0; i < c.length; ++i) archive += static_cast<char>(i * 7);
    // Starts at -1, a value no result can have, so a call that left the count alone would fail.
    std::int16_t count = -1;
    const QByteArray chunks = BarcodeChunks(archive, count);
    const int n = static_cast<int>(c.chunkLengths.size());
    ASSERT_EQ(count, n) << c.length;
    QByteArray joined;
    qsizetype at = 0;
    for (int i = 0; i < n; ++i) {
      const int length = c.chunkLengths[i];
      // The length in the head counts the head itself and has its high byte first: 800 is 3 and
      // 0x20. The last two bytes are the chunk's number, from 1, and the number of chunks.
      EXPECT_EQ(chunks.mid(at, 10), bytes({0, 0, 7, 0xD0, 0, 0, length >> 8, length & 0xFF, i + 1, n})) << c.length << " chunk " << i + 1;
      joined += chunks.mid(at + 10, length - 10);
      at += length;
    }
    EXPECT_EQ(at, chunks.size());
    EXPECT_EQ(joined, archive);
  }
  // An empty archive gives no chunk at all, not one that consists of a head.
  std::int16_t count = -1;
  EXPECT_EQ(BarcodeChunks(QByteArray(), count), QByteArray());
  EXPECT_EQ(count, 0);
}

// A blank number is replaced by 999.99.9999-9, and a given one is trimmed. Separators, quotes,
// wildcards and the tab are dropped, while dots stay: "../x" becomes "..x", which without its
// slash no longer leads out of a folder.
TEST(GeBarcodeFileNames, ClientDataCannotNameAFolderOrAnUnsafeFile) {
  EXPECT_EQ(BarcodeBaseName(QStringLiteral("  "), QStringLiteral("Lumen SA")), QStringLiteral("999.99.9999-9 Lumen SA fiskaro.xml"));
  EXPECT_EQ(BarcodeBaseName(QStringLiteral(" CHE-1.2 "), QStringLiteral("A\\B:C\"D/E*F?G<H>I|J\tK")),
            QStringLiteral("CHE-1.2 ABCDEFGHIJK fiskaro.xml"));
  EXPECT_EQ(BarcodeBaseName(QStringLiteral("../x"), QStringLiteral("..")), QStringLiteral("..x .. fiskaro.xml"));
  EXPECT_EQ(BarcodeCopyName(QStringLiteral("Lumen \"SA\"/\\:")), QStringLiteral("Lumen SA.xml"));
}

// The document packed in the barcode data: the chunks joined without their heads and unzipped.
QByteArray unpacked(const QByteArray& data, const QString& folder) {
  QByteArray archive;
  for (qsizetype at = 0; at + 10 <= data.size();) {
    // The casts to unsigned char matter where char is signed: the length 430 is 0x01 0xAE, and
    // 0xAE would be extended to a negative int and spoil the sum.
    const int length = (static_cast<unsigned char>(data[at + 6]) << 8) | static_cast<unsigned char>(data[at + 7]);
    archive += data.mid(at + 10, length - 10);
    at += length;
  }
  QDir().mkpath(folder);
  QFile zip(folder + QStringLiteral("/data.zip"));
  if (!zip.open(QIODevice::WriteOnly)) return {};
  zip.write(archive);
  // Closed before unzipping, since the archive is read again by its name and buffered bytes would
  // be lacking from it.
  zip.close();
  core::UnzipFiles(zip.fileName(), folder, false, true, false, false, 0, {});
  // Takes the first XML file of the folder, so each call needs a folder of its own, or it could
  // return the document of an earlier call. An empty result stands for any failure.
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files)) {
    QFile xml(folder + QLatin1Char('/') + name);
    if (xml.open(QIODevice::ReadOnly)) return xml.readAll();
  }
  return {};
}

class GeBarcodeXml : public canton_tests::DemoReturnFixture {
 protected:
  QString tmp() const { return core::GetTmpDir(); }
  // Lists folders as well as files, so that a work folder left behind is noticed too.
  QStringList tmpFiles() const {
    QStringList files;
    for (const QFileInfo& info : QDir(tmp()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) files << info.fileName();
    return files;
  }
  // A failed read gives "-", which keeps it apart from a state that is stored but empty.
  static QString zustand(const char* group) {
    const auto value = core::ReadRecForm(QStringLiteral("A"), QLatin1String(group), QStringLiteral("ZUSTAND"));
    return value.ok() ? value.value() : QStringLiteral("-");
  }
};

TEST_F(GeBarcodeXml, TheDataCarriesTheZippedDocumentAndWritesNoChunkFileWithoutTheFlag) {
  forms::PageGlobals& g = forms::pageGlobals();
  const QStringList before = tmpFiles();
  EXPECT_EQ(core::cantonLayer().WriteBarcodeXml(false), QString());
  EXPECT_EQ(tmpFiles(), before) << "no chunk file and no temporary file left";
  // More than one symbol is required, or the joining of chunks would not be exercised by this
  // document.
  ASSERT_GT(g.gBarcodeSymbolCount, 1);
  // All chunks but the last are full, so n symbols take more than (n - 1) * 800 bytes and at most
  // n * 800.
  EXPECT_GT(g.gBarcodeData.size(), (g.gBarcodeSymbolCount - 1) * 800);
  EXPECT_LE(g.gBarcodeData.size(), g.gBarcodeSymbolCount * 800);
  const QByteArray first = unpacked(g.gBarcodeData, tmp() + QStringLiteral("/first"));
  ASSERT_TRUE(first.startsWith("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n<doc>\r\n<ii period=\"2014\" date=\""));
  EXPECT_TRUE(first.contains("<id type=\"SA\" "));
  EXPECT_TRUE(first.endsWith("</fh>\r\n</doc>"));
  EXPECT_TRUE(first.contains(" <fh id=\"100\" desc=\"Declaration\">\r\n"));
  EXPECT_TRUE(first.contains(" <fh id=\"110\" desc=\"Annexe A\">\r\n"));
  // Parsing proves the text well-formed as a whole, which the checks of single lines cannot.
  // XML_PARSE_NONET keeps the parser off the network, and xmlFreeDoc accepts the null of a failed
  // parse.
  xmlDoc* doc = xmlReadMemory(first.constData(), static_cast<int>(first.size()), nullptr, nullptr, XML_PARSE_NONET);
  EXPECT_NE(doc, nullptr);
  xmlFreeDoc(doc);
  // The securities form is stored with today's state.
  EXPECT_EQ(zustand("WJV"), QStringLiteral("E ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));

  // Again, once the first build has stored the securities form and the collected schedules,
  // and then on another day: the same document apart from its date, and a first chunk file.
  EXPECT_EQ(core::cantonLayer().WriteBarcodeXml(false), QString());
  const QByteArray settled = unpacked(g.gBarcodeData, tmp() + QStringLiteral("/settled"));
  EXPECT_EQ(settled, first);
  const std::int16_t count = g.gBarcodeSymbolCount;
  // Moves the fixed clock on by a day, so from here today() is the day of the second document and
  // the day before it that of the first.
  platform::clock::fix(platform::clock::now().addDays(1));
  const QString file = core::cantonLayer().WriteBarcodeXml(true);
  ASSERT_FALSE(file.isEmpty());
  QFile chunk(file);
  ASSERT_TRUE(chunk.open(QIODevice::ReadOnly));
  // The file holds the first chunk only, with its head, and not the whole data.
  EXPECT_EQ(chunk.readAll(), g.gBarcodeData.left(800));
  EXPECT_EQ(g.gBarcodeSymbolCount, count);
  QByteArray second = unpacked(g.gBarcodeData, tmp() + QStringLiteral("/second"));
  const QByteArray day = platform::clock::today().toString(QStringLiteral("yyyyMMdd")).toLatin1();
  const QByteArray dayBefore = platform::clock::today().addDays(-1).toString(QStringLiteral("yyyyMMdd")).toLatin1();
  EXPECT_TRUE(second.contains("date=\"" + day + "\""));
  // replace changes the document in place, so the check for the new date has to come before it.
  // With the old date put back, every other byte must be equal.
  EXPECT_EQ(second.replace("date=\"" + day + "\"", "date=\"" + dayBefore + "\""), settled);
}

TEST_F(GeBarcodeXml, TheWalksSavesReachTheFileInOneCommitAndLeaveNoTransactionOpen) {
  platform::Database* db = core::formDataDatabase();
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(core::cantonLayer().WriteBarcodeXml(false), QString());
  EXPECT_FALSE(db->inTransaction());
  // A batch still open here would take in later saves of other code, which would then wait for a
  // commit that never comes.
  EXPECT_FALSE(core::FormDataTransaction::joinsBatch(*db));
  // Another connection finds the securities form's state as stored.
  auto other = platform::Database::open(dataFolder() + QStringLiteral("GE/GE15J.MDB"), {false, true});
  ASSERT_TRUE(other.ok());
  auto rows = other->select(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = 'WJV'"),
                            {core::kundeNr(QLatin1Char('A'), clients::returnContext().gOpenReturnId.toInt())});
  ASSERT_TRUE(rows.ok());
  // Exactly one row: a save that inserted instead of updating would leave two, and an uncommitted
  // one would be invisible to this connection.
  ASSERT_EQ(rows->rows.size(), 1u);
  // The value is stored scrambled, so it goes through fnEnDeCr before it is compared.
  EXPECT_EQ(core::fnEnDeCr(rows->rows.front().at(0)), QStringLiteral("E ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));
}

TEST_F(GeBarcodeXml, TheOpenPageHoldsItsOwnFormAgainAfterTheWalk) {
  // The debts page, whose schedule rows fill its fields when it is read.
  core::gTaxForm() = *core::gTaxForms().Item(QStringLiteral("SJV SJA"));
  core::gTaxForm().Magnification = core::Currency::fromInt(100);
  window_ = std::make_unique<forms::Formular>();
  window_->resize(1000, 760);
  window_->show();
  QApplication::processEvents();
  ASSERT_TRUE(window_->Load());
  // Saved, as before a print: the page shows what is stored.
  core::Speichern(false, QStringLiteral("SJ"), QStringLiteral("SJV"), QStringLiteral("A---"), false, true, false, false);
  // A copy, whereas the arrays after the walk are taken by reference; with two references the
  // comparison would hold the store against itself.
  const core::ValueArrays shown = core::valueStore().pages;
  // Proves that the page was filled, since two empty pages would compare equal as well.
  ASSERT_EQ(shown.VN(0, 48), QStringLiteral("8000"));

  core::cantonLayer().WriteBarcodeXml(false);
  const core::ValueArrays& after = core::valueStore().pages;
  for (const auto& [kind, before, now] : {std::tuple{"VA", &shown.VA, &after.VA}, std::tuple{"VN", &shown.VN, &after.VN},
                                          std::tuple{"VR", &shown.VR, &after.VR}, std::tuple{"VD", &shown.VD, &after.VD}})
    EXPECT_TRUE(std::ranges::equal(before->row(0), now->row(0))) << kind;
  // The globals must name the debts page again too, because later code finds the open form through
  // them and not through the arrays.
  const core::TaxForm& form = core::gTaxForm();
  EXPECT_EQ(form.curDBField + QLatin1Char(' ') + form.curName + form.curPage, QStringLiteral("SJV SJA"));
}

TEST_F(GeBarcodeXml, AnAssociationUsesItsOwnEntries) {
  // With this flag off the id type changes from SA to AF, and the form with the id 100 is left out
  // of the document.
  core::gProjekt().Kapital = false;
  core::cantonLayer().WriteBarcodeXml(false);
  const QByteArray doc = unpacked(forms::pageGlobals().gBarcodeData, tmp() + QStringLiteral("/af"));
  EXPECT_TRUE(doc.contains("<id type=\"AF\" "));
  EXPECT_FALSE(doc.contains(" <fh id=\"100\""));
}

TEST_F(GeBarcodeXml, AShortNameWithSeparatorsLeavesCleanFilesInThePrivateFolderOnly) {
  core::runState().gInternalMode = true;
  // Holds a backslash, a colon and quotes; without them the name is "Lumen SA", the one looked for
  // below.
  core::gFelder().Item(QStringLiteral("KurzBez")).Wert = QStringLiteral("Lu\\m:en \"SA\"");
  const QString cwd = QDir::currentPath();
  const QStringList here = QDir(cwd).entryList(QDir::Files);
  QStringList before = QDir(tmp()).entryList(QDir::Files);
  EXPECT_FALSE(core::cantonLayer().WriteBarcodeXml(true).isEmpty());
  EXPECT_EQ(QDir::currentPath(), cwd);
  EXPECT_EQ(QDir(cwd).entryList(QDir::Files), here);
  // The lists are compared as sets, so neither the order nor a barcode.fisk that was there before
  // matters. They hold files only, so the copy in the GE folder is checked on its own.
  before << QStringLiteral("barcode.fisk");
  const QStringList after = QDir(tmp()).entryList(QDir::Files);
  EXPECT_EQ(QSet<QString>(after.begin(), after.end()), QSet<QString>(before.begin(), before.end())) << "only the first chunk's file stays";
  QFile copy(tmp() + QStringLiteral("/GE/Lumen SA.xml"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray text = copy.readAll();
  EXPECT_TRUE(text.endsWith("</doc>\r\n"));
  // The copy ends with one line break more than the packed document, and chopped(2) takes off its
  // CR and LF.
  EXPECT_EQ(text.chopped(2), unpacked(forms::pageGlobals().gBarcodeData, tmp() + QStringLiteral("/copy")));
}

}  // namespace
