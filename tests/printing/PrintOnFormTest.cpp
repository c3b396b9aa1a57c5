/*
 * Prints a whole form page from a position file and compares the recorded draws and message boxes
 * with what the records and stored values call for. SetUp describes a page with two VA, two VN and
 * two VR fields and one free text; a test then adapts records, values or flags, writes the file
 * and calls print(). The form, the values and the flags are process-wide, while the page content
 * belongs to the fixture object. One test stands apart and pins the byte layout of a single
 * record.
 */
#include "tests/printing/PrintingFixture.h"

#include "core/Drucker.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/Texts.h"
#include "forms/PageContent.h"
#include "forms/PageGlobals.h"
#include "forms/PrintFlags.h"
#include "forms/PrintRun.h"
#include "forms/ScreenDrawing.h"
#include "printing/Drucker.h"
#include "printing/PosFile.h"
#include "printing/PrintOnForm.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace printing_tests {
namespace {

using printing::PosRecord;

// The defaults give a field that is printed, with layout "0" and no comb, so a call names just
// what differs. RefX and RefY are not parameters; a test that needs them sets them on the returned
// record.
PosRecord record(const char* ref, float x, float y, const char* layout = "0", std::int32_t align = 0, const char* comb = "",
                 std::int16_t printIt = 1) {
  PosRecord r;
  r.FieldRef = QString::fromUtf8(ref);
  r.X = x;
  r.Y = y;
  r.NumFormat = QString::fromUtf8(layout);
  r.Align = align;
  r.Comb = QString::fromUtf8(comb);
  r.PrintIt = printIt;
  return r;
}

// googletest builds a new fixture object for each test, so content and state start fresh. What is
// reached through core:: and forms:: outlives the object and has to be set up again by hand.
class PrintOnFormTest : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    // 1.28 is the neutral factor: a record at X 20 is printed at 20 mm. With another value the
    // millimetre checks below would no longer hold.
    core::runState().gDrMultX = 1.28;
    core::runState().gDrMultY = 1.28;
    core::gProjekt().setMMFPfad(dir());
    // The value of this field selects the mode: "Lumen" prints the stored values, while "ausdruck"
    // in upper or lower case prints position labels instead.
    core::gFelder().Add(QStringLiteral("KurzBez"), QStringLiteral("Lumen"));
    core::TaxForm& f = core::gTaxForm();
    f.Name = QStringLiteral("GH");
    f.page = QStringLiteral("A");
    f.DBField = QStringLiteral("GHS");
    // These are highest indexes, not counts: 1 stands for the fields 000 and 001, and AnzFPF 2 for
    // the three columns x, y and text of the free text row.
    f.AnzVA = 1;
    f.AnzVN = 1;
    f.AnzVR = 1;
    f.AnzFPF = 2;
    for (auto* fields : {&content.colVA, &content.colVN, &content.colVR})
      for (const char* key : {"000", "001"}) {
        auto field = std::make_unique<forms::Eingaben>();
        // The free text shift is worked out from the first field's X2 and Y2 and the first
        // record's position, so changing 50 or 40 moves the expected place of "Note".
        field->X2 = 50;
        field->Y2 = 40;
        fields->add(std::move(field), QString::fromUtf8(key));
      }
    state.bolIsGH = true;
    auto drucker = std::make_unique<printing::Drucker>();
    drucker->sethDC(1);
    // With both margins at zero a field lands exactly at its record's X and Y.
    drucker->RandLinks = 0;
    drucker->RandOben = 0;
    core::setDrucker(std::move(drucker));
    forms::PrintFlags& flags = forms::printFlags();
    flags = {};
    // Resetting the flags leaves these vectors empty, so they get one entry for each of the
    // indexes 0 and 1 before a test or the print run uses them.
    for (auto* v : {&flags.VANoPrint, &flags.VNNoPrint, &flags.VRNoPrint, &flags.VNNullPrint, &flags.VRNullPrint}) v->assign(2, false);
    for (auto* v : {&flags.VAPrintable, &flags.VNPrintable, &flags.VRPrintable}) v->assign(2, 0);
    core::GHVA()(0, 0) = QStringLiteral("Lumen SA");
    core::GHVA()(0, 1) = QStringLiteral("31.12.2015");
    core::GHVN()(0, 0) = QStringLiteral("1234.5");
    core::GHVN()(0, 1) = QStringLiteral("1234");
    core::GHVR()(0, 0) = QStringLiteral("99");
    core::GHVR()(0, 1) = QStringLiteral("7");
    // Columns 0 and 1 hold the free text's position in millimetres, x 30 and y 100, before the
    // shift is taken off; column 2 holds the text.
    core::GHFPF()(0, 0) = QStringLiteral("30");
    core::GHFPF()(0, 1) = QStringLiteral("100");
    core::GHFPF()(0, 2) = QStringLiteral("Note");
  }
  // Labels mode, changed values and suppress flags would otherwise carry over into the next test.
  // The base class is torn down last, mirroring SetUp.
  void TearDown() override {
    core::gFelder() = {};
    core::resetValueStore();
    forms::resetPrintFlags();
    PrintingFixture::TearDown();
  }
  // The order matters: records are matched one by one against the fields as they are printed, VA,
  // then VN, then VR, each by rising index. A record out of place is reported as an error.
  std::vector<PosRecord> standard() const {
    return {record("VA000", 20, 20), record("VA001", 20, 30, "16", 0, "##"), record("VN000", 20, 40, "10.2"),
            record("VN001", 20, 50, "10", 0, "##"), record("VR000", 20, 60, "6"), record("VR001", 20, 70, "6")};
  }
  // cut drops that many bytes from the end of the file, which leaves the last record incomplete; 0
  // writes whole records.
  void writePositions(const std::vector<PosRecord>& records, int cut = 0) {
    QByteArray bytes;
    for (const PosRecord& r : records) bytes += r.encode();
    bytes.chop(cut);
    writeFile(QStringLiteral("GE15GHA.POS"), bytes);
  }
  void print() { printing::PrintOnForm(content, state, 0, 0); }
  // Blank draws are left out, so the expected lists name visible texts only. The recorder keeps
  // the draws of earlier prints, so a second print() adds to this list.
  std::vector<platform::RecordedDraw> draws() {
    std::vector<platform::RecordedDraw> result;
    for (const auto& d : recorder().texts())
      if (!d.text.trimmed().isEmpty()) result.push_back(d);
    return result;
  }
  std::vector<QString> texts() {
    std::vector<QString> result;
    for (const auto& d : draws()) result.push_back(d.text);
    return result;
  }
  std::vector<QString> messages() {
    std::vector<QString> result;
    for (const auto& m : dialogs().msgBoxes) result.push_back(m.text);
    return result;
  }
  forms::PageContent content;
  forms::ScreenDrawState state;
};

