// The Zug barcode: the head and personal records, the form blocks of the barcode map with the
// two Zug rules and their numbering, the packed symbol file of the demo return, the checks
// before printing and the Code 128 page codes.
#include "canton/zg/ZgBarcode.h"
#include "canton/zg/ZgCantonLayer.h"
#include "clients/Kunde.h"
#include "clients/StammChecks.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeMap.h"
#include "exchange/BarcodeStream.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/TempDir.h"
#include "platform/Win1252.h"
#include "tests/canton/BarcodeXmlFixture.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so the callers' checks on the content fail instead
// of the helper.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// qUncompress wants the expected size as four big-endian bytes before the zlib stream, and the
// symbol file holds the bare stream. The 4 MiB given here only sizes the first buffer; the result
// has the true length, and a damaged stream gives an empty array.
QByteArray inflate(const QByteArray& stream) {
  QByteArray prefixed(4, '\0');
  qToBigEndian<quint32>(1u << 22, prefixed.data());
  return qUncompress(prefixed + stream);
}

// Fixed values, so that the records can be written out in full below. The first name is empty, as
// for a company, to show that an empty value still keeps its place.
canton::zg::ZgBarcodeHeadSource headSource() {
  canton::zg::ZgBarcodeHeadSource s;
  s.version = QStringLiteral("1");
  s.created = QDate(2015, 3, 15);
  s.canton = QStringLiteral("ZG");
  s.taxPeriod = 2014;
  s.programYear = 2015;
  s.registerNr = QStringLiteral("170-3029-0299");
  s.name = QStringLiteral("Lorzenau Handels AG");
  s.firstName = QString();
  s.street = QStringLiteral("Seestrasse 29");
  s.postCode = QStringLiteral("6399");
  s.place = QStringLiteral("Lorzenau");
  return s;
}

TEST(ZgBarcodeHead, HeadAndPersonalRecordsKeepEveryFieldInPlace) {
  const QString crlf = QStringLiteral("\r\n");
  // The date is written as 20150315 and the register number loses its hyphens. The personal record
  // splits into nine parts at the semicolons: eight fields, of which the second, fourth and fifth
  // are empty here, and the end mark.
  EXPECT_EQ(canton::zg::ZgBarcodeHead(headSource()),
            QStringLiteral("<VB>1;1;20150315;5;ZG;1;2014;;Fiskaro 2015jp;<VE>") + crlf +
                QStringLiteral("<HB>17030290299;;Lorzenau Handels AG;;;Seestrasse 29;6399;Lorzenau;<HE>") + crlf);

  // A separator or line break inside a value would move every later field for the reader.
  canton::zg::ZgBarcodeHeadSource s = headSource();
  // Each offending character becomes one blank, so the semicolon gives one and the CR LF pair two:
  // "Bau Holz  AG".
  s.name = QStringLiteral("Bau;Holz\r\nAG");
  s.street = QStringLiteral("Weg 1;3");
  // Outer blanks go as well as the hyphens, so the first field is the same as for the plain
  // number.
  s.registerNr = QStringLiteral(" 170-3029-0299 ");
  const QString text = canton::zg::ZgBarcodeHead(s);
  const QStringList person = text.section(crlf, 1, 1).split(QLatin1Char(';'));
  // A semicolon left in the name or street would make ten parts or more. The test has to stop here
  // on a wrong count, since the lines below index into the list.
  ASSERT_EQ(person.size(), 9) << text.toStdString();
  EXPECT_EQ(person[0], QStringLiteral("<HB>17030290299"));
  EXPECT_EQ(person[2], QStringLiteral("Bau Holz  AG"));
  EXPECT_EQ(person[5], QStringLiteral("Weg 1 3"));
  EXPECT_EQ(person[7], QStringLiteral("Lorzenau"));

  // Names are cut to thirty characters.
  s.name = QString(40, QLatin1Char('N'));
  s.firstName = QString(35, QLatin1Char('V'));
  const QStringList cut = canton::zg::ZgBarcodeHead(s).section(crlf, 1, 1).split(QLatin1Char(';'));
  EXPECT_EQ(cut[2], QString(30, QLatin1Char('N')));
  EXPECT_EQ(cut[3], QString(30, QLatin1Char('V')));
}

