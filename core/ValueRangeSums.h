#pragma once

#include "core/Currency.h"

#include <QString>

#include <cstdint>

// The range sums over the value arrays: FN_Obj_Add over VN (VR with `computed`) of the
// open page, FnGHAdd and Fn_GH_Add over GHVN (GHVR) of the main form, each on page row
// `page`. A page row outside 0..3 is a subscript error.
namespace core {

QString FN_Obj_Add(std::int16_t from, std::int16_t to, std::int16_t step, bool computed, std::int16_t page,
                   bool unrounded);
QString FnGHAdd(std::int16_t from, std::int16_t to, std::int16_t step, bool computed, std::int16_t page,
                bool unrounded);
Currency Fn_GH_Add(std::int16_t from, std::int16_t to, std::int16_t step, bool computed, std::int16_t page);

}  // namespace core
