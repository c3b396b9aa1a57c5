// The Ticino reader on the stored pages of a return: the link flags a new form starts with,
// the ones the user switched off, blank flags that only Q and Allegati 3, 4, 8 and 9 take as
// empty, the register number the three returns always show, the print place and date of the
// signature fields, and the forms left to the federal reader.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
#include "Recorders.h"

#include "canton/ti/TiCantonLayer.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using Cells = std::vector<std::pair<int, int>>;

class TiReader : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::resetTaxForms();
    core::setCantonLayer(std::make_unique<canton::ti::TiCantonLayer>());
    core::gProjekt().setKanton(QStringLiteral("TI"));
    core::gProjekt().setYear(2015);
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    for (const char* key : {"GHS GHA", "GMS GMA", "VJS VJA", "COA COA", "WJV WJA", "A00 AMA", "A03 AMA", "B00 B2A", "B04 B2A",
                            "SA3 SAA", "DSL DSA", "BLA BLA", "BLA BLB"})
      core::cantonLayer().MakeTaxForms(QLatin1String(key), QStringLiteral("Annesso &1"), 0);
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    core::gProjekt().FD = false;
    ValueStoreFixture::TearDown();
  }

  static void read(const QString& key, const QString& mask) { core::cantonLayer().KantonLesen(key, mask); }
  static void save(const QString& key, const QString& mask) {
    const QString code = key.mid(4, 2);
    core::Speichern(code == QLatin1String("GH"), code, key.left(3), mask, true, true, true, true);
  }
  static core::ValueArrays& arraysOf(const QString& key) {
    return key.startsWith(QLatin1String("GHS")) ? core::valueStore().mainForm : core::valueStore().pages;
  }
  // Stores the form with the hidden value holding blanks, as a row written elsewhere may hold
  // them (the program's own save drops trailing blanks).
  static void storeBlankFlag(const QString& key, const QString& mask, int page, int index) {
    core::ValueArrays& arrays = arraysOf(key);
    arrays.clear();
    arrays.VD(page, index) = QStringLiteral("#blank#");
    save(key, mask);
    const QString letter(QChar(u'A' + page));
    const QString group = key.left(3);
    const QString plain = core::ReadRecForm(letter, group, QStringLiteral("FORMULARE")).value();
    ASSERT_TRUE(plain.contains(QStringLiteral("#blank#")));
    std::int32_t returnId = 0;
    ASSERT_FALSE(core::SaveRecForm(letter, QStringLiteral("FORMULARE"),
                                   core::fnEnDeCr(QString(plain).replace(QStringLiteral("#blank#"), QStringLiteral("  "))), group,
                                   returnId));
  }

  RecordingFederalForms* federal = nullptr;
};

