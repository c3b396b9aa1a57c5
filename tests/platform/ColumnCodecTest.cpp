/*
 * Checks how column values change between the forms the program uses and the forms the database
 * stores. The first tests call the conversions alone: toStored gives a value or an error number,
 * fromStored goes back, and parseCurrency and formatCurrency work on whole ten-thousandths. The
 * storage tests write through a RowSet, look at the raw row with SQL and read it again through a
 * second RowSet, so equal mistakes in both directions cannot cancel out. A database call that
 * fails inside must() ends its test by throwing.
 */
#include "platform/ColumnCodec.h"
#include "platform/RowSet.h"
#include "tests/platform/DatabaseFixture.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::must;

// Names the type next to the text, so a failure message tells the number 12 from the text 12, and
// NULL from an empty text.
QString show(const QVariant& v) {
  return v.isNull() ? QStringLiteral("NULL")
                    : QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
}

TEST(ColumnCodec, ValuesAreStoredByTheColumnsType) {
  const QVariant null;
  // Blank text is stored as NULL in Long, Boolean, Currency and Date columns. A Text column keeps
  // it as an empty text, even when the input is a null QString.
  const struct {
    ColumnType type;
    // For Boolean any number but zero counts as true and is stored as -1, so "5" gives -1; a word
    // such as "ja" is an error, not false. Dates are accepted day first or year first, and a time
    // of midnight is dropped: "31.12.2014 00:00:00" becomes 2014-12-31.
    QVariant input;
    // Currency is the amount times 10000 in a 64-bit integer, so "12.50" becomes 125000. Further
    // digits round half to even: "-0.00015" is -1.5 units and gives -2, "0.00025" is 2.5 and gives
    // 2, but "0.000250001" lies just above the half and gives 3. A Single is stored as the double
    // nearest to nothing finer than the float, double(0.1f), not as 0.1.
    QVariant stored;  // NULL: stores NULL
    // Overflow and unreadable text are told apart. Integer ends at 32767 and Long at 2147483647,
    // so 32768 and 2147483648 overflow; 1e39 is beyond the float range. A decimal comma, a
    // two-digit year and 30 February are conversion errors.
    int error;        // 0: no error
  } cases[] = {
      {ColumnType::Long, QStringLiteral(""), null, 0},
      {ColumnType::Long, QStringLiteral("  "), null, 0},
      {ColumnType::Long, QStringLiteral(" 12 "), qlonglong(12), 0},
      {ColumnType::Long, QStringLiteral("12.5"), qlonglong(12), 0},  // half to even
      {ColumnType::Long, QStringLiteral("13.5"), qlonglong(14), 0},
      {ColumnType::Long, 2.5, qlonglong(2), 0},
      {ColumnType::Long, QStringLiteral("abc"), null, dberr::kTypeConversion},
      {ColumnType::Long, QStringLiteral("2147483648"), null, dberr::kNumericOverflow},
      {ColumnType::AutoNumber, QStringLiteral("3008"), qlonglong(3008), 0},
      {ColumnType::Integer, QStringLiteral("-32768"), qlonglong(-32768), 0},
      {ColumnType::Integer, QStringLiteral("32768"), null, dberr::kNumericOverflow},
      {ColumnType::Integer, 40000, null, dberr::kNumericOverflow},
      {ColumnType::Boolean, true, -1, 0},
      {ColumnType::Boolean, false, 0, 0},
      {ColumnType::Boolean, QStringLiteral("True"), -1, 0},
      {ColumnType::Boolean, QStringLiteral("5"), -1, 0},
      {ColumnType::Boolean, QStringLiteral("0"), 0, 0},
      {ColumnType::Boolean, QStringLiteral(""), null, 0},
      {ColumnType::Boolean, QStringLiteral("ja"), null, dberr::kTypeConversion},
      {ColumnType::Currency, QStringLiteral("12.50"), qlonglong(125000), 0},
      {ColumnType::Currency, QStringLiteral("-0.00015"), qlonglong(-2), 0},
      {ColumnType::Currency, QStringLiteral("0.00025"), qlonglong(2), 0},
      {ColumnType::Currency, QStringLiteral("0.000250001"), qlonglong(3), 0},
      {ColumnType::Currency, QStringLiteral("922337203685477.5807"), qlonglong(9223372036854775807LL), 0},
      {ColumnType::Currency, QStringLiteral("922337203685477.5808"), null, dberr::kNumericOverflow},
      {ColumnType::Currency, QStringLiteral("12,50"), null, dberr::kTypeConversion},
      {ColumnType::Currency, 0.1, qlonglong(1000), 0},
      {ColumnType::Currency, 3, qlonglong(30000), 0},
      {ColumnType::Currency, QStringLiteral(""), null, 0},
      {ColumnType::Date, QStringLiteral("31.12.2014"), QStringLiteral("2014-12-31"), 0},
      {ColumnType::Date, QStringLiteral("1.2.2014 08:05"), QStringLiteral("2014-02-01 08:05:00"), 0},
      {ColumnType::Date, QStringLiteral("31.12.2014 00:00:00"), QStringLiteral("2014-12-31"), 0},
      {ColumnType::Date, QStringLiteral("2014-12-31 23:59:59"), QStringLiteral("2014-12-31 23:59:59"), 0},
      {ColumnType::Date, QDate(2014, 12, 31), QStringLiteral("2014-12-31"), 0},
      {ColumnType::Date, QStringLiteral("30.02.2014"), null, dberr::kTypeConversion},
      {ColumnType::Date, QStringLiteral("31.12.14"), null, dberr::kTypeConversion},
      {ColumnType::Date, QStringLiteral(""), null, 0},
      {ColumnType::Single, QStringLiteral("0.1"), double(0.1f), 0},
      {ColumnType::Single, QStringLiteral("1e39"), null, dberr::kNumericOverflow},
      {ColumnType::Double, QStringLiteral("0.1"), 0.1, 0},
      {ColumnType::Double, QStringLiteral("1,5"), null, dberr::kTypeConversion},
      {ColumnType::Text, QStringLiteral(""), QStringLiteral(""), 0},
      {ColumnType::Text, QString(), QStringLiteral(""), 0},
      {ColumnType::Memo, QStringLiteral("O'Brien 100%"), QStringLiteral("O'Brien 100%"), 0},
  };
  for (const auto& c : cases) {
    const auto stored = codec::toStored(c.type, c.input);
    const std::string label = show(c.input).toStdString() + " as type " + std::to_string(int(c.type));
    if (c.error != 0) {
      ASSERT_FALSE(stored.ok()) << label;
      EXPECT_EQ(stored.error().number, c.error) << label;
      // A failed result holds no value, so the checks below must not touch it.
      continue;
    }
    ASSERT_TRUE(stored.ok()) << label << ": " << stored.error().description().toStdString();
    // Only the null state is asked for, because the type a null QVariant carries is left open
    // here.
    if (c.stored.isNull()) {
      EXPECT_TRUE(stored->isNull()) << label;
    } else {
      // Asked separately, since a null QString equals an empty one and the comparison below would
      // not notice NULL in a Text column.
      EXPECT_FALSE(stored->isNull()) << label;
      EXPECT_EQ(stored.value(), c.stored) << label << " gave " << show(stored.value()).toStdString();
    }
  }
}

