#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"

#include "core/TaxForms.h"

namespace canton::ge {

using namespace checks;

// The real-estate sheet being saved (HH or VH, each sheet for itself): its five schedules
// under the sheet's own keys ("H02HHAVX000").
void GeCantonLayer::CheckFormHH() {
  const core::TaxForm& form = core::gTaxForm();
  const QByteArray code = form.curName.toLatin1();
  loadMessages(code.constData());
  const QString prefix = form.curDBField + form.curName + QStringLiteral("AVX00");
  const auto key = [&](int n) { return prefix + QString::number(n); };
  setRowLines(ScanRowsHH1(key(0)), 0);
  setRowLines(ScanRowsHH1(key(1)), 7);
  setRowLines(ScanRowsHH2(key(2)), 14);
  const RowLists third = ScanRowsHH3(key(3));
  setRowLine(third.at(0), 18);
  setRowLine(third.at(2), 20);
  const RowLists fourth = ScanRowsHH3(key(4));
  setRowLine(fourth.at(0), 19);
  setRowLine(fourth.at(2), 21);
}

}  // namespace canton::ge
