// The readers of the builds that put the print place and date alike: while printing, each
// listed field of a stored form shows the print place and date and outside a print run what
// was stored; a form without such a line keeps what was stored; and the forms listed reach
// the federal reader under their code. One row of fields per build.
#include "tests/canton/Builds.h"
#include "tests/canton/ReaderBuildSetUp.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace canton_testing::page_rows;

// The key is cut by position: characters 0 to 2 are the group, 4 and 5 the code, so "GHS GH" gives
// "GHS" and "GH". A key of another layout would be saved and checked under the wrong code.
struct PlaceField {
  const char* key;   // form group and code ("GHS GH")
  const char* mask;  // its pages ("ABCD")
  int page;
  int index;
  // Left out in the four-value rows, which then expect the place and date joined. A cell that
  // takes only one of the two names its text here.
  const char* printed = nullptr;  // what a print shows; nullptr: "<place>, <date>"
};

// The table fills these members by name, and C++ wants such initializers in the order of
// declaration, so moving a member means reordering the rows.
struct ReaderRow {
  const char* kanton;  // the build, on its reader pages (readerPages)
  const char* place;
  const char* date;
  // A row with noPlace forms needs a text here: without one their check would only compare empty
  // with empty.
  const char* stored;  // what a save left in the fields; nullptr: the forms are read unsaved
  std::vector<PlaceField> fields;
  std::vector<PlaceField> noPlace = {};  // forms without a place-and-date line
  std::vector<std::pair<const char*, const char*>> federal = {};  // key and mask of a form the federal reader takes
};

// gtest takes this as the suffix of the test's name, which must be unique in the suite and made of
// letters, digits or underscores. A second row for the same kanton would therefore clash.
std::string rowName(const testing::TestParamInfo<ReaderRow>& info) { return info.param.kanton; }

