// The Basel-Landschaft reader on the stored pages of a return: the link flags a new form
// starts with, the ones the user switched off, EB 02's flag 1 that it never touches, the print
// place and date of the forms that sign, and the forms left to the federal reader.
#include "Recorders.h"

#include "canton/bl/BlCantonLayer.h"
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

class BlReader : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::resetTaxForms();
    core::setCantonLayer(std::make_unique<canton::bl::BlCantonLayer>());
    core::gProjekt().setKanton(QStringLiteral("BL"));
    core::gProjekt().setYear(2015);
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    for (const char* key : {"GHS GHA", "VJA VJA", "V10 V1A", "E20 E2A", "E30 E3A", "EE0 EEA", "E40 E4A", "V40 V4A", "WJ0 WJA",
                            "E6A E6A", "SA0 SAA", "BE1 BEA", "BLA BLA", "BLA BLB", "SRA SRA", "VVA VVA", "FRA FRA"})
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

// Each form's flags start switched on, those beside them stay empty, and a flag the user's
// overwrite set keeps its value at the next load.
TEST_F(BlReader, ANewFormStartsWithItsFlagsOnAndAStoredZeroStaysOff) {
  struct Case {
    const char* key;
    const char* mask;
    std::vector<std::pair<int, int>> on;
    std::vector<std::pair<int, int>> notOn;
  };
  std::vector<std::pair<int, int>> mainOn{{kA, 0}, {kA, 2}, {kA, 101}, {kA, 102}, {kC, 0}, {kC, 24}, {kD, 0}, {kD, 10}};
  for (int i = 0; i <= 36; ++i) mainOn.emplace_back(kB, i);
  const Case cases[] = {
      {"GHS GH", "ABCD", mainOn, {{kA, 3}, {kA, 100}, {kA, 103}, {kC, 25}, {kD, 11}}},
      {"VJA VJ", "ABCD", {{kA, 1}, {kA, 101}, {kA, 102}, {kB, 24}, {kC, 10}, {kD, 10}, {kB, 0}}, {{kA, 2}, {kB, 25}}},
      {"V10 V1", "A---", {{kA, 8}, {kA, 0}}, {}},
      {"E20 E2", "A---", {{kA, 0}, {kA, 2}, {kA, 9}}, {{kA, 1}}},
      {"E30 E3", "A---", {{kA, 0}}, {{kA, 1}}},
      {"EE0 EE", "A---", {{kA, 0}}, {{kA, 1}}},
      {"E40 E4", "A---", {{kA, 0}}, {{kA, 1}}},
      {"V40 V4", "A---", {{kA, 0}}, {{kA, 1}}},
      {"VVA VV", "A---", {{kA, 0}}, {{kA, 1}}},
      {"WJ0 WJ", "AB--", {{kA, 0}, {kA, 1}, {kB, 1}}, {{kA, 2}, {kB, 2}}},
      {"E6A E6", "AB--", {{kA, 0}, {kA, 5}, {kB, 0}, {kB, 1}, {kB, 3}}, {{kB, 2}}},
      {"SA0 SA", "AB--", {{kA, 0}, {kA, 2}, {kB, 1}, {kB, 9}}, {{kA, 3}, {kB, 0}}},
      {"BE1 BE", "AB--", {{kA, 0}, {kA, 3}, {kB, 1}, {kB, 4}}, {{kA, 4}, {kB, 0}}},
      {"BLA BL", "AB--", {{kA, 0}, {kB, 0}, {kB, 25}}, {{kA, 1}, {kB, 26}}},
      {"SRA SR", "A---", {{kA, 0}, {kA, 6}}, {}},
      {"FRA FR", "A---", {{kA, 0}}, {}},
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
    const auto [page, index] = c.on.front();
    arrays.VD(page, index) = QStringLiteral("0");
    save(key, mask);
    arrays.clear();
    read(key, mask);
    EXPECT_EQ(arrays.VD(page, index), "0");
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// The main return's flags switch on only where they are empty: a blank one stays. (Stored
// values lose their blanks, so the value is met in memory.)
TEST_F(BlReader, ABlankFlagOfTheMainReturnStays) {
  main().VD(kB, 5) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kB, 5), " ");
  EXPECT_EQ(main().VD(kB, 6), "1");
}

// The signature lines take the print place and date only during a print run; the extension
// request takes the date alone.
TEST_F(BlReader, ThePrintPlaceAndDateGoIntoTheSignatureFieldsOnlyWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Liestal");
  p.DruckDate = QStringLiteral("15.04.2015");
  struct Field {
    const char* key;
    const char* mask;
    int page, index;
    const char* printed;
  };
  const Field fields[] = {
      {"GHS GH", "ABCD", kD, 15, "Liestal, 15.04.2015"},
      {"VJA VJ", "ABCD", kD, 17, "Liestal, 15.04.2015"},
      {"SA0 SA", "AB--", kB, 42, "Liestal, 15.04.2015"},
      {"FRA FR", "A---", kA, 23, "15.04.2015"},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(std::string(f.key) + " " + std::to_string(f.page) + " " + std::to_string(f.index));
    const QString key = QLatin1String(f.key);
    core::ValueArrays& arrays = key.startsWith(QLatin1String("GHS")) ? main() : form();
    arrays.VA(f.page, f.index) = QStringLiteral("Birsmatt, 01.04.2015");
    save(key, QLatin1String(f.mask));
    for (const bool printing : {false, true}) {
      p.FD = printing;
      read(key, QLatin1String(f.mask));
      EXPECT_EQ(arrays.VA(f.page, f.index), printing ? QString::fromUtf8(f.printed) : QStringLiteral("Birsmatt, 01.04.2015"))
          << printing;
    }
    p.FD = false;
  }
}

TEST_F(BlReader, FormsWithoutAReaderOfTheirOwnGoToTheFederalReader) {
  for (const char* key : {"L00 LA", "KKA KK", "DA2 D2", "ZIA ZI"}) read(QLatin1String(key), QStringLiteral("A---"));
  EXPECT_EQ(federal->calls,
            (QStringList{"ReadFederalForm(LA)", "ReadFederalForm(KK)", "ReadFederalForm(D2)", "ReadFederalForm(ZI)"}));
}

}  // namespace
