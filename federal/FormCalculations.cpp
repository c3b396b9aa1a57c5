/*
 * Picks the calculation of a form by its code and the canton of the build. calculationFor tries
 * the canton's own variant first, then the common table, then the form that a single canton
 * computes. The routes it returns are static, so callers may keep the pointer.
 */
#include "federal/FormCalculations.h"

#include "federal/AllocationSheet.h"

namespace federal {
namespace {

struct Line {
  const char* codes;  // one or two codes, blank-separated
  CalcRoute route;
};

const Line kLines[] = {
    {"SS", {"CalcAllocationSheet", &CalcAllocationSheet}},
    {"LA", {"CalcFormLA", &CalcFormLA}},
    {"VJ", {"CalcFormVJ", &CalcFormVJ}},
    {"G2", {"CalcFormG2", &CalcFormG2}},
    {"EP", {"CalcFormEP", &CalcFormEP}},
    {"RV", {"CalcFormRV", &CalcFormRV}},
    {"VL", {"CalcFormVL", &CalcFormVL}},
    {"D2", {"CalcFormD2", &CalcFormD2}},
    {"D3", {"CalcFormD3", &CalcFormD3}},
    {"WJ", {"CalcFormWJWK", &CalcFormWJWK}},
    {"VT", {"CalcFormVT", &CalcFormVT}},
    {"SJ", {"CalcFormSJ", &CalcFormSJ}},
    {"AB", {"CalcFormAB", &CalcFormAB}},
    {"BL", {"CalcFormBL", &CalcFormBL}},
    {"VS PG", {"CalcFormVSPG", &CalcFormVSPG}},
    {"AW", {"CalcFormAW", &CalcFormAW}},
    {"KK", {"CalcFormKK", &CalcFormKK}},
    {"BU", {"CalcFormBU", &CalcFormBU}},
    {"BK", {"CalcFormBK", &CalcFormBK}},
    {"WK", {"CalcFormWJWK", &CalcFormWJWK}},
    {"SK", {"CalcFormSK", &CalcFormSK}},
    {"MA", {"CalcFormMA", &CalcFormMA}},
    {"ZI", {"CalcFormZI", &CalcFormZI}},
    {"NA", {"CalcFormNA", &CalcFormNA}},
    {"M8", {"CalcFormM8", &CalcFormM8}},
};

// These two stay out of the table because they depend on the canton as well as on the code.
const CalcRoute kTT{"CalcFormTT", &CalcFormTT};
const CalcRoute kWJWKNE{"CalcFormWJWKNE", &CalcFormWJWKNE};

// Compares whole codes at positions 0, 3 and so on: "VS PG" yields "VS" and "PG", never "S " or "
// P".
bool lineHolds(const Line& line, const QString& code) {
  const QLatin1String codes(line.codes);
  for (qsizetype at = 0; at + 2 <= codes.size(); at += 3)
    if (code == codes.mid(at, 2)) return true;
  return false;
}

}  // namespace

const CalcRoute* calculationFor(const QString& code, const QString& canton) {
  // The Neuchâtel securities statement has its own head.
  if (canton == QLatin1String("NE") && (code == QLatin1String("WJ") || code == QLatin1String("WK"))) return &kWJWKNE;
  for (const Line& line : kLines)
    if (lineHolds(line, code)) return &line.route;
  // Only the Geneva build computes form TT here.
  if (code == QLatin1String("TT") && canton == QLatin1String("GE")) return &kTT;
  return nullptr;
}

// Adapts the three-argument overload to the signature the table needs; the pictures and the sheet
// limit of the run are not passed on.
void CalcAllocationSheet(CalcRun& run) { CalcAllocationSheet(run.form, run.mainForm, run.context); }

}  // namespace federal