TEST(ColumnCodec, StoredValuesReadInTheProgramsForms) {
  // NULL reads as an empty text whatever the column type. A Boolean reads true for 1 as well as
  // for the -1 that toStored writes. Currency loses its trailing zeros: 125000 reads as 12.5 and
  // 30000 as 3. A date stored without a time is read without one.
  const struct {
    ColumnType type;
    // The lowest 64-bit amount is written as a subtraction in its row, because its digits without
    // the sign do not fit a long long literal.
    QVariant stored;
    QVariant read;
  } cases[] = {
      {ColumnType::Long, QVariant(QMetaType::fromType<qlonglong>()), QString()},
      {ColumnType::Date, QVariant(QMetaType::fromType<QString>()), QString()},
      {ColumnType::Boolean, QVariant(), QString()},
      {ColumnType::Boolean, qlonglong(-1), true},
      {ColumnType::Boolean, qlonglong(1), true},
      {ColumnType::Boolean, qlonglong(0), false},
      {ColumnType::Integer, qlonglong(-7), -7},
      {ColumnType::Currency, qlonglong(125000), QStringLiteral("12.5")},
      {ColumnType::Currency, qlonglong(-5), QStringLiteral("-0.0005")},
      {ColumnType::Currency, qlonglong(30000), QStringLiteral("3")},
      {ColumnType::Currency, qlonglong(-9223372036854775807LL - 1), QStringLiteral("-922337203685477.5808")},
      {ColumnType::Date, QStringLiteral("2014-12-31"), QStringLiteral("31.12.2014")},
      {ColumnType::Date, QStringLiteral("2014-02-01 08:05:00"), QStringLiteral("01.02.2014 08:05:00")},
      {ColumnType::Single, 0.1, 0.1f},
      {ColumnType::Double, 0.1, 0.1},
  };
  for (const auto& c : cases) {
    const QVariant read = codec::fromStored(c.type, c.stored);
    EXPECT_EQ(read, c.read) << show(c.stored).toStdString() << " read as " << show(read).toStdString();
  }
}

