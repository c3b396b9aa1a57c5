// The Zug reader on the stored pages of a return: the row flags of the main return that follow
// their page's shared flag, the "empty" and "blank" tests, the master data that always wins, the
// print place and date.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The states each form starts with, a stored "0" and the forms left to the federal reader are
// checked over the table of builds (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/zg/ZgCantonLayer.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class ZgReader : public canton_testing::ReaderPagesFixture<canton::zg::ZgCantonLayer> {
 protected:
  ZgReader() : ReaderPagesFixture("ZG") {}
};

// The twenty row flags of page B start from B.VD3 and the twenty-one of page C from C.VD5,
// each only while it was never set.
TEST_F(ZgReader, TheMainReturnsRowFlagsFollowTheirPagesSharedFlag) {
  struct Case {
    const char* shared;
    const char* rowBefore;
    const char* rowAfter;
  };
  const Case cases[] = {{"0", "", "0"}, {"", "", "1"}, {"1", "0", "0"}, {"0", "1", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("shared ") + c.shared + " row " + c.rowBefore);
    main().clear();
    main().VD(kB, 3) = QLatin1String(c.shared);
    main().VD(kC, 5) = QLatin1String(c.shared);
    for (int i = 200; i <= 219; ++i) main().VD(kB, i) = QLatin1String(c.rowBefore);
    for (int i = 111; i <= 131; ++i) main().VD(kC, i) = QLatin1String(c.rowBefore);
    save("GH", "GHS", "ABCD");
    main().clear();
    read("GHS GH", "ABCD");
    for (int i = 200; i <= 219; ++i) EXPECT_EQ(main().VD(kB, i), QLatin1String(c.rowAfter)) << "B " << i;
    for (int i = 111; i <= 131; ++i) EXPECT_EQ(main().VD(kC, i), QLatin1String(c.rowAfter)) << "C " << i;
    EXPECT_EQ(main().VD(kC, 110), "");
    EXPECT_EQ(main().VD(kB, 220), "");
  }
}

// The main return's flags count a blank as set. (Stored values lose their blanks, so the
// blank rule of the associations' page B and the data sheet meets only values in memory.)
TEST_F(ZgReader, ABlankFlagOfTheMainReturnStays) {
  main().VD(kB, 1) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kB, 1), " ");
}

TEST_F(ZgReader, TheBusinessYearAndTheEnterpriseNumberAlwaysComeFromTheMasterData) {
  main().VA(kA, 17) = QStringLiteral("01.07.2014");
  main().VA(kA, 18) = QStringLiteral("30.06.2015");
  main().VA(kA, 39) = QStringLiteral("typed");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VA(kA, 17), "01.01.2015");
  EXPECT_EQ(main().VA(kA, 18), "31.12.2015");
  EXPECT_EQ(main().VA(kA, 39), "CHE-123.456.789");
  read("VJS VJ", "ABCD");
  EXPECT_EQ(form().VA(kA, 17), "01.01.2015");
  EXPECT_EQ(form().VA(kA, 18), "31.12.2015");
  EXPECT_EQ(form().VA(kA, 40), "CHE-123.456.789");
  EXPECT_EQ(form().VA(kA, 39), "");
}

}  // namespace