TEST(PosRecord, LayoutByteByByte) {
  PosRecord r = record("VA007", 12.5f, -3.0f, "10.2", 2, "##8", 1);
  r.RefX = 1;
  r.RefY = 2;
  const QByteArray b = r.encode();
  ASSERT_EQ(b.size(), 222);
  // Plain char may be signed, in which case 0xC0 would read as -64 and never equal the unsigned
  // 192 in head.
  auto u8 = [&](int i) { return static_cast<unsigned char>(b[i]); };
  // 12.5f = 0x41480000, -3.0f = 0xC0400000, 1.0f = 0x3F800000, 2.0f = 0x40000000
  const unsigned char head[16] = {0, 0, 0x48, 0x41, 0, 0, 0x40, 0xC0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(u8(i), head[i]) << i;
  EXPECT_EQ(b.mid(16, 5), QByteArray("VA007"));
  // The reference is padded with blanks to 15 bytes: 5 for VA007 and 10 blanks, offsets 16 to 30.
  EXPECT_EQ(b.mid(21, 10), QByteArray(10, ' '));
  EXPECT_EQ(u8(31), 0);
  EXPECT_EQ(u8(32), 0);
  EXPECT_EQ(b.mid(33, 5), QByteArray("10.2 "));
  // The length is passed because the literal holds zero bytes; without it the array would end
  // after the first byte.
  EXPECT_EQ(b.mid(38, 4), QByteArray("\x02\x00\x00\x00", 4));
  EXPECT_EQ(b.mid(42, 3), QByteArray("   "));
  EXPECT_EQ(b.mid(45, 127), QByteArray("##8") + QByteArray(124, ' '));
  EXPECT_EQ(b.mid(172, 2), QByteArray("\x01\x00", 2));
  // The blank tail fills the record up to its fixed size: 174 + 48 = 222.
  EXPECT_EQ(b.mid(174), QByteArray(48, ' '));

  const PosRecord back = PosRecord::decode(b.constData());
  EXPECT_EQ(back.X, 12.5f);
  EXPECT_EQ(back.FieldRef, QStringLiteral("VA007"));
  // Layout and comb are trimmed before comparing, while FieldRef has to come back without its
  // padding.
  EXPECT_EQ(back.NumFormat.trimmed(), QStringLiteral("10.2"));
  EXPECT_EQ(back.Align, 2);
  EXPECT_EQ(back.Comb.trimmed(), QStringLiteral("##8"));
  EXPECT_EQ(back.PrintIt, 1);
  EXPECT_FALSE(back.badPosition);
}

TEST_F(PrintOnFormTest, EveryValueAndTheFreeTextsArePrinted) {
  writePositions(standard());
  print();
  // front() is evaluated only when the expectation fails, that is when there is a message, so the
  // empty list is never read.
  EXPECT_TRUE(messages().empty()) << messages().front().toStdString();
  // The comb spreads digits over every second cell: the date loses its dots and its 8 digits fill
  // the 16 cells of layout "16".
  EXPECT_EQ(texts(), (std::vector<QString>{QStringLiteral("Lumen SA"), QStringLiteral("3 1 1 2 2 0 1 5"), QStringLiteral("1'234.50"),
                                           QStringLiteral("1 2 3 4"), QStringLiteral("99"), QStringLiteral("7"), QStringLiteral("Note")}));
  const auto d = draws();
  // The family is read back after selecting the font instead of being spelled out, so both sides
  // pass through the same font selection.
  recorder().setFontName(QStringLiteral("Courier New"));
  EXPECT_EQ(d[1].family, recorder().font().family());
  EXPECT_TRUE(d[1].bold);
  // Points become pixels at 72 points to the inch, so 10 points are about 41.7 pixels at 300 dpi.
  EXPECT_NEAR(d[1].pixelSize, 10 * recorder().dpi / 72.0, 0.5);
  // A number ends at the right edge of its field: 10 cells of 2.12 mm make 21.2 mm, counted from X
  // 20.
  EXPECT_NEAR(d[2].rect.right(), 20 + 21.2, 0.3);
  EXPECT_FALSE(forms::printRun().gNoMarginWarning);
}

TEST_F(PrintOnFormTest, OneRecordFewerEndsThePageBeforeTheFreeTexts) {
  std::vector<PosRecord> records = standard();
  records.pop_back();
  writePositions(records);
  // One answer for each of the two prints, as each stops with a single message box.
  dialogs().msgBoxAnswers = {1, 1};
  print();
  EXPECT_EQ(messages(), (std::vector<QString>{QStringLiteral(".Pos File is EOF ! (VR001)")}));
  EXPECT_EQ(texts().back(), QStringLiteral("99"));
  // A record cut short ends the file the same way.
  dialogs().msgBoxes.clear();
  // The file is now 6 * 222 - 1 = 1331 bytes, so five whole records are read and VR001 fails.
  writePositions(standard(), 1);
  print();
  EXPECT_EQ(messages(), (std::vector<QString>{QStringLiteral(".Pos File is EOF ! (VR001)")}));
}

TEST_F(PrintOnFormTest, PositionTestPrintShowsTheLabels) {
  // The blanks and lower case are deliberate: the mode must be recognised in spite of both.
  core::gFelder().Item(QStringLiteral("KurzBez")).Wert = QStringLiteral(" ausdruck ");
  std::vector<PosRecord> records = standard();
  records[0] = record("VA000", 20, 20, "8", 1);
  records[1].FieldRef = QStringLiteral("VA001");
  // With PrintIt 0 the label is dropped too, which is why VN001 has no entry in the expected list.
  records[3] = record("VN001", 20, 50, "6", 0, "", 0);
  // An empty value must not keep the field's label from being printed.
  core::GHVA()(0, 0).clear();
  writePositions(records);
  print();
  // A label is printed in the record's layout, as its value would be.
  EXPECT_EQ(texts(), (std::vector<QString>{QStringLiteral("0"), QStringLiteral("VA001"), QStringLiteral("0.00"), QStringLiteral("1'000"),
                                           QStringLiteral("1'001"), QStringLiteral("FPF0")}));
}

TEST_F(PrintOnFormTest, SuppressModeAndCheckBoxes) {
  core::gProjekt().UnterDR = -1;
  forms::printFlags().VANoPrint[0] = true;
  forms::printFlags().VRNoPrint[0] = true;
  core::GHVA()(0, 1) = QString(QChar(252));
  forms::pageGlobals().gFieldAttribute.clear();
  std::vector<PosRecord> records = standard();
  records[1] = record("VA001", 20, 30);
  writePositions(records);
  print();
  const std::vector<QString> t = texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("Lumen SA")), 0);
  EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("99")), 0);

  core::gFelder().Item(QStringLiteral("KurzBez")).Wert = QStringLiteral("AUSDRUCK");
  // Draws of the first print are still in the recorder, so the second print is examined from this
  // position on.
  const std::size_t before = recorder().texts().size();
  print();
  std::vector<QString> test;
  for (std::size_t i = before; i < recorder().texts().size(); ++i) test.push_back(recorder().texts()[i].text);
  // The label appears although VANoPrint[0] was set for the first print and nothing here clears
  // it.
  EXPECT_NE(std::find(test.begin(), test.end(), QStringLiteral("VA000")), test.end());
  EXPECT_EQ(std::find(test.begin(), test.end(), QStringLiteral("1000")), test.end());
}

