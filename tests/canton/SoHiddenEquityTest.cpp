/*
 * Drives the BV, BC and B1 calculations of the Solothurn layer and compares the sheets' fields
 * afterwards. A test opens a sheet group, puts in typed values, runs one calculation and checks
 * the fields by code; the order matters, because opening a group blanks it. The BC and B1 tests
 * also need hand-over records and main form values, which their fixture puts in place before each
 * test.
 */
#include "tests/canton/SoSheetFixture.h"

#include "core/Numbers.h"

namespace {

using SoHiddenEquity = SoSheetFixture;

TEST_F(SoHiddenEquity, WeightsAssetsAndFindsTheHiddenEquity) {
  open("BVA", "BV");
  set({{"AVN002", "100000"}, {"AVN017", "40000"}, {"AVN018", "10000"}, {"AVN001", "400000"}});
  run(canton::so::KalkBVOn);
  // The 100000 of N002 counts at 85%, which is 85000; with the 400000 of N024 that makes 485000 in
  // N035, and the 7000 of N042 lifts N043 to 492000. N012 keeps the unweighted 500000.
  expect({{"AVN025", "85000"}, {"AVN040", ""}, {"AVN041", "7000"}, {"AVN024", "400000"}, {"AVN012", "500000"},
          {"AVN035", "485000"}, {"AVN019", "50000"}, {"AVN042", "7000"}, {"AVN043", "492000"},
          {"AVA000", ""}, {"AVA002", "31.12.2014"}, {"AVA012", "Aarstetten"}});

  struct Case {
    const char* name;
    const char* equity;
    FieldValues expected;
    const char* item1;
  };
  // First case: 500000 less 400000 gives 100000 in N044, and N021 takes 50000 off it for N023.
  // Second case: the difference is -100000 and N021 is added to the shortfall instead, so N022 is
  // 150000, 5% of that is 7500, and 2000 less 7500 leaves -5500.
  const std::vector<Case> cases = {
      {"equity above the admitted debt", "500000",
       {{"AVN044", "100000"}, {"AVN023", "50000"}, {"AVN022", ""}, {"AVN047", ""}, {"AVN048", "2000"}}, "50000"},
      {"equity below the admitted debt", "300000",
       {{"AVN044", "-100000"}, {"AVN023", "-100000"}, {"AVN022", "150000"}, {"AVN047", "7500"},
        {"AVN048", "-5500"}},
       ""},
  };
  for (const Case& c : cases) {
    open("BVA", "BV");
    set({{"AVN000", c.equity}, {"AVN001", "400000"}, {"AVN021", "50000"}, {"AVN045", "5"}, {"AVN046", "2000"}});
    run(canton::so::KalkBVOn);
    expect(c.expected, c.name);
    // When zero wins over -100000, Fn_Max gives an empty text and not "0".
    EXPECT_EQ(core::Fn_Max(QStringLiteral("0"), at("AVN023")), QLatin1String(c.item1)) << c.name;
  }
}

class SoDataSheets : public SoSheetFixture {
 protected:
  void SetUp() override {
    SoSheetFixture::SetUp();
    master["PID"] = "5";
    master["NameSt"] = "Verein";
    master["VornameSt"] = "Aare";
    master["Strasse"] = "Weg 1";
    master["PLZ"] = "4500";
    master["Ort"] = "Solothurn";
    record("VJS A", {"50000", "49000", "300000"});
    record("BCA A", {"p", "g", "t", "n", "v", "s", "o"});
    const auto main = [this](const char* code, const char* text) {
      // The main form is not the open sheet, so its fields are written through its group name.
      canton::FormFields(gh, QStringLiteral("GHSGH"))[code] = QLatin1String(text);
    };
    main("BVN013", "200000");
    main("BVN016", "180000");
    main("CVN013", "800000");
    main("CVR000", "810000");
    main("BVN024", "190000");
    main("BVD150", "1");
  }
  // An x left after a run shows a field that the calculation did not write.
  void typed() { set({{"AVR000", "x"}, {"AVR001", "x"}, {"AVR002", "x"}, {"AVR003", "x"}, {"AVR004", "x"}}); }
};

TEST_F(SoDataSheets, ShowTheAmountsOfTheKindOfTaxpayer) {
  struct Case {
    const char* name;
    bool verein;
    bool kapital;
    const char* federalSource;
    FieldValues bc;
    FieldValues b1;
  };
  // The association has both flags set, which shows that verein wins over kapital: its amounts
  // come from the record VJS A and not from the main form. For a company BVD150 picks the federal
  // amount, "1" giving the 200000 of BVN013 and "2" the 190000 of BVN024.
  const std::vector<Case> cases = {
      {"association", true, true, "1",
       {{"AVR000", "50000"}, {"AVR001", "49000"}, {"AVR002", "300000"}, {"AVR003", "x"}},
       {{"AVR000", "50000"}, {"AVR001", "49000"}, {"AVR002", "300000"}}},
      {"company", false, true, "1",
       {{"AVR000", "200000"}, {"AVR001", "180000"}, {"AVR002", "800000"}, {"AVR003", "810000"}, {"AVR004", "200000"}},
       {{"AVR000", "200000"}, {"AVR001", "200000"}, {"AVR002", "800000"}}},
      {"company with the federal column", false, true, "2", {{"AVR004", "190000"}}, {{"AVR001", "190000"}}},
      {"other taxpayer", false, false, "1", {{"AVR000", "x"}, {"AVR004", "x"}}, {{"AVR000", "x"}, {"AVR002", "x"}}},
  };
  for (const Case& c : cases) {
    verein = c.verein;
    kapital = c.kapital;
    canton::FormFields(gh, QStringLiteral("GHSGH"))["BVD150"] = QLatin1String(c.federalSource);
    open("BCA", "BC");
    typed();
    // Cleared after typing, so that only the run can set it. It is expected even for the other
    // taxpayer, whose amounts stay x.
    pageChanged = false;
    run(canton::so::KalkBCOn);
    expect(c.bc, std::string(c.name) + " BC");
    EXPECT_TRUE(pageChanged) << c.name;
    open("B1A", "B1");
    typed();
    pageChanged = false;
    run(canton::so::KalkB1On);
    expect(c.b1, std::string(c.name) + " B1");
    expect({{"AVA000", "p"}, {"AVA006", "o"}}, c.name);
    EXPECT_TRUE(pageChanged) << c.name;
  }
}

TEST_F(SoDataSheets, IdentityOnlyWhileLinked) {
  open("BCA", "BC");
  set({{"AVD001", "1"}, {"AVA002", "typed"}});
  run(canton::so::KalkBCOn);
  expect({{"AVA000", "5"}, {"AVA001", "Aarstetten"}, {"AVA002", "typed"}, {"AVA003", "Verein"}, {"AVA004", "Aare"},
          {"AVA005", "Weg 1"}, {"AVA006", "4500 Solothurn"}});
  // Opening the group again blanks it, which is why A003 is empty below although the first run
  // filled it.
  open("BCA", "BC");
  set({{"AVD001", "0"}, {"AVA000", "kept"}});
  run(canton::so::KalkBCOn);
  expect({{"AVA000", "kept"}, {"AVA003", ""}});
}

}  // namespace
