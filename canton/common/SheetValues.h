#pragma once

#include "canton/common/FormFields.h"
#include "core/Currency.h"
#include "core/ValueArrays.h"

#include <QString>

#include <functional>

// The values of the open form of a canton's form routine, addressed by page and index: the
// accessors and sums every canton's sheet frame shares.
namespace canton {

class SheetValues {
 public:
  SheetValues(core::ValueArrays& arrays, const QString& formKey) : f_(arrays, formKey) {}

  QString& a(int page, int i) { return f_.at(page, 'A', i); }
  QString& n(int page, int i) { return f_.at(page, 'N', i); }
  QString& r(int page, int i) { return f_.at(page, 'R', i); }
  QString& d(int page, int i) { return f_.at(page, 'D', i); }
  // The amount a numeric or computed value begins with; 0 for a text that is no number.
  core::Currency num(int page, int i) { return f_.numAt(page, 'N', i); }
  core::Currency rnum(int page, int i) { return f_.numAt(page, 'R', i); }
  // An automatic flag is on while it holds exactly "1".
  bool on(int page, int i) { return d(page, i) == QLatin1String("1"); }

  // The rounded sums over numeric (sumN) or computed (sumR) values from, from + step, ... to
  // of a page: each term rounded to whole units first, "" for 0.
  QString sumN(int page, int from, int to, int step = 1);
  QString sumR(int page, int from, int to, int step = 1);
  // The exact sum of numeric values, decimals kept, "" for 0.
  QString exactSumN(int page, int from, int to, int step = 1);

  FormFields& fields() { return f_; }
  core::ValueArrays& arrays() { return f_.arrays(); }

 private:
  FormFields f_;
};

// Runs a routine on a copy of the form's arrays, amounts checked first (error 6 naming the
// field), and stores the copy at its end, so that an error leaves the form as it was. The
// sheet type is built from the copy and the inputs.
template <typename SheetType, typename Inputs>
void runSheetOnCopy(core::ValueArrays& arrays, const Inputs& in, const std::function<void(SheetType&)>& routine) {
  FormFields(arrays, in.group + in.formCode).checkAmounts();
  core::ValueArrays work = arrays;
  SheetType sheet(work, in);
  routine(sheet);
  arrays = std::move(work);
}

}  // namespace canton