TEST_F(PrintOnFormTest, BadRecordsAndAMissingFile) {
  std::vector<PosRecord> records = standard();
  // A wrong reference is reported under the name of the expected field, VA000, and the value is
  // still printed once the box is answered.
  records[0].FieldRef = QStringLiteral("VN000");
  // An unusable position is reported as well, but here the value is left out, as there is no place
  // to print it.
  records[2].X = std::numeric_limits<float>::quiet_NaN();
  writePositions(records);
  dialogs().msgBoxAnswers = {1, 1, 1};
  print();
  EXPECT_EQ(messages(), (std::vector<QString>{QStringLiteral("Fehler in .Pos Rekord: (VA000)"), QStringLiteral("Fehler in .Pos Rekord: (VN000)")}));
  const std::vector<QString> t = texts();
  EXPECT_EQ(t.front(), QStringLiteral("Lumen SA"));
  EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("1'234.50")), 0);

  dialogs().msgBoxes.clear();
  // The page letter is part of the file name, so this asks for GE15GHB.POS, which the test has not
  // written.
  core::gTaxForm().page = QStringLiteral("B");
  print();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("POForm: Error-Nr. : 53, ")));
  EXPECT_TRUE(messages()[0].contains(QStringLiteral("GE15GHB.POS")));
}

