// The sheets of the benefits to shareholders (BS), one per shareholder.
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrSheetForms.h"
#include "clients/StammChecks.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"
#include "office/FristAntrag.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;

// An old number typed without dots is written 123.45.678.901; a number that is neither an
// old one nor a valid new one is refused with a message and emptied.
void checkSocialSecurityNumber(QString& number, const GrSheetContext& cx) {
  if (number.trimmed().isEmpty()) return;
  if (!clients::BirthDateFromAHVNr(number).isEmpty()) {
    // An old number that already has a dot stays exactly as typed, spaces included.
    if (number.contains(QLatin1Char('.'))) return;
    const QString digits = number.trimmed();
    number = digits.left(3) + QLatin1Char('.') + digits.mid(3, 2) + QLatin1Char('.') + digits.mid(5, 3) +
             QLatin1Char('.') + digits.mid(8);
    return;
  }
  if (office::CheckNeueAHVNr(number)) return;
  cx.message(QStringLiteral("Die eingebene Nummer ist keine gültige AHV-Nummer"));
  number.clear();
}

void shareholderSheet(FormFields& f, const GrCalcInputs& in, const GrSheetContext& cx) {
  core::ValueArrays& arrays = f.arrays();
  if (f.blank("AVA032")) f["AVA032"] = cx.defaultPlace;
  KopfdatenSetzen(arrays.VA, in, 33, kA, -1, 36);
  checkSocialSecurityNumber(f["AVA003"], cx);
  const QString begin = in.master(QStringLiteral("BeginnGJahr")).right(4);
  const QString end = in.master(QStringLiteral("EndeGJahr")).right(4);
  f["AVA000"] = begin;
  // A business year within one calendar year shows that year once: 2023 and 2023 leave AVA001
  // empty, 2022 and 2023 fill both.
  f["AVA001"] = end == begin ? QString() : end;
  // Taken before the sums below are written. The ranges added from it, 13 to 24 and 26 to 41,
  // leave out the results 8 and 42, so no sum over this row depends on them.
  const auto row = arrays.VN.row(kA);
  f["AVN008"] = core::FnAdd({f["AVN000"], f["AVN002"], f["AVN004"], f["AVN006"]});
  f["AVN042"] = core::FN_Obj_Add(row, 38, 41, 1, false);
  f["AVR000"] = core::FNDiff(f["AVN008"], core::FnAdd({f["AVN010"], f["AVN012"]}));
  f["AVR004"] = core::FNDiff(f["AVN042"], core::FnAdd({f["AVN043"], f["AVN044"]}));
  for (int i = 0; i <= 2; ++i) {
    // For i = 1 cells 17 to 20 go to AVR002 and cells 30 to 33 to AVR006; AVR000 and AVR004 are
    // set above.
    f.at(kA, 'R', i + 1) = core::FN_Obj_Add(row, 4 * i + 13, 4 * i + 16, 1, false);
    f.at(kA, 'R', i + 5) = core::FN_Obj_Add(row, 4 * i + 26, 4 * i + 29, 1, false);
  }
  // The years were set without condition above, so they can only be cleared after that, when
  // AVA002 is blank.
  if (f.blank("AVA002")) {
    f["AVA000"].clear();
    f["AVA001"].clear();
  }
}

}  // namespace

void KalkBSOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx) {
  computeOnCopy(form, cx, [&](FormFields& f) { shareholderSheet(f, in, cx); });
}

void GrCantonLayer::KalkBS() {
  SerienMenusBeschriften(false);
  KalkBSOn(core::valueStore().pages, currentCalcInputs(), currentSheetContext());
}

}  // namespace canton::gr
