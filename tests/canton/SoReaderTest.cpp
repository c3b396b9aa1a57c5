#include "BuildReturnFixture.h"
#include "Recorders.h"

#include "core/Felder.h"

#include <gtest/gtest.h>

#include <set>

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

TEST_F(SoReader, ANewSheetGetsExactlyItsListedSwitches) {
  const struct {
    const char* key;
    const char* pages;
    std::set<std::string> on;
  } cases[] = {
      {"VJS VJ", "ABCD",
       cells({{0, {100, 135}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 150, 154}}, {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 150}}, {3, {1}}})},
      {"E01 E0", "AB--", cells({{0, {0}}, {1, {0}}})},
      {"E11 K1", "AB--", cells({{0, {0}}})},
      {"E22 E2", "AB--", cells({{0, {0}}, {1, {0}}})},
      {"E31 E3", "AB--", cells({{0, {0}}, {1, {0, 100, 101, 102, 103}}})},
      {"E4A E4", "A---", cells({{0, {0, 1}}})},
      {"E52 E5", "AB--", cells({{0, {0}}, {1, {0, 1, 2, 3, 4, 5}}})},
      {"S01 SA", "AB--", cells({{0, {0}}, {1, {1, 2, 3, 4}}})},
      {"E80 GL", "AB--", cells({{0, {0}}, {1, {0}}})},
      {"N03 NG", "A---", cells({{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}})},
      {"HIA HI", "A---", cells({{0, {0, 1}}})},
      {"KKA KK", "ABCD", cells({{0, {0}}, {1, {1}}, {2, {1, 2, 3}}, {3, {1, 2}}})},
      {"WK2 WK", "AB--", cells({{0, {0, 1}}, {1, {1, 2}}})},
      {"BUA BU", "AB--", cells({{0, {0, 1}}})},
      {"BCA BC", "A---", cells({{0, {1}}})},
      {"BVA BV", "A---", cells({{0, {0}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    core::resetValueStore();
    read(c.key, c.pages);
    EXPECT_EQ(holding(core::VD(), "1"), c.on);
  }
  core::resetValueStore();
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(holding(core::GHVD(), "1"),
            cells({{0, {100, 135}},
                   {1, {1, 3, 4, 7, 13, 15, 16, 17, 18, 24, 26, 28, 150, 152, 154}},
                   {2, {6, 8, 9, 10, 12, 13, 14, 15, 18, 34, 37, 38, 39, 40, 41, 42, 150, 152}},
                   {3, {1, 2, 3}}}));
}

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

TEST_F(SoReader, FormsWithoutAStepOfTheirOwnGoToTheFederalReader) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  for (const char* key : {"BK1 BK", "RVA RV", "MA0 MA", "E30 E3"}) read(key, "A---");
  EXPECT_EQ(federal.calls, (QStringList{"ReadFederalForm(BK)", "ReadFederalForm(RV)", "ReadFederalForm(MA)"}));
}

}  // namespace