// The pages of a run read their position file once; a file changed in place to the same size
// is read again, also when its earlier state was long settled.
TEST_F(PrintOnFormTest, APositionFileChangedInPlaceIsReadAgain) {
  // ASSERT_TRUE returns from the lambda only, which therefore has to return void; the test itself
  // would go on.
  auto age = [](const QString& path, int minutes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutes), QFileDevice::FileModificationTime));
  };
  const QString path = writeFile(QStringLiteral("GE15GHA.POS"), QByteArray());
  writePositions(standard());
  age(path, 120);
  print();
  print();
  std::vector<PosRecord> records = standard();
  records[0].PrintIt = 0;
  // The size stays at 6 * 222 = 1332 bytes, so just content and file time tell the two states
  // apart. Both times lie well in the past.
  writePositions(records);
  age(path, 60);
  print();
  const std::vector<QString> t = texts();
  // Three prints: "Lumen SA" appears in the first two only, as its PrintIt is 0 in the third,
  // while the VN value shows that all three ran.
  EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("Lumen SA")), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("1'234.50")), 3);
}

TEST_F(PrintOnFormTest, PlaceholderFreeTextPrintsNothingAndTheShiftComesFromTheFirstField) {
  // A free text equal to this standard text counts as not filled in, so the last visible text is
  // VR001's "7".
  core::GHFPF()(0, 2) = core::GetSprachText(QStringLiteral("Frei platzierbare Textfelder"), 2);
  std::vector<PosRecord> records = standard();
  writePositions(records);
  print();
  EXPECT_EQ(texts().back(), QStringLiteral("7"));

  core::GHFPF()(0, 2) = QStringLiteral("Note");
  records[0].RefX = 5;  // shift x = 50 - 20 - 5 = 25, y = 40 - 20 = 20
  writePositions(records);
  print();
  const platform::RecordedDraw note = draws().back();
  ASSERT_EQ(note.text, QStringLiteral("Note"));
  const double left = core::gDrucker()->LeftMargin();
  // Drawing the same text at the expected place gives a reference that does not depend on font
  // metrics: x is 30 less the shift and the left margin, y is 100 - 20 = 80.
  recorder().TextAt(QPointF(std::round((30 - 25 - left) * recorder().dpi / 25.4), std::round(80 * recorder().dpi / 25.4)), 0,
                    QStringLiteral("Note"));
  EXPECT_NEAR(note.rect.x(), recorder().texts().back().rect.x(), 0.1);
  EXPECT_NEAR(note.rect.y(), recorder().texts().back().rect.y(), 0.1);
}

}  // namespace
}  // namespace printing_tests