TEST(ColumnCodec, CurrencyTextRoundTripsExactly) {
  // Both ends of the range are included; the negative side reaches one unit further. The texts are
  // already in the shortest form, since 12.50 would come back as 12.5.
  for (const char* text : {"12.5", "-12.3456", "0", "922337203685477.5807", "-922337203685477.5808", "0.0001"}) {
    const auto raw = codec::parseCurrency(QLatin1String(text));
    ASSERT_TRUE(raw.has_value()) << text;
    EXPECT_EQ(codec::formatCurrency(*raw), QLatin1String(text));
  }
  // The empty text is refused here although toStored makes NULL of it without an error, so blank
  // input has to be handled apart from the parsing.
  for (const char* bad : {"", "-", ".", "1.2.3", "1e3", "+-1", "12 50"})
    EXPECT_FALSE(codec::parseCurrency(QLatin1String(bad))) << bad;
}

class ColumnCodecStorage : public DatabaseFixture {};

TEST_F(ColumnCodecStorage, ValuesGoThroughTheDatabaseAndBack) {
  const TableDef table{QStringLiteral("A_Frist"),
                       {{QStringLiteral("FristID"), ColumnType::AutoNumber, 0},
                        {QStringLiteral("Folge"), ColumnType::Long, 0},
                        {QStringLiteral("Erledigt"), ColumnType::Boolean, 0},
                        {QStringLiteral("Termin"), ColumnType::Date, 0},
                        {QStringLiteral("Betrag"), ColumnType::Currency, 0},
                        {QStringLiteral("Bemerkung"), ColumnType::Text, 255}},
                       {}};
  auto db = makeDatabase(QStringLiteral("fiskaroJur.MDB"), {table});
  auto rows = must(RowSet::open(db, QStringLiteral("A_Frist")));
  // Holds the characters that would end a quoted SQL text, start a comment or act as wildcards if
  // the value were pasted into a statement.
  const QString tricky = QStringLiteral("O'Brien; 100% _x\" --");
  // The new row is filled field by field and must be finished with update() before the SELECT
  // below can find it. FristID is left out because the database numbers that column.
  must(rows.addNew());
  must(rows.setValue(QStringLiteral("Folge"), QStringLiteral("")));
  must(rows.setValue(QStringLiteral("Erledigt"), true));
  must(rows.setValue(QStringLiteral("Termin"), QStringLiteral("31.12.2014")));
  must(rows.setValue(QStringLiteral("Betrag"), QStringLiteral("12.50")));
  must(rows.setValue(QStringLiteral("Bemerkung"), tricky));
  must(rows.update());

  // Reads past the codec, so the stored forms themselves are visible. typeof shows that the amount
  // is an integer in the file, which toLongLong alone would not prove.
  const auto stored =
      must(db.select(QStringLiteral("SELECT Folge, Erledigt, Termin, Betrag, typeof(Betrag), Bemerkung FROM A_Frist")))
          .rows.front();
  EXPECT_TRUE(stored.at(0).isNull());
  EXPECT_EQ(stored.at(1).toInt(), -1);
  EXPECT_EQ(stored.at(2).toString(), QStringLiteral("2014-12-31"));
  EXPECT_EQ(stored.at(3).toLongLong(), 125000);
  EXPECT_EQ(stored.at(4).toString(), QStringLiteral("integer"));
  EXPECT_EQ(stored.at(5).toString(), tricky);

  // A second row set has to fetch the values again instead of repeating what the first one was
  // given. The other spelling of the table and of folge shows that names are found regardless of
  // case.
  auto again = must(RowSet::open(db, QStringLiteral("a_frist")));
  EXPECT_EQ(must(again.value(QStringLiteral("folge"))), QString());
  EXPECT_EQ(must(again.value(QStringLiteral("Erledigt"))), true);
  EXPECT_EQ(must(again.value(QStringLiteral("Termin"))), QStringLiteral("31.12.2014"));
  // Written as 12.50, stored as 125000, read as 12.5: the value is kept, the spelling is not.
  EXPECT_EQ(must(again.value(QStringLiteral("Betrag"))), QStringLiteral("12.5"));
  EXPECT_EQ(must(again.value(QStringLiteral("Bemerkung"))), tricky);

  // The quote and the percent sign are values, not SQL: they find exactly themselves.
  EXPECT_TRUE(must(again.findFirst(QStringLiteral("Bemerkung"), tricky.toUpper())));
  // The search before this one succeeds in capitals, so case is ignored; here a single different
  // character must be enough to find nothing.
  EXPECT_FALSE(must(again.findFirst(QStringLiteral("Bemerkung"), QStringLiteral("O'Brien; 100x _x\" --"))));
  auto filtered = must(RowSet::open(db, QStringLiteral("A_Frist"), {{QStringLiteral("Bemerkung"), tricky}}));
  EXPECT_FALSE(filtered.eof());
  // As a pattern a lone percent sign would match the stored row. As a value it equals nothing, so
  // the set is at its end from the start.
  auto byPercent =
      must(RowSet::open(db, QStringLiteral("A_Frist"), {{QStringLiteral("Bemerkung"), QStringLiteral("%")}}));
  EXPECT_TRUE(byPercent.eof());
}