// Each form's flags start switched on, those beside them stay empty, and a flag the user's
// overwrite set keeps its value at the next load.
TEST_F(TiReader, ANewFormStartsWithItsFlagsOnAndAStoredZeroStaysOff) {
  struct Case {
    const char* key;
    const char* mask;
    Cells on;
    Cells notOn;
  };
  const Case cases[] = {
      {"GHS GH", "ABCD", {{kA, 0}, {kA, 1}, {kB, 0}, {kB, 33}, {kC, 1}, {kC, 27}, {kD, 0}, {kD, 9}},
       {{kA, 2}, {kB, 34}, {kC, 0}, {kD, 10}}},
      {"GMS GM", "ABCD", {{kA, 0}, {kA, 1}, {kB, 1}, {kB, 6}, {kC, 1}, {kC, 9}, {kD, 2}},
       {{kA, 2}, {kB, 0}, {kC, 0}, {kD, 0}, {kD, 1}}},
      {"VJS VJ", "ABCD", {{kA, 0}, {kA, 1}, {kB, 0}, {kB, 23}, {kC, 0}, {kC, 24}, {kD, 0}, {kD, 9}},
       {{kA, 2}, {kB, 24}, {kD, 10}}},
      {"COA CO", "ABCD", {{kA, 0}, {kA, 1}, {kB, 1}, {kB, 2}, {kC, 1}, {kD, 1}, {kD, 3}}, {{kB, 0}, {kC, 0}, {kD, 0}}},
      {"WJV WJ", "AB--", {{kA, 0}, {kB, 0}}, {{kA, 1}, {kB, 1}}},
      {"A00 AM", "AB--", {{kA, 0}, {kA, 1}, {kB, 0}}, {{kA, 2}, {kB, 1}}},
      {"A03 AM", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}},
      {"B04 B2", "AB--", {{kA, 0}, {kA, 5}, {kB, 0}}, {{kA, 6}, {kB, 1}}},
      {"SA3 SA", "AB--", {{kA, 0}, {kA, 5}, {kB, 0}, {kB, 9}}, {{kA, 6}, {kB, 10}}},
      {"DSL DS", "A---", {{kA, 0}}, {{kA, 1}}},
      {"BLA BL", "A---", {{kA, 0}, {kA, 23}}, {{kA, 24}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QLatin1String(c.key);
    const QString mask = QLatin1String(c.mask);
    core::ValueArrays& arrays = arraysOf(key);
    arrays.clear();
    read(key, mask);
    for (const auto& [page, index] : c.on) EXPECT_EQ(arrays.VD(page, index), "1") << page << " " << index;
    for (const auto& [page, index] : c.notOn) EXPECT_EQ(arrays.VD(page, index), "") << page << " " << index;
    const auto [page, index] = c.on.back();
    arrays.VD(page, index) = QStringLiteral("0");
    save(key, mask);
    arrays.clear();
    read(key, mask);
    EXPECT_EQ(arrays.VD(page, index), "0");
    if (c.on.size() > 1) {
      EXPECT_EQ(arrays.VD(c.on.front().first, c.on.front().second), "1");
    }
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A stored flag of blanks counts as empty on Q and Allegati 3, 4, 8 and 9; the other forms
// keep it as it stands.
TEST_F(TiReader, AFlagOfBlanksSwitchesOnOnlyWhereTheFormTestsForBlanks) {
  struct Case {
    const char* key;
    const char* mask;
    int page, index;
    const char* after;
  };
  const Case cases[] = {
      {"COA CO", "ABCD", kD, 2, "1"}, {"A03 AM", "A---", kA, 1, "1"}, {"A00 AM", "AB--", kB, 0, "1"},
      {"SA3 SA", "AB--", kB, 7, "1"}, {"DSL DS", "A---", kA, 0, "1"}, {"GMS GM", "ABCD", kC, 4, "  "},
      {"VJS VJ", "ABCD", kB, 3, "  "}, {"WJV WJ", "AB--", kB, 0, "  "}, {"B04 B2", "AB--", kA, 2, "  "},
      {"BLA BL", "A---", kA, 7, "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QLatin1String(c.key);
    storeBlankFlag(key, QLatin1String(c.mask), c.page, c.index);
    arraysOf(key).clear();
    read(key, QLatin1String(c.mask));
    EXPECT_EQ(arraysOf(key).VD(c.page, c.index), QLatin1String(c.after));
  }
  // The main return reads its arrays as they stand in memory.
  core::ValueArrays& main = core::valueStore().mainForm;
  main.clear();
  main.VD(kB, 5) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main.VD(kB, 5), " ");
  EXPECT_EQ(main.VD(kB, 6), "1");
}

// The three returns show the master data's register number, whatever their page holds; with no
// master data at hand the field keeps its value. The other forms leave the field alone.
TEST_F(TiReader, TheReturnsShowTheRegisterNumberOfTheMasterData) {
  for (const char* key : {"GHS GH", "GMS GM", "VJS VJ", "COA CO"}) {
    core::ValueArrays& arrays = arraysOf(QLatin1String(key));
    arrays.clear();
    arrays.VA(kA, 11) = QStringLiteral("111");
    save(QLatin1String(key), QStringLiteral("ABCD"));
  }
  core::gFelder().Add(QStringLiteral("PID"), QStringLiteral("937"));
  const std::pair<const char*, const char*> cases[] = {{"GHS GH", "937"}, {"GMS GM", "937"}, {"VJS VJ", "937"}, {"COA CO", "111"}};
  for (const auto& [key, shown] : cases) {
    read(QLatin1String(key), QStringLiteral("ABCD"));
    EXPECT_EQ(arraysOf(QLatin1String(key)).VA(kA, 11), QLatin1String(shown)) << key;
  }
}

TEST_F(TiReader, FormsWithoutAReaderOfTheirOwnGoToTheFederalReaderAfterTheLoad) {
  for (const char* key : {"RVA RV", "L00 LA", "WK0 WK", "AWA AW"}) read(QLatin1String(key), QStringLiteral("A---"));
  EXPECT_EQ(federal->calls,
            (QStringList{"ReadFederalForm(RV)", "ReadFederalForm(LA)", "ReadFederalForm(WK)", "ReadFederalForm(AW)"}));
}

}  // namespace