// A form entry's passes and groups: by its sequence numbers, its count and its page keys; a
// count beyond the list or a number out of range names no group.
TEST(ZgFormScheme, PassesGroupsAndTheNumberThatSteps) {
  // Builds a map entry in the shape the scheme reads: the header children in the order number,
  // sequence numbers, counts, title and keys, each with its value in its second child. The
  // separator ¦ is not ASCII, hence fromUtf8.
  const auto entry = [](const char* sequences, const char* counts, const char* keys) {
    core::BarcodeMapNode node;
    for (const char* value : {"1", sequences, counts, "Titel", keys}) {
      core::BarcodeMapNode header;
      header.children.resize(2);
      header.children[1].text = QString::fromUtf8(value);
      node.children.push_back(header);
    }
    return canton::zg::zgFormScheme(node);
  };
  // What one entry must yield: a pass per sequence number, the page keys it covers, the number the
  // count starts at, and whether that number steps from block to block.
  struct Case {
    const char* name;
    canton::zg::ZgFormScheme scheme;
    std::vector<int> sequences;
    QStringList keys;
    int running;
    bool stepsRunning;
  };
  // With two numbers in the count, the first is the start of the running number and the second
  // says how many keys of the list are taken: 4¦2 starts at 4 and takes two of the three keys.
  // 900000 takes the two keys there are. Numbers as large as 1e300 become 0 and leave no keys.
  // Under a single count a list uses the first sequence number only, so 5¦8 gives 5.
  const Case cases[] = {
      {"one group, a pass per number", entry("7¦9", "2", "VJS"), {7, 9}, {"VJS"}, 2, false},
      {"a list under one count: one pass", entry("5¦8", "2", "AB1ABA¦AB2ABB"), {5}, {"AB1ABA", "AB2ABB"}, 2, false},
      {"a list of one key", entry("5¦8", "2", "AB1ABA"), {5}, {"AB1ABA"}, 2, false},
      {"a list under two counts", entry("1¦4", "4¦2", "BLABLC¦BLABLA¦BLABLD"), {1, 4}, {"BLABLC", "BLABLA"}, 4, true},
      {"a count beyond the list", entry("1", "4¦900000", "BLABLC¦BLABLA"), {1}, {"BLABLC", "BLABLA"}, 4, true},
      {"numbers out of range", entry("1e300", "-1e300¦1e300", "BLABLC¦BLABLA"), {0}, {}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.scheme.sequences, c.sequences);
    EXPECT_EQ(c.scheme.keys, c.keys);
    EXPECT_EQ(c.scheme.running, c.running);
    EXPECT_EQ(c.scheme.stepsRunning, c.stepsRunning);
  }
}

// The Zug layer with readers and calculations that keep what a test put into the arrays.
class KeepingLayer : public canton::zg::ZgCantonLayer {
 public:
  void KantonLesen(const QString&, const QString&) override {}
  // The reference argument is left as the caller set it.
  void KantonKalk(bool, bool, bool&, const QString&) override {}
};

