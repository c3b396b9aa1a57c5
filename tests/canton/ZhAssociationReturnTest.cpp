// The association return: its header, both profit columns from the securities list, the debts
// sheets and the capital, and what a saved allocation changes.
#include "tests/canton/ZhTaxSheetsFixture.h"

#include <gtest/gtest.h>

namespace {

class ZhAssociationReturn : public ZhTaxSheetsFixture {
 protected:
  void SetUp() override {
    ZhTaxSheetsFixture::SetUp();
    verein = true;
    kapital = false;
    open("VJA", "VJ");
    linkAll();
    // The second column: income, the securities income of the list, expenses, the part
    // given away, the profit carried forward.
    set({{"BVN026", "1000"}, {"BVN027", "200.4"}, {"BVN033", "400"}, {"BVN035", "100"}, {"BVN043", "800"},
         {"BVN047", "300"}, {"BVN050", "50"}, {"CVN000", "5000"}, {"CVN013", "5000"}});
    record("WJ0 A", {"1500", "1400", "300"});
    record("WJ0 B", {"60", "55", "50"});
    // Two of the four debts sheets were saved, two never.
    record("SJ0 A", {"100", "", "", "", "10"});
    record("SJ1 A", {"200"});
    record("SJ0 B", {"", "", "", "", "5"});
    record("SJ1 B", {"20", "", "", "", "", "7"});
  }

  void calculate() { run(canton::zh::associationReturn); }
};

TEST_F(ZhAssociationReturn, TheHeaderComesFromMasterDataAndTheMainReturn) {
  set({{"GHAVA027", "01.01.2014"}, {"GHAVA028", "31.12.2014"}, {"AVA020", "Postfach 12"}});
  calculate();
  expect({{"AVA012", "Firma"},
          {"AVA013", "Glattwerk Präzision AG"},
          {"AVA015", "8152 Glattbrugg"},
          {"AVA010", "CH-020.3.045.678-9"},
          {"AVA011", "Opfikon"},
          {"AVA052", "CHE-222.333.444"},
          {"AVA017", "Treuhand Limmat AG Urs"},
          {"AVA019", "8001 Zürich"},
          {"AVA021", "urs@limmat.example"},
          {"AVA036", "01.01.2014"},
          {"AVA037", "31.12.2014"},
          {"AVA038", "Treuhand Limmat AG Urs"},
          {"AVA040", "8001 Zürich"},
          {"AVA041", "Postfach 12  044 111 22 33"}});

  // Without the representative the delivery lines are all blank and stay as they were.
  set({{"AVD001", "0"}, {"AVA017", ""}, {"AVA018", " "}, {"AVA019", ""}, {"AVA020", ""}, {"AVA022", ""},
       {"AVA038", "typed"}, {"AVD002", "0"}, {"AVA036", "typed"}});
  calculate();
  expect({{"AVA038", "typed"}, {"AVA036", "typed"}});
}

TEST_F(ZhAssociationReturn, TheFirstColumnFollowsTheSecondButComputesItsOwnResults) {
  calculate();
  expect({{"BVN002", "300"}, {"BVN003", "50"}, {"BVN028", "300"}, {"BVN029", "50"}, {"BVN021", "300"},
          {"BVN024", "50"}, {"BVR004", "1550"}, {"BVR005", "500"}, {"BVN048", "500"}, {"BVN049", "550"},
          {"BVN051", "500"}, {"BVR000", "1550"}, {"BVN022", "500"}, {"BVN023", "550"}, {"BVN025", "500"}});

  // A typed line 21 at or above the given-away part leaves line 22 empty, not "0", and not
  // the second column's.
  for (const char* typed : {"800", "900"}) {
    set({{"BVD021", "0"}, {"BVN021", typed}});
    calculate();
    expect({{"BVN022", ""}, {"BVN048", "500"}, {"BVN023", "1050"}, {"BVN025", "1000"}}, typed);
  }
}

TEST_F(ZhAssociationReturn, TheDebtsAreSummedOverAllFourSheets) {
  calculate();
  expect({{"CVN026", "300"}, {"CVN035", "300"}, {"CVN027", "10"}, {"CVN036", "10"}, {"CVN028", "20"},
          {"CVN037", "20"}, {"CVN029", "5"},   {"CVN038", "5"},   {"CVN032", "7"},  {"CVN041", "7"},
          {"CVA006", "Gemäss Schuldenverzeichnis"}, {"CVN007", "1500"}, {"CVN020", "1400"}, {"CVN008", "60"},
          {"CVN021", "55"}, {"CVR000", "6560"}, {"CVR001", "6455"}, {"CVR002", "342"}, {"CVR003", "342"},
          {"CVN044", "6218"}, {"CVN045", "6113"}});
}

TEST_F(ZhAssociationReturn, ASavedAllocationReplacesTheResultsOnlyWithPositiveFigures) {
  const struct {
    const char* name;
    QStringList pageB;
    QStringList pageC;
    const char* federal;
    const char* state;
    const char* outside;
    const char* kept;
  } cases[] = {
      {"no allocation", {}, {}, "500", "500", "", "6113"},
      {"zero and negative", {"", "", "", "", "", "", ""}, {"", "0", "-5"}, "500", "500", "", "6113"},
      {"positive", {"2000", "", "", "", "", "", "2000"}, {"", "300", "400"}, "400", "300", "4113", "2000"},
      {"capital of 0", {"0", "", "", "", "", "", "0"}, {}, "500", "500", "6113", ""},
  };
  for (const auto& c : cases) {
    records.remove(QStringLiteral("SAA B"));
    records.remove(QStringLiteral("SAA C"));
    if (!c.pageB.isEmpty()) record("SAA B", c.pageB);
    if (!c.pageC.isEmpty()) record("SAA C", c.pageC);
    set({{"CVN046", "99"}});
    calculate();
    expect({{"BVN052", c.federal}, {"BVN053", c.state}, {"CVN046", c.outside}, {"CVN047", c.kept}}, c.name);
  }
}

}  // namespace
