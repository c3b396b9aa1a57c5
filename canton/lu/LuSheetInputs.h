#pragma once

#include "canton/lu/LuCalcInputs.h"
#include "core/ValueArrays.h"

#include <QString>

#include <cstdint>

// What the routines of the Lucerne forms other than the main return read besides the open
// form's arrays, handed in by the canton layer or by a test.
namespace canton::lu {

struct LuSheetInputs : LuCalcInputs {
  QString group;          // the open sheet's group ("ABA", "S03")
  QString defaultPlace;   // put into empty place fields
  QString defaultDate;    // written after the place where a form asks for it; "" when the date option is off
  QString mainProfit;     // the main return's signed profit of its last run
  QString steuerfussTotal;  // the total multiplier the domicile company's reader fetched
  std::int16_t year = 0;  // the tax year
  // The case flags of the open return.
  bool verein = false;
  bool korporation = false;
  bool kollektiv = false;
  // The main return's arrays, only read.
  const core::ValueArrays* mainForm = nullptr;
};

// What a routine hands back to the program besides the arrays.
struct LuSheetResult {
  QString defaultPlace;      // the new default place, when `setsPlace`
  bool setsPlace = false;
  bool changed = false;      // the page counts as changed
};

// The inputs of the open return and sheet.
LuSheetInputs currentSheetInputs();

}  // namespace canton::lu
