// The Basel-Landschaft reader on the stored pages of a return: a blank flag of the main return, EB
// 02's flag 1 that it never touches, the print place and date of the forms that sign.
// The states each form starts with, a stored "0" and the forms left to the federal reader are
// checked over the table of builds (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/bl/BlCantonLayer.h"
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

class BlReader : public canton_testing::ReaderPagesFixture<canton::bl::BlCantonLayer> {
 protected:
  BlReader() : ReaderPagesFixture("BL") {}
};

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

}  // namespace