// Helpers to put page states, master data and form values in place and to read back the text the
// map produces. Page indexes count from 0, so page D of the main form is va(3, …) and vn(3, …).
class ZgBarcode : public canton_tests::BarcodeXmlFixture {
 protected:
  ZgBarcode() : BarcodeXmlFixture("ZG") {}
  // Stores the state of one page of a form group. An empty value stands for a page that was
  // neither saved nor printed, which is how the tests take a page out again.
  static void state(const char* letter, const char* group, const QString& value) {
    save(QLatin1String(letter), QLatin1String(group), "ZUSTAND", value);
  }
  static void master(const char* column, const QString& value) {
    core::gFelder().Item(QLatin1String(column)).Wert = core::Variant(value);
  }
  static QString& va(int page, int index) { return core::valueStore().mainForm.VA(page, index); }
  static QString& vn(int page, int index) { return core::valueStore().mainForm.VN(page, index); }
  // Has to run before a test sets its values, since it clears both arrays and so also drops what
  // the demo return had loaded. The replacement is still a Zug layer, so the canton's other rules
  // stay in force.
  void keepArrays() {
    core::setCantonLayer(std::make_unique<KeepingLayer>());
    core::valueStore().mainForm.clear();
    core::valueStore().pages.clear();
  }
  // Overwrites the map at the path the reader itself uses. A failed ASSERT leaves only this
  // helper, and the calling test runs on.
  void writeMap(const QByteArray& xml) {
    QFile file(exchange::cantonBarcodeMapPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
  }
  // The blocks the map's entries add to the barcode data.
  static QString formBlocks() {
    // The data are emptied first because the map's entries are added to what is there; without
    // this a second call in the same test would return the earlier blocks too. The field separator
    // is set here because no head record is written before.
    forms::pageGlobals().gBarcodeData.clear();
    exchange::barcodeFieldSeparator() = QStringLiteral(";");
    EXPECT_EQ(exchange::ReadBarcodeMap(), QString());
    return platform::win1252::decode(forms::pageGlobals().gBarcodeData);
  }
};

TEST_F(ZgBarcode, TheSymbolFileCarriesThePrefixedTextOfTheDemoReturn) {
  // The flag is false here and true in the tests below; a path comes back either way.
  const QString path = core::cantonLayer().WriteBarcodeXml(false);
  ASSERT_FALSE(path.isEmpty()) << "written whatever the flag";
  const QByteArray file = fileBytes(path);
  // The closing line break belongs to the file only. The data kept in memory end with the packed
  // stream, which is why the file is chopped by two before the two are compared.
  ASSERT_TRUE(file.endsWith("\r\n"));
  EXPECT_EQ(file.chopped(2), forms::pageGlobals().gBarcodeData) << "the packed data stay for the rest of the print";
  const QByteArray text = inflate(file.mid(11).chopped(2));
  // The prefix is 3 + 7 + 1 = 11 characters: "05J", the length of the unpacked text padded with
  // zeros to seven digits, and "1". A text of 1234 bytes gives "05J00012341". The length counts
  // Windows-1252 bytes, so it is taken before decoding.
  EXPECT_EQ(file.left(11), "05J" + QByteArray::number(text.size()).rightJustified(7, '0') + '1');
  const QString decoded = platform::win1252::decode(text);
  // The expected head is built from the open return, so the check follows the demo's data.
  EXPECT_TRUE(decoded.startsWith(canton::zg::ZgBarcodeHead(canton::zg::ZgBarcodeHeadOfReturn())))
      << decoded.left(300).toStdString();
  // The demo's saved main return goes in as a block of the shipped map.
  EXPECT_TRUE(decoded.contains(QStringLiteral("<FB>10;1;1;Steuererklärung;<FD>\r\n"))) << decoded.toStdString();
  EXPECT_TRUE(decoded.endsWith(QStringLiteral("<FE>\r\n")));
}

TEST_F(ZgBarcode, AMissingMapIsNamedAndTheHeadRecordsStillMakeTheContent) {
  QFile::remove(exchange::cantonBarcodeMapPath());
  // Queues one answer for the message about the map, so that the call can go on without a user.
  dialogs().msgBoxAnswers.assign(1, 1);
  const QString path = core::cantonLayer().WriteBarcodeXml(true);
  ASSERT_FALSE(path.isEmpty());
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(exchange::cantonBarcodeMapPath()));
  const QByteArray text = inflate(fileBytes(path).mid(11).chopped(2));
  // Equality, and not just a matching start, shows that no form block follows the head records.
  EXPECT_EQ(platform::win1252::decode(text), canton::zg::ZgBarcodeHead(canton::zg::ZgBarcodeHeadOfReturn()));
}

