#include "canton/bs/BsSheet.h"

#include "canton/bs/BsCantonLayer.h"
#include "canton/common/HandOverRecord.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

namespace canton::bs {

QString BsSheet::sumN(int page, int from, int to, int step) {
  return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
}

QString BsSheet::sumR(int page, int from, int to, int step) {
  return core::FN_Obj_Add(f_.arrays().VR.row(page), from, to, step, false);
}

QString BsSheet::exactSumN(int page, int from, int to, int step) {
  return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, true);
}

bool BsSheet::firstSheet() const { return sheetOf(in_.group) == 0; }

QString sum(const QStringList& values) { return core::FnAdd(values); }
QString diff(const QString& x, const QString& y) { return core::FN_Diff(x, y); }
QString rdiff(const QString& x, const QString& y) { return core::FNDiff(x, y); }
QString whole(core::Currency amount) { return core::Trm(amount); }
QString max0(const QString& amount) { return core::Fn_Max(QStringLiteral("0"), amount); }
QString min0(const QString& amount) { return core::Fn_Min(QStringLiteral("0"), amount); }
QString plain(core::Currency amount) { return amount == core::Currency() ? QString() : amount.toString(); }

QString neg(const QString& amount) {
  const core::Currency value = amountIn(amount);
  return plain(value < core::Currency() ? value : -value);
}

core::Currency amountIn(const QString& text) { return handover::amount(text); }
bool notZero(const QString& text) { return amountIn(text) != core::Currency(); }

void KopfNameGJahr(BsSheet& sheet, int nameField, int beginField, int endField, int page) {
  QString name = sheet.master("NameSt");
  if (const QString first = sheet.master("VornameSt"); !first.trimmed().isEmpty()) name += QLatin1Char(' ') + first;
  sheet.a(page, nameField) = name;
  if (beginField != -1) sheet.a(page, beginField) = sheet.master("BeginnGJahr");
  if (endField != -1) sheet.a(page, endField) = sheet.master("EndeGJahr");
}

void KopfRegisterPID(BsSheet& sheet, int registerField, int pidField, int flagIndex, int page) {
  if (!sheet.on(page, flagIndex)) return;
  const QString number = sheet.master("RegisterNr");
  const qsizetype slash = number.indexOf(QLatin1Char('/'));
  sheet.a(page, registerField) = slash >= 0 ? number.mid(slash + 1) : number;
  sheet.a(page, pidField) = sheet.master("PID");
}

void runOnCopy(core::ValueArrays& arrays, const BsInputs& in, const std::function<void(BsSheet&)>& routine) {
  FormFields(arrays, in.group + in.formCode).checkAmounts();
  core::ValueArrays work = arrays;
  BsSheet sheet(work, in);
  routine(sheet);
  arrays = std::move(work);
}

}  // namespace canton::bs
