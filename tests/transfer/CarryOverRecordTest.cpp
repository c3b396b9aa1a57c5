/*
 * Checks the rules that turn a return of last year into the column values of the new one.
 * carried() feeds CarryOverRecord an old row through a read callback and collects the pairs it
 * gives back, without inserting anything. The main test is a table: each case alters the old row,
 * the options or the global project settings and names one column with its expected value. The
 * remaining tests cover the fresh GUID and time stamp, and the date function NextYear.
 */
#include "core/DbState.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/SchemaReturnTables.h"
#include "core/Scrambler.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/CarryOverDates.h"
#include "transfer/CarryOverRecord.h"

#include <QFile>

#include <map>
#include <optional>
#include <utility>

namespace {

using testing_support::must;
using testing_support::TransferFixture;
using transfer::CarryOverRecord;
using transfer::CarryOverRecordOptions;

using Row = std::map<QString, QVariant>;

std::vector<platform::ColumnDef> returnColumns() { return core::schema::A_SteuerPflV().table.columns; }

// A name that is not in the schema counts as plain, so its value passes through unchanged.
bool scrambledColumn(const QString& name) {
  for (const auto& column : returnColumns())
    if (column.name == name) return transfer::storesScrambled(column);
  return false;
}

// Last year's return 102 (type 11, "2013-GE---J-K") as the codec reads it.
Row oldReturn() {
  return {{"SteuerPfVlID", 102},
          {"SteuerPflID", 1},
          {"SteTypID", 11},
          {"VGmdID", 3101},
          {"SteuerpflVonSt", "01.01.2013"},
          {"SteuerpflBisSt", "31.12.2013"},
          {"BeginnGJahr", "01.01.2013"},
          {"EndeGJahr", "31.12.2013"},
          {"NameEG", "Abt"},
          {"Bank", "UBS"},
          {"IBANNr", "CH93 0076 2011 6238 5295 7"},
          {"Termin", "15.02.2014"},
          {"Zeit", 120},
          {"UploadDatum", "02.02.2014"},
          {"LetzteFrist", "30.09.2014"},
          {"GUI", "0123456789ABCDEF0123456789ABCDEF"},
          {"Exportiert", "01.03.2014"},
          {"RollstuhlEG", true},
          {"KontrollNr", "K-77"},
          {"MandatID", 2},
          {"BGRuppe", ""},
          {"PLZ", QStringLiteral("8001")},
          {"DatumAnkunft", QStringLiteral("01.05.2013")},
          {"RegisterNr", QStringLiteral("123 456 789 01 130")},
          {"LaufNr", QStringLiteral("7")},
          {"SelbstSt", false},
          {"SelbstEG", false},
          {"NebenDomizil", false}};
}

class CarryOverRecordTest : public TransferFixture {
 protected:
  // Type 12 is given to one year alone, so it has no successor to be mapped to. The Zürich rows
  // link postal code 8001, which the sample return carries, to municipality 261.
  void SetUp() override {
    TransferFixture::SetUp();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/fiskaro2015.xml"), dir() + QStringLiteral("fiskaro2015.xml"));
    // A type of 2013 that 2014 does not have.
    must(kundeDb().execute(
        QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, SteTypName, InterneBez) "
                       "VALUES (12, 2, 8, 1, 14, 'GE Stiftung 2013', '2013-GE---J-S')")));
    must(kundeDb().execute(QStringLiteral("INSERT INTO Bezirk (BezirkID, KantonID) VALUES (260, 26)")));
    must(kundeDb().execute(
        QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName, PLZ, BFSNr) VALUES (261, 260, 'Zürich', '8001', '261')")));
    must(kundeDb().execute(QStringLiteral("INSERT INTO WGemeinde (VGmdID, PLZ, WGmdName) VALUES (261, '8001', 'Zürich')")));
  }

