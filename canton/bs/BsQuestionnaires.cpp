// The questionnaires of tax-exempt bodies (GG) and of pension funds (GP): the address block,
// page C's two columns totalled into page B, the rows of page B and the result line. The two
// differ only in where their rows lie.
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsMainReturn.h"
#include "canton/bs/BsSheetForms.h"
#include "canton/common/SheetInputs.h"

namespace canton::bs {
namespace {

// The taxpayer's and the representative's addresses, as the main return fills them.
void addresses(BsSheet& s) {
  if (s.on(kA, 0)) fillAddresses(s, 8);
  if (s.on(kA, 1)) fillRepresentative(s);
}

int rowAt(int r) { return 3 * r + 6; }

}  // namespace

const QuestionnaireLayout kQuestionnaireGG{9, 16, 18, 36, 4, 4, 33};
const QuestionnaireLayout kQuestionnaireGP{18, 14, 16, 34, 10, 10, 61};

void questionnaire(BsSheet& s, const QuestionnaireLayout& q) {
  addresses(s);
  if (s.on(kB, 1)) {
    s.n(kB, rowAt(0)) = s.sumN(kC, 0, q.firstTo, 2);
    s.n(kB, rowAt(0) + 1) = s.sumN(kC, 1, q.firstTo + 1, 2);
  }
  if (s.on(kB, 2)) {
    s.n(kB, rowAt(q.secondRow)) = s.sumN(kC, q.secondFrom, q.secondTo, 2);
    s.n(kB, rowAt(q.secondRow) + 1) = s.sumN(kC, q.secondFrom + 1, q.secondTo + 1, 2);
  }
  for (int r = 0; r < q.rows; ++r) s.n(kB, rowAt(r) + 2) = s.sumN(kB, rowAt(r), rowAt(r) + 1);
  s.r(kB, 0) = s.sumN(kB, rowAt(0) + 2, rowAt(q.incomeRows - 1) + 2, 3);
  s.r(kB, 1) = s.sumN(kB, rowAt(q.incomeRows) + 2, rowAt(q.rows - 1) + 2, 3);
  s.n(kB, q.result) = rdiff(sum({s.n(kB, 5), s.r(kB, 0)}), s.r(kB, 1));
}

void BsCantonLayer::KalkFormGG() {
  runSheet("GG", [](BsSheet& s) { questionnaire(s, kQuestionnaireGG); });
}

void BsCantonLayer::KalkFormGP() {
  runSheet("GP", [](BsSheet& s) { questionnaire(s, kQuestionnaireGP); });
}

}  // namespace canton::bs
