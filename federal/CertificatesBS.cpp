/*
 * Computes one sheet in place on the run's form, writing the header and the difference only when
 * their own switches are on.
 */
#include "federal/CertificatesBS.h"

#include "federal/FormAmounts.h"
#include "federal/SharedSteps.h"

namespace federal {

void CalcFormBS(CalcRun& run) {
  constexpr int kA = 0;
  UpdateFormBSCaptions(0);
  const CalcContext& context = run.context;
  FillPlaceDate(run.form, context, 14, kA, 0);
  FormAmounts v(run.form);
  if (v.on(kA, 3)) {
    v.A(kA, 0) = context.municipality();
    v.A(kA, 1) = context.master(QStringLiteral("RegisterNr"));
  }
  v.setWholeR(kA, 0, v.sumN(kA, 0, 5));
  // Reads the total back, so it must follow the step that stores it.
  if (v.on(kA, 2)) v.setWholeN(kA, 7, FormAmounts::difference(v.R(kA, 0), v.N(kA, 6)));
}

}  // namespace federal
