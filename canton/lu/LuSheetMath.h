#pragma once

#include "canton/common/FormFields.h"
#include "canton/lu/LuCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

#include <cstdint>
#include <functional>

// Sums, roundings and number texts shared by the routines of the Lucerne forms.
namespace canton::lu {

// The whole amount rounded down to a multiple of the step, towards minus infinity; "" for 0.
QString roundedDown(const QString& amount, std::int64_t step);
// The same for a positive amount; any other is left as it is.
QString roundedDownWhenPositive(const QString& amount, std::int64_t step);
// The numeric value of a text; 0 for a text that is no number.
double number(const QString& text);
// A number with up to 15 significant digits and no trailing zeros ("33.3333333333333").
QString plainNumber(double value);
// Two decimals without a leading zero (".50" for one half); the amount already has no more.
QString twoDecimals(core::Currency value);
// The amount negative when its sign field holds "-", as a whole-number text; else unchanged.
QString signedAmount(const QString& sign, const QString& amount);

// The rounded sums over a range of numeric or computed values of one page.
QString vnSum(FormFields& f, int page, int from, int to, int step = 1);
QString vrSum(FormFields& f, int page, int from, int to, int step = 1);
// The switch's number is not 0.
bool isSet(FormFields& f, std::string_view code);
// Normalises a non-blank date entry of the field through the inputs' date check.
template <typename Inputs>
void checkDate(FormFields& f, const Inputs& in, const QString& prefix, std::string_view code, const QString& pattern) {
  QString& entry = f[code];
  if (entry.trimmed().isEmpty()) return;
  in.date(prefix + QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())), entry, pattern);
}
// An empty place field gets the default place, with the default date behind it when asked.
void fillPlace(QString& field, const QString& place, const QString& date = QString());

// The address block in text fields 0 to 9 of page A: with a representative the taxpayer's
// letter address goes to lines 0 to 4 and the representative's below it, without one the
// taxpayer's to lines 5 to 9. `withFirstName` puts a representative's first name on a line of
// its own.
void addressBlock(FormFields& f, const LuCalcInputs& in, bool withFirstName);

// The routine run on a copy of the texts, numbers and computed values, which replaces them
// only when it ends without an error; an amount too large stops it before it changes anything.
// The routines change no hidden value and no free text: those are lent to the copy and handed
// back however the routine ends, which spares copying them.
template <typename Routine>
auto onCopy(core::ValueArrays& arrays, const QString& prefix, Routine routine) {
  FormFields(arrays, prefix).checkAmounts();
  core::ValueArrays work{arrays.VA, arrays.VN, arrays.VR, std::move(arrays.VD), std::move(arrays.FPF)};
  struct GiveBack {
    core::ValueArrays& owner;
    core::ValueArrays& borrower;
    ~GiveBack() {
      owner.VD = std::move(borrower.VD);
      owner.FPF = std::move(borrower.FPF);
    }
  } giveBack{arrays, work};
  FormFields fields(work, prefix);
  auto result = routine(fields);
  arrays.VA = std::move(work.VA);
  arrays.VN = std::move(work.VN);
  arrays.VR = std::move(work.VR);
  return result;
}

}  // namespace canton::lu
