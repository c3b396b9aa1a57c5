#include "core/ValueRangeSums.h"

#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace core {

QString FN_Obj_Add(std::int16_t from, std::int16_t to, std::int16_t step, bool computed, std::int16_t page,
                   bool unrounded) {
  return FN_Obj_Add((computed ? VR() : VN()).row(page), from, to, step, unrounded);
}

QString FnGHAdd(std::int16_t from, std::int16_t to, std::int16_t step, bool computed, std::int16_t page,
                bool unrounded) {
  return FnGHAdd((computed ? GHVR() : GHVN()).row(page), from, to, step, unrounded);
}

Currency Fn_GH_Add(std::int16_t from, std::int16_t to, std::int16_t step, bool computed, std::int16_t page) {
  return Fn_GH_Add((computed ? GHVR() : GHVN()).row(page), from, to, step);
}

}  // namespace core
