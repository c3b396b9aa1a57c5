// The stored invoice: loading a new and a stored return, saving in one transaction with the
// scrambled total and the settings, and the invoice number file.
#include "clients/FelderCopy.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Scrambler.h"
#include "office/InvoiceNumberFile.h"
#include "office/InvoiceStore.h"
#include "platform/Clock.h"
#include "tests/shell/ClientWindowsFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace office_tests {
namespace {

using testing_support::must;

// Ends every value in the stored string, the last one included, so the number of these characters
// equals the number of values.
const QChar kSep(0x00FF);

// The clock is fixed at 14.03.2016 so that a date filled in as today can be compared with a
// constant. The tests look at three places that a save must keep in step: the invoice row in
// A_Faktura, the scrambled total in A_SteuerPflV and the total in the global field list.
class InvoiceStore : public shell_tests::ClientWindowsFixture {
 protected:
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    platform::clock::fix(QDateTime(QDate(2016, 3, 14), QTime(9, 0)));
    // The field list is global and may still hold the field from an earlier test, so it is added
    // only when absent.
    if (!clients::findFeld(core::gFelder(), QStringLiteral("FakturaBetrag")))
      core::gFelder().Add(QStringLiteral("FakturaBetrag"), QString());
  }
  QString storedInvoice(int returnId) {
    return cell(kundeDb(), QStringLiteral("SELECT Faktura FROM A_Faktura WHERE SteuerPflVID = ? ORDER BY FakturaID"),
                {returnId})
        .toString();
  }
  // The default "missing" keeps a setting that was never written apart from one written as empty
  // text.
  QString rootSetting(const char* name) {
    return core::ReadRegValue(core::regKeys().gRegKeyRoot, QLatin1String(name), QStringLiteral("missing"));
  }
  // Reads the total held in memory, which can differ from the database row if a save updates only
  // one of them.
  static QString masterTotal() { return core::feldTextIn(core::gFelder(), QStringLiteral("FakturaBetrag")); }
};

TEST_F(InvoiceStore, ANewReturnLoadsAnEmptyInvoiceWithTodayAndTheDefaults) {
  const office::Invoice inv = must(office::LoadInvoice(kundeDb(), 13));
  // The loop covers the cells before the total's label; that label is the one text a new invoice
  // already carries, so it is checked on its own.
  for (int n = 0; n < office::kTotalTextCell; ++n) EXPECT_EQ(inv.cells[static_cast<std::size_t>(n)], "") << n;
  EXPECT_EQ(inv.cells[office::kTotalTextCell], text("Total"));
  EXPECT_EQ(inv.date, "14.03.2016");
  EXPECT_EQ(inv.vatRate, "8.0");
  EXPECT_EQ(inv.vatText, text("Mehrwertsteuer MwSt"));
  EXPECT_EQ(inv.fontName, "Verdana");
  EXPECT_EQ(inv.fontSize, "8");
  EXPECT_TRUE(inv.printHeading);
}

// The amounts follow from 3 x 33.33 = 99.99, rounded to 100.00, plus 7.7 percent VAT of 7.70.
// Every setting is changed from its default first where a value could otherwise read back right by
// chance, such as the rate, the VAT text and the heading flag.
TEST_F(InvoiceStore, ASavedInvoiceReadsBackTheSameWithItsTotalScrambled) {
  office::Invoice inv = must(office::LoadInvoice(kundeDb(), 13));
  inv.cell(0, office::colBezeichnung) = QStringLiteral("Buchhaltung");
  inv.cell(0, office::colAnzahl) = QStringLiteral("3");
  inv.cell(0, office::colTarif) = QStringLiteral("33.33");
  inv.vatRate = QStringLiteral("7.7");
  inv.vatText = QStringLiteral("TVA");
  inv.printHeading = false;
  inv.remark = QStringLiteral("intern");
  inv.number = QStringLiteral("42");
  office::RecalcRowAmount(inv, 0);
  office::RecalcInvoiceTotals(inv);
  ASSERT_EQ(inv.cells[office::kTotalCell], "107.70");
  must(office::SaveInvoice(kundeDb(), 13, inv));

  const QString stored = storedInvoice(13);
  // The count proves that empty values are written too; dropping one would shift the position of
  // all values after it. The VAT amount is the last value.
  EXPECT_EQ(stored.count(kSep), office::kStoredInvoiceValues);
  EXPECT_TRUE(stored.endsWith(QStringLiteral("7.70") + kSep));
  // fnEnDeCr turns the column back into the readable total, and the next check makes sure that the
  // raw column does not already hold it.
  EXPECT_EQ(core::fnEnDeCr(cell(kundeDb(), QStringLiteral("SELECT FakturaBetrag FROM A_SteuerPflV WHERE SteuerPfVlID = 13"))),
            "107.70");
  EXPECT_NE(cell(kundeDb(), QStringLiteral("SELECT FakturaBetrag FROM A_SteuerPflV WHERE SteuerPfVlID = 13")).toString(),
            "107.70");
  EXPECT_EQ(masterTotal(), "107.70");
  EXPECT_EQ(rootSetting("FakturaMwSt"), "7.7");
  EXPECT_EQ(rootSetting("FakturaMwStBez"), "TVA");
  EXPECT_EQ(rootSetting("Fakturaschrift"), "Verdana");
  EXPECT_EQ(rootSetting("Fakturaschriftgrad"), "8");
  // The heading flag is stored as a digit, so false is "0" and not an empty text.
  EXPECT_EQ(rootSetting("Fakturatitel"), "0");

  const office::Invoice back = must(office::LoadInvoice(kundeDb(), 13));
  EXPECT_EQ(back.cells, inv.cells);
  EXPECT_EQ(back.date, inv.date);
  EXPECT_EQ(back.remark, "intern");
  EXPECT_EQ(back.number, "42");
  EXPECT_EQ(back.vatAmount, "7.70");
  EXPECT_FALSE(back.printHeading);

  must(office::SaveInvoice(kundeDb(), 13, back));  // a second save edits the same row
  EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Faktura WHERE SteuerPflVID = 13")).toInt(), 1);
}

