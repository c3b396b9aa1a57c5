/*
 * Runs the federal tax estimate for a company and for an association on prepared page arrays and
 * checks the figures it leaves there. SetUp links the page to the main return in gh; a test then
 * changes flags, figures or cached records and calls KalkIFOn, which overwrites the results in
 * pages. The flags in pages.VD must be set before the run, because they decide whether a figure is
 * fetched or kept as typed.
 */
#include "GeCalcFixture.h"

#include "canton/ge/GeFederalEstimate.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::expectAmounts;
using canton_testing::expectTexts;
using canton_testing::record;

// Form IF with its three link groups following the return, as the reader leaves them.
class GeFederalEstimate : public canton_testing::GeCalcFixture {
 protected:
  void SetUp() override {
    GeCalcFixture::SetUp();
    presetAlways(pages.VD, 0, 1, 3);
    set(gh, {{"AVA031", "01.01.2014"}, {"AVA032", "31.12.2014"}});
  }
  void run() { canton::ge::KalkIFOn(pages, gh, inputs()); }
};

TEST_F(GeFederalEstimate, CompanyTaxAndItsReduction) {
  struct Case {
    const char* reduction;
    const char* avr001;
    const char* avr002;
  };
  // The profit of 123456.60 is cut to full hundreds, 123400, and taxed at 8.5 percent: 10489.00. A
  // reduction of 50 takes off 5244.50; at 100 nothing is left, which shows as blank, not as 0.00.
  for (const Case& k : {Case{"", "", "10489.00"}, Case{"50", "-5244.50", "5244.50"}, Case{"100", "-10489.00", ""}}) {
    SCOPED_TRACE(k.reduction);
    set(gh, {{"BVR007", "-300"}, {"BVR009", "123456.60"}, {"BVN055", ""}, {"CVN048", "500000"},
             {"CVR003", "1200"}, {"BVN050", k.reduction}});
    run();
    expectTexts(pages, {{"AVA000", "CH-660.1.234.567-8"}, {"AVA001", "Atelier Lumen SA"},
                        {"AVA002", "01.01.2014 - 31.12.2014"}, {"AVN000", "0"}, {"AVN002", "0"},
                        {"AVN005", "123400"}, {"AVN008", "8.5"}, {"AVR000", "10489.00"}, {"AVN006", "10489.00"},
                        {"AVN007", k.reduction}});
    expectAmounts(pages, {{"AVN001", "123456.60"}, {"AVN003", "500000"}, {"AVN004", "1200"},
                          {"AVR001", k.avr001}, {"AVR002", k.avr002}});
  }
}

TEST_F(GeFederalEstimate, AssociationsOweFromFiveThousand) {
  kapital = false;
  struct Case {
    const char* profit;
    const char* tax;
  };
  // 4999.49 rounds to 4999 and stays below the limit; 4999.50 rounds to 5000 and owes 4.25
  // percent, 212.50. The 100 in AVN000 is not added, or 4900 would reach the limit too.
  for (const Case& k : {Case{"4900", ""}, Case{"4999.49", ""}, Case{"4999.50", "212.50"}, Case{"5000", "212.50"}}) {
    SCOPED_TRACE(k.profit);
    records.insert(QStringLiteral("VES B"), record({"", "", "", "", "", "", "100", QString::fromLatin1(k.profit),
                                                    "0", "70000", "80"}));
    // The associations' input fields of the reduction follow nothing.
    set(pages, {{"AVN007", "30"}});
    canton::ge::GeCalcInputs in = inputs();
    in.verein = true;
    canton::ge::KalkIFOn(pages, gh, in);
    expectTexts(pages, {{"AVN008", "4.25"}, {"AVR000", k.tax}, {"AVN006", k.tax}, {"AVN007", ""},
                        {"AVN000", "100"}, {"AVN003", "70000"}, {"AVN004", "80"}});
  }
}

TEST_F(GeFederalEstimate, ALossOwesNoTax) {
  set(pages, {{"AVR000", "1"}, {"AVN006", "1"}, {"AVR001", "-1"}, {"AVR002", "1"}, {"AVN007", "50"}});
  pages.VD(0, 1) = QStringLiteral("0");
  pages.VD(0, 3) = QStringLiteral("0");
  set(pages, {{"AVN001", "1000"}, {"AVN002", "5050"}});
  run();
  // 1000 - 5050 = -4050 becomes -4100, so hundreds are cut downwards, not towards zero. The
  // results set above must be blanked.
  expectTexts(pages, {{"AVN005", "-4100"}, {"AVR000", ""}, {"AVN006", ""}, {"AVR001", ""}, {"AVR002", ""}});
}

TEST_F(GeFederalEstimate, UnlinkedFiguresStayAsTyped) {
  pages.VD(0, 1) = QStringLiteral("0");
  // A blank flag leaves figures unlinked just as 0 does.
  pages.VD(0, 2) = QStringLiteral("");
  pages.VD(0, 3) = QStringLiteral("0");
  set(pages, {{"AVN000", "7"}, {"AVN001", "20000"}, {"AVN002", "1000"}, {"AVN003", "5"}, {"AVN007", "10"}});
  set(gh, {{"BVR009", "99999"}, {"CVN048", "1"}, {"BVN050", "40"}});
  run();
  expectTexts(pages, {{"AVN000", "7"}, {"AVN001", "20000"}, {"AVN003", "5"}, {"AVN007", "10"}, {"AVN005", "19000"},
                      {"AVR000", "1615.00"}, {"AVR001", "-161.50"}});
}

}  // namespace