TEST_F(ZgBarcode, InternalModeWritesTheReadableTextIntoThePrivateFolder) {
  core::runState().gInternalMode = true;
  // Slash and backslash are dropped from the number, so "../170\3029" becomes "..1703029" and the
  // copy stays a plain file name directly in the temporary folder.
  master("RegisterNr", QStringLiteral("../170\\3029"));
  const QString copy = canton::zg::ZgInternalCopyPath();
  EXPECT_EQ(copy, platform::tempDir() + QStringLiteral("/..1703029_2014_ZG.txt"));
  // A copy left by an earlier run would otherwise pass for the one written now.
  QFile::remove(copy);
  ASSERT_FALSE(core::cantonLayer().WriteBarcodeXml(true).isEmpty());
  const QByteArray file = fileBytes(copy);
  ASSERT_TRUE(file.endsWith("\r\n"));
  // The data in memory have no closing line break, so only the eleven prefix characters are cut
  // off before unpacking.
  EXPECT_EQ(file.chopped(2), inflate(forms::pageGlobals().gBarcodeData.mid(11)));
  QFile::remove(copy);
}

// Three entries with one field each, so a block holds a single value line. Entry 100 has one group
// under one key, entry 300 a list under a two-number count, and entry 400 a list under a
// one-number count. In the lists the last letter of a key names the page the value comes from.
constexpr const char* kRecordsMap = R"(<dataroot><ZG><Formular>
<e><h0><n/><v>100</v></h0><h1><n/><v>7</v></h1><h2><n/><v>1</v></h2><h3><n/><v>Vereine</v></h3><h4><n/><v>VJS</v></h4><h5><n/><v>VJ</v></h5><h6><n/><v>ABCD</v></h6>
<f><c0/><c1>1</c1><c2>2</c2><c3>3</c3><c4>N</c4><c5/><c6/><c7>N</c7><c8>0</c8><c9>1</c9></f></e>
<e><h0><n/><v>300</v></h0><h1><n/><v>1</v></h1><h2><n/><v>4¦3</v></h2><h3><n/><v>Sparten</v></h3><h4><n/><v>BLABLC¦BLABLA¦BLABLD</v></h4><h5><n/><v>BL</v></h5><h6><n/><v>ABCD</v></h6>
<f><c0/><c1>1</c1><c2>2</c2><c3>3</c3><c4>N</c4><c5/><c6/><c7>N</c7><c8>0</c8></f></e>
<e><h0><n/><v>400</v></h0><h1><n/><v>5</v></h1><h2><n/><v>2</v></h2><h3><n/><v>Blatt</v></h3><h4><n/><v>AB1ABA¦AB2ABB</v></h4><h5><n/><v>AB</v></h5><h6><n/><v>A---</v></h6>
<f><c0/><c1>1</c1><c2>2</c2><c3>3</c3><c4>N</c4><c5/><c6/><c7>N</c7><c8>0</c8></f></e>
</Formular></ZG></dataroot>)";