// In the rows with a stored text it differs from the print text in both place and date, so a
// reading that swaps only one of them fails. For BE a field must read "Thun, 01.04.2015" outside a
// print and "Bern, 15.04.2015" during one.
const ReaderRow kRows[] = {
    {.kanton = "BE",
     .place = "Bern",
     .date = "15.04.2015",
     .stored = "Thun, 01.04.2015",
     .fields = {{"GHS GH", "ABCD", kD, 26},
                {"VJS VJ", "ABCD", kD, 26},
                {"E00 E0", "A---", kA, 9},
                {"EE1 E1", "A---", kA, 24},
                {"E21 E2", "A---", kA, 13},
                {"E30 E3", "A---", kA, 18},
                {"E42 E4", "A---", kA, 23},
                {"E53 E5", "A---", kA, 13},
                {"VVA VV", "A---", kA, 11}}},
    {.kanton = "GL",
     .place = "Näfels",
     .date = "15.04.2015",
     .stored = "Ennenda, 01.04.2015",
     .fields = {{"GHS GH", "ABCD", kA, 34}, {"GHS GH", "ABCD", kD, 20}, {"SRA SR", "AB--", kA, 2}}},
    {.kanton = "SZ",
     .place = "Schwyz",
     .date = "15.04.2015",
     .stored = "Einsiedeln, 01.04.2015",
     .fields = {{"GHS GH", "ABCD", kD, 15}, {"VJS VJ", "ABCD", kD, 17}, {"SRA SR", "AB--", kB, 0}},
     // The depreciation form has no place-and-date line.
     .noPlace = {{"AAA AA", "AB--", kA, 31}},
     .federal = {{"BLA BL", "AB--"}, {"KKA KK", "AB--"}, {"L00 LA", "AB--"}, {"RVA RV", "AB--"}, {"CGA CG", "AB--"}}},
    {.kanton = "VS",
     .place = "Sion",
     .date = "15.04.2015",
     .stored = "Sierre, 01.04.2015",
     .fields = {{"GHS GH", "ABCD", kA, 29}, {"GHS GH", "ABCD", kD, 7}, {"VJS VJ", "ABCD", kD, 12}, {"AAA AA", "AB--", kB, 34}},
     // The allocation sheets have no place-and-date line.
     .noPlace = {{"SAA SA", "A---", kA, 5}},
     .federal = {{"RVA RVA", "A---"}, {"ABA AB", "A---"}, {"KKA KK", "A---"}, {"WJ0 WJ", "A---"}, {"L00 LA", "A---"}}},
    {.kanton = "TG",
     .place = "Frauenfeld",
     .date = "15.04.2015",
     .stored = "Weinfelden, 01.04.2015",
     .fields = {{"GHS GH", "ABCD", kA, 32},
                {"GHS GH", "ABCD", kD, 16},
                {"HJ0 HJ", "AB--", kB, 0},
                {"SAA SA", "A---", kA, 9},
                {"HVA HV", "ABCD", kC, 1},
                {"AA0 AA", "AB--", kB, 18}},
     // The out-of-canton return has no place-and-date line.
     .noPlace = {{"GAS GA", "ABCD", kD, 16}},
     .federal = {{"VJS VJ", "A---"}, {"KKA KK", "A---"}, {"WJ0 WJ", "A---"}, {"L00 LA", "A---"}, {"RVA RV", "A---"}}},
    {.kanton = "UR",
     .place = "Reussfeld",
     .date = "15.04.2015",
     .stored = "Gotthardau, 01.04.2015",
     .fields = {{"GHS GH", "ABCD", kA, 34},
                {"GHS GH", "ABCD", kD, 22},
                {"AA1 AA", "A---", kA, 17},
                {"AS2 AS", "A---", kA, 22},
                {"AB3 AB", "A---", kA, 20},
                {"SRA SR", "AB--", kB, 0},
                {"BJS BJ", "AB--", kB, 9}},
     .federal = {{"WJ0 WJ", "A---"}, {"L00 LA", "A---"}, {"KKA KK", "A---"}, {"VJS VJ", "A---"}}},
    {.kanton = "ZG",
     .place = "Zug",
     .date = "15.04.2015",
     .stored = "Baar, 01.04.2015",
     .fields = {{"GHS GH", "ABCD", kD, 23},
                {"VJS VJ", "ABCD", kC, 13},
                {"WJV WJ", "ABCD", kA, 38},
                {"WJV WJ", "ABCD", kC, 38},
                {"WJV WJ", "ABCD", kD, 30},
                {"BLA BL", "ABCD", kB, 24},
                {"BLA BL", "ABCD", kC, 3},
                {"BLA BL", "ABCD", kD, 16},
                {"AB2 AB", "A---", kA, 16},
                {"BCA BC", "A---", kA, 8}}},
    {.kanton = "TI",
     .place = "Pontevecchio",
     .date = "15.04.2015",
     .stored = "Lugano, 01.04.2015",
     .fields = {{"GHS GH", "ABCD", kD, 21},
                {"VJS VJ", "ABCD", kD, 14},
                {"COA CO", "ABCD", kD, 17},
                {"WJV WJ", "AB--", kA, 40},
                {"WJV WJ", "AB--", kB, 42},
                {"A00 AM", "AB--", kA, 4},
                {"A00 AM", "AB--", kB, 6},
                {"B04 B2", "AB--", kA, 12},
                {"B04 B2", "AB--", kB, 70},
                {"SA3 SA", "AB--", kB, 5},
                {"DSL DS", "A---", kA, 48},
                {"BLA BL", "A---", kA, 49}}},
    {.kanton = "SH",
     .place = "Rheinau am Randen",
     .date = "14.04.2015",
     .stored = nullptr,
     .fields = {{"GHS GH", "ABCD", kA, 32},
                {"GHS GH", "ABCD", kD, 13},
                {"VJS VJ", "ABCD", kA, 22},
                {"VJS VJ", "ABCD", kD, 16},
                {"BLA BL", "AB--", kA, 34},
                {"BCA BC", "A---", kA, 15}},
     .federal = {{"RVA RV", "A---"}, {"KKA KK", "A---"}, {"L00 LA", "A---"}}},
    {.kanton = "ZH",
     .place = "Seeweid",
     .date = "15.04.2015",
     .stored = nullptr,
     .fields = {{"GHS GH", "ABCD", kD, 19}, {"DA2 D2", "ABCD", kA, 27}, {"D3A D3", "ABC-", kA, 26}, {"VJA VJ", "ABCD", kD, 24},
                {"HJ0 HJ", "A---", kA, 140}, {"EAA EA", "AB--", kB, 0}, {"AEA AE", "A---", kA, 4},  {"AI0 AI", "AB--", kB, 32},
                {"BJA BJ", "AB--", kB, 3},   {"NAA NA", "A---", kA, 10}, {"BEA BE", "A---", kA, 28}, {"EJA EJ", "A---", kA, 10},
                {"FRA FR", "A---", kA, 10},  {"BSA BS", "A---", kA, 13}, {"VVA VV", "A---", kA, 15},
                // The allocation's place cell takes the place alone, its date cell the date alone.
                {"L00 LA", "A---", kA, 30, "Seeweid"}, {"L00 LA", "A---", kA, 31, "15.04.2015"}}},
};