  // The values written into the new row, by column, unscrambled; the old row is given plain
  // and read as stored, its texts scrambled.
  static std::map<QString, QVariant> carried(const Row& old, const CarryOverRecordOptions& options) {
    std::map<QString, QVariant> written;
    const auto read = [&](const QString& column) {
      const auto found = old.find(column);
      // A column missing from the sample row reads as an empty text, so a case need not fill the
      // whole table.
      const QVariant value = found == old.end() ? QVariant(QString()) : found->second;
      return scrambledColumn(column) ? QVariant(core::fnEnDeCr(value)) : value;
    };
    for (const auto& [column, value] : CarryOverRecord(read, returnColumns(), options))
      written[column] = scrambledColumn(column) ? QVariant(core::fnEnDeCr(value)) : value;
    return written;
  }
};

// One rule to check: given adjusts the defaults before the run, and column names the value to look
// at.
struct Case {
  const char* what;
  std::function<void(Row&, CarryOverRecordOptions&, core::Projekt&)> given;
  const char* column;
  // Nothing and an empty QString differ: the first demands that the column is absent, the second
  // that it is written with an empty text.
  std::optional<QString> expected;  // nothing: the column is not written
};

TEST_F(CarryOverRecordTest, EveryColumnRuleGivesItsValue) {
  const auto none = [](Row&, CarryOverRecordOptions&, core::Projekt&) {};
  // Most date cases show a move by one year, such as 01.01.2013 to 01.01.2014; 29.02.2012 has no
  // counterpart in 2013 and falls back to the 28th.
  const std::vector<Case> cases = {
      {"leap day moves to 28 February",
       [](Row& r, CarryOverRecordOptions&, core::Projekt&) { r["SteuerpflBisSt"] = QStringLiteral("29.02.2012"); },
       "SteuerpflBisSt", QStringLiteral("28.02.2013")},
      {"period start moves a year", none, "SteuerpflVonSt", QStringLiteral("01.01.2014")},
      {"empty period start stays unwritten",
       [](Row& r, CarryOverRecordOptions&, core::Projekt&) { r["SteuerpflVonSt"] = QString(); }, "SteuerpflVonSt",
       std::nullopt},
      {"no date stays unwritten",
       [](Row& r, CarryOverRecordOptions&, core::Projekt&) { r["EndeGJahr"] = QStringLiteral("Ende Jahr"); }, "EndeGJahr",
       std::nullopt},
      {"test mode: whole tax year from an empty start",
       [](Row& r, CarryOverRecordOptions& o, core::Projekt&) {
         // Without test mode an empty start stays unwritten, so the expected date can come only
         // from the tax year.
         r["SteuerpflVonSt"] = QString();
         o.test = true;
       },
       "SteuerpflVonSt", QStringLiteral("01.01.2014")},
      {"test mode: whole tax year end",
       [](Row& r, CarryOverRecordOptions& o, core::Projekt&) {
         // Moved by a year this would be 30.06.2014; the expected 31.12.2014 shows that test mode
         // ignores the old end.
         r["SteuerpflBisSt"] = QStringLiteral("30.06.2013");
         o.test = true;
       },
       "SteuerpflBisSt", QStringLiteral("31.12.2014")},
      {"two years back: start of that year",
       [](Row&, CarryOverRecordOptions& o, core::Projekt&) { o.zweiJ = true; }, "SteuerpflVonSt",
       QStringLiteral("01.01.2013")},
      {"two years back: the end moves one year",
       [](Row&, CarryOverRecordOptions& o, core::Projekt&) { o.zweiJ = true; }, "SteuerpflBisSt",
       QStringLiteral("31.12.2014")},
      {"two years back: business year moves one year",
       [](Row&, CarryOverRecordOptions& o, core::Projekt&) { o.zweiJ = true; }, "BeginnGJahr",
       QStringLiteral("01.01.2014")},
      {"return type of the same designation", none, "SteTypID", QStringLiteral("21")},
      {"no type in the new year: not written",
       [](Row& r, CarryOverRecordOptions&, core::Projekt&) { r["SteTypID"] = 12; }, "SteTypID", std::nullopt},
      {"appointment kept", none, "Termin", std::nullopt},
      {"time kept", none, "Zeit", std::nullopt},
      {"upload kept", none, "UploadDatum", std::nullopt},
      {"deadline history kept", none, "LetzteFrist", std::nullopt},
      {"export stamp kept", none, "Exportiert", std::nullopt},
      {"export lock not carried", none, "RollstuhlEG", std::nullopt},
      {"control number without its option", none, "KontrollNr", std::nullopt},
      {"control number with its option",
       [](Row&, CarryOverRecordOptions& o, core::Projekt&) { o.kontrollnummer = true; }, "KontrollNr",
       QStringLiteral("K-77")},
      {"administrator: no group", [](Row&, CarryOverRecordOptions&, core::Projekt& p) { p.User = true; p.Admin = true; },
       "BGRuppe", std::nullopt},
      {"user: own group",
       [](Row&, CarryOverRecordOptions&, core::Projekt& p) {
         p.User = true;
         p.Admin = false;
         // The character U+00FF encloses each group number. The list holds 5 and 3, and the first
         // one is taken because the old return has no group.
         p.BGruppen = QStringLiteral("\u00FF5\u00FF3\u00FF");
       },
       "BGRuppe", QStringLiteral("5")},
      {"old group copied",
       [](Row& r, CarryOverRecordOptions&, core::Projekt& p) {
         // The old group wins over the user's own list, which holds 5 alone.
         r["BGRuppe"] = 3;
         p.User = true;
         p.BGruppen = QStringLiteral("\u00FF5\u00FF");
       },
       "BGRuppe", QStringLiteral("3")},
      {"VS register number", [](Row&, CarryOverRecordOptions& o, core::Projekt&) { o.kanton = QStringLiteral("VS"); },
       "RegisterNr", QStringLiteral("123.456.789.01.140")},
      {"VS register number too short",
       [](Row& r, CarryOverRecordOptions& o, core::Projekt&) {
         o.kanton = QStringLiteral("VS");
         // The last group is missing. The full sample number turns its spaces into dots and its
         // 130 into 140, while this one gives an empty text.
         r["RegisterNr"] = QStringLiteral("123 456 789 01");
       },
       "RegisterNr", QString()},
      {"VS register number with a short fourth group",
       [](Row& r, CarryOverRecordOptions& o, core::Projekt&) {
         o.kanton = QStringLiteral("VS");
         // Five groups are present, but the fourth has one digit instead of two, and that is
         // enough to give an empty text.
         r["RegisterNr"] = QStringLiteral("123 456 789 1 130");
       },
       "RegisterNr", QString()},
      {"VS register number punctuated otherwise",
       [](Row& r, CarryOverRecordOptions& o, core::Projekt&) {
         o.kanton = QStringLiteral("VS");
         // This has the same 18 characters and 14 digits as the sample number but other group
         // lengths, so neither count is enough to accept it.
         r["RegisterNr"] = QStringLiteral("1234-567-89-01-130");
       },
       "RegisterNr", QString()},
      {"register number copied elsewhere", none, "RegisterNr", QStringLiteral("123 456 789 01 130")},
      {"running number in the BE build",
       [](Row&, CarryOverRecordOptions&, core::Projekt& p) { p.setKanton(QStringLiteral("BE")); }, "LaufNr",
       QStringLiteral("8")},
      {"running number elsewhere not written", none, "LaufNr", std::nullopt},
      {"ZH arrival in 2013 takes the municipality of the postal code",
       [](Row&, CarryOverRecordOptions& o, core::Projekt&) { o.kanton = QStringLiteral("ZH"); }, "VGmdID",
       QStringLiteral("261")},
      {"ZH earlier arrival keeps the municipality",
       [](Row& r, CarryOverRecordOptions& o, core::Projekt&) {
         o.kanton = QStringLiteral("ZH");
         // The sample arrival of 01.05.2013 lies in the old tax year and takes municipality 261
         // from the postal code; one year earlier, the old 3101 stays.
         r["DatumAnkunft"] = QStringLiteral("01.05.2012");
       },
       "VGmdID", QStringLiteral("3101")},
      {"mandate leader Null becomes 1",
       [](Row& r, CarryOverRecordOptions&, core::Projekt&) { r["MandatID"] = QString(); }, "MandatID", QStringLiteral("1")},
      {"mandate leader copied", none, "MandatID", QStringLiteral("2")},
      {"main municipality is the old one", none, "LGmdID", QStringLiteral("3101")},
      {"carried from the old id", none, "OldSteuerPfVlIDLong", QStringLiteral("102")},
      {"deadline by the sample rule", none, "Fristdatum", QStringLiteral("30.06.2015")},
      {"other columns copied", none, "IBANNr", QStringLiteral("CH93 0076 2011 6238 5295 7")},
      {"own key not written", none, "SteuerPfVlID", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::Projekt& p = core::gProjekt();
    // The project settings are global, so each pass sets them again; otherwise the BE case or a
    // user's groups would leak into the cases after it.
    p.setKanton(QStringLiteral("GE"));
    p.User = false;
    p.Admin = false;
    p.BGruppen.clear();
    Row old = oldReturn();
    CarryOverRecordOptions options{102, QStringLiteral("GE"), false, false, false};
    // Called after the defaults are in place, so a case states just what differs from them.
    c.given(old, options, p);
    const auto written = carried(old, options);
    const auto found = written.find(QString::fromLatin1(c.column));
    if (!c.expected) {
      EXPECT_EQ(found, written.end());
      // An absent column has no value to compare, and reading through the end iterator would be
      // undefined.
      continue;
    }
    ASSERT_NE(found, written.end());
    EXPECT_EQ(found->second.toString(), *c.expected);
  }
}

TEST_F(CarryOverRecordTest, NewRowGetsAFreshGuidAndTheClockAsModified) {
  const auto written = carried(oldReturn(), {102, QStringLiteral("GE"), false, false, false});
  // The old GUID also has 32 characters, so the length alone would not tell a fresh one from a
  // copy; hence the second comparison.
  const QString gui = written.at(QStringLiteral("GUI")).toString();
  EXPECT_EQ(gui.size(), 32);
  EXPECT_NE(gui, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
  // The clock stands at a fixed moment in these tests, so the stamp can be compared to the second.
  EXPECT_EQ(written.at(QStringLiteral("Modified")).toDateTime(), QDateTime(QDate(2015, 3, 20), QTime(14, 5, 9)));
}

// Every form a page takes as a typed date, written the program's way a year on; anything
// else gives nothing.
TEST(CarryOverDates, NextYearOfDatesAndOtherTexts) {
  // Days and months may have one digit, years two, and the dots or the surrounding spaces do not
  // matter: "1.7.14" and " 30.6.2014 " both come out as full dates. An impossible day such as
  // 31.02. or a text without a day gives an empty result, not a guess.
  const std::pair<const char*, const char*> cases[] = {
      {"31.12.2014", "31.12.2015"}, {"29.02.2012", "28.02.2013"}, {"1.1.2014", "01.01.2015"},
      {"01.01.14", "01.01.2015"},   {"1.7.14", "01.07.2015"},     {" 30.6.2014 ", "30.06.2015"},
      {"311214", "31.12.2015"},     {"31122014", "31.12.2015"},   {"", ""},
      {"ü", ""},                    {"31.02.2014", ""},           {"2014", ""},
      {"14.2014", ""},
  };
  // The texts pass through fromUtf8 because one of them contains an umlaut.
  for (const auto& [typed, next] : cases)
    EXPECT_EQ(transfer::NextYear(QString::fromUtf8(typed)), QString::fromUtf8(next)) << typed;
}

}  // namespace
