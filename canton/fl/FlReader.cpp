// The Liechtenstein reader: loads a form's stored values; for the main return it takes the
// bank account from the master data and switches the automatic fields of a new return on.
#include "canton/fl/FlCantonLayer.h"

#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

namespace canton::fl {
namespace {

using core::ValueArray;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// Cells first..last of the page become "1" when empty.
void switchOn(ValueArray& vd, int page, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (vd(page, i).isEmpty()) vd(page, i) = QStringLiteral("1");
}

// The tax allocation's switches: page B's first always on.
void LesenFormHD() {
  ValueArray& vd = core::valueStore().pages.VD;
  switchOn(vd, kA, 0, 0);
  switchOn(vd, kA, 11, 15);
  vd(kB, 0) = QStringLiteral("1");
  switchOn(vd, kB, 11, 11);
}

}  // namespace

void FlCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("DF")) {
    switchOn(core::VD(), kA, 0, 6);
    switchOn(core::VD(), kB, 0, 23);
  } else if (code == QLatin1String("HB")) switchOn(core::VD(), kA, 0, 3);
  else if (code == QLatin1String("HD")) LesenFormHD();
  else core::federalForms().ReadFederalForm(code);
}

void FlCantonLayer::LesenHauptformular() {
  core::ValueArrays& arrays = core::valueStore().mainForm;
  ValueArray& va = arrays.VA;
  CopyMasterValue("IBANNr", va(kA, 48));
  CopyMasterValue("Bank", va(kA, 49));
  CopyMasterValue("ClearNr", va(kA, 50));
  CopyMasterValue("KontoInhaber", va(kA, 52));
  ValueArray& vd = arrays.VD;
  switchOn(vd, kA, 0, 1);
  SwitchOnBlank(vd, kB, 1, 3);
  vd(kC, 1) = QStringLiteral("1");
  SwitchOnBlank(vd, kD, 1, 2);
}

}  // namespace canton::fl
