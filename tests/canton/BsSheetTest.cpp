// The frame of the Basel-Stadt form routines: the two header routines, the arithmetic on
// amount texts, and the copy that an error leaves unstored.
#include "tests/canton/BsSheetFixture.h"

#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

using canton::bs::BsSheet;
using canton::kA;
using canton::kB;

// Opens the form as group ANA with prefix AN, so the short codes in set and expect leave both out:
// BVN001 here is the field an error message calls ANAANBVN001.
class BsSheetFrame : public BsSheetFixture {
 protected:
  void SetUp() override {
    BsSheetFixture::SetUp();
    open("ANA", "AN");
  }
};

TEST_F(BsSheetFrame, TheNameAndBusinessYearAreWrittenOverWhatWasTyped) {
  set({{"AVA000", "typed"}, {"AVA001", "typed"}, {"AVA002", "typed"}});
  run([](BsSheet& s) { canton::bs::KopfNameGJahr(s, 0, 1, 2, kA); });
  expect({{"AVA000", "Rheinbord Apparatebau AG"}, {"AVA001", "01.01.2014"}, {"AVA002", "31.12.2014"}});

  master["VornameSt"] = "Hans";
  set({{"AVA001", "typed"}});
  // An index of -1 means the form has no such field: the start date is skipped and AVA001 keeps
  // its typed text. The first name follows the company name after one space.
  run([](BsSheet& s) { canton::bs::KopfNameGJahr(s, 0, -1, 2, kA); });
  expect({{"AVA000", "Rheinbord Apparatebau AG Hans"}, {"AVA001", "typed"}});

  // A first name of blanks counts as none, so the name gets no trailing spaces.
  master["VornameSt"] = "  ";
  run([](BsSheet& s) { canton::bs::KopfNameGJahr(s, 0, -1, -1, kA); });
  expect({{"AVA000", "Rheinbord Apparatebau AG"}});
}

// Without a slash the whole number is shown. The flag must be exactly "1": with " 1" or "0"
// neither the number nor the PID is written, and both fields keep "typed".
TEST_F(BsSheetFrame, TheRegisterNumberIsTheTextAfterItsFirstSlashWhileTheFlagIsOn) {
  const struct {
    const char* flag;
    const char* number;
    const char* shown;
    const char* pid;
  } cases[] = {
      {"1", "CH-270/3012345-6", "3012345-6", "CHE-111.222.333"},
      {"1", "CH-270.3.012.345-6", "CH-270.3.012.345-6", "CHE-111.222.333"},
      {"1", "a/b/c", "b/c", "CHE-111.222.333"},
      {" 1", "CH-270/3012345-6", "typed", "typed"},
      {"0", "CH-270/3012345-6", "typed", "typed"},
  };
  for (const auto& c : cases) {
    master["RegisterNr"] = c.number;
    set({{"BVD004", c.flag}, {"BVA010", "typed"}, {"BVA011", "typed"}});
    run([](BsSheet& s) { canton::bs::KopfRegisterPID(s, 10, 11, 4, kB); });
    expect({{"BVA010", c.shown}, {"BVA011", c.pid}}, c.number);
  }
}

TEST(BsArithmetic, TheRoutinesFunctionsOnAmountTexts) {
  using namespace canton;
  // 1.5 + 2.4 = 3.9 comes out as 4, while a result of zero is an empty text, not "0".
  EXPECT_EQ(sum({"1.5", "2.4", ""}), "4");
  EXPECT_EQ(sum({"-0.4"}), "");
  EXPECT_EQ(diff("-2.5", ""), "-3");
  EXPECT_EQ(diff("10.6", "0.2"), "10");
  EXPECT_EQ(rdiff("10.6", "0.5"), "10");
  EXPECT_EQ(max0("-5"), "");
  // max0 goes down to the whole number, 5.7 to 5, and gives an empty text for a negative amount.
  EXPECT_EQ(max0("5.7"), "5");
  EXPECT_EQ(min0("5"), "");
  EXPECT_EQ(min0("-5.5"), "-6");
  EXPECT_EQ(neg("5000"), "-5000");
  // neg makes an amount negative instead of flipping its sign, and it keeps the decimals.
  EXPECT_EQ(neg("-12.5"), "-12.5");
  EXPECT_EQ(neg(""), "");
  EXPECT_TRUE(notZero("0.01"));
  EXPECT_FALSE(notZero("0"));
  EXPECT_FALSE(notZero("abc"));
}

TEST_F(BsSheetFrame, AnAmountTooLargeNamesItsFieldAndLeavesTheFormAsItWas) {
  set({{"BVN001", "99999999999999999999"}, {"BVN002", "5"}});
  try {
    // The routine touches only field 2, yet the error names field 1.
    run([](BsSheet& s) { s.n(kB, 2) = "6"; });
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.number(), 6);
    EXPECT_TRUE(error.description().contains(QStringLiteral("ANAANBVN001"))) << error.description().toStdString();
  }
  expect({{"BVN002", "5"}});

  set({{"BVN001", ""}});
  // The write to field 2 succeeds before index 9999 throws, but the form still shows 5 because the
  // routine worked on a copy.
  EXPECT_THROW(run([](BsSheet& s) {
                 s.n(kB, 2) = "6";
                 s.n(kB, 9999) = "1";
               }),
               core::Error);
  expect({{"BVN002", "5"}});
}

TEST_F(BsSheetFrame, TheFirstSheetOfASeriesIsTheOneOfTheFormsOwnPrefix) {
  // The second argument is AB throughout, even for GL0 and HV3, so the answer follows the group.
  for (const auto& [group, first] : {std::pair{"ABA", true}, std::pair{"GL0", true}, std::pair{"AB2", false}, std::pair{"HV3", false}}) {
    open(group, "AB");
    bool seen = false;
    run([&](BsSheet& s) { seen = s.firstSheet(); });
    EXPECT_EQ(seen, first) << group;
  }
}

}  // namespace