class ReaderPlaces : public testing_support::ValueStoreFixture, public testing::WithParamInterface<ReaderRow> {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    const ReaderRow& row = GetParam();
    // The fixture keeps only the address of the recorder and does not own it.
    federal = &canton_testing::startReaderBuild(row.kanton);
    // The place is decoded as UTF-8 because of names such as "Näfels"; read as Latin-1, its "ä"
    // would become two characters. The date is plain ASCII.
    core::gProjekt().DruckOrt = QString::fromUtf8(row.place);
    core::gProjekt().DruckDate = QLatin1String(row.date);
  }
  void TearDown() override {
    // The loop over the noPlace forms ends with this still true, and the project outlives the
    // test, so it is put back here for the next one.
    core::gProjekt().FD = false;
    ValueStoreFixture::TearDown();
  }
  // "GHS GH" lives in the main form's arrays, while the other groups, "GAS GA" among them, use the
  // pages' arrays. The reference is to the live store, so clearing or writing through it changes
  // what the readers and the save work on.
  static core::ValueArrays& arraysOf(const PlaceField& f) {
    return QLatin1String(f.key).startsWith(QLatin1String("GHS")) ? core::valueStore().mainForm : core::valueStore().pages;
  }
  static void read(const PlaceField& f) { core::cantonLayer().KantonLesen(QLatin1String(f.key), QLatin1String(f.mask)); }
  // Stores the text in the field as the page's save does, without its calculation.
  static void store(const PlaceField& f, const QString& text) {
    core::ValueArrays& arrays = arraysOf(f);
    // Emptied first, so that the text of the field checked before is not saved along with this
    // one.
    arrays.clear();
    arrays.VA(f.page, f.index) = text;
    const QString key = QLatin1String(f.key);
    const QString code = key.mid(4, 2);
    // The first argument is true only for code "GH". It has to agree with arraysOf, which picks
    // the main form's arrays by the group "GHS"; in the table the two go together.
    core::Speichern(code == QLatin1String("GH"), code, key.left(3), QLatin1String(f.mask), true, true, true, true);
  }
  // A form can stand in a row several times, as "GHS GH" does in GL with indexes 34 and 20, so
  // page and index are needed to tell which entry failed.
  static std::string trace(const PlaceField& f) { return std::string(f.key) + " " + std::to_string(f.page) + " " + std::to_string(f.index); }

  canton_testing::RecordingFederalForms* federal = nullptr;
};

TEST_P(ReaderPlaces, ThePrintPlaceAndDateGoIntoThePlaceFieldsOnlyWhilePrinting) {
  const ReaderRow& row = GetParam();
  // Without a stored text this is empty, and the reading outside a print must then leave the field
  // empty.
  const QString stored = row.stored ? QString::fromUtf8(row.stored) : QString();
  for (const PlaceField& f : row.fields) {
    SCOPED_TRACE(trace(f));
    if (row.stored) store(f, stored);
    for (const bool printing : {false, true}) {
      core::gProjekt().FD = printing;
      // Unsaved, the form starts empty at every reading.
      if (!row.stored) arraysOf(f).clear();
      // With a stored text the arrays are not cleared between the two readings, so the printing
      // one, which comes second, has to replace the text the first one left.
      read(f);
      const QString printed = f.printed ? QString::fromUtf8(f.printed) : QString::fromUtf8(row.place) + QStringLiteral(", ") + row.date;
      EXPECT_EQ(arraysOf(f).VA(f.page, f.index), printing ? printed : stored) << printing;
    }
    // Without this the next field's save would run with the value of the last pass, true.
    core::gProjekt().FD = false;
  }
  // One reading while printing is enough here, since only a print could put the place and date
  // over the stored text.
  for (const PlaceField& f : row.noPlace) {
    SCOPED_TRACE(trace(f));
    store(f, QString::fromUtf8(row.stored));
    core::gProjekt().FD = true;
    read(f);
    EXPECT_EQ(arraysOf(f).VA(f.page, f.index), QString::fromUtf8(row.stored));
  }
}

// A suite of its own with the same set-up, so that it can be instantiated with fewer rows than
// ReaderPlaces.
class ReaderFederalForms : public ReaderPlaces {};

TEST_P(ReaderFederalForms, GoToTheFederalReaderWithTheirCode) {
  const ReaderRow& row = GetParam();
  QStringList expected;
  for (const auto& [key, mask] : row.federal) {
    core::cantonLayer().KantonLesen(QLatin1String(key), QLatin1String(mask));
    // Just two characters of the code count: "RVA RVA" gives "ReadFederalForm(RV)" and "L00 LA"
    // gives "ReadFederalForm(LA)".
    expected << QStringLiteral("ReadFederalForm(") + QLatin1String(key).mid(4, 2) + QLatin1Char(')');
  }
  // Comparing the whole list also fails on a missing, repeated or additional call and on a changed
  // order. It relies on the recorder being empty when the test body starts.
  EXPECT_EQ(federal->calls, expected);
}

// Leaves SZ, VS, TG, UR and SH. A row without federal forms would compare two empty lists and
// prove nothing.
std::vector<ReaderRow> rowsWithFederalForms() {
  std::vector<ReaderRow> rows;
  for (const ReaderRow& row : kRows)
    if (!row.federal.empty()) rows.push_back(row);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, ReaderPlaces, testing::ValuesIn(kRows), rowName);
INSTANTIATE_TEST_SUITE_P(EveryBuild, ReaderFederalForms, testing::ValuesIn(rowsWithFederalForms()), rowName);

}  // namespace
