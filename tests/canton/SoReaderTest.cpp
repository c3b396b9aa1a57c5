// The Solothurn reader on its real catalogue: blank and stored switches, the running number and
// the place-and-date line. The switches each new sheet gets are checked over the table of builds
// (EveryBuildReaderTest.cpp), the forms left to the federal reader over the table of readers
// (EveryBuildReaderStatesTest.cpp).
#include "BuildReturnFixture.h"

#include "core/Felder.h"

#include <gtest/gtest.h>

namespace {

// An open return with its running number, the Solothurn layer and its real catalogue.
class SoReader : public canton_testing::BuildReturnFixture {
 protected:
  void SetUp() override {
    BuildReturnFixture::SetUp();
    openBuild(canton_testing::buildRow("SO"));
    core::gFelder().Add(QStringLiteral("LaufNr"), QStringLiteral("4711"));
    catalogue({.Kapital = true});
  }
};

// A stored "0" stays; a blank switch of the main form counts as empty (a save keeps no blank
// of the other forms).
TEST_F(SoReader, BlankAndZeroSwitches) {
  const struct {
    const char* code;
    const char* group;
    const char* pages;
    int page;
    int index;
  } stored[] = {{"GH", "GHS", "ABCD", 1, 13}, {"E0", "E00", "AB--", 0, 0}, {"E3", "E30", "AB--", 1, 101},
                {"SA", "S00", "AB--", 1, 3},  {"VJ", "VJS", "ABCD", 2, 13}};
  for (const auto& c : stored) {
    SCOPED_TRACE(c.code);
    const bool main = std::string_view(c.code) == "GH";
    core::resetValueStore();
    (main ? core::GHVD() : core::VD())(c.page, c.index) = QStringLiteral("0");
    store(c.code, c.group, c.pages);
    core::cantonLayer().KantonLesen(QLatin1String(c.group) + QLatin1Char(' ') + QLatin1String(c.code), QLatin1String(c.pages));
    EXPECT_EQ((main ? core::GHVD() : core::VD())(c.page, c.index), "0");
  }
  core::resetValueStore();
  core::ValueArray& vd = core::GHVD();
  vd(1, 13) = QStringLiteral(" ");
  vd(1, 14) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(vd(1, 13), "1");
  EXPECT_EQ(vd(1, 14), " ");
}

TEST_F(SoReader, TheRunningNumberReplacesWhatThePageStored) {
  core::GHVA()(0, 69) = QStringLiteral("12");
  store("GH", "GHS", "ABCD");
  read("GHS GH", "ABCD");
  EXPECT_EQ(core::GHVA()(0, 69), "4711");
  catalogue({.Verein = true});
  core::VA()(0, 70) = QStringLiteral("12");
  store("VJ", "VJS", "ABCD");
  read("VJS VJ", "ABCD");
  EXPECT_EQ(core::VA()(0, 70), "4711");
  // With no return open the page keeps what it has.
  core::resetFelder();
  core::GHVA()(0, 69) = QStringLiteral("12");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(0, 69), "12");
}

TEST_F(SoReader, ThePlaceAndDateLineOnlyWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Aarstetten");
  p.DruckDate = QStringLiteral("15.03.2015");
  core::GHVA()(3, 23) = QStringLiteral("Stored, 01.01.2015");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Stored, 01.01.2015");
  p.FD = true;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Aarstetten, 15.03.2015");
  p.Sprachwahl = 2;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Aarstetten, le 15.03.2015");
  p.Sprachwahl = 1;
  // Only into empty fields: a field with text keeps it.
  core::GHVA()(3, 23) = QStringLiteral("Stored, 01.01.2015");
  p.DruckNurLeer = true;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Stored, 01.01.2015");
  // Both blank: emptied, except in the only-empty mode.
  p.DruckOrt.clear();
  p.DruckDate.clear();
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "Stored, 01.01.2015");
  p.DruckNurLeer = false;
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(core::GHVA()(3, 23), "");
  // The signature field of a sheet.
  p.DruckOrt = QStringLiteral("Aarstetten");
  p.DruckDate = QStringLiteral("15.03.2015");
  read("S02 SA", "AB--");
  EXPECT_EQ(core::VA()(1, 11), "Aarstetten, 15.03.2015");
  read("E4A E4", "A---");
  EXPECT_EQ(core::VA()(0, 2), "Aarstetten, 15.03.2015");
}

}  // namespace