TEST_F(ZgBarcode, FormBlocksFollowTheStatesAndTheZugRules) {
  keepArrays();
  writeMap(kRecordsMap);
  // The demo return may hold states for these groups, so all of them are emptied and each step
  // below sets just the ones it needs.
  for (const char* group : {"VJS", "WJV", "SJV", "BLA", "AB1", "AB2"})
    for (const char* letter : {"A", "B", "C", "D"}) state(letter, group, QString());
  const QString crlf = QStringLiteral("\r\n");
  // The text expected for one block. The head is the entry number, sequence number, count and
  // title; the value closes the one field line.
  const auto block = [&](const char* head, const char* value) {
    return QStringLiteral("<FB>%1;<FD>").arg(QLatin1String(head)) + crlf + QStringLiteral("<WB>1;2;3;N;%1;<WE>").arg(QLatin1String(value)) +
           crlf + QStringLiteral("<FE>") + crlf;
  };
  // Each page holds a different value, 10 to 13 for A to D, so the number in a block tells which
  // page was read.
  core::valueStore().pages.VN(1, 0) = QStringLiteral("11");  // VJ page B, BL page B
  core::valueStore().pages.VN(0, 0) = QStringLiteral("10");
  core::valueStore().pages.VN(2, 0) = QStringLiteral("12");
  core::valueStore().pages.VN(3, 0) = QStringLiteral("13");

  // Pages never saved or printed write nothing, not even the form record.
  EXPECT_EQ(formBlocks(), QString());

  // Entry 100 is written when only the receivables sheet's page A has a state.
  state("A", "WJV", QStringLiteral("G 01.03.2015"));
  // VJS itself still has no state here, yet its block appears with the value of page B.
  EXPECT_EQ(formBlocks(), block("100;7;1;Vereine", "11"));
  // Taken back so that entry 100 does not show up in the steps that follow.
  state("A", "WJV", QString());

  // Page 4 asks for no divisional accounts (D.VA7): entry 300 leaves out its first group only;
  // under a two-number count the running count steps and the sequence number stays.
  for (const char* letter : {"A", "C", "D"}) state(letter, "BLA", QStringLiteral("E 01.03.2015"));
  va(3, 7) = QStringLiteral("ü");
  // The count 4¦3 starts at 4. The group left out uses up no number, so page A gets 4 and page D
  // gets 5.
  EXPECT_EQ(formBlocks(), block("300;1;4;Sparten", "10") + block("300;1;5;Sparten", "13"));
  // Without it, and with more taxable than exempt income, the divisional accounts come first.
  va(3, 7).clear();
  // Taxable income of 500 against exempt income of 100 meets the second condition.
  vn(1, 45) = QStringLiteral("500");
  vn(1, 46) = QStringLiteral("100");
  // The blocks follow the order of the key list, C, A, D, and not that of the letters, so the
  // values come as 12, 10, 13.
  EXPECT_EQ(formBlocks(), block("300;1;4;Sparten", "12") + block("300;1;5;Sparten", "10") + block("300;1;6;Sparten", "13"));
  for (const char* letter : {"A", "C", "D"}) state(letter, "BLA", QString());

  // Under a one-number count the sequence number steps; a block without a value is withdrawn
  // and does not step it.
  state("A", "AB1", QStringLiteral("E 01.03.2015"));
  state("A", "AB2", QStringLiteral("E 01.03.2015"));
  // The sequence number goes from 5 to 6 while the count stays 2. The state under letter A of AB2
  // is enough for its block, although the value comes from page B.
  EXPECT_EQ(formBlocks(), block("400;5;2;Blatt", "10") + block("400;6;2;Blatt", "11"));
  core::valueStore().pages.VN(0, 0).clear();
  // With page A's value gone, the block of AB2 moves up and takes number 5.
  EXPECT_EQ(formBlocks(), block("400;5;2;Blatt", "11"));
}

