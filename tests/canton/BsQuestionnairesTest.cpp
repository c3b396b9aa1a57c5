// The Basel-Stadt questionnaires of tax-exempt bodies (GG) and pension funds (GP): page C's
// columns into page B, the row totals, the result line and the address block.
#include "tests/canton/BsSheetFixture.h"

#include "canton/bs/BsSheetForms.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using canton::bs::kQuestionnaireGG;
using canton::bs::kQuestionnaireGP;

class BsQuestionnaires : public BsSheetFixture {
 protected:
  void start(const char* group, const char* code) {
    open(group, code);
    linkAll();
  }
  void calc(const canton::bs::QuestionnaireLayout& layout) {
    run([&layout](canton::bs::BsSheet& s) { canton::bs::questionnaire(s, layout); });
  }
};

TEST_F(BsQuestionnaires, PageCsColumnsRowTotalsAndTheResult) {
  start("GGS", "GG");
  set({{"CVN000", "1000"}, {"CVN001", "400"}, {"CVN002", "2000"}, {"CVN018", "700"}, {"CVN037", "50"}});
  calc(kQuestionnaireGG);
  expect({{"BVN006", "3000"}, {"BVN007", "400"}, {"BVN008", "3400"}, {"BVN018", "700"}, {"BVN019", "50"},
          {"BVN020", "750"}, {"BVR000", "3400"}, {"BVR001", "750"}, {"BVN033", "2650"}});

  // Income rows 0 to 3, expense rows 4 to 8; the result may be negative.
  sheet = core::ValueStore().pages;
  set({{"BVN005", "10000"}, {"BVN009", "5000"}, {"BVN027", "20000"}});
  calc(kQuestionnaireGG);
  expect({{"BVR000", "5000"}, {"BVR001", "20000"}, {"BVN033", "-5000"}});
}

TEST_F(BsQuestionnaires, ThePensionFundsRowsLieFurther) {
  start("GPS", "GP");
  set({{"CVN014", "100"}, {"CVN015", "10"}, {"CVN016", "200"}, {"CVN035", "20"}, {"BVN033", "1"}, {"BVN057", "4"}});
  calc(kQuestionnaireGP);
  expect({{"BVN006", "100"}, {"BVN007", "10"}, {"BVN036", "200"}, {"BVN037", "20"}, {"BVN035", "1"},
          {"BVR000", "111"}, {"BVN038", "220"}, {"BVN059", "4"}, {"BVN061", "-113"}});
}

TEST_F(BsQuestionnaires, TheSecondColumnsTypedWhileTheirTotalIsOff) {
  for (const auto& [group, code, layout, first, second, total] :
       {std::tuple{"GGS", "GG", &kQuestionnaireGG, "BVN018", "BVN019", "BVN020"},
        std::tuple{"GPS", "GP", &kQuestionnaireGP, "BVN036", "BVN037", "BVN038"}}) {
    start(group, code);
    set({{"BVD002", "0"}, {"CVN020", "999"}, {first, "300"}, {second, "45"}});
    calc(*layout);
    expect({{first, "300"}, {second, "45"}, {total, "345"}}, code);
  }
}

TEST_F(BsQuestionnaires, TheAddressBlockWithAndWithoutRepresentative) {
  start("GGS", "GG");
  master["VerName"] = "Treuhand Basler";
  master["VerVorname"] = "Anna";
  master["VerAdresse"] = "Marktgasse 3";
  master["VerPLZ"] = "4051";
  master["VerOrt"] = "Basel";
  master["VerTel"] = "061 000 00 00";
  yes << QStringLiteral("Vollmacht");
  calc(kQuestionnaireGG);
  expect({{"AVA001", "Rheinbord Apparatebau AG"}, {"AVA033", "Treuhand Basler"}, {"AVA036", "4051 Basel"},
          {"AVA005", "CHE-111.222.333"}, {"AVA008", "Rheinhalden"}, {"AVA027", "Treuhand Basler"},
          {"AVA031", "Marktgasse 3"}, {"AVA032", "4051 Basel 061 000 00 00"}});

  // Without power of attorney the representative's three fields are emptied; without a
  // representative the taxpayer's address moves to the lower block.
  yes.clear();
  master.erase("VerName");
  calc(kQuestionnaireGG);
  expect({{"AVA027", ""}, {"AVA031", ""}, {"AVA032", ""}, {"AVA001", ""}, {"AVA034", "Rheinbord Apparatebau AG"},
          {"AVA035", "Uferstrasse 40"}});

  // With the flags off nothing is written.
  set({{"AVD000", "0"}, {"AVD001", "0"}, {"AVA027", "typed"}, {"AVA034", "typed"}});
  calc(kQuestionnaireGG);
  expect({{"AVA027", "typed"}, {"AVA034", "typed"}});
}

}  // namespace
