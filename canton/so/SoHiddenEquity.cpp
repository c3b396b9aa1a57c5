// Hidden equity (BV, one page): the assets weighted by their admitted debt financing, the
// hidden equity beyond them and its interest.
#include "canton/so/SoSheets.h"

#include "core/Blanks.h"
#include "core/Numbers.h"

namespace canton::so {
namespace {

struct Weighting {
  int source;
  const char* rate;  // percent
  int target;
};

// Each asset line and the share of it that may be financed by debt.
constexpr Weighting kWeightings[] = {
    {2, "85", 25},  {3, "85", 26},  {4, "85", 27},  {5, "85", 28},  {6, "90", 29},  {7, "80", 30},
    {8, "60", 31},  {9, "50", 32},  {10, "70", 33}, {11, "85", 34}, {13, "50", 36}, {14, "70", 37},
    {15, "70", 38}, {16, "80", 39}, {17, "0", 40},  {18, "70", 41},
};

QString percentOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }

void bv(SoSheet& s) {
  s.FillPlaceDate(kA, 12);
  if (s.a(kA, 2).isEmpty()) s.a(kA, 2) = s.master("EndeGJahr");
  s.a(kA, 0) = s.master("NameSt");
  s.a(kA, 1) = s.master("PID");
  const auto n = [&](int i) -> QString& { return s.n(kA, i); };
  n(24) = n(1);
  for (const Weighting& w : kWeightings) n(w.target) = percentOf(n(w.source), QLatin1String(w.rate));
  n(12) = s.sumN(kA, 1, 11);
  n(35) = s.sumN(kA, 24, 34);
  n(19) = s.sumN(kA, 13, 18);
  n(42) = s.sumN(kA, 36, 41);
  n(20) = core::FnAdd({n(12), n(19)});
  n(43) = core::FnAdd({n(35), n(42)});
  n(44) = core::FNDiff(n(0), n(43));
  n(23) = core::Fn_Min(n(44), n(21));
  n(22) = core::FNDiff(n(21), n(23));
  n(47) = percentOf(n(22), n(45));
  n(48) = core::FNDiff(n(46), n(47));
}

}  // namespace

void KalkBVOn(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, bv); }

}  // namespace canton::so
