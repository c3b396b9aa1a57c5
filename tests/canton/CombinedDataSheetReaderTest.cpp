// The read step of the combined data sheet that several builds share: its first link flag
// starts on where it is empty, and while a page prints its text value 8 takes the print place
// and date.
#include "canton/common/ReaderSteps.h"

#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

class CombinedDataSheetReader : public testing_support::CoreFixture {
 protected:
  void TearDown() override {
    core::gProjekt().FD = false;
    CoreFixture::TearDown();
  }
};

TEST_F(CombinedDataSheetReader, TheFirstFlagStartsOnWhereEmpty) {
  const struct {
    const char* stored;
    const char* expected;
  } cases[] = {{"", "1"}, {"0", "0"}, {" ", " "}, {"1", "1"}};
  for (const auto& c : cases) {
    core::resetValueStore();
    core::VD()(0, 0) = QLatin1String(c.stored);
    canton::LesenFormMM();
    EXPECT_EQ(core::VD()(0, 0), QLatin1String(c.expected)) << '"' << c.stored << '"';
    EXPECT_EQ(core::VD()(0, 1), QString());
  }
}

TEST_F(CombinedDataSheetReader, ThePrintPlaceAndDateGoIntoTextValue8OnlyWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Sarnen");
  p.DruckDate = QStringLiteral("15.04.2015");
  p.DruckNurLeer = false;
  p.Sprachwahl = 1;
  for (const bool printing : {false, true}) {
    core::resetValueStore();
    core::VA()(0, 8) = QStringLiteral("Giswil, 01.04.2015");
    p.FD = printing;
    canton::LesenFormMM();
    EXPECT_EQ(core::VA()(0, 8), printing ? QStringLiteral("Sarnen, 15.04.2015") : QStringLiteral("Giswil, 01.04.2015"));
    EXPECT_EQ(core::VA()(0, 10), QString());
  }
}

}  // namespace