// A company return that passes every check; each case changes what it names.
TEST_F(ZgBarcode, TheChecksNameWhatTheTaxOfficeMisses) {
  keepArrays();
  const QString crlf = QStringLiteral("\r\n");
  // Looks the text up by its key, so the expected lines hold in whichever language the program
  // runs. Some keys contain umlauts, hence fromUtf8.
  const auto line = [&](const char* key) { return QStringLiteral(" - ") + core::GetSprachText(QString::fromUtf8(key)) + crlf; };
  const auto designation = [&](const char* item, const char* code) {
    return QStringLiteral(" - ") + core::GetSprachText(QStringLiteral("msgZgBezeichnungFehlt")).arg(QLatin1String(item), QLatin1String(code)) + crlf;
  };
  // A register number with its check digit and a case number that the number check takes,
  // both found by the rules.
  const QString registerNr =
      QStringLiteral("123-456-78") + QString::number(clients::CheckDigitMod10(QStringLiteral("012345678")));
  // Must be set before the search below, because the number check compares a case number with the
  // register number's last digits.
  master("RegisterNr", registerNr);
  QString caseNumber;
  for (int n = 471100; n < 480000 && caseNumber.isEmpty(); ++n)
    if (clients::StammdatenNummerPruefen(QString::number(n))) caseNumber = QString::number(n);
  ASSERT_FALSE(caseNumber.isEmpty());
  // Each change works on a return that is complete; an empty expectation means that nothing is
  // reported.
  struct Case {
    const char* name;
    std::function<void()> change;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"complete", [] {}, QString()},
      {"an association gets the personal lines only",
       [&] {
         // For a company the emptied D.VA7 would add the line about the kind of taxation. That it
         // is not expected here shows that the checks on the form are passed over for an
         // association.
         core::gProjekt().Kapital = false;
         va(3, 7).clear();
         master("RegisterNr", QStringLiteral("123-45A-789"));
       },
       line("UngültigePersonenid") + line("msgZgGeschaeftsfallUngueltig")},
      // The case number is checked against the register number's last digits.
      {"register number with a letter", [&] { master("RegisterNr", QStringLiteral("123-45A-789")); },
       line("UngültigePersonenid") + line("msgZgGeschaeftsfallUngueltig")},
      {"empty register number", [&] { master("RegisterNr", QString()); },
       line("UngültigePersonenid") + line("msgZgGeschaeftsfallUngueltig")},
      {"empty case number", [&] { master("LaufNr", QString()); },
       line("msgZgGeschaeftsfallUngueltig") + line("msgZgGeschaeftsfallFehlt")},
      {"no kind of taxation", [&] { va(3, 7).clear(); }, line("msgZgBesteuerungsartFehlt")},
      {"D.VA10 without persons and answer",
       [&] {
         // D.VA10 counts as a kind of taxation in place of D.VA7, so that line does not appear;
         // the two details this kind asks for are reported instead.
         va(3, 7).clear();
         va(3, 10) = QStringLiteral("ü");
       },
       line("msgZgAnzahlPersonenFehlt") + line("msgZgMehrheitAktionaereFehlt")},
      {"operating company with divisional accounts",
       [&] { core::setCachedUebergabe(QStringLiteral("BLA"), QStringLiteral("C"), QStringLiteral("x") + core::valueStore().gFieldSep); },
       line("msgZgSpartenrechnungBetriebsgesellschaft")},
      {"divisional accounts needed but not edited",
       [&] {
         // The divisional accounts are asked for, taxable income is above exempt income, and page
         // C of BLA has neither a state nor a hand-over record, so they count as not edited.
         va(3, 7).clear();
         va(3, 8) = QStringLiteral("ü");
         va(3, 11) = QStringLiteral("ü");
         vn(1, 45) = QStringLiteral("500");
         vn(1, 46) = QStringLiteral("100");
       },
       line("msgZgSpartenrechnungFehlt")},
      {"item 2.1 code 1100", [&] { vn(1, 25) = QStringLiteral("100"); }, designation("2.1", "1100")},
      {"item 2.1 code 1110", [&] { vn(1, 2) = QStringLiteral("50"); }, designation("2.1", "1110")},
      {"item 12.5 from both amounts", [&] {
         // VN 51 alone is enough to bring up this line, as the last case shows.
         vn(2, 51) = QStringLiteral("30");
         vn(2, 33) = QStringLiteral("-10");
       },
       designation("12.5", "3180")},
      {"item 12.6 tests C.VA4", [&] {
         vn(2, 52) = QStringLiteral("30");
         core::valueStore().mainForm.VA(2, 5) = QStringLiteral("named");
       },
       designation("12.6", "3190")},
      {"the order of the designation lines",
       [&] {
         // The values are set in another order than the lines are expected in, so the order comes
         // from the check itself. It does not rise with the item numbers: 2.3 comes before 2.1 and
         // 13.2 before 12.5.
         vn(1, 26) = QStringLiteral("1");   // 2.1 i=1
         vn(1, 29) = QStringLiteral("1");   // 2.3 i=0
         vn(1, 41) = QStringLiteral("1");   // 4.3
         vn(2, 55) = QStringLiteral("1");   // 13.2
         vn(2, 51) = QStringLiteral("1");   // 12.5
         vn(2, 7) = QStringLiteral("1");    // 10.9
         vn(2, 38) = QStringLiteral("1");   // 13.3
       },
       designation("2.3", "1140") + designation("2.1", "1110") + designation("4.3", "1340") + designation("10.9", "2090") +
           designation("13.2", "3310") + designation("12.5", "3180") + designation("13.3", "3320")},
  };
  // Without a stored state for page C, the cached hand-over record alone decides whether the
  // divisional accounts count as edited.
  state("C", "BLA", QString());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the main form, the cache, the project and the master data, so everything a
    // case may touch is put back to the complete return before its change runs.
    core::valueStore().mainForm.clear();
    core::setCachedUebergabe(QStringLiteral("BLA"), QStringLiteral("C"), QString());
    core::gProjekt().Kapital = true;
    master("RegisterNr", registerNr);
    master("LaufNr", caseNumber);
    va(3, 7) = QStringLiteral("ü");
    c.change();
    const QString report = canton::zg::CheckBarcodeData();
    // The heading and the empty line after it appear only when at least one line follows; a
    // complete return gives an empty string.
    EXPECT_EQ(report, c.expected.isEmpty() ? QString()
                                           : core::GetSprachText(QStringLiteral("Barcodeunvollständig")) + crlf + crlf + c.expected)
        << report.toStdString();
  }
}