// Values are found by position alone. The 49 rows of 6 columns take 0 to 293 and the two total
// cells 294 and 295, so the date is value 296 and the number 298. A short string leaves the rest
// empty, with today as the date, and values past the known ones are ignored. Blanks before a
// cell's text are trimmed.
TEST_F(InvoiceStore, AShortOrLongStoredStringLoadsWhatItHolds) {
  QString longText;
  for (int n = 0; n < 305; ++n) longText += QStringLiteral("v%1").arg(n) + kSep;
  const struct {
    QString stored;
    QString cell0, cell1, cell2, date, number;
  } cases[] = {
      {QStringLiteral("  Honorar") + kSep + QStringLiteral(" 2") + kSep, "Honorar", "2", "", "14.03.2016", ""},
      {longText, "v0", "v1", "v2", "v296", "v298"},  // a date that is no date stays as it is
      {QString(), "", "", "", "14.03.2016", ""},
  };
  for (const auto& c : cases) {
    // Clears the row of the previous case, so the inserted one is the only invoice that return 14
    // can load.
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_Faktura")));
    must(kundeDb().execute(QStringLiteral("INSERT INTO A_Faktura (SteuerPflVID, GUI, Faktura) VALUES (14, 'g', ?)"),
                           {c.stored}));
    const office::Invoice inv = must(office::LoadInvoice(kundeDb(), 14));
    EXPECT_EQ(inv.cells[0], c.cell0);
    EXPECT_EQ(inv.cells[1], c.cell1);
    EXPECT_EQ(inv.cells[2], c.cell2);
    EXPECT_EQ(inv.cells[293], c.stored == longText ? "v293" : "");
    EXPECT_EQ(inv.date, c.date);
    EXPECT_EQ(inv.number, c.number);
  }
}

