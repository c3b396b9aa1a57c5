/*
 * Checks what happens when stored forms are read into the value arrays: empty switches are turned
 * on, master data are copied in, and forms without a cantonal step go on to the federal reader.
 * The fixture opens a return and adds dates and a register number to its fields, which the main
 * return and the association's pages then pick up. The arrays, the project flags and the fields
 * are global state, so a test that reads more than once has to reset or overwrite what an earlier
 * read left behind.
 */
#include "BuildReturnFixture.h"
#include "Recorders.h"

#include "core/Felder.h"

#include <gtest/gtest.h>

namespace {

// An open return with master data, the Graubünden layer and its real catalogue.
class GrReader : public canton_testing::BuildReturnFixture {
 protected:
  void SetUp() override {
    BuildReturnFixture::SetUp();
    openBuild(canton_testing::buildRow("GR"));
    for (const auto& [column, value] : {std::pair{"BeginnGJahr", "01.01.2015"}, {"EndeGJahr", "31.12.2015"},
                                        {"RegisterNr", "CHE-123.456.789"}})
      core::gFelder().Add(QLatin1String(column), QString::fromLatin1(value));
    catalogue({.Kapital = true});
  }
};

// The loop covers the ranges that are switched on, with two exceptions: the stored "0" at (1, 6)
// and the blank at (0, 2) both stay. The blank at (1, 5) lies on page B and does become "1".
TEST_F(GrReader, ANewMainReturnSwitchesOnItsAutomaticFields) {
  core::ValueArray& vd = core::GHVD();
  vd(1, 5) = QStringLiteral(" ");
  vd(1, 6) = QStringLiteral("0");
  // Only page B counts a blank switch as empty.
  vd(0, 2) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  for (const auto& [page, first, last] : {std::tuple{0, 0, 3}, {1, 0, 22}, {1, 25, 25}, {2, 0, 3}, {3, 0, 9}})
    for (int i = first; i <= last; ++i)
      EXPECT_EQ(vd(page, i), page == 1 && i == 6 ? "0" : page == 0 && i == 2 ? " " : "1") << page << ' ' << i;
  EXPECT_EQ(vd(1, 6), "0");
  // These lie just outside the ranges and must stay empty, so a range that is one too long is
  // noticed.
  for (const auto& [page, index] : {std::pair{1, 23}, {1, 24}, {0, 4}, {2, 4}, {3, 10}}) EXPECT_EQ(vd(page, index), "") << page << ' ' << index;
  const core::ValueArray& va = core::GHVA();
  EXPECT_EQ(va(0, 6), "CHE-123.456.789");
  EXPECT_EQ(va(0, 44), "01.01.2015");
  EXPECT_EQ(va(0, 45), "31.12.2015");
}

TEST_F(GrReader, MasterDataReachTheMainReturnOnlyForACapitalCompany) {
  core::ValueArray& va = core::GHVA();
  for (bool kapital : {true, false}) {
    core::gProjekt().Kapital = kapital;
    // Values that differ from the master data are put back before each read; without them the
    // second pass would find the results of the first and prove nothing.
    va(0, 6) = QStringLiteral("stored");
    va(0, 44) = QStringLiteral("01.07.2014");
    core::cantonLayer().LesenHauptformular();
    EXPECT_EQ(va(0, 6), kapital ? "CHE-123.456.789" : "stored");
    EXPECT_EQ(va(0, 44), kapital ? "01.01.2015" : "01.07.2014");
  }
  // With no return open the copies are skipped and the switches still come.
  core::gProjekt().Kapital = true;
  core::resetFelder();
  // The earlier reads have already set this switch to "1". Clearing it makes the check below show
  // that this read, with no return open, sets it again.
  core::GHVD()(0, 0).clear();
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(va(0, 6), "stored");
  EXPECT_EQ(core::GHVD()(0, 0), "1");
}

// A stored switch keeps its value; an empty one is switched on.
TEST_F(GrReader, StoredSwitchesKeepTheirValueUnlessEmpty) {
  const struct {
    const char* code;
    const char* group;
    const char* pages;
    int page;
    int index;
    const char* stored;
    const char* read;
  } cases[] = {
      {"GH", "GHS", "ABCD", 3, 4, "0", "0"}, {"GH", "GHS", "ABCD", 1, 24, "", ""}, {"KJ", "KJA", "ABCD", 2, 3, "0", "0"},
      {"KJ", "KJA", "ABCD", 2, 4, "", "1"},  {"KJ", "KJA", "ABCD", 0, 2, "", ""},  {"HB", "HBL", "AB--", 1, 2, "0", "0"},
  };
  for (const auto& c : cases) {
    const bool main = std::string_view(c.code) == "GH";
    core::ValueArray& vd = main ? core::GHVD() : core::VD();
    // Writes the value into the live array, stores the form and reads it back, so the result comes
    // from the stored record. The main return has arrays of its own, hence the choice above.
    vd(c.page, c.index) = QLatin1String(c.stored);
    store(c.code, c.group, c.pages);
    read(QLatin1String(c.group) + QLatin1Char(' ') + QLatin1String(c.code), QLatin1String(c.pages));
    EXPECT_EQ((main ? core::GHVD() : core::VD())(c.page, c.index), QLatin1String(c.read))
        << c.code << ' ' << c.page << ' ' << c.index << " '" << c.stored << "'";
    // Keeps the switches of one case out of the next, which may use the same array.
    core::resetValueStore();
  }
}

// The same read leaves (3, 38) empty at first and gives "Musterdorf, 15.03.2015" once the flag is
// set: place, comma, date.
TEST_F(GrReader, TheAssociationsPagesGetMasterDataAndThePrintPlaceOnlyWhilePrinting) {
  catalogue({.Verein = true});
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Musterdorf");
  p.DruckDate = QStringLiteral("15.03.2015");
  read(QStringLiteral("VEA VE"), QStringLiteral("ABCD"));
  EXPECT_EQ(core::VA()(0, 6), "CHE-123.456.789");
  EXPECT_EQ(core::VA()(0, 44), "01.01.2015");
  EXPECT_EQ(core::VA()(0, 45), "31.12.2015");
  EXPECT_EQ(core::VA()(3, 38), "");
  p.FD = true;
  read(QStringLiteral("VEA VE"), QStringLiteral("ABCD"));
  EXPECT_EQ(core::VA()(3, 38), "Musterdorf, 15.03.2015");
  core::VA()(3, 38) = QStringLiteral("Chur, 01.04.2015");
  store("VE", "VEA", "ABCD");
  // The print place would replace the stored "Chur, 01.04.2015" here; with DruckNurLeer set the
  // stored text wins.
  p.DruckNurLeer = true;
  read(QStringLiteral("VEA VE"), QStringLiteral("ABCD"));
  EXPECT_EQ(core::VA()(3, 38), "Chur, 01.04.2015");
  p.DruckNurLeer = false;
  p.FD = false;
}

// Three forms are read but two calls are recorded: the securities form "WJV WJ" does not reach the
// federal reader, while B1 and RV do.
TEST_F(GrReader, FormsWithoutAStepOfTheirOwnGoToTheFederalReader) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  for (const char* key : {"B1A B1", "RVA RV", "WJV WJ"}) read(QLatin1String(key), QStringLiteral("A---"));
  EXPECT_EQ(federal.calls, (QStringList{"ReadFederalForm(B1)", "ReadFederalForm(RV)"}));
}

}  // namespace
