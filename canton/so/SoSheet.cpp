/*
 * Helps the form routines read, add up and fill fields of the open sheet, with amounts kept in
 * core::Currency until plain turns them into text and hand-over texts read through amountIn.
 */
#include "canton/so/SoSheet.h"

#include "canton/common/HandOverRecord.h"
#include "core/Blanks.h"

namespace canton::so {

core::Currency SoSheet::total(int page, std::initializer_list<int> indexes) {
  core::Currency sum;
  for (const int i : indexes) sum += num(page, i);
  return sum;
}

void SoSheet::GJahrEintragen(int i) {
  a(kA, i) = master("BeginnGJahr");
  a(kA, i + 1) = master("EndeGJahr");
}

void SoSheet::FillPlaceDate(int page, int i) {
  // The reference points at the field itself, so the assignment below changes the sheet; a field
  // that already holds text keeps it.
  QString& field = a(page, i);
  if (core::isBlank(field)) field = in_.place;
}

core::Currency SoSheet::itemAmount(const QString& group, int page, int n) const {
  return amountIn(in_.item(group, page, n));
}

QString plain(core::Currency amount) { return amount == core::Currency() ? QString() : amount.toString(); }

core::Currency absolute(core::Currency amount) { return amount < core::Currency() ? -amount : amount; }

core::Currency amountIn(const QString& text) { return handover::amount(text); }

void runOnCopy(core::ValueArrays& arrays, const SoSheetInputs& in, const std::function<void(SoSheet&)>& routine) {
  runSheetOnCopy(arrays, in, routine);
}

}  // namespace canton::so
