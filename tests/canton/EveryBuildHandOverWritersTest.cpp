// The hand-over writers of the builds: a form without a writer of its own, the main return
// among them, goes to the federal writer under its code and leaves the records of the open
// form as they were. One row of forms per build.
#include "tests/canton/HandOverFixture.h"

#include "core/Projekt.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form the federal writer takes: its code, the open sheet, and the code the federal writer
// gets (nullptr: the form's own).
struct FederalForm {
  const char* code;
  const char* sheet;
  const char* federalCode = nullptr;
};

struct WritersRow {
  const char* kanton;
  std::vector<FederalForm> federal;
};

const WritersRow kRows[] = {
    // The main return, the power of representation and the federal forms.
    {"BE", {{"GH", "XXX"}, {"VV", "XXX"}, {"D2", "XXX"}, {"LA", "XXX"}, {"WJ", "XXX"}}},
    {"BL", {{"GH", "GHS"}, {"E3", "E30"}, {"EE", "EE2"}, {"FR", "FRA"}, {"VV", "VVA"}, {"BL", "BLA"}, {"LA", "L03"}}},
    {"BS", {{"GH", "XXA"}, {"GG", "XXA"}, {"GW", "XXA"}, {"AN", "XXA"}, {"LQ", "XXA"}, {"D2", "XXA"}}},
    {"FL", {{"WJ", "XXA"}, {"HU", "XXA"}, {"SJ", "XXA"}}},
    {"FR", {{"G3", "G30"}, {"GX", "G00"}, {"WJ", "WJA"}, {"ZE", "ZEA"}, {"D2", "DA2"}}},
    {"LU", {{"GH", "XXA"}, {"AA", "XXA"}, {"BL", "XXA"}, {"B6", "XXA"}, {"BC", "XXA"}, {"DV", "XXA"}, {"D3", "XXA"}, {"RV", "XXA"}}},
    {"NE", {{"GH", "GHS"}, {"AR", "ARS"}, {"WJ", "WJ0"}, {"AB", "ABA"}, {"BL", "BLA"}, {"RV", "RVA"}}},
    {"OW", {{"GH", "GHS"}, {"VJ", "VJS"}, {"SR", "SRA"}, {"FR", "FRA"}, {"BC", "BCA"}, {"LA", "L03"}}},
    {"SH", {{"GH", "GHS"}, {"BC", "GHS"}, {"AA", "GHS"}, {"RV", "GHS"}}},
    {"SO",
     {{"GH", "GHS"}, {"E2", "GHS"}, {"NG", "GHS"}, {"HI", "GHS"}, {"KK", "GHS"}, {"BU", "GHS"}, {"BK", "GHS"}, {"WK", "GHS"},
      {"B1", "GHS"}, {"BL", "GHS"}}},
    {"SZ", {{"GH", "GHS"}, {"AK", "AK1"}, {"SJ", "SJ0"}, {"CG", "CGA"}, {"AB", "ABA"}, {"BL", "BLA"}, {"BS", "BS1"}}},
    // The federal participation sheets go under the federal form's code.
    {"TG",
     {{"A2", "A2A", "AB"}, {"A2", "AB1", "AB"}, {"GH", "GHS"}, {"HJ", "HJ0"}, {"SA", "SAA"}, {"HV", "HVA"}, {"AA", "AA2"},
      {"NS", "NS0"}, {"ND", "ND8"}, {"VJ", "VJS"}}},
    {"TI", {{"RV", "RVA"}, {"CO", "COA"}, {"DS", "DSL"}, {"BL", "BLA"}, {"LA", "L01"}}},
    {"UR", {{"GH", "XXX"}, {"AA", "XXX"}, {"AS", "XXX"}, {"NG", "XXX"}, {"SR", "XXX"}, {"BJ", "XXX"}, {"EG", "XXX"}, {"LA", "XXX"}}},
    {"VS", {{"GH", "GHS"}, {"AA", "AAA"}, {"IS", "ISA"}, {"AB", "ABA"}, {"RV", "RVA"}}},
    {"ZG", {{"D2", "DA2"}, {"LA", "L00"}}},
    {"ZH", {{"GH", "XXA"}, {"AB", "XXA"}, {"WJ", "XXA"}, {"SJ", "XXA"}, {"D3", "XXA"}, {"DA", "XXA"}}},
};

std::string rowName(const testing::TestParamInfo<WritersRow>& info) { return info.param.kanton; }

class HandOverWriters : public canton_testing::HandOverFixture, public testing::WithParamInterface<WritersRow> {
 protected:
  HandOverWriters() : HandOverFixture(GetParam().kanton) {}
  void SetUp() override {
    HandOverFixture::SetUp();
    core::gProjekt().setKanton(QLatin1String(GetParam().kanton));
  }
};

TEST_P(HandOverWriters, AFormWithoutAWriterOfItsOwnGoesToTheFederalWriterAndLeavesTheRecords) {
  for (const FederalForm& form : GetParam().federal) {
    SCOPED_TRACE(std::string(form.code) + " " + form.sheet);
    fresh();
    federal->calls.clear();
    vr(0, 0) = QStringLiteral("1");
    for (QString& record : core::valueStore().gUebergabePages) record = QStringLiteral("stale");
    write(form.code, form.sheet);
    EXPECT_EQ(federal->calls, QStringList{QStringLiteral("WriteFederalForm(%1)").arg(QLatin1String(form.federalCode ? form.federalCode : form.code))});
    for (int page = 0; page < 4; ++page) EXPECT_EQ(record(page), "stale") << page;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, HandOverWriters, testing::ValuesIn(kRows), rowName);

}  // namespace