// An empty date and the blank input mask, with or without blanks before it, count as missing. Any
// other text is kept as typed, even 31.02.2015, which no calendar has, so opening and saving an
// old invoice never changes its date.
TEST_F(InvoiceStore, OnlyAMissingStoredDateBecomesToday) {
  const struct {
    QString stored;
    QString loaded;
  } cases[] = {{"", "14.03.2016"},          {"__.__.____", "14.03.2016"}, {"  __.__.____", "14.03.2016"},
               {"15.04.2015", "15.04.2015"}, {"1.4.2015", "1.4.2015"},     {"2015-04-15", "2015-04-15"},
               {"31.02.2015", "31.02.2015"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_Faktura")));
    // A run of kInvoiceCells separators stands for that many empty cells, which makes the next
    // value the date. The string ends there, so the later values are absent.
    must(kundeDb().execute(QStringLiteral("INSERT INTO A_Faktura (SteuerPflVID, GUI, Faktura) VALUES (14, 'g', ?)"),
                           {QString(office::kInvoiceCells, kSep) + c.stored + kSep}));
    office::Invoice inv = must(office::LoadInvoice(kundeDb(), 14));
    EXPECT_EQ(inv.date, c.loaded);
    // Saved again unchanged, the text comes back as it was loaded.
    must(office::SaveInvoice(kundeDb(), 14, inv));
    EXPECT_EQ(must(office::LoadInvoice(kundeDb(), 14)).date, c.loaded);
  }
}

TEST_F(InvoiceStore, AFailedSaveLeavesTheStoredInvoiceAndTheMasterDataAsTheyWere) {
  office::Invoice inv = must(office::LoadInvoice(kundeDb(), 13));
  inv.cell(0, office::colBetrag) = QStringLiteral("10");
  office::RecalcInvoiceTotals(inv);
  must(office::SaveInvoice(kundeDb(), 13, inv));
  const QString before = storedInvoice(13);

  // The trigger lets the save fail at the scrambled total. SQLite's ABORT undoes only the refused
  // statement, so a change to A_Faktura made earlier in the same save disappears only if the whole
  // transaction is rolled back.
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF FakturaBetrag ON A_SteuerPflV "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  inv.cell(0, office::colBetrag) = QStringLiteral("99");
  office::RecalcInvoiceTotals(inv);
  EXPECT_FALSE(office::SaveInvoice(kundeDb(), 13, inv).ok());
  EXPECT_EQ(storedInvoice(13), before);
  // Still 10.00 plus 8 percent from the first save: the total in memory may change only once the
  // database has taken the new one.
  EXPECT_EQ(masterTotal(), "10.80");
}

// Each test has its own temporary directory, which QTemporaryDir removes with the fixture, so no
// number file carries over from one test to another.
class InvoiceNumber : public ::testing::Test {
 protected:
  QString path() const { return dir_.filePath(QStringLiteral("FakturaNr.txt")); }
  // ASSERT_TRUE returns from the function it stands in, which therefore has to be void; a failure
  // here is recorded but does not stop the calling test.
  void write(const QByteArray& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The marker text tells an absent file from an empty one, which reads as an empty byte array.
  QByteArray content() {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QTemporaryDir dir_;
};

// A number already in the box wins over the file, while a box of blanks counts as empty. Otherwise
// the last line plus one is used, so "3\n17\n" gives 18 and the final line break does not count as
// an empty last line. No file or an empty file starts at 1. A last line that is no whole number
// gives an error and no number.
TEST_F(InvoiceNumber, TheNextNumberFollowsTheFilesLastLine) {
  const struct {
    const char* file;  // nullptr: no file
    const char* box;
    const char* number;
    bool error;
  } cases[] = {
      {nullptr, "", "1", false},     {"", " ", "1", false},      {"9\r\n", "", "10", false},
      {"3\r\n5", "", "6", false},    {"3\n17\n", "", "18", false}, {"abc\r\n", "", "", true},
      {"12.5\r\n", "", "", true},    {"9", "7", "7", false},
  };
  for (const auto& c : cases) {
    QFile::remove(path());
    // A null pointer leaves the file absent, while an empty text creates a file without content;
    // both cases must lead to number 1.
    if (c.file) write(c.file);
    const office::NextNumber next = office::NextInvoiceNumber(QLatin1String(c.box), path());
    EXPECT_EQ(next.number, QLatin1String(c.number)) << (c.file ? c.file : "none");
    EXPECT_EQ(next.error.has_value(), c.error) << (c.file ? c.file : "none");
    if (next.error) {
      EXPECT_TRUE(next.error->contains(QStringLiteral("FakturaNr.txt")));
    }
  }
}

// The box must be greater than the last line: 12 replaces 9, but 9 and 7 leave the file alone. The
// file is rewritten as a single line, not extended. A last line that is no number gives way to any
// whole number, as "abc" does to 4, and an empty box does not create a file.
TEST_F(InvoiceNumber, ClosingWritesOnlyAWholeNumberAboveTheFilesLastLine) {
  const struct {
    const char* file;
    const char* box;
    const char* after;
  } cases[] = {
      {"9\r\n", "7", "9\r\n"},   {"9\r\n", "12", "12\r\n"}, {nullptr, "1", "1\r\n"},
      {"9\r\n", "9", "9\r\n"},   {"9\r\n", "A-12", "9\r\n"}, {"abc\r\n", "4", "4\r\n"},
      {nullptr, "", "<missing>"},
  };
  for (const auto& c : cases) {
    QFile::remove(path());
    if (c.file) write(c.file);
    // The returned optional carries an error, and leaving the file as it is does not count as one.
    EXPECT_FALSE(office::UpdateInvoiceNumberFile(QLatin1String(c.box), path()).has_value());
    EXPECT_EQ(content(), QByteArray(c.after)) << c.box;
  }
}

}  // namespace
}  // namespace office_tests
