// The Obwalden reader on the stored pages of a return: the link flags a new form starts with
// and the ones the user switched off, the business year's 360 days, the associations' computed
// fields whose entered value agrees with the default, the print place and date of the forms
// that sign, hidden equity's single flag, and the forms left to the federal reader.
#include "Recorders.h"

#include "canton/ow/OwCantonLayer.h"
#include "core/Projekt.h"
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

class OwReader : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::resetTaxForms();
    core::setCantonLayer(std::make_unique<canton::ow::OwCantonLayer>());
    core::gProjekt().setKanton(QStringLiteral("OW"));
    core::gProjekt().setYear(2015);
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    for (const char* key : {"GHS GHA", "VJS VJA", "WJ0 WJA", "BT0 BTA", "BL1 BLA", "SRA SRA", "VKL VKA", "FRA FRA", "BCA BCA"})
      core::cantonLayer().MakeTaxForms(QLatin1String(key), QStringLiteral("Blatt &1"), 0);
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
  static core::ValueArrays& main() { return core::valueStore().mainForm; }
  static core::ValueArrays& form() { return core::valueStore().pages; }

  RecordingFederalForms* federal = nullptr;
};

// Each form's flags start switched on and those beside them stay empty; a "0" the user's
// overwrite set is stored and stays at the next load, as do stored days.
TEST_F(OwReader, ANewFormStartsWithItsFlagsOnAndAStoredZeroStaysOff) {
  struct Case {
    const char* key;
    const char* mask;
    std::vector<std::pair<int, int>> on;
    std::vector<std::pair<int, int>> notOn;
  };
  const Case cases[] = {
      {"GHS GH", "ABCD",
       {{kA, 0}, {kA, 1}, {kB, 0}, {kB, 4}, {kC, 0}, {kC, 5}, {kC, 12}, {kC, 19}, {kC, 21}, {kC, 28}, {kD, 0}, {kD, 9}},
       {{kA, 2}, {kB, 5}, {kC, 6}, {kC, 11}, {kC, 20}, {kC, 29}}},
      {"VJS VJ", "ABCD",
       {{kA, 0}, {kA, 2}, {kB, 1}, {kB, 5}, {kB, 150}, {kB, 151}, {kC, 1}, {kC, 7}, {kD, 0}, {kD, 9}},
       {{kA, 3}, {kB, 0}, {kB, 6}, {kB, 149}, {kC, 0}, {kC, 8}}},
      {"WJ0 WJ", "AB--", {{kA, 0}, {kA, 1}}, {{kA, 2}, {kB, 0}}},
      {"BT0 BT", "ABCD", {{kA, 0}, {kA, 1}}, {{kB, 0}}},
      {"BL1 BL", "A---", {{kA, 0}, {kA, 2}}, {{kA, 3}}},
      {"SRA SR", "AB--", {{kA, 0}, {kA, 2}, {kA, 21}, {kA, 29}}, {{kA, 3}, {kA, 20}, {kB, 0}}},
      {"VKL VK", "A---", {{kA, 0}}, {{kA, 1}}},
      {"FRA FR", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}},
      {"BCA BC", "A---", {{kA, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QLatin1String(c.key);
    const QString mask = QLatin1String(c.mask);
    core::ValueArrays& arrays = key.startsWith(QLatin1String("GHS")) ? main() : form();
    arrays.clear();
    read(key, mask);
    for (const auto& [page, index] : c.on) EXPECT_EQ(arrays.VD(page, index), "1") << page << " " << index;
    for (const auto& [page, index] : c.notOn) EXPECT_EQ(arrays.VD(page, index), "") << page << " " << index;
    for (const auto& [page, index] : c.on) arrays.VD(page, index) = QStringLiteral("0");
    save(key, mask);
    arrays.clear();
    read(key, mask);
    for (const auto& [page, index] : c.on) EXPECT_EQ(arrays.VD(page, index), "0") << page << " " << index;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(OwReader, TheBusinessYearStartsWith360DaysAndKeepsStoredDays) {
  for (const char* key : {"GHS GH", "VJS VJ"}) {
    SCOPED_TRACE(key);
    core::ValueArrays& arrays = QLatin1String(key).startsWith(QLatin1String("GHS")) ? main() : form();
    arrays.clear();
    read(QLatin1String(key), QStringLiteral("ABCD"));
    EXPECT_EQ(arrays.VD(kB, 152), "360");
    arrays.VD(kB, 152) = QStringLiteral("180");
    save(QLatin1String(key), QStringLiteral("ABCD"));
    arrays.clear();
    read(QLatin1String(key), QStringLiteral("ABCD"));
    EXPECT_EQ(arrays.VD(kB, 152), "180");
  }
  // Only an empty value is filled, compared as it stands: blanks stay.
  main().VD(kB, 152) = QStringLiteral(" ");
  main().VD(kB, 3) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kB, 152), " ");
  EXPECT_EQ(main().VD(kB, 3), " ");
}

// On the associations' page 2 the flag of a computed field (its index plus 10) starts on when
// it is blank and the default and the entered value agree; a stored flag stays.
TEST_F(OwReader, TheAssociationsComputedFieldsStartLinkedWhereDefaultAndEntryAgree) {
  struct Case {
    int index;
    const char* computed;
    const char* entered;
    const char* flag;
    const char* expected;
  };
  const Case cases[] = {
      {4, "1200", "1200", "", "1"},   {4, "1200", "1300", "", ""},    {0, "", "", "", "1"},
      {44, "7", "7", "0", "0"},       {20, "", "5", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    form().clear();
    form().VN(kB, c.index) = QLatin1String(c.computed);
    form().VN(kB, c.index + 1) = QLatin1String(c.entered);
    form().VD(kB, c.index + 10) = QLatin1String(c.flag);
    save(QStringLiteral("VJS VJ"), QStringLiteral("ABCD"));
    form().clear();
    read(QStringLiteral("VJS VJ"), QStringLiteral("ABCD"));
    EXPECT_EQ(form().VD(kB, c.index + 10), c.expected);
  }
}

// The signature lines take the print place and date only during a print run; with French
// chosen the date follows "le "; empty place and date clear the field unless only empty fields
// are filled, which keeps a filled field whatever is chosen.
TEST_F(OwReader, ThePrintPlaceAndDateGoIntoTheSignatureFieldsOnlyWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  struct Field {
    const char* key;
    const char* mask;
    int page, index;
  };
  const Field fields[] = {
      {"GHS GH", "ABCD", kD, 10}, {"VJS VJ", "ABCD", kD, 16}, {"BT0 BT", "ABCD", kD, 15}, {"WJ0 WJ", "AB--", kB, 82},
      {"FRA FR", "A---", kA, 14}, {"BL1 BL", "A---", kA, 70}, {"SRA SR", "AB--", kA, 6},
  };
  struct Print {
    const char* place;
    const char* date;
    int language;
    bool onlyEmpty;
    const char* expected;
  };
  const char* kept = "Sarnaheim, 01.04.2015";
  const Print prints[] = {
      {"Sarnen", "15.04.2015", 1, false, "Sarnen, 15.04.2015"},
      {"Sarnen", "15.04.2015", 2, false, "Sarnen, le 15.04.2015"},
      {"", "", 1, false, ""},
      {"", "", 1, true, kept},
      {"Sarnen", "15.04.2015", 1, true, kept},
  };
  for (const Field& f : fields) {
    for (const Print& print : prints) {
      SCOPED_TRACE(std::string(f.key) + " " + print.place + " " + std::to_string(print.language) + " " +
                   std::to_string(print.onlyEmpty));
      const QString key = QLatin1String(f.key);
      core::ValueArrays& arrays = key.startsWith(QLatin1String("GHS")) ? main() : form();
      arrays.clear();
      arrays.VA(f.page, f.index) = QLatin1String(kept);
      save(key, QLatin1String(f.mask));
      p.DruckOrt = QLatin1String(print.place);
      p.DruckDate = QLatin1String(print.date);
      p.Sprachwahl = static_cast<std::int16_t>(print.language);
      p.DruckNurLeer = print.onlyEmpty;
      p.FD = false;
      read(key, QLatin1String(f.mask));
      EXPECT_EQ(arrays.VA(f.page, f.index), QLatin1String(kept));
      p.FD = true;
      read(key, QLatin1String(f.mask));
      EXPECT_EQ(arrays.VA(f.page, f.index), QString::fromUtf8(print.expected));
      p.FD = false;
    }
  }
  p.Sprachwahl = 1;
  p.DruckNurLeer = false;
}

// Hidden equity's reader switches on its one flag only; forms without a step of their own go
// to the federal reader.
TEST_F(OwReader, HiddenEquitySetsOnlyItsFlagAndOtherFormsGoToTheFederalReader) {
  form().clear();
  read(QStringLiteral("VKL VK"), QStringLiteral("A---"));
  int switched = 0;
  for (int i = 0; i <= 160; ++i) switched += form().VD(kA, i) == QLatin1String("1") ? 1 : 0;
  EXPECT_EQ(switched, 1);
  EXPECT_EQ(form().VD(kA, 0), "1");
  read(QStringLiteral("DA2 D2"), QStringLiteral("AB--"));
  read(QStringLiteral("L03 LA"), QStringLiteral("A---"));
  EXPECT_EQ(federal->calls, (QStringList{"ReadFederalForm(D2)", "ReadFederalForm(LA)"}));
}

}  // namespace
