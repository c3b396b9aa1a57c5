#pragma once

#include "core/Currency.h"

#include <QString>

#include <span>

// Sums over a range of one page row of a value array: VN or VR (the computed values) of the
// open page for FN_Obj_Add, GHVN or GHVR of the main form for FnGHAdd and Fn_GH_Add; the
// caller hands in the row the computed flag and the page row choose. The range runs from
// `from` in steps of `step` while the index is not beyond `to` (not below it for a negative
// step); a step of 0 is an empty range. Each entry counts with its numeric value as an
// amount; an index outside the row is a subscript error.
namespace core {

// Entries rounded to whole units unless `unrounded`. "" for a sum of 0; unrounded the sum's
// text, otherwise the whole sum.
QString FN_Obj_Add(std::span<const QString> row, int from, int to, int step, bool unrounded);

// The same, answering the unrounded sum's text ("0" for 0) or Trm of the rounded sum.
QString FnGHAdd(std::span<const QString> row, int from, int to, int step, bool unrounded);

// The unrounded sum.
Currency Fn_GH_Add(std::span<const QString> row, int from, int to, int step);

}  // namespace core
