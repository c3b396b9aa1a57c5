/*
 * Runs KalkBSOn on a sheet held in memory and compares the fields it leaves behind. A test sets
 * fields and master data, calls run() and reads the same form back, so a second run starts from
 * the results of the first. Refused input shows in the recorded messages.
 */
#include "tests/canton/GrSheetFormsFixture.h"

namespace {

class GrShareholderSheet : public GrSheetForms {
 protected:
  void SetUp() override {
    GrSheetForms::SetUp();
    sheet("BS", "BS0");
    set({{"AVA002", "Muster Hans"}});
  }
  void run() { canton::gr::KalkBSOn(form, inputs(), cx); }
};

TEST_F(GrShareholderSheet, SocialSecurityNumbers) {
  struct Case {
    const char* typed;
    const char* shown;
    bool refused;
  };
  // Eleven bare digits are grouped 3-2-3-3. The two 756 numbers differ in the last digit alone:
  // the EAN-13 weights give 7+15+6+27+9+27+9 = 100, so the check digit is 0 and 1 is refused. A
  // refused number is blanked; an empty field raises no message.
  for (const Case& c : {Case{"12345678901", "123.45.678.901", false}, Case{"123.45.678.901", "123.45.678.901", false},
                        Case{"756.9999.0000.00", "756.9999.0000.00", false}, Case{"756.9999.0000.01", "", true},
                        Case{"12345", "", true}, Case{"", "", false}, Case{"  ", "  ", false}}) {
    messages.clear();
    set({{"AVA003", c.typed}});
    run();
    expect({{"AVA003", c.shown}});
    EXPECT_EQ(messages, c.refused ? QStringList{QStringLiteral("Die eingebene Nummer ist keine gültige AHV-Nummer")}
                                  : QStringList())
        << c.typed;
  }
}

TEST_F(GrShareholderSheet, TheBusinessYears) {
  struct Case {
    const char* begin;
    const char* end;
    const char* name;
    const char* first;
    const char* second;
  };
  // The second year is filled only when the business year spans two calendar years, and a blank
  // name empties both.
  for (const Case& c : {Case{"01.07.2014", "30.06.2015", "Muster Hans", "2014", "2015"},
                        Case{"01.01.2014", "31.12.2014", "Muster Hans", "2014", ""},
                        Case{"01.07.2014", "30.06.2015", " ", "", ""}}) {
    master["BeginnGJahr"] = c.begin;
    master["EndeGJahr"] = c.end;
    set({{"AVA002", c.name}});
    run();
    expect({{"AVA000", c.first}, {"AVA001", c.second}});
  }
}

TEST_F(GrShareholderSheet, TotalsPlaceAndHeading) {
  cx.defaultPlace = QStringLiteral("Chur");
  set({{"AVN000", "100"}, {"AVN002", "200"}, {"AVN004", "300"}, {"AVN006", "400"}, {"AVN010", "50"},
       {"AVN012", "25"}, {"AVN038", "10"}, {"AVN041", "20"}, {"AVN043", "1"}, {"AVN013", "1"}, {"AVN016", "2"},
       {"AVN017", "3"}, {"AVN029", "4"}, {"AVN034", "5"}});
  // The sums run 100+200+300+400 = 1000, less 50 and 25 = 925, and 10+20 = 30, less 1 = 29.
  run();
  expect({{"AVA032", "Chur"}, {"AVA033", "Chur"}, {"AVA035", "Alpina Holz AG "}, {"AVN008", "1000"},
          {"AVN042", "30"}, {"AVR000", "925"}, {"AVR004", "29"}, {"AVR001", "3"}, {"AVR002", "3"}, {"AVR005", "4"},
          {"AVR007", "5"}});
  set({{"AVA032", "Davos"}});
  // The default place fills an empty field only, so a place already entered survives the run.
  run();
  expect({{"AVA032", "Davos"}});
}

}  // namespace