TEST_F(ZgBarcode, PageCodesNameFormAndPage) {
  core::TaxForm& form = core::gTaxForm();
  // Drawn on a page, the form is taken from the current tax form: two letters of name and one of
  // page. The code argument is empty then, whereas a sheet passes its code in that argument.
  const auto drawn = [&](const char* code, std::int16_t page, const char* field = "") {
    form.Name = QString::fromLatin1(code, 2);
    form.page = QString(QLatin1Char(code[2]));
    form.curDBField = QLatin1String(field);
    return canton::zg::BarcodeFormNummer(QStringLiteral("CODE1281.WMF"), page, QString());
  };
  const auto named = [&](const char* code, std::int16_t page) {
    return canton::zg::BarcodeFormNummer(QStringLiteral("CODE1281.WMF"), page, QLatin1String(code));
  };
  struct Case {
    const char* name;
    QString content;
    const char* expected;
  };
  // The sheet number ends up as 07 in the code of B1A.
  forms::printRun().gSheetNo = 7;
  // The ninth and tenth digits hold the page. GHB drawn with page 1 gives 02 from its letter, but
  // a given page 5 gives 05; BLB gives 01 when drawn and the given 03 when named. The calls run
  // while the list is built, in order, so each one sees the tax form set for it.
  const Case cases[] = {
      {"GHA drawn", drawn("GHA", 1), "3006142501032"},
      {"GHA named by a sheet", named("GHA", 1), "1106142501032"},
      {"GHB, page from the letter", drawn("GHB", 1), "3006142502032"},
      {"GHB, page 5 given", drawn("GHB", 5), "3006142505032"},
      {"BLB drawn", drawn("BLB", 3), "3206142501032"},
      {"BLB named with page 3", named("BLB", 3), "3206142503032"},
      {"AB2 sheet drawn", drawn("ABA", 1, "ABAABAVN002"), "3706142503032"},
      {"B1A from the sheet counter", drawn("B1A", 1), "3096142507032"},
      {"a federal page", drawn("G2A", 1), ""},
      {"a federal page named", named("G2A", 1), ""},
      {"not a form number", canton::zg::BarcodeFormNummer(QStringLiteral("CODE1289.WMF"), 1, QString()), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.content, QLatin1String(c.expected)) << c.name;
  // The last call in the list was the one with the unknown picture name, and it also empties the
  // content left by the calls before it.
  EXPECT_EQ(forms::pageGlobals().gCode128Content, QString()) << "the last content is the page's bar-code text";

  master("PID", QStringLiteral("12-345-678"));
  // The hyphens go and the number is padded to nine digits, 012345678; then follow the year 2014
  // and 0000.
  EXPECT_EQ(canton::zg::BarcodeFormNummer(QStringLiteral("CODE1283.WMF"), 1, QString()), "01234567820140000");
  EXPECT_EQ(forms::pageGlobals().gCode128Content, "01234567820140000");

  // The case number completed on a return that has none stays in the master data.
  master("LaufNr", QStringLiteral("  "));
  // A number made up of blanks counts as none.
  EXPECT_EQ(canton::zg::BarcodeFormNummer(QStringLiteral("CODE1282.WMF"), 1, QString()), "1");
  EXPECT_EQ(core::feldText(QStringLiteral("LaufNr")), "1");
}

}  // namespace
