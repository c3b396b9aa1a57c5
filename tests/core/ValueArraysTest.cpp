#include "core/Error.h"
#include "core/FNVerh.h"
#include "core/Globals.h"
#include "core/HasSpouse.h"
#include "core/ValueRangeSums.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::errorNumber;

class ValueArraysTest : public testing_support::CoreFixture {};

TEST_F(ValueArraysTest, EachArrayHasFourPageRowsAndItsOwnIndexRange) {
  const std::vector<std::tuple<const char*, std::function<core::ValueArray&()>, int>> arrays = {
      {"VA", core::VA, 650},     {"VN", core::VN, 350},      {"VR", core::VR, 104},     {"VD", core::VD, 550},
      {"FPF", core::FPF, 59},    {"GHVA", core::GHVA, 120},  {"GHVN", core::GHVN, 350}, {"GHVR", core::GHVR, 100},
      {"GHVD", core::GHVD, 550}, {"GHFPF", core::GHFPF, 59},
  };
  for (const auto& [name, array, last] : arrays) {
    EXPECT_EQ(errorNumber([&array = array, last = last] { array()(3, last) = QStringLiteral("x"); }), 0) << name;
    EXPECT_EQ(array().row(3).size(), static_cast<std::size_t>(last + 1)) << name;
    for (const auto& [page, index] : {std::pair{0, last + 1}, std::pair{4, 0}, std::pair{-1, 0}, std::pair{0, -1}})
      EXPECT_EQ(errorNumber([&array = array, page = page, index = index] { (void)array()(page, index); }),
                core::errc::kSubscriptOutOfRange)
          << name;
  }
  EXPECT_EQ(core::VA()(3, 650), "x");
  EXPECT_EQ(core::GHVA()(3, 120), "x");
  core::resetValueStore();
  EXPECT_EQ(core::VA()(3, 650), "");
}

TEST_F(ValueArraysTest, RangeSumsTakeTheArrayOfTheComputedFlagAndTheRowOfThePage) {
  core::VN()(1, 1) = QStringLiteral("1.4");
  core::VN()(1, 5) = QStringLiteral("2.5");
  core::VR()(1, 3) = QStringLiteral("10");
  core::GHVN()(2, 0) = QStringLiteral("0.25");
  core::GHVR()(2, 0) = QStringLiteral("7");
  EXPECT_EQ(core::FN_Obj_Add(1, 5, 2, false, 1, false), "4");
  EXPECT_EQ(core::FN_Obj_Add(1, 5, 2, false, 1, true), "3.9");
  EXPECT_EQ(core::FN_Obj_Add(1, 5, 2, true, 1, false), "10");
  EXPECT_EQ(core::FN_Obj_Add(1, 5, 2, false, 0, false), "");
  EXPECT_EQ(core::FnGHAdd(0, 0, 1, false, 2, true), "0.25");
  EXPECT_EQ(core::FnGHAdd(0, 0, 1, true, 2, false), "7");
  EXPECT_EQ(core::Fn_GH_Add(0, 1, 1, false, 2), core::Currency::fromRaw(2500));
  EXPECT_EQ(errorNumber([] { core::FN_Obj_Add(0, 0, 1, false, 4, false); }), core::errc::kSubscriptOutOfRange);
}

TEST_F(ValueArraysTest, FnVerhAnswersHasSpouseAsAFlag) {
  core::setHasSpouse([] { return true; });
  EXPECT_EQ(core::FNVerh(), -1);
  EXPECT_EQ(core::runState().gCurrentProc, "FNVerh");
  core::setHasSpouse([] { return false; });
  EXPECT_EQ(core::FNVerh(), 0);
}

}  // namespace