TEST_F(ColumnCodecStorage, ADeletedLastIdIsNotReused) {
  auto db = makeDatabase(
      QStringLiteral("fiskaroJur.MDB"),
      {{QStringLiteral("A_Sachbearbeiter"),
        {{QStringLiteral("SachbID"), ColumnType::AutoNumber, 0}, {QStringLiteral("SachbName"), ColumnType::Text, 100}},
        {}}});
  auto rows = must(RowSet::open(db, QStringLiteral("A_Sachbearbeiter")));
  for (const char* name : {"", "Muster", "Beispiel"}) {
    must(rows.addNew());
    must(rows.setValue(QStringLiteral("SachbName"), QLatin1String(name)));
    must(rows.update());
  }
  // The ids run from 1, and after update() the set stands on the row just added, which is the
  // third.
  EXPECT_EQ(must(rows.value(QStringLiteral("SachbID"))), 3);
  // Removes the highest id. SQLite by itself would give the highest remaining id plus one, which
  // is 3 again, so the 4 expected below needs a counter that outlives the row.
  must(db.execute(QStringLiteral("DELETE FROM A_Sachbearbeiter WHERE SachbID = ?"), {3}));
  must(rows.addNew());
  must(rows.setValue(QStringLiteral("SachbName"), QStringLiteral("Neu")));
  must(rows.update());
  EXPECT_EQ(must(rows.value(QStringLiteral("SachbID"))), 4);
}

}  // namespace
