// The Obwalden reader on the stored pages of a return: the business year's 360 days, the
// associations' computed fields whose entered value agrees with the default, the print place and
// date of the forms that sign, hidden equity's single flag.
// The states each form starts with, a stored "0" and the forms left to the federal reader are
// checked over the table of builds (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/ow/OwCantonLayer.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "tests/canton/RecordItems.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class OwReader : public canton_testing::ReaderPagesFixture<canton::ow::OwCantonLayer> {
 protected:
  OwReader() : ReaderPagesFixture("OW") {}
};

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
TEST_F(OwReader, HiddenEquitySetsOnlyItsFlag) {
  form().clear();
  read(QStringLiteral("VKL VK"), QStringLiteral("A---"));
  int switched = 0;
  for (int i = 0; i <= 160; ++i) switched += form().VD(kA, i) == QLatin1String("1") ? 1 : 0;
  EXPECT_EQ(switched, 1);
  EXPECT_EQ(form().VD(kA, 0), "1");
}

}  // namespace
