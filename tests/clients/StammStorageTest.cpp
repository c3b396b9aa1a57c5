/*
 * Pins down how master data values are translated into database columns and back. stammToStored()
 * takes the table, the column definition and a value; it answers whether the column is written at
 * all, what goes into the database and what value the master data keep. stammFromStored() goes the
 * other way. The column definitions come from the fixture's database, so the rules meet the real
 * column types. The last test sends values through both functions with an actual INSERT and SELECT
 * between them.
 */
#include "clients/StammStorage.h"
#include "core/Currency.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "tests/clients/ClientDbFixture.h"

#include <gtest/gtest.h>

namespace {

using clients::StammTable;
using core::Currency;
using core::Variant;
using platform::ColumnDef;
using platform::ColumnType;
using testing_support::ClientDbFixture;
using testing_support::must;

class StammStorage : public ClientDbFixture {
 protected:
  // Looks the column up in the database so that a renamed or missing column shows up as a test
  // failure. ADD_FAILURE does not leave the function, which lets it work in one that returns a
  // value; the test then goes on with an empty ColumnDef.
  ColumnDef columnOf(StammTable table, const char* name) {
    const QString tableName =
        table == StammTable::SteuerPfl ? QStringLiteral("A_SteuerPfl") : QStringLiteral("A_SteuerPflV");
    const auto column = must(db().findColumn(tableName, QString::fromUtf8(name)));
    if (!column) ADD_FAILURE() << name;
    return column.value_or(ColumnDef{});
  }
};

const QString kWithBreak = QStringLiteral("Zeile 1\r\nZeile 2");
// Carriage return and line feed are removed without a space in their place, so the two lines run
// together.
const QString kWithoutBreak = QStringLiteral("Zeile 1Zeile 2");

TEST_F(StammStorage, ValuesAreStoredByTheRulesOfTheirColumn) {
  // written is false for columns that the values must not set, and stored is then not compared.
  // kept is the value handed back for the master data, which can differ from both: the impossible
  // date 31.02.2015 is stored as NULL but stays as typed. Numbers change form too: true is stored
  // as -1, and Akonto holds ten-thousandths, so 12.50 becomes 125000.
  const struct {
    StammTable table;
    const char* column;
    Variant value;
    bool written;
    QVariant stored;
    Variant kept;
  } cases[] = {
      // Texts are scrambled; control characters go, but not from Password and Kommentar.
      {StammTable::SteuerPflV, "Adr1", kWithBreak, true, core::fnEnDeCr(kWithoutBreak), kWithoutBreak},
      {StammTable::SteuerPflV, "Kommentar", kWithBreak, true, core::fnEnDeCr(kWithBreak), kWithBreak},
      {StammTable::SteuerPflV, "Password", QStringLiteral("a\tb"), true, core::fnEnDeCr(QStringLiteral("a\tb")),
       QStringLiteral("a\tb")},
      {StammTable::SteuerPflV, "zubZusatz", QStringLiteral("x\ny"), true, core::fnEnDeCr(QStringLiteral("xy")),
       QStringLiteral("xy")},
      {StammTable::SteuerPfl, "NameSt", QStringLiteral("Muster\tAG"), true, core::fnEnDeCr(QStringLiteral("MusterAG")),
       QStringLiteral("MusterAG")},
      {StammTable::SteuerPfl, "VertecImportValue", QStringLiteral("a;\r\nb"), true,
       core::fnEnDeCr(QStringLiteral("a;b")), QStringLiteral("a;b")},
      {StammTable::SteuerPflV, "PLZ", Variant(Currency::fromInt(1204)), true, core::fnEnDeCr(QStringLiteral("1204")),
       QStringLiteral("1204")},
      {StammTable::SteuerPflV, "Ort", Variant(), true, QStringLiteral(""), QString()},
      // Identifiers and export stamps are never written from the values.
      {StammTable::SteuerPflV, "GUI", QStringLiteral("0123"), false, QVariant(), QStringLiteral("0123")},
      {StammTable::SteuerPflV, "KundeID", QStringLiteral("S"), false, QVariant(), QStringLiteral("S")},
      {StammTable::SteuerPfl, "KundeID", QStringLiteral("S"), false, QVariant(), QStringLiteral("S")},
      // Dates of the return row: a valid date or NULL.
      {StammTable::SteuerPflV, "Termin", QStringLiteral("31.12.2014"), true, QStringLiteral("2014-12-31"),
       QStringLiteral("31.12.2014")},
      {StammTable::SteuerPflV, "Modified", QStringLiteral("14.03.2016 09:26:53"), true,
       QStringLiteral("2016-03-14 09:26:53"), QStringLiteral("14.03.2016 09:26:53")},
      {StammTable::SteuerPflV, "Erledigt", Variant(QDate(2015, 2, 1)), true, QStringLiteral("2015-02-01"),
       Variant(QDate(2015, 2, 1))},
      {StammTable::SteuerPflV, "Termin", QStringLiteral("31.02.2015"), true, QVariant(), QStringLiteral("31.02.2015")},
      {StammTable::SteuerPflV, "FormErhalten", QStringLiteral("bald"), true, QVariant(), QStringLiteral("bald")},
      {StammTable::SteuerPflV, "FormErhalten", QString(), true, QVariant(), QString()},
      // Everything else as the value stands.
      {StammTable::SteuerPflV, "SachbeID", Variant(Currency::fromInt(3)), true, 3LL, Variant(Currency::fromInt(3))},
      {StammTable::SteuerPflV, "VGmdID", QString(), true, QVariant(), QString()},
      {StammTable::SteuerPflV, "Gesperrt", Variant(true), true, -1LL, Variant(true)},
      {StammTable::SteuerPflV, "Akonto", QStringLiteral("12.50"), true, 125000LL, QStringLiteral("12.50")},
      {StammTable::SteuerPfl, "VertecImportDate", QStringLiteral("01.02.2015"), true, QStringLiteral("2015-02-01"),
       QStringLiteral("01.02.2015")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    const auto result = must(clients::stammToStored(c.table, columnOf(c.table, c.column), c.value));
    EXPECT_EQ(result.written, c.written);
    if (c.written) {
      // NULL and an empty text both turn into an empty string in toString(), so the null state is
      // compared separately. An empty Ort is stored as an empty text, an empty FormErhalten as
      // NULL.
      EXPECT_EQ(result.stored.isNull(), c.stored.isNull());
      EXPECT_EQ(result.stored.toString(), c.stored.toString());
    }
    EXPECT_EQ(result.value, c.kept);
  }
}

TEST_F(StammStorage, TheUserGroupIsWrittenOnlyInUserMode) {
  const ColumnDef column = columnOf(StammTable::SteuerPflV, "BGRuppe");
  const Variant group(Currency::fromInt(4));
  // This first call relies on User being off at the start of the test. The refusal is no error:
  // the call succeeds with written set to false, so a caller has to check the flag before using
  // stored.
  EXPECT_FALSE(must(clients::stammToStored(StammTable::SteuerPflV, column, group)).written);
  core::gProjekt().User = true;
  const auto written = must(clients::stammToStored(StammTable::SteuerPflV, column, group));
  EXPECT_TRUE(written.written);
  EXPECT_EQ(written.stored, QVariant(4LL));
  // The rule names the column exactly; a column spelled otherwise is an ordinary one.
  core::gProjekt().User = false;
  EXPECT_TRUE(
      must(clients::stammToStored(StammTable::SteuerPflV, {QStringLiteral("BGruppe"), ColumnType::Long, 0}, group))
          .written);
}

TEST_F(StammStorage, AValueTheColumnCannotTakeIsAnError) {
  // Unlike an unreadable date in the return row, which becomes NULL, an unreadable number fails
  // the conversion. Callers therefore have to check ok() before they take the result.
  for (const char* column : {"SachbeID", "Akonto", "LGmdID"}) {
    const auto result =
        clients::stammToStored(StammTable::SteuerPflV, columnOf(StammTable::SteuerPflV, column), QStringLiteral("x7"));
    ASSERT_FALSE(result.ok()) << column;
    EXPECT_EQ(result.error().number, platform::dberr::kTypeConversion) << column;
  }
  // 40000 is a readable number that is too large for the column, so the error differs from the one
  // for text.
  EXPECT_EQ(clients::stammToStored(StammTable::SteuerPflV, columnOf(StammTable::SteuerPflV, "LGmdID"),
                                   Variant(Currency::fromInt(40000)))
                .error()
                .number,
            platform::dberr::kNumericOverflow);
}

TEST_F(StammStorage, StoredValuesReadBackAsTheMasterDataHoldThem) {
  // Reading is not the exact mirror of writing. KundeID comes back empty whatever is stored, and
  // GUI is passed through without unscrambling. Akonto comes back as a Currency with the raw value
  // 125000, even where a text such as 12.50 was written. NULL turns into an empty string for text,
  // number and date columns alike, so the master data cannot tell NULL from an empty text.
  const struct {
    StammTable table;
    const char* column;
    QVariant stored;
    Variant value;
  } cases[] = {
      {StammTable::SteuerPflV, "Adr1", core::fnEnDeCr(QStringLiteral("Rue du Rhône 1")),
       QStringLiteral("Rue du Rhône 1")},
      {StammTable::SteuerPflV, "Kommentar", core::fnEnDeCr(kWithBreak), kWithBreak},
      {StammTable::SteuerPfl, "VertecImportValue", core::fnEnDeCr(QStringLiteral("a;b")), QStringLiteral("a;b")},
      {StammTable::SteuerPflV, "GUI", QStringLiteral("0123456789ABCDEF0123456789ABCDEF"),
       QStringLiteral("0123456789ABCDEF0123456789ABCDEF")},
      {StammTable::SteuerPflV, "KundeID", QStringLiteral("STAMP"), QString()},
      {StammTable::SteuerPflV, "Termin", QStringLiteral("2014-12-31"), QStringLiteral("31.12.2014")},
      {StammTable::SteuerPflV, "Gesperrt", -1LL, Variant(true)},
      {StammTable::SteuerPflV, "Gesperrt", 0LL, Variant(false)},
      {StammTable::SteuerPflV, "SachbeID", 3LL, Variant(Currency::fromInt(3))},
      {StammTable::SteuerPflV, "Akonto", 125000LL, Variant(Currency::fromRaw(125000))},
      {StammTable::SteuerPflV, "GradSt", 0.35, Variant(Currency::parse(QStringLiteral("0.35")).value())},
      {StammTable::SteuerPflV, "Ort", QVariant(), QString()},
      {StammTable::SteuerPflV, "VGmdID", QVariant(), QString()},
      {StammTable::SteuerPflV, "Termin", QVariant(), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(clients::stammFromStored(c.table, columnOf(c.table, c.column), c.stored), c.value);
  }
}

TEST_F(StammStorage, AReturnRowRoundTripsThroughTheDatabase) {
  // The return row below refers to client 1 and case worker 1, so these rows have to exist before
  // it is inserted.
  must(db().execute(QStringLiteral("INSERT INTO A_Sachbearbeiter (SachbName) VALUES ('')")));
  must(db().execute(QStringLiteral("INSERT INTO A_Mandatsleiter (SachbName) VALUES ('')")));
  must(db().execute(QStringLiteral("INSERT INTO A_SteuerPfl (STEID) VALUES (0)")));
  const struct {
    const char* column;
    Variant value;
  } values[] = {
      {"Kommentar", kWithBreak},
      {"Adr1", QStringLiteral("Muster & Cie 'SA' 100%")},
      {"Termin", QStringLiteral("31.12.2014")},
      {"SachbeID", Variant(Currency::fromInt(1))},
      {"Akonto", Variant(Currency::fromRaw(125000))},
      {"Gesperrt", Variant(true)},
  };
  QStringList columns;
  // The leading 1 is the SteuerPflID, which is not in the table of values. The parameters must
  // therefore stay in the order of the column list, one place behind it.
  QVariantList params{1};
  for (const auto& v : values) {
    columns << QString::fromUtf8(v.column);
    params << must(clients::stammToStored(StammTable::SteuerPflV, columnOf(StammTable::SteuerPflV, v.column), v.value))
                  .stored;
  }
  // For six columns the pattern yields seven question marks, one of them for SteuerPflID. The
  // values travel as parameters, so the quotes, the ampersand and the percent sign in Adr1 never
  // become part of the SQL text.
  must(db().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPflID, %1) VALUES (?%2)")
                        .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
                    params));
  const auto row =
      must(db().select(QStringLiteral("SELECT %1 FROM A_SteuerPflV").arg(columns.join(QStringLiteral(", ")))));
  ASSERT_EQ(row.rows.size(), 1u);
  // The SELECT names the columns in the order of the values array, so one index serves both. The
  // values chosen are ones that survive the way there and back unchanged.
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(clients::stammFromStored(StammTable::SteuerPflV, columnOf(StammTable::SteuerPflV, values[i].column),
                                       row.rows[0].at(static_cast<int>(i))),
              values[i].value)
        << values[i].column;
}

}  // namespace
